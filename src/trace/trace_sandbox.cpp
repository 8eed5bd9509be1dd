// The sandbox a traced program runs in: bubblewrap where it works, resource limits always, one session to end.
#include "trace/trace_sandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

namespace trace {

namespace {
// The folder bound writable into the sandbox; SandboxDir returns this path when the sandbox works,
// so files in `dir` must be named by it there.
const QString kInside = QStringLiteral("/tmp/kemo-run");

QStringList BwrapArgs(const QString& dir)
{
    // The host root is mounted read-only, /tmp is replaced by an empty tmpfs, and only `dir` is
    // bound writable at kInside inside it; "--" ends bubblewrap's options so the command's own
    // arguments are not read as options.
    return {"--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc", "--tmpfs", "/tmp", "--bind", dir, kInside,
            "--chdir", kInside, "--unshare-net", "--unshare-pid", "--unshare-ipc", "--unshare-uts",
            "--die-with-parent", "--"};
}
}  // namespace

bool SandboxWorks()
{
    // Runs once per process: a trial of "true" in the sandbox. bwrap can be installed yet unable
    // to make a sandbox here, and a failure or a 10 s timeout sends every later command straight
    // to the host.
    static const bool works = [] {
        const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
        if (bwrap.isEmpty()) return false;
        QProcess p;
        p.start(bwrap, BwrapArgs(QDir::tempPath()) << QStringLiteral("true"));
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }();
    return works;
}

QStringList SandboxCommand(const QString& dir, const QStringList& command)
{
    if (!SandboxWorks()) return command;
    return QStringList{QStandardPaths::findExecutable(QStringLiteral("bwrap"))} + BwrapArgs(dir) + command;
}

QString SandboxDir(const QString& dir) { return SandboxWorks() ? kInside : dir; }

void EndSession(pid_t sid)
{
    if (sid <= 0) return;
    // A process can start another between the scan and its kill, so the scan repeats, up to 50
    // rounds 20 ms apart, until a round finds none.
    for (int round = 0; round < 50; ++round) {
        int found = 0;
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : pids) {
            bool ok = false;
            const pid_t pid = name.toInt(&ok);
            if (!ok) continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = stat.readAll();
            // pid (comm) state ppid pgrp session ...: the name may hold spaces and brackets.
            const int close = text.lastIndexOf(')');
            if (close < 0) continue;
            // After ") " the fields are state, ppid, pgrp and session, so index 3 is the session
            // id: "42 (a b) S 1 42 42 ..." splits into S, 1, 42, 42.
            const QList<QByteArray> fields = text.mid(close + 2).split(' ');
            if (fields.size() < 4 || fields[3].toInt() != sid) continue;
            if (fields[0] == "Z") continue;  // already gone, waiting for its parent
            ::kill(pid, SIGKILL);
            ++found;
        }
        // Only live members count, so a session of zombies also ends the loop.
        if (!found) return;
        ::usleep(20000);
    }
}

}  // namespace trace
