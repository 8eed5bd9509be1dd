// Lesson frames: the canvas's painter and reveal over a picture cache, and the change between pictures.
#include "export/lesson_frames.h"

#include <cstring>

#include "canvas/canvas_painter.h"
#include "canvas/lesson_export.h"
#include "canvas/picture_size.h"
#include "course/use_case.h"
#include "platform/picture_cache.h"
#include "storyboard/build_state.h"

namespace {
constexpr int kMaxTicksPerStep = 5000;  // a reveal or a motion that never ends is cut off here
}

// Compares whole rows first and skips the equal ones; the first and last differing rows give top
// and bottom. The left scan only looks at columns before the current left, and the right scan only
// at columns past the current right, so each row can only widen the box. For example, one changed
// pixel at (3, 7) gives QRect(3, 7, 1, 1), because the QPoint corners are inclusive.
QRect ChangedRect(const QImage& before, const QImage& after)
{
    // Pictures of different size or format cannot be compared pixel by pixel, so the whole new
    // picture counts as changed.
    if (before.size() != after.size() || before.format() != after.format())
        return after.rect();
    int top = -1, bottom = -1, left = after.width(), right = -1;
    // Bytes per pixel, for example 4 for a 32-bit format.
    const int depth = after.depth() / 8;
    for (int y = 0; y < after.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        // Only width * depth bytes are compared, so padding at the end of a scanline never counts
        // as a change.
        if (std::memcmp(a, b, size_t(after.width() * depth)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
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
    // No row differed, so the result is an empty rectangle.
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool PlayLesson(CUseCase& c, QSize asked, const std::function<bool(const CLessonFrame&)>& shown, QString* error)
{
    const QSize canvasSize = ExportPictureSize(c, asked);
    // The lesson paints with its own background colour, whichever case was built last.
    CBuildStateKeeper keeper;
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
    // The frame's change rectangle is measured against the picture handed before; the first
    // hand-over reports the whole picture. now refers into the cache, which later paints
    // overwrite, so a deep copy is kept as last; a failed copy is reported as lack of memory.
    auto hand = [&](CLessonFrame::Kind kind, int step, int tick) {
        const QImage& now = picture.Image();
        CLessonFrame frame{kind, step, tick, &now, last.isNull() ? now.rect() : ChangedRect(last, now)};
        last = now.copy();
        if (last.isNull()) {
            if (error)
                *error = NoMemoryForPicture(canvasSize);
            return false;
        }
        return shown(frame);
    };

    // Resetting both step numbers and idling the reveal makes this paint show the title before any
    // step.
    c.m_nCurrentStep = -1;
    c.m_nPreviousStep = -1;
    painter.m_reveal.SetIdle();
    picture.InvalidateAll();
    picture.Update(paint);
    if (!hand(CLessonFrame::Title, -1, 0))
        return false;
    for (int s = 0; s < int(c.m_steps.size()); ++s) {
        // The previous step is set before the current one, so the painter sees the move from the
        // old step to the new one.
        c.m_nPreviousStep = c.m_nCurrentStep;
        c.m_nCurrentStep = s;
        bool going = true;
        // going keeps hand's result, so a stop asked by shown is told apart from the reveal simply
        // ending; PlayStep's own result is not used.
        PlayStep(painter, picture, c, kMaxTicksPerStep, [&](int tick) { return going = hand(CLessonFrame::Tick, s, tick); });
        if (!going)
            return false;
        // Once the reveal is done, a full repaint with the reveal idle gives the step's finished
        // picture.
        painter.m_reveal.SetIdle();
        picture.InvalidateAll();
        picture.Update(paint);
        if (!hand(CLessonFrame::Picture, s, 0))
            return false;
    }
    return true;
}
