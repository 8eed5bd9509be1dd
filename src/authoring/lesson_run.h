// Runs the programs that lessons give and compares the running program with what the lessons show:
// the order of the steps' lines, the output box at the end, and the variable boxes after each step.
#pragma once

#include <string>

#include "authoring/lesson_script.h"

// Compiles each lesson's program with g++ (-std=c++17 -Wall -Wextra -Werror), runs it with the lesson's
// input, traces it under gdb, and adds an error for every difference to the script's diagnostics.
// Returns false, with what is missing in *missing, when g++ or gdb is not installed; nothing is run then.
bool RunLessonPrograms(CLessonScript& script, std::string* missing);
