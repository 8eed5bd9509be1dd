// Every lesson plays from end to end as the canvas plays it, forward and back: each reveal ends and
// no motion runs forever.
#include <gtest/gtest.h>

#include "canvas/canvas_painter.h"
#include "canvas/lesson_playback.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "platform/picture_cache.h"

namespace {
constexpr int kTickLimit = 2000;  // far more than any step needs
} // namespace

TEST(AllLessons, PlayForwardAndBackWithoutStalling)
{
    auto cases = ParseCourseCases();
    ASSERT_EQ(cases.size(), 8u);
    for (auto& c : cases) {
        SCOPED_TRACE(c->m_strName.str());
        c->BuildScenes();
        ASSERT_TRUE(c->IsBuilt());
        CCanvasPainter painter;
        CPictureCache picture(QSize(800, 520));
        const int steps = int(c->m_steps.size());
        std::vector<int> order;
        for (int s = 0; s < steps; ++s)
            order.push_back(s);
        for (int s = steps - 2; s >= 0; --s)
            order.push_back(s);  // and back again, as the right mouse button does
        int previous = -1;
        for (int s : order) {
            c->m_nPreviousStep = previous;
            c->m_nCurrentStep = s;
            previous = s;
            const int ticks = PlayStep(painter, picture, *c, kTickLimit, [](int) { return true; });
            EXPECT_LT(ticks, kTickLimit) << "step " << s;
            EXPECT_TRUE(painter.m_reveal.IsIdle());
            EXPECT_EQ(painter.m_reveal.m_pMoving, nullptr);
        }
    }
}
