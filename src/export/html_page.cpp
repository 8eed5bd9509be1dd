// Web page text: index list, lesson layout, code listing with the listing's colours, the player script.
#include "export/html_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "course/step_text.h"
#include "course/use_case.h"
#include "export/code_rows.h"
#include "export/html_player.h"

namespace {

// toHtmlEscaped replaces &, <, > and double quotes, so the result fits both element text and
// double-quoted attribute values.
QString Esc(const QString& text) { return text.toHtmlEscaped(); }

// Shared page head: %1 is the escaped page title and %2 the stage's preferred width in pixels,
// which is the canvas width on lesson pages and 800 on the index.
const char* const kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0.5em; color: #000; background: #fff; }
h1 { font-size: 1.4em; margin: 0.2em 0 0.5em; }
.lesson { display: flex; flex-wrap: wrap; gap: 0.8em; align-items: flex-start; }
.stage { flex: 0 1 %2px; max-width: 100%; }
#pic { width: 100%; max-width: 100%; height: auto; display: block; image-rendering: pixelated; }
.controls { margin: 0.4em 0; display: flex; gap: 0.4em; flex-wrap: wrap; align-items: center; }
.controls button, .controls select { font-size: 1em; padding: 0.3em 0.8em; }
#slider { display: block; width: 100%; margin: 0.3em 0; }
#caption { margin: 0.3em 0; font-weight: bold; }
#explain p, #all-words p { margin: 0.2em 0; }
#words { margin: 0.4em 0; }
#keys { margin: 0.5em 0; }
#keys ul { margin: 0.3em 0; padding-left: 1.2em; }
kbd { font-family: "Liberation Mono", monospace; border: 1px solid #888; border-radius: 3px; padding: 0 0.25em; }
.links a { margin-right: 1em; }
.listing { flex: 1 1 280px; min-width: 0; overflow-x: auto; border: 1px solid #888; }
#code { list-style: none; margin: 0; padding: 0; font-family: "Courier New", "Liberation Mono", monospace; font-size: 10pt; }
#code li { padding: 2px 1px; cursor: pointer; white-space: pre; }
#code li.cur { background: rgb(255, 255, 180); }
#code li:focus { outline: 2px solid #0000c0; outline-offset: -2px; }
#code .num { color: rgb(128, 128, 128); }
nav ul { line-height: 1.6; }
</style>
</head>
)";

// Each frame becomes [x, y, w, h, sheetY]. The player reads these by position, f[0] to f[4], so
// the order must not change.
QJsonArray FrameArray(const CHtmlStep& step)
{
    QJsonArray frames;
    for (const CHtmlFrame& f : step.frames)
        frames.append(QJsonArray{f.x, f.y, f.w, f.h, f.sheetY});
    return frames;
}

// Data for the script inside a script element: "</" cannot end the element early.
QString ScriptJson(const QJsonDocument& doc)
{
    // Replacing </ with <\/ keeps the JSON valid, since \/ is a JSON escape that JSON.parse reads
    // back as a slash.
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact)).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

} // namespace

