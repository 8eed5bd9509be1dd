// How a traced run ended, said in one sentence for the lesson's last step.
#include "trace/trace_record.h"

#include <QCoreApplication>

namespace trace {

// Every case but Exit starts with "Line N: " taken from endLine.
QString EndMessage(const Record& r)
{
    const QString at = QCoreApplication::translate("Trace", "Line %1: ").arg(r.endLine);
    switch (r.end) {
    case End::Exit:
        // A zero exit code gives an empty string. A nonzero one, for example 3, gives "The program
        // ended with exit code 3." with no line prefix.
        return r.exitCode == 0
                   ? QString()
                   : QCoreApplication::translate("Trace", "The program ended with exit code %1.").arg(r.exitCode);
    case End::Crash:
        return at +
               QCoreApplication::translate("Trace", "the program crashed (%1): it used memory that is not its own.")
                   .arg(r.detail.isEmpty() ? QStringLiteral("SIGSEGV") : r.detail);
    case End::Abort:
        return at + QCoreApplication::translate("Trace", "the program stopped itself (abort).");
    case End::Exception:
        return at + QCoreApplication::translate("Trace", "an exception was thrown and nobody caught it.");
    case End::DivideByZero:
        return at + QCoreApplication::translate("Trace", "division by zero (SIGFPE).");
    case End::Cpu:
        return at + QCoreApplication::translate("Trace", "the program used too much processor time and was stopped.");
    case End::LineCpu:
        return at + QCoreApplication::translate("Trace",
                                                "this line used more than a second of processor time and was stopped.");
    // ReadRecord never yields Time or Cancelled. TraceProgram sets them when the record stops
    // growing or the run is cancelled.
    case End::Time:
        return at +
               QCoreApplication::translate("Trace", "the program made no progress for a long while and was stopped.");
    case End::Output:
        return at +
               QCoreApplication::translate("Trace", "the program wrote more than 64 KiB of output and was stopped.");
    case End::Steps:
        return at + QCoreApplication::translate("Trace", "the step limit was reached; the program was stopped here.");
    case End::Depth:
        return at + QCoreApplication::translate("Trace",
                                                "calls nested too deep (endless recursion?); the program was stopped.");
    case End::Input:
        return at + QCoreApplication::translate("Trace", "the program waits for input, and there is none left.");
    case End::Failed:
        // Here detail holds the tracer's message, such as "gdb stopped before the program ended"
        // from ReadRecord.
        return at + QCoreApplication::translate("Trace", "tracing stopped: %1").arg(r.detail);
    case End::Cancelled:
        return at + QCoreApplication::translate("Trace", "tracing was cancelled.");
    }
    // Reached only for a value outside the enumerators, since every one of them is handled above.
    return {};
}

}  // namespace trace
