// Work that the window does not need for its first paint, run once that paint is on the screen.
#pragma once

#include <functional>

class QObject;

// Runs work once on a thread of its own, started just after the first paint of any widget. A window that
// is not painted within a few seconds, or a program that quits first, still has it run; the program waits
// for it as it quits. When owner goes before the work has started, the work is dropped. Needs a
// QApplication.
void RunAfterFirstPaint(QObject* owner, std::function<void()> work);
// The same, but the work runs on the application's own thread, for work on widgets or fonts; the program
// does not wait for it when it quits first.
void CallAfterFirstPaint(QObject* owner, std::function<void()> work);
