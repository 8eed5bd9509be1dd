// The lesson picture's extent from its background and the first frame of every step.
#include "canvas/picture_size.h"

#include <algorithm>

#include "course/use_case.h"

namespace {
constexpr int kMargin = 25;
constexpr CSize kFirstCanvasSize(800, 466);
} // namespace

CSize LessonPictureSize(const CUseCase& c, CSize minimum)
{
    // The extent starts from the background's rectangle; objects can only widen it to the right
    // and down.
    CRect extent = c.m_background.GetRect();
    for (const CStep& step : c.m_steps) {
        // Only each step's first frame counts; steps without frames add nothing.
        if (step.m_frames.empty())
            continue;
        const CFrame& picture = step.m_frames.front();
        for (int i = 0; i < picture.GetSize(); ++i) {
            const CRect r = picture.GetAt(i)->GetRect();
            // Both edges are compared, so a rectangle stored with right below left still reaches
            // its far edge.
            extent.right = std::max(extent.right, std::max(r.left, r.right));
            extent.bottom = std::max(extent.bottom, std::max(r.top, r.bottom));
        }
    }
    // Furthest edges 900 and 300 with minimum 800x466 give 925x325 with the margin, then 925x466.
    return CSize(std::max(extent.right + kMargin, minimum.cx), std::max(extent.bottom + kMargin, minimum.cy));
}

QSize ExportPictureSize(const CUseCase& c, QSize asked)
{
    // A usable asked size wins; otherwise the lesson's own size, at least the first canvas size.
    if (asked.isValid() && !asked.isEmpty())
        return asked;
    const CSize size = LessonPictureSize(c, kFirstCanvasSize);
    return QSize(size.cx, size.cy);
}
