// Lesson export: drives the canvas's paint and timer logic over a picture cache.
#include "canvas/lesson_export.h"

#include <QCoreApplication>

#include <QDir>

#include "canvas/canvas_painter.h"
#include "canvas/png_frames.h"
#include "course/use_case.h"
#include "platform/picture_cache.h"

namespace {
// Each step's play stops here even when the reveal or a motion has not finished.
constexpr int kMaxTicksPerStep = 5000;  // a reveal or a motion that never ends is cut off here
} // namespace

int PlayStep(CCanvasPainter& painter, CPictureCache& picture, CUseCase& c, int maxTicks,
             const std::function<bool(int)>& shown)
{
    auto paint = [&](CDC* dc) { painter.OnDraw(dc, &c); };
    // The reveal's window callbacks act on the picture cache: invalidations collect there, and
    // "paint now" updates the cache with the painter.
    const CSceneReveal::Window window{[&](const CRect& r) { picture.Invalidate(r); },
                                      [&] { picture.InvalidateAll(); }, [&] { picture.Update(paint); }};
    // The reveal starts, then a full invalidate and update makes tick 0, the step's first full
    // paint.
    painter.m_reveal.Start();
    picture.InvalidateAll();
    picture.Update(paint);
    int tick = 0;
    // If shown refuses tick 0, no tick is played and 0 is returned.
    if (!shown(tick))
        return tick;
    // Ticks go on while a reveal or a moving picture remains, up to maxTicks. If shown refuses
    // tick 3, the loop stops and 3 is returned.
    while ((painter.m_reveal.IsRevealing() || painter.m_reveal.m_pMoving) && tick < maxTicks) {
        painter.m_reveal.Tick(&c, picture.ClientRect(), window);
        if (!shown(++tick))
            break;
    }
    return tick;
}

QString NoMemoryForPicture(QSize size)
{
    return QCoreApplication::translate(
               "Export", "there is not enough memory for a picture of %1x%2 pixels; choose a smaller size")
        .arg(size.width())
        .arg(size.height());
}

bool ExportLesson(CUseCase& c, const QString& dir, QSize canvasSize, QString* error, const FrameWriter& write)
{
    auto save = [&](const CPictureCache& picture, const QString& path, QString* message) {
        // A given writer replaces the palette PNG writer for every file.
        return write ? write(picture.Image(), path, message) : WritePng(picture.Image(), path, message);
    };
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QCoreApplication::translate("Export", "cannot create the folder %1").arg(dir);
        return false;
    }
    CCanvasPainter painter;
    CPictureCache picture(canvasSize);
    // A null image means a picture of this size could not be allocated.
    if (picture.Image().isNull()) {
        if (error)
            *error = NoMemoryForPicture(canvasSize);
        return false;
    }
    auto paint = [&](CDC* dc) { painter.OnDraw(dc, &c); };
    auto file = [&](const QString& name) { return QDir(dir).filePath(name); };

    // Both steps at -1 make the painter draw the title.
    c.m_nCurrentStep = -1;
    c.m_nPreviousStep = -1;
    painter.m_reveal.SetIdle();
    picture.InvalidateAll();
    picture.Update(paint);
    if (!save(picture, file(QStringLiteral("title.png")), error))
        return false;

    for (int s = 0; s < int(c.m_steps.size()); ++s) {
        // The previous step trails by one, so step 0 sees -1 as its previous step.
        c.m_nPreviousStep = c.m_nCurrentStep;
        c.m_nCurrentStep = s;
        // Step numbers are zero-padded to two digits: step 3, tick 7 gives "step03-tick07.png".
        const QString stem = QStringLiteral("step%1").arg(s, 2, 10, QLatin1Char('0'));
        bool saved = true;
        // saved holds the last write's result; returning it stops the play at the first failed
        // file.
        PlayStep(painter, picture, c, kMaxTicksPerStep, [&](int tick) {
            saved = save(picture, file(QStringLiteral("%1-tick%2.png").arg(stem).arg(tick, 2, 10, QLatin1Char('0'))),
                         error);
            return saved;
        });
        if (!saved)
            return false;
        // A later full repaint (a resize, say) shows the step picture.
        painter.m_reveal.SetIdle();
        picture.InvalidateAll();
        picture.Update(paint);
        // After the tick frames, the step's full repaint is written as stepNN.png.
        if (!save(picture, file(stem + QStringLiteral(".png")), error))
            return false;
    }
    return true;
}
