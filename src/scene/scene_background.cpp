// Where scene objects find the background colour of the lesson they belong to.
#include "scene/scene_background.h"

namespace {

COLORREF (*g_pfnBackgroundSource)() = nullptr;

}  // namespace

COLORREF GetCaseBackgroundColor()
{
    return g_pfnBackgroundSource != nullptr ? g_pfnBackgroundSource() : GetSysColor(COLOR_WINDOW);
}

void SetCaseBackgroundSource(COLORREF (*source)()) { g_pfnBackgroundSource = source; }
