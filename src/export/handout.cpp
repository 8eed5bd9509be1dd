// Handout layout: title page and step pages painted with QPainter, text as text and pictures as images.
#include "export/handout.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "canvas/lesson_playback.h"
#include "canvas/picture_size.h"
#include "course/step_text.h"
#include "course/use_case.h"
#include "export/code_rows.h"
#include "export/exporter.h"
#include "platform/dc.h"

namespace {

constexpr int kPrintScale = 4;  // the 1x picture enlarged without smoothing: sharp at print resolution
const QString kCourseTitle = QStringLiteral("Pexa Intro to C++ Programming");

QFont Font(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws text in the rectangle's top, wrapped; returns the height used.
int DrawWrapped(QPainter& p, const QRect& area, const QFont& font, const QString& text)
{
    p.setFont(font);
    const QRect used = p.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return used.height();
}

void DrawTitlePage(QPainter& p, const QRect& page, const std::vector<CUseCase*>& lessons)
{
    int y = page.top() + page.height() / 6;
    y += DrawWrapped(p, QRect(page.left(), y, page.width(), page.height()), Font(QStringLiteral("Liberation Sans"), 26, true),
                     kCourseTitle);
    y += p.fontMetrics().height();
    QString list;
    for (const CUseCase* c : lessons)
        list += QStringLiteral("%1 (%2 steps)\n").arg(c->m_strTitle.ToQString().simplified()).arg(c->m_steps.size());
    DrawWrapped(p, QRect(page.left(), y, page.width(), page.bottom() - y), Font(QStringLiteral("Liberation Sans"), 14),
                list);
}

// Draws the rows from y on, the marked rows on the listing's highlight colour and marked without colour
// too, for a black-and-white print: a black bar in the margin and bold text. Returns the y after them.
int DrawRows(QPainter& p, QFont font, int left, int width, int y, const std::vector<CCodeRow>& rows, bool marked)
{
    const int line = p.fontMetrics().lineSpacing();
    if (marked) {
        p.fillRect(QRect(left, y, width, line * int(rows.size())), CurrentStepBackground());
        p.fillRect(QRect(left, y, std::max(2, line / 6), line * int(rows.size())), Qt::black);
    }
    font.setBold(marked);
    p.setFont(font);
    for (const CCodeRow& row : rows) {
        int x = left + line / 4;
        for (const CCodeRun& run : row) {
            p.setPen(run.color);
            p.drawText(QPoint(x, y + p.fontMetrics().ascent()), run.text);
            x += p.fontMetrics().horizontalAdvance(run.text);
        }
        y += line;
    }
    return y;
}

// The lesson's code with the given step marked: every step's rows, or the whole program once with the
// step's line marked when the lesson gives one.
int DrawCode(QPainter& p, const QRect& area, const CUseCase& c, int current)
{
    const std::vector<CCodeRow> program = ProgramRows(c);
    int rowCount = int(program.size());
    if (program.empty()) {
        for (const CStep& step : c.m_steps)
            rowCount += int(StepCodeRows(step).size());
    }
    double points = 10;
    QFont font = Font(QStringLiteral("Liberation Mono"), points);
    p.setFont(font);
    while (points > 5 && p.fontMetrics().lineSpacing() * rowCount > area.height()) {
        points -= 0.5;
        font.setPointSizeF(points);
        p.setFont(font);
    }
    int y = area.top();
    if (!program.empty()) {
        const int marked = StepProgramRow(c, current);
        for (int r = 0; r < int(program.size()); ++r)
            y = DrawRows(p, font, area.left(), area.width(), y, {program[size_t(r)]}, r == marked);
    } else {
        for (int s = 0; s < int(c.m_steps.size()); ++s)
            y = DrawRows(p, font, area.left(), area.width(), y, StepCodeRows(c.m_steps[size_t(s)]), s == current);
    }
    p.setPen(Qt::black);
    p.setFont(font);
    return y - area.top();
}

// False when the enlarged picture cannot be made.
bool DrawStepPage(QPainter& p, const QRect& page, const CUseCase& c, int step, const QImage& picture)
{
    int y = page.top();
    y += DrawWrapped(p, QRect(page.left(), y, page.width(), page.height()), Font(QStringLiteral("Liberation Sans"), 16, true),
                     c.m_strTitle.ToQString().simplified());
    y += DrawWrapped(p, QRect(page.left(), y, page.width(), page.height()), Font(QStringLiteral("Liberation Sans"), 12),
                     QStringLiteral("Step %1 of %2").arg(step + 1).arg(c.m_steps.size()));
    y += page.height() / 60;

    QSize shown = picture.size().scaled(page.width(), page.height() * 45 / 100, Qt::KeepAspectRatio);
    const QImage big = picture.scaled(picture.size() * kPrintScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (big.isNull())
        return false;
    p.drawImage(QRect(QPoint(page.left() + (page.width() - shown.width()) / 2, y), shown), big);
    y += shown.height() + page.height() / 60;

    const QStringList texts = StepPictureTexts(c, step);
    const int textHeight = texts.isEmpty() ? 0 : page.height() / 7;
    y += DrawCode(p, QRect(page.left(), y, page.width(), page.bottom() - y - textHeight), c, step);
    if (!texts.isEmpty()) {
        y += page.height() / 60;
        DrawWrapped(p, QRect(page.left(), y, page.width(), page.bottom() - y), Font(QStringLiteral("Liberation Sans"), 10),
                    QStringLiteral("In the picture: ") + texts.join(QStringLiteral(" · ")));
    }
    return true;
}

// The picture with the lesson's background colour made white; the canvas draws without smoothing, so
// every background pixel has that colour exactly.
QImage OnWhite(const QImage& picture, QRgb background)
{
    QImage light = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < light.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(light.scanLine(y));
        for (int x = 0; x < light.width(); ++x) {
            if ((row[x] & 0xffffff) == (background & 0xffffff))
                row[x] = qRgb(255, 255, 255);
        }
    }
    return light;
}

} // namespace

QPageSize HandoutPageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

bool DrawHandout(QPagedPaintDevice& device, const std::vector<CUseCase*>& lessons, QSize canvasSize,
                 CExportProgress* progress, QString* error, HandoutColors colors)
{
    // Every picture is rendered before the printer's painter starts: text drawn for the printer must not
    // share font caches with the canvas's screen text.
    std::vector<std::vector<QImage>> pictures;
    for (CUseCase* c : lessons) {
        pictures.emplace_back();
        const bool played = PlayLesson(*c, canvasSize, [&](const CPlayedPicture& f) {
            if (f.kind == CPlayedPicture::Picture)
                pictures.back().push_back(colors == HandoutColors::Light
                                              ? OnWhite(*f.image, ToQColor(c->m_background.m_crColor).rgb())
                                              : f.image->copy());
            return pictures.back().empty() || !pictures.back().back().isNull();
        }, error, false);
        if (!played) {
            if (error && error->isEmpty())
                *error = NoMemoryForPicture(ExportPictureSize(*c, canvasSize));
            return false;
        }
    }
    QPainter p;
    if (!p.begin(&device)) {
        *error = QCoreApplication::translate("Export", "cannot start drawing the handout");
        return false;
    }
    p.setRenderHint(QPainter::LosslessImageRendering);  // exact lesson colours, no JPEG blur
    const QRect page(0, 0, device.width(), device.height());
    DrawTitlePage(p, page, lessons);
    for (size_t l = 0; l < lessons.size(); ++l) {
        for (size_t s = 0; s < pictures[l].size(); ++s) {
            device.newPage();
            if (!DrawStepPage(p, page, *lessons[l], int(s), pictures[l][s])) {
                p.end();
                *error = NoMemoryForPicture(pictures[l][s].size() * kPrintScale);
                return false;
            }
            if (progress && !progress->Advance()) {
                p.end();
                *error = QCoreApplication::translate("Export", "the export was cancelled");
                return false;
            }
        }
    }
    return p.end();
}
