// What a traced program did: the state before each executed line of the learner's file, and how the run ended.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace trace {

// One value as the program held it: a scalar, a pointer or reference, or a row or nest of values.
struct Value {
    enum class Kind { Scalar, Pointer, Reference, Array, Struct, String, Vector, Other };
    QString name;
    QString type;
    QString text;             // the value as the learner writes it ("3", "'a'", "\"hi\"", "nullptr")
    Kind kind = Kind::Scalar;
    bool unset = false;       // never given a value
    bool argument = false;
    std::uint64_t address = 0; // where it lives (0: unknown)
    std::uint64_t target = 0;  // where a pointer or reference points
    int count = -1;            // elements of an array or vector (more than `items` may hold)
    std::vector<Value> items;  // elements or members
};

struct Frame {
    QString function;          // "fact(int)"
    int line = 0;
    std::vector<Value> vars;   // arguments first, then locals in the order they were declared
};

// A block that operator new handed out in the learner's code.
struct Block {
    std::uint64_t address = 0;
    std::uint64_t size = 0;
    bool freed = false;
    bool hasValue = false;
    Value value;               // its contents, typed by a pointer that reaches it
};

struct State {
    int line = 0;              // the line about to run
    int depth = 0;             // calls of the learner's functions on the stack
    std::vector<Frame> frames; // innermost first; at most the few a picture shows
    std::vector<Value> globals;
    std::vector<Block> heap;
    QString output;            // what the program wrote since the previous state
    int inputUsed = 0;         // bytes of the prepared input read so far
    QString returned;          // what the call that returned since the previous state gave back ("" for none)
};

enum class End {
    Exit,       // main returned or exit() was called
    Crash,      // a signal: SIGSEGV, SIGBUS or another one
    Abort,      // abort()
    Exception,  // an exception nobody caught
    DivideByZero,
    Cpu,        // the processor-time limit
    LineCpu,    // one line used more processor time than a line may
    Time,       // no progress for a long while (a program that sleeps or waits)
    Output,     // the output limit
    Steps,      // the step limit
    Depth,      // calls nested too deep
    Input,      // it asked for more input than was prepared
    Failed,     // the tracer itself could not go on
    Cancelled,
};

struct Record {
    QString fileName;             // the program's file name, without folders
    QStringList source;           // its lines
    QByteArray input;             // the prepared standard input
    std::vector<State> lines;     // one per executed line, the state before it ran
    State after;                  // the state after the last line ran (no frames when the program ended)
    End end = End::Exit;
    int endLine = 0;              // the line where the run ended
    int exitCode = 0;
    QString detail;               // the signal's name or the tracer's message
    double stepSeconds = 0;       // time spent stepping, from the first line to the end
};

// The one-sentence account of how the run ended, as the last step says it ("" for a normal end).
QString EndMessage(const Record& record);

}  // namespace trace
