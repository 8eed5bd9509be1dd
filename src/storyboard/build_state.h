// State shared while lessons build their storyboards and while the canvas paints them.
#pragma once

#include "platform/types.h"

class CUseCase;

// The case under construction, or the case selected last. Null until the first selection.
extern CUseCase* g_pBuildCase;
// Counts the cases the course parse has made; a new document resets it.
extern int g_nLessonCounter;

// The background colour of the case built or selected last, or the window colour before any.
COLORREF GetCaseBackgroundColor();