// The 800 px only sets the stage width in the shared style; the index page has no stage.
QByteArray IndexPage(const QString& courseTitle, const std::vector<CIndexChapter>& chapters)
{
    QString html = QString::fromUtf8(kHead).arg(Esc(courseTitle), QStringLiteral("800"));
    html += QStringLiteral("<body>\n<h1>%1</h1>\n<nav aria-label=\"Lessons\">\n<ul>\n").arg(Esc(courseTitle));
    for (const CIndexChapter& chapter : chapters) {
        // Each chapter is a list item holding a nested list of its lessons, linked by their page
        // file names.
        html += QStringLiteral("<li>%1\n<ul>\n").arg(Esc(chapter.name));
        for (const CIndexChapter::Lesson& l : chapter.lessons)
            html += QStringLiteral("<li><a href=\"%1\">%2</a>: %3</li>\n").arg(Esc(l.page), Esc(l.name), Esc(l.title));
        html += QStringLiteral("</ul>\n</li>\n");
    }
    html += QStringLiteral("</ul>\n</nav>\n");
    // The index script turns a #STEM/N address into that lesson page's step.
    html += QString::fromUtf8(HtmlIndexScript());
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

namespace {

// Writes one span per run, coloured with the run's colour as #rrggbb; a row with no runs yields an
// empty string.
QString CodeRowHtml(const CCodeRow& row)
{
    QString html;
    for (const CCodeRun& run : row)
        html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(run.color.name(), Esc(run.text));
    return html;
}

QString LessonLink(const CIndexChapter::Lesson& lesson, const char* rel, const QString& words)
{
    // An empty page means there is no neighbour, and no link is written; otherwise a leading space
    // separates this link from the one before.
    if (lesson.page.isEmpty())
        return {};
    return QStringLiteral(" <a rel=\"%1\" href=\"%2\">%3: %4</a>")
        .arg(QLatin1String(rel), Esc(lesson.page), words, Esc(lesson.name));
}

// Player controls: %1 becomes the slider maximum, which is the step count, so slider value 0 is
// the title and value n is step n.
const char* const kControls = R"(<div class="controls">
<button type="button" id="prev" aria-label="Previous step">Previous</button>
<button type="button" id="play" aria-pressed="false">Play</button>
<button type="button" id="next" aria-label="Next step">Next</button>
<label>Pause between steps <select id="speed">
<option value="500">0.5 s</option><option value="1000">1 s</option><option value="1500">1.5 s</option>
<option value="2000" selected>2 s</option><option value="3000">3 s</option><option value="4000">4 s</option>
<option value="6000">6 s</option><option value="8000">8 s</option>
</select></label>
</div>
<input type="range" id="slider" min="0" max="%1" value="0" aria-label="Step">
<p id="caption" aria-live="polite"></p>
<div id="explain"></div>
<details id="words"><summary>All the words in the picture</summary><div id="all-words"></div></details>
<details id="keys"><summary>Keys</summary>
<ul>
<li><kbd>Space</kbd> play or pause</li>
<li><kbd>&#8594;</kbd> <kbd>&#8595;</kbd> next step, <kbd>&#8592;</kbd> <kbd>&#8593;</kbd> previous step</li>
<li><kbd>Home</kbd> first step, <kbd>End</kbd> last step</li>
<li><kbd>+</kbd> <kbd>-</kbd> shorter or longer pause while playing</li>
<li><kbd>Tab</kbd> to the code, <kbd>&#8593;</kbd> <kbd>&#8595;</kbd> to a line, <kbd>Enter</kbd> or <kbd>Space</kbd> to its step</li>
<li><kbd>?</kbd> show or hide these keys</li>
</ul>
</details>
)";

} // namespace

