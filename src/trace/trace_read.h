// Reading the tracer's record (JSON, one object a line) into a Record; the record is the program's input, so
// anything in it that does not fit is dropped or refused, never trusted.
#pragma once

#include <QString>

#include "trace/trace_record.h"

namespace trace {

// Fills `record`'s lines, after-state and end from the file; false with a message when it holds no end.
bool ReadRecord(const QString& path, Record* record, QString* error);

// The number of complete lines in the file so far (the steps recorded).
int CountLines(const QString& path);

}  // namespace trace
