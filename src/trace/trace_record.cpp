// How a traced run ended, said in one sentence for the lesson's last step.
#include "trace/trace_record.h"

namespace trace {

QString EndMessage(const Record& r)
{
    const QString at = QStringLiteral("Line %1: ").arg(r.endLine);
    switch (r.end) {
    case End::Exit:
        return r.exitCode == 0 ? QString() : QStringLiteral("The program ended with exit code %1.").arg(r.exitCode);
    case End::Crash:
        return at + QStringLiteral("the program crashed (%1): it used memory that is not its own.")
                        .arg(r.detail.isEmpty() ? QStringLiteral("SIGSEGV") : r.detail);
    case End::Abort:
        return at + QStringLiteral("the program stopped itself (abort).");
    case End::Exception:
        return at + QStringLiteral("an exception was thrown and nobody caught it.");
    case End::DivideByZero:
        return at + QStringLiteral("division by zero (SIGFPE).");
    case End::Cpu:
        return at + QStringLiteral("the program used too much processor time and was stopped.");
    case End::LineCpu:
        return at + QStringLiteral("this line used more than a second of processor time and was stopped.");
    case End::Time:
        return at + QStringLiteral("the program made no progress for a long while and was stopped.");
    case End::Output:
        return at + QStringLiteral("the program wrote more than 64 KiB of output and was stopped.");
    case End::Steps:
        return at + QStringLiteral("the step limit was reached; the program was stopped here.");
    case End::Depth:
        return at + QStringLiteral("calls nested too deep (endless recursion?); the program was stopped.");
    case End::Input:
        return at + QStringLiteral("the program waits for input, and there is none left.");
    case End::Failed:
        return at + QStringLiteral("tracing stopped: %1").arg(r.detail);
    case End::Cancelled:
        return at + QStringLiteral("tracing was cancelled.");
    }
    return {};
}

}  // namespace trace