QByteArray LessonPage(const CUseCase& c, const QString& stem, QSize canvasSize, const QString& titlePicture,
                      const std::vector<CHtmlStep>& steps, const CLessonLinks& links)
{
    const QString title = c.m_strTitle.ToQString().simplified();
    QString html = QString::fromUtf8(kHead).arg(Esc(title), QString::number(canvasSize.width()));
    html += QStringLiteral("<body>\n<p class=\"links\"><a href=\"index.html\">All lessons</a>%1%2</p>\n<h1>%3</h1>\n")
                .arg(LessonLink(links.previous, "prev", QStringLiteral("Previous lesson")),
                     LessonLink(links.next, "next", QStringLiteral("Next lesson")), Esc(title));
    // The canvas text and label start as the title; the player replaces both with the current
    // step's text.
    html += QStringLiteral("<main class=\"lesson\">\n<div class=\"stage\">\n"
                           "<canvas id=\"pic\" width=\"%1\" height=\"%2\" role=\"img\" aria-label=\"%3\">%3</canvas>\n")
                .arg(canvasSize.width())
                .arg(canvasSize.height())
                .arg(Esc(title));
    html += QString::fromUtf8(kControls).arg(int(steps.size()));
    html += QStringLiteral("</div>\n<div class=\"listing\">\n");
    // A lesson that gives its whole program lists it once, numbered; the player moves the highlight to the
    // line each step executes. Otherwise each step's code is one item.
    const std::vector<CCodeRow> program = ProgramRows(c);
    QJsonArray lines;
    if (!program.empty()) {
        html += QStringLiteral("<ol id=\"code\" aria-label=\"The program, the step's line highlighted\">\n");
        for (int r = 0; r < int(program.size()); ++r) {
            CCodeRow code = program[size_t(r)];
            // Each program row starts with its line-number run, which is moved into a num span
            // hidden from screen readers, so no row may be empty. data-line is 1-based.
            const CCodeRun number = code.front();
            code.erase(code.begin());
            html += QStringLiteral("<li data-line=\"%1\" tabindex=\"-1\"><span class=\"num\" aria-hidden=\"true\">%2</span>%3</li>\n")
                        .arg(r + 1)
                        .arg(Esc(number.text), CodeRowHtml(code));
        }
        // One entry per step gives the 1-based listing line that the step executes; the player
        // subtracts 1 to find the item.
        for (int s = 0; s < int(steps.size()); ++s)
            lines.append(StepProgramRow(c, s) + 1);
    } else {
        html += QStringLiteral("<ol id=\"code\" aria-label=\"Code, one item per step\">\n");
        // Item s is step s. Its code rows are joined with newlines, which the li's white-space:
        // pre shows as separate lines.
        for (int s = 0; s < int(c.m_steps.size()); ++s) {
            QStringList rows;
            for (const CCodeRow& row : StepCodeRows(c.m_steps[size_t(s)]))
                rows << CodeRowHtml(row);
            html += QStringLiteral("<li data-step=\"%1\" tabindex=\"-1\">%2</li>\n").arg(s).arg(rows.join(QLatin1Char('\n')));
        }
    }
    html += QStringLiteral("</ol>\n</div>\n</main>\n");

    // Under the picture: the words the step brought into the picture (those its predecessor did not show),
    // and all the picture's words one click away.
    QJsonArray stepData, texts, words, fresh;
    // Holds the previous step's words. removeOne takes out one match at a time, so repeated words
    // are counted. Example: with before [a, b] and now [a, a, c], the first a matches, but the
    // second a and c do not, so fresh is [1, 2].
    QStringList before;
    for (int s = 0; s < int(steps.size()); ++s) {
        stepData.append(QJsonObject{{QStringLiteral("sheet"), steps[size_t(s)].sheet},
                                    {QStringLiteral("frames"), FrameArray(steps[size_t(s)])}});
        texts.append(StepText(c, s));
        const QStringList all = StepPictureTexts(c, s);
        QJsonArray brought;
        for (int i = 0; i < all.size(); ++i) {
            if (!before.removeOne(all[i]))
                brought.append(i);
        }
        // words holds every word of each step's picture, and fresh holds the indices into it that
        // the step brought. The player shows the fresh words under the picture and all of them in
        // the details box.
        words.append(QJsonArray::fromStringList(all));
        fresh.append(brought);
        before = all;
    }
    QJsonObject data{{QStringLiteral("name"), title},
                     {QStringLiteral("stem"), stem},
                     {QStringLiteral("title"), titlePicture},
                     {QStringLiteral("steps"), stepData},
                     {QStringLiteral("texts"), texts},
                     {QStringLiteral("words"), words},
                     {QStringLiteral("fresh"), fresh}};
    // lines is present only for a whole-program listing; the player's itemOf and choose test for
    // it.
    if (!lines.isEmpty())
        data.insert(QStringLiteral("lines"), lines);
    // The browser does not run a script of type application/json. The player parses its text
    // content, so this element must come before the player script that reads it.
    html += QStringLiteral("<script type=\"application/json\" id=\"lesson-data\">%1</script>\n")
                .arg(ScriptJson(QJsonDocument(data)));
    html += QString::fromUtf8(HtmlPlayerScript());
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
