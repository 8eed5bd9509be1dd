// Plays a parsed lesson with the scene builder operations the built-in lessons use, into the case under
// construction. Only lessons of a script without errors may be played: the parser has checked them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "authoring/lesson_script.h"

class CUseCase;

// Called after each operation, while its step is the current build step.
typedef std::function<void(const COp& op)> LessonOpObserver;

// The most frames a lesson file's storyboard may have: playing stops before an operation beyond it.
constexpr int kMaxLessonFrames = 50000;

// Plays the lesson's operations step by step; the cell size is 24 again afterwards. Returns null, or
// the operation at which playing stopped because the storyboard had grown past kMaxLessonFrames.
const COp* PlayLesson(const CLessonDef& lesson, const LessonOpObserver& observe = {});

// One case per lesson of the script, with its name, title and step lines, numbered after the cases
// made before; each builds its storyboard by playing its lesson.
std::vector<std::unique_ptr<CUseCase>> MakeLessonCases(const std::shared_ptr<const CLessonScript>& script);
