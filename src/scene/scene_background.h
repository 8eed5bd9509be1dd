// The colour scene objects erase with and fill by default: the background of the lesson built or shown.
#pragma once

#include "platform/types.h"

// The colour the storyboard names as its background, or the window colour while it names none.
COLORREF GetCaseBackgroundColor();

// Tells the scene where the background colour comes from; the storyboard does so once, at start-up.
void SetCaseBackgroundSource(COLORREF (*source)());
