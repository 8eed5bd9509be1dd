// The author's checks of a parsed lesson file that only a build shows: texts that overflow their boxes
// in the program's fonts, and objects that lie outside the canvas. They are warnings.
#pragma once

#include "authoring/lesson_script.h"

constexpr int kCheckCanvasWidth = 800;
constexpr int kCheckCanvasHeight = 466;

// Builds every lesson of a script without errors and adds the warnings to its diagnostics.
void AddLessonWarnings(CLessonScript& script);
