// The use case record: its state after the parse, copying, and the build pass's effect on it.
#include <gtest/gtest.h>

#include "course/course_script.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"

TEST(UseCase, ParsedStateAndCopy)
{
    g_nLessonCounter = 0;
    const CUseCase parsed(g_courseScript, 2);  // the Quick Start case
    EXPECT_EQ(parsed.m_nCurrentStep, 0);
    EXPECT_EQ(parsed.m_nPreviousStep, 0);
    EXPECT_EQ(parsed.m_background.m_rect, CRect(0, 0, 0, 0));
    EXPECT_EQ(parsed.m_background.m_nBitmapId, 0u);
    EXPECT_EQ(parsed.m_background.m_dwRop, SRCCOPY);
    EXPECT_EQ(parsed.m_background.m_crColor, RGB(0, 255, 0));
    EXPECT_FALSE(parsed.IsBuilt());

    const CUseCase copy(parsed);
    EXPECT_EQ(copy.m_strName, "Quick Start");
    EXPECT_EQ(copy.m_strTitle, parsed.m_strTitle);
    EXPECT_EQ(copy.m_nLesson, parsed.m_nLesson);
    ASSERT_EQ(copy.m_steps.size(), parsed.m_steps.size());
    for (size_t i = 0; i < copy.m_steps.size(); ++i)
        EXPECT_EQ(copy.m_steps[i].m_lines, parsed.m_steps[i].m_lines);
}

TEST(UseCase, BuildScenesSetsTheBuildCaseAndForgetsItWhenDestroyed)
{
    g_nLessonCounter = 50;  // a lesson index without a builder
    {
        CUseCase c(g_courseScript, 2);
        c.m_nCurrentStep = 3;
        c.m_background.m_crColor = RGB(1, 2, 3);
        c.BuildScenes();
        EXPECT_EQ(g_pBuildCase, &c);
        EXPECT_EQ(c.m_nCurrentStep, 0);
        EXPECT_EQ(c.m_nPreviousStep, 0);
        EXPECT_EQ(GetCaseBackgroundColor(), RGB(1, 2, 3));
    }
    // The case is gone: the background colour falls back to the window colour.
    EXPECT_EQ(g_pBuildCase, nullptr);
    EXPECT_EQ(GetCaseBackgroundColor(), GetSysColor(COLOR_WINDOW));
}
