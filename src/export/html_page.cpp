// Web page text: index list, lesson layout, code listing with the listing's colours, the player script.
#include "export/html_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "course/step_text.h"
#include "course/use_case.h"
#include "export/code_rows.h"

namespace {

QString Esc(const QString& text) { return text.toHtmlEscaped(); }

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
#pic { max-width: 100%; height: auto; display: block; image-rendering: pixelated; }
.controls { margin: 0.4em 0; display: flex; gap: 0.4em; flex-wrap: wrap; }
.controls button { font-size: 1em; padding: 0.3em 0.8em; }
#caption { margin: 0.3em 0; }
.listing { flex: 1 1 280px; min-width: 0; overflow-x: auto; border: 1px solid #888; }
#code { list-style: none; margin: 0; padding: 0; font-family: "Courier New", "Liberation Mono", monospace; font-size: 10pt; }
#code li { padding: 2px 1px; cursor: pointer; white-space: pre; }
#code li.cur { background: rgb(255, 255, 180); }
nav ul { line-height: 1.6; }
</style>
</head>
)";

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
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact)).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

const char* const kPlayer = R"(<script>
"use strict";
(function () {
  const data = JSON.parse(document.getElementById("lesson-data").textContent);
  const canvas = document.getElementById("pic");
  const ctx = canvas.getContext("2d");
  const caption = document.getElementById("caption");
  const items = Array.from(document.querySelectorAll("#code li"));
  const playButton = document.getElementById("play");
  const load = (src) => { const img = new Image(); img.src = src; return img; };
  const title = load(data.title);
  const sheets = data.steps.map((s) => load(s.sheet));
  let current = -1, frame = 0, timer = 0, playing = false;

  function ready(img, then) {
    if (img.complete && img.naturalWidth) then(); else img.addEventListener("load", then, { once: true });
  }
  function describe() {
    const text = current < 0 ? data.name : data.texts[current];
    canvas.setAttribute("aria-label", text);
    canvas.textContent = text;
    caption.textContent = current < 0 ? data.name : "Step " + (current + 1) + " of " + data.steps.length;
    items.forEach((li, i) => {
      li.classList.toggle("cur", i === current);
      if (i === current) li.setAttribute("aria-current", "step"); else li.removeAttribute("aria-current");
    });
    if (current >= 0) items[current].scrollIntoView({ block: "nearest" });
  }
  function drawFrame(step, n) {
    const f = data.steps[step].frames[n];
    if (f[2] > 0 && f[3] > 0) ctx.drawImage(sheets[step], 0, f[4], f[2], f[3], f[0], f[1], f[2], f[3]);
  }
  function tick() {
    timer = 0;
    if (current < 0) return;
    const frames = data.steps[current].frames;
    if (frame + 1 < frames.length) {
      drawFrame(current, ++frame);
      timer = setTimeout(tick, 100);
    } else if (playing) {
      timer = setTimeout(() => { timer = 0; if (playing) forward(true); }, 2000);
    }
  }
  function show(step) {
    if (timer) clearTimeout(timer);
    timer = 0;
    current = step;
    frame = 0;
    describe();
    if (step < 0) { ready(title, () => { if (current < 0) ctx.drawImage(title, 0, 0); }); return; }
    ready(sheets[step], () => {
      if (current !== step || frame !== 0) return;
      drawFrame(step, 0);
      timer = setTimeout(tick, 100);
    });
  }
  function setPlaying(on) {
    playing = on;
    playButton.textContent = on ? "Pause" : "Play";
    playButton.setAttribute("aria-pressed", on ? "true" : "false");
  }
  function forward(auto) {
    if (current + 1 < data.steps.length) show(current + 1);
    else { if (auto) setPlaying(false); show(-1); }
  }
  function back() { show(current > 0 ? current - 1 : -1); }
  document.getElementById("next").addEventListener("click", () => forward(false));
  document.getElementById("prev").addEventListener("click", back);
  playButton.addEventListener("click", () => {
    setPlaying(!playing);
    if (playing && !timer) forward(true);
  });
  items.forEach((li, i) => li.addEventListener("click", () => show(i)));
  canvas.addEventListener("click", () => forward(false));
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const keys = { ArrowRight: () => forward(false), ArrowDown: () => forward(false), ArrowLeft: back,
                   ArrowUp: back, Home: () => show(0), End: () => show(data.steps.length - 1) };
    if (!keys[e.key] || (e.target.tagName === "BUTTON" && (e.key === "Enter" || e.key === " "))) return;
    e.preventDefault();
    keys[e.key]();
  });
  show(-1);
})();
</script>
)";

} // namespace

