// Build state, the background colour it gives the scene, and the build pass.
#include "storyboard/build_pass.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"
#include "storyboard/storyboard.h"

CStoryboard* g_pBuildCase = nullptr;
int g_nLessonCounter = 0;

namespace {

COLORREF BuildCaseBackground()
{
    if (g_pBuildCase == nullptr)
        return GetSysColor(COLOR_WINDOW);
    return g_pBuildCase->m_background.m_crColor;
}

// Set during static initialisation, before any lesson is built; this file defines g_pBuildCase, so every
// program that can set a case links it.
const bool g_bBackgroundSourceSet = (SetCaseBackgroundSource(&BuildCaseBackground), true);

}  // namespace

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
