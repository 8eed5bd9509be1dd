// Build state, the case background colour and the build pass.
#include "storyboard/build_pass.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "course/use_case.h"
#include "lessons/lesson_table.h"
#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"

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
    // A line (never the frame's first object) goes when a later object has the same rectangle: one pass
    // from the end, with the rectangles seen so far.
    const int n = frame.GetSize();
    std::set<std::tuple<int, int, int, int>> later;
    std::vector<char> doomed(size_t(std::max(n, 0)), 0);
    bool any = false;
    for (int i = n - 1; i >= 1; --i) {
        const CDrawObject* object = frame.GetAt(i);
        const CRect& r = object->GetRect();
        const auto key = std::make_tuple(r.left, r.top, r.right, r.bottom);
        if (object->GetKind() == KIND_LINE && later.count(key))
            any = doomed[size_t(i)] = 1;
        later.insert(key);
    }
    if (any)
        frame.RemoveMarked(doomed);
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
    if (builder) {
        builder();
        FinishBuildStep();
    }
    for (CStep& step : m_steps) {
        for (CFrame& frame : step.m_frames)
            RemoveDuplicateLines(frame);
    }
}