QByteArray IndexPage(const QString& courseTitle, const std::vector<CIndexChapter>& chapters)
{
    QString html = QString::fromUtf8(kHead).arg(Esc(courseTitle), QStringLiteral("800"));
    html += QStringLiteral("<body>\n<h1>%1</h1>\n<nav aria-label=\"Lessons\">\n<ul>\n").arg(Esc(courseTitle));
    for (const CIndexChapter& chapter : chapters) {
        html += QStringLiteral("<li>%1\n<ul>\n").arg(Esc(chapter.name));
        for (const CIndexChapter::Lesson& l : chapter.lessons)
            html += QStringLiteral("<li><a href=\"%1\">%2</a>: %3</li>\n").arg(Esc(l.page), Esc(l.name), Esc(l.title));
        html += QStringLiteral("</ul>\n</li>\n");
    }
    html += QStringLiteral("</ul>\n</nav>\n</body>\n</html>\n");
    return html.toUtf8();
}

QByteArray LessonPage(const CUseCase& c, QSize canvasSize, const QString& titlePicture,
                      const std::vector<CHtmlStep>& steps)
{
    const QString title = c.m_strTitle.ToQString().simplified();
    QString html = QString::fromUtf8(kHead).arg(Esc(title), QString::number(canvasSize.width()));
    html += QStringLiteral("<body>\n<p><a href=\"index.html\">All lessons</a></p>\n<h1>%1</h1>\n").arg(Esc(title));
    html += QStringLiteral("<main class=\"lesson\">\n<div class=\"stage\">\n"
                           "<canvas id=\"pic\" width=\"%1\" height=\"%2\" role=\"img\" aria-label=\"%3\">%3</canvas>\n"
                           "<div class=\"controls\">\n"
                           "<button type=\"button\" id=\"prev\" aria-label=\"Previous step\">Previous</button>\n"
                           "<button type=\"button\" id=\"play\" aria-pressed=\"false\">Play</button>\n"
                           "<button type=\"button\" id=\"next\" aria-label=\"Next step\">Next</button>\n"
                           "</div>\n<p id=\"caption\" aria-live=\"polite\"></p>\n</div>\n")
                .arg(canvasSize.width())
                .arg(canvasSize.height())
                .arg(Esc(title));
    html += QStringLiteral("<div class=\"listing\">\n<ol id=\"code\" aria-label=\"Code, one item per step\">\n");
    for (int s = 0; s < int(c.m_steps.size()); ++s) {
        QStringList rows;
        for (const CCodeRow& row : StepCodeRows(c.m_steps[size_t(s)])) {
            QStringList runs;
            for (const CCodeRun& run : row)
                runs << QStringLiteral("<span style=\"color:%1\">%2</span>").arg(run.color.name(), Esc(run.text));
            rows << runs.join(QString());
        }
        html += QStringLiteral("<li data-step=\"%1\">%2</li>\n").arg(s).arg(rows.join(QLatin1Char('\n')));
    }
    html += QStringLiteral("</ol>\n</div>\n</main>\n");

    QJsonArray stepData, texts;
    for (int s = 0; s < int(steps.size()); ++s) {
        stepData.append(QJsonObject{{QStringLiteral("sheet"), steps[size_t(s)].sheet},
                                    {QStringLiteral("frames"), FrameArray(steps[size_t(s)])}});
        texts.append(StepText(c, s));
    }
    const QJsonObject data{{QStringLiteral("name"), title},
                           {QStringLiteral("title"), titlePicture},
                           {QStringLiteral("steps"), stepData},
                           {QStringLiteral("texts"), texts}};
    html += QStringLiteral("<script type=\"application/json\" id=\"lesson-data\">%1</script>\n")
                .arg(ScriptJson(QJsonDocument(data)));
    html += QString::fromUtf8(kPlayer);
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
