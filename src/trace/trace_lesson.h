// Laying a traced run out as lesson-file text: the program's lines, then one step per executed line whose
// statements turn the previous step's picture into this one (frames, boxes, arrays, heap, arrows, output).
#pragma once

#include <QString>

#include "trace/trace_record.h"

namespace trace {

// The chapter traced programs are shown under.
inline constexpr const char* kChapter = "My programs";

// The lesson file text that replays `record`; it runs no code when played.
QString LessonText(const Record& record);

// A one-step lesson for a program that did not compile: the listing with the first error's line marked
// and the compiler's messages in a red box.
QString CompileErrorLessonText(const QString& fileName, const QStringList& source, const QString& messages);

}  // namespace trace
