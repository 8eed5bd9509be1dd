// Work that the window does not need for its first paint, run once that paint has reached the screen.
#pragma once

#include <functional>

// Runs work once, soon after the first paint of any widget. A window that is not painted within a few
// seconds, or a program that quits first, still has it run (then, or as the program quits).
// Needs a QApplication.
void RunAfterFirstPaint(std::function<void()> work);
