// Build state, the case background colour and the build pass.
#include "storyboard/build_pass.h"

#include <algorithm>
#include <set>

#include "course/use_case.h"
#include "lessons/lesson_table.h"
#include "storyboard/build_state.h"

CUseCase* g_pBuildCase = nullptr;
int g_nLessonCounter = 0;

COLORREF GetCaseBackgroundColor()
{
    if (g_pBuildCase == nullptr)
        return GetSysColor(COLOR_WINDOW);
    return g_pBuildCase->m_background.m_crColor;
}

void RemoveDuplicateLines(CFrame& frame)
{
    const int n = frame.GetSize();
    std::set<int> doomed;
    for (int j = n - 1; j >= 2; --j) {
        for (int i = j - 1; i >= 1; --i) {
            const CDrawObject* earlier = frame.GetAt(i);
            if (earlier->GetKind() == KIND_LINE && earlier->GetRect() == frame.GetAt(j)->GetRect())
                doomed.insert(i);
        }
    }
    // Highest first, so the positions still to come do not shift.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        frame.RemoveAt(*it);
}

void CUseCase::BuildScenes()
{
    if (m_builder)
        BuildScenesWith(m_builder);
    else
        BuildScenesWith(GetLessonBuilder(m_nLesson));
}

void CUseCase::BuildScenesWith(const std::function<void()>& builder)
{
    g_pBuildCase = this;
    m_nCurrentStep = 0;
    m_nPreviousStep = 0;
    if (IsBuilt())
        return;
    if (builder)
        builder();
    for (CStep& step : m_steps) {
        for (CFrame& frame : step.m_frames)
            RemoveDuplicateLines(frame);
    }
}
