// Opening a learner's C++ program in the window: its input asked for, the trace run off the window's thread
// with progress and Cancel, and the lesson text it gives.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Whether the file is a C++ program to trace (.cpp, .cc, .cxx) rather than a lesson file or document.
bool IsProgramFile(const QString& path);

// Asks for the program's standard input when its source reads any; false when the learner cancelled.
bool AskProgramInput(const QString& path, const QByteArray& source, QByteArray* input);

// Traces the program and gives the lesson text to show: the traced run (a cancelled one up to where it
// was), or the compiler's messages with the line marked. False with a message when it cannot be traced at
// all (g++ or gdb missing, a file that cannot be read).
bool TraceProgramForWindow(const QString& path, const QByteArray& input, QByteArray* lessonText, QString* error);

// A program traced again after it was saved, in the background: no dialog, and the result handed to the
// window's thread. Destroying it cancels a run still going and waits for its end; its result is then dropped.
class ProgramRetrace {
public:
    // `done` gets the lesson text (or false and a message) and when the compiler finished.
    using Done = std::function<void(bool ok, const QByteArray& lessonText, const QString& error,
                                    std::chrono::steady_clock::time_point compiled)>;
    ProgramRetrace(const QString& path, const QByteArray& input, Done done);
    ~ProgramRetrace();
    ProgramRetrace(const ProgramRetrace&) = delete;
    ProgramRetrace& operator=(const ProgramRetrace&) = delete;

    // Ends the run without waiting for it (its result is dropped), and whether it has ended.
    void Cancel();
    bool Finished() const { return m_finished.load(); }

private:
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_finished{false};
    std::shared_ptr<std::atomic<bool>> m_alive;
    std::thread m_worker;
};
