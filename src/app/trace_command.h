// kemo --trace: traces a program for the command-line tools, as the lesson text the other tools then read.
#pragma once

#include <QString>
#include <QStringList>

#include "authoring/lesson_course.h"

// Traces `source` with the standard input read from `inputPath` (none when empty). With `toLesson` the
// lesson text is written there; else, when `printText`, it is printed. Otherwise the traced lesson is added
// to `files` and its name set in `names`, for --dump-storyboard and --export. Returns -1 when the tools go
// on, else the exit code: 1 for a compile error (the compiler's messages on standard error), a missing tool
// or a file that cannot be read or written, 0 when the lesson was written or printed.
int TraceForTools(const QString& source, const QString& inputPath, const QString& toLesson, bool printText,
                  CLessonScripts* files, QStringList* names);
