// Tracing a learner's program: compile it with g++, step it under gdb in a sandbox, and read the record.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

#include "trace/trace_record.h"

namespace trace {

struct Settings {
    int maxSteps = 10000;
    int maxOutput = 64 * 1024;
    int maxDepth = 200;
    int framesShown = 4;          // the innermost frames whose variables are read at each step
    int cpuSeconds = 10;          // processor time of the program itself
    int lineCpuMs = 1000;         // processor time one line may use (a long library call, a long loop in it)
    qint64 memoryBytes = 512ll * 1024 * 1024;
    int stallSeconds = 20;        // no new step for this long ends the run
    bool linesOnly = false;       // record where each step is and nothing else (what stepping costs alone)
};

struct Result {
    enum class Status { Traced, CompileError, MissingTool, Failed, Cancelled };
    Status status = Status::Failed;
    QString message;              // the compiler's messages, the package to install, or what went wrong
    Record record;
    std::chrono::steady_clock::time_point compiled;  // when the compiler finished (or a build was reused)
};

// Called now and then with the number of steps so far; returning false cancels the run.
using Progress = std::function<bool(int steps)>;

// Traces the program in `sourcePath` with `input` as its standard input. Every process it starts has
// ended when it returns.
Result TraceProgram(const QString& sourcePath, const QByteArray& input, const Settings& settings = {},
                    const Progress& progress = {});

// The Debian package to install when a tool the tracer needs is missing ("" when all are there).
QString MissingToolMessage();

}  // namespace trace
