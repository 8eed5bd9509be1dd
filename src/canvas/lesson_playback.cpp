// Lesson playback: drives the canvas's paint and timer logic over a picture cache, and finds the
// change between pictures.
#include "canvas/lesson_playback.h"

#include <QCoreApplication>
#include <cstring>

#include "canvas/canvas_painter.h"
#include "canvas/picture_size.h"
#include "course/use_case.h"
#include "platform/picture_cache.h"
#include "storyboard/build_state.h"

int PlayStep(CCanvasPainter& painter, CPictureCache& picture, CUseCase& c, int maxTicks,
             const std::function<bool(int)>& shown)
{
    auto paint = [&](CDC* dc) { painter.OnDraw(dc, &c); };
    const CSceneReveal::Window window{[&](const CRect& r) { picture.Invalidate(r); },
                                      [&] { picture.InvalidateAll(); }, [&] { picture.Update(paint); }};
    // Starting the reveal, then invalidating and updating everything, gives the first full paint
    // that shown sees as tick 0.
    painter.m_reveal.Start();
    picture.InvalidateAll();
    picture.Update(paint);
    int tick = 0;
    if (!shown(tick))
        return tick;
    // Each Tick may invalidate and update the cache through the window callbacks. The loop ends
    // when nothing reveals or moves, at maxTicks, or when shown says no.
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

QRect ChangedRect(const QImage& before, const QImage& after)
{
    // Pictures of different size or format cannot be compared, so the whole of the later one
    // counts as changed.
    if (before.size() != after.size() || before.format() != after.format())
        return after.rect();
    int top = -1, bottom = -1, left = after.width(), right = -1;
    // Bytes per pixel: 4 for a 32-bit picture.
    const int depth = after.depth() / 8;
    for (int y = 0; y < after.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        // Identical rows neither start nor extend the box.
        if (std::memcmp(a, b, size_t(after.width() * depth)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Only columns left of the current left edge can widen the box, so the scan stops there.
        // The right-edge scan works the same way from the far end.
        for (int x = 0; x < left; ++x) {
            if (std::memcmp(a + x * depth, b + x * depth, size_t(depth)) != 0) {
                left = x;
                break;
            }
        }
        for (int x = after.width() - 1; x > right; --x) {
            if (std::memcmp(a + x * depth, b + x * depth, size_t(depth)) != 0) {
                right = x;
                break;
            }
        }
    }
    // No differing row means no change: an empty rectangle.
    if (top < 0)
        return {};
    // Built from corners, the rectangle includes both: left 2, right 5, top 1, bottom 1 is 4
    // pixels wide and 1 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool PlayLesson(CUseCase& c, QSize asked, const std::function<bool(const CPlayedPicture&)>& shown, QString* error,
                bool findChanges)
{
    const QSize canvasSize = ExportPictureSize(c, asked);
    // The lesson paints with its own background colour, whichever case was built last.
    CBuildStateKeeper keeper;
    // For the whole play this case is the build case, so the background colour painted is this
    // lesson's.
    g_pBuildCase = &c;
    CCanvasPainter painter;
    CPictureCache picture(canvasSize);
    if (picture.Image().isNull()) {
        if (error)
            *error = NoMemoryForPicture(canvasSize);
        return false;
    }
    auto paint = [&](CDC* dc) { painter.OnDraw(dc, &c); };
    QImage last;
    auto hand = [&](CPlayedPicture::Kind kind, int step, int tick) {
        const QImage& now = picture.Image();
        // The first picture counts as wholly changed. Without findChanges, last stays null and
        // every picture reports its whole rectangle.
        CPlayedPicture played{kind, step, tick, &now, last.isNull() ? now.rect() : ChangedRect(last, now)};
        if (!findChanges)
            return shown(played);
        // A deep copy is needed because the cache repaints its image in place. A null copy means
        // memory ran out, and the play stops with that message.
        last = now.copy();
        if (last.isNull()) {
            if (error)
                *error = NoMemoryForPicture(canvasSize);
            return false;
        }
        return shown(played);
    };

    c.m_nCurrentStep = -1;
    c.m_nPreviousStep = -1;
    painter.m_reveal.SetIdle();
    picture.InvalidateAll();
    picture.Update(paint);
    if (!hand(CPlayedPicture::Title, -1, 0))
        return false;
    for (int s = 0; s < int(c.m_steps.size()); ++s) {
        c.m_nPreviousStep = c.m_nCurrentStep;
        c.m_nCurrentStep = s;
        bool going = true;
        // going keeps the consumer's answer, so a refusal during the reveal ends the whole lesson.
        PlayStep(painter, picture, c, kMaxTicksPerStep,
                 [&](int tick) { return going = hand(CPlayedPicture::Tick, s, tick); });
        if (!going)
            return false;
        // A later full repaint (a resize, say) shows the step picture.
        painter.m_reveal.SetIdle();
        picture.InvalidateAll();
        picture.Update(paint);
        // The finished step picture is handed with tick 0 and kind Picture.
        if (!hand(CPlayedPicture::Picture, s, 0))
            return false;
    }
    return true;
}
