// The sandbox a traced program runs in: bubblewrap where it works, resource limits always, one session to end.
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace trace {

// Whether bubblewrap is installed and can make a sandbox here (asked once).
bool SandboxWorks();

// The command (program first) that runs `command` with `dir` as its writable working folder: inside
// bubblewrap with a read-only file system, a private /tmp, no network and its own process namespace when
// that works, else directly in `dir`.
QStringList SandboxCommand(const QString& dir, const QStringList& command);

// The folder `dir` is seen as from inside the sandbox.
QString SandboxDir(const QString& dir);

// Kills every process of the session `sid` (a run starts its own session) until none is left.
void EndSession(pid_t sid);

}  // namespace trace
