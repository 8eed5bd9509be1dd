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

}  // namespace trace
