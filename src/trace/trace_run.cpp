// Tracing a learner's program: compile it with g++, step it under gdb in a sandbox, and read the record.
#include "trace/trace_run.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <unistd.h>

#include "trace/trace_read.h"
#include "trace/trace_sandbox.h"

namespace trace {

namespace {

// Debug information without optimization keeps every source line and variable steppable.
// Uninitialized locals are filled with a pattern rather than left with whatever the stack held.
const QStringList kCompileFlags = {"-std=c++17", "-g", "-O0", "-fno-omit-frame-pointer",
                                   "-ftrivial-auto-var-init=pattern"};

// Reads an embedded resource under :/trace/. A missing one gives an empty array, which WriteFile
// then writes as an empty file.
QByteArray Resource(const QString& name)
{
    QFile f(QStringLiteral(":/trace/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Runs a short tool to its end; returns its exit code (-1 when it could not run) and its merged output.
int RunTool(const QString& program, const QStringList& args, const QString& dir, QByteArray* output)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // The tool gets 10 s to start and 120 s to finish. One still running after that is killed,
    // reported as -1, and its output is not returned.
    if (!p.waitForStarted(10000)) return -1;
    p.waitForFinished(120000);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output) *output = p.readAll();
    // A tool that crashed also gives -1, though its output was read.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Compiled programs of this process, by the hash of their file name, text and flags, so that one program
// traced again (with other input, or after a save that changed nothing) is not compiled again.
struct Builds {
    // TraceProgram holds this for the whole compile step, support object included, so that two
    // traces never build in one folder at once.
    QMutex mutex;
    // One temporary folder for the life of the process. It holds the support object and one
    // subfolder per build key.
    QTemporaryDir dir;
    bool supportReady = false;
};
Builds& TheBuilds()
{
    // Created on first use and shared by every trace of the process.
    static Builds builds;
    return builds;
}

// The object linked into every traced program, compiled once per process without debug information.
QString SupportObject(const QString& gxx, QString* error)
{
    Builds& b = TheBuilds();
    const QString object = b.dir.filePath(QStringLiteral("trace_support.o"));
    // After one success the path is returned without building again. A failure leaves supportReady
    // false, so the next trace tries again.
    if (b.supportReady) return object;
    const QString source = b.dir.filePath(QStringLiteral("trace_support.cpp"));
    QByteArray out;
    if (!WriteFile(source, Resource(QStringLiteral("trace_support.cpp")))
        || RunTool(gxx, {"-std=c++17", "-O1", "-c", source, "-o", object}, b.dir.path(), &out) != 0) {
        *error = QCoreApplication::translate("Trace", "could not build the tracer's support object: ") +
                 QString::fromLocal8Bit(out);
        return {};
    }
    b.supportReady = true;
    return object;
}

// Stops a line that burns processor time: the program gets SIGINT, which gdb takes as a stop (no program
// of ours could get it otherwise: its input is never a terminal), and the tracer ends the run on that line.
class LineWatch {
public:
    // The session is gdb's process id, which is also its session id after setsid. A limit of 0 or
    // less turns the watch off.
    LineWatch(pid_t session, int limitMs) : m_session(session), m_limitMs(limitMs) {}

    // Dropping the baseline makes the next Check take the program's current processor time as the
    // start of the new step.
    void NewStep() { m_base = -1; }

    // Runs on every poll. It finds the program, retrying until the program exists, then measures
    // processor time since the step began. For example, with a base of 400 ms, a reading of 1500
    // ms and a limit of 1000, it sends SIGINT once; after that it never acts again.
    void Check()
    {
        if (m_fired || m_limitMs <= 0) return;
        if (m_pid <= 0) m_pid = FindProgram();
        const qint64 used = m_pid > 0 ? CpuMs(m_pid) : -1;
        // Nothing happens while the program is not yet found or already gone.
        if (used < 0) return;
        if (m_base < 0) m_base = used;
        else if (used - m_base > m_limitMs) {
            ::kill(m_pid, SIGINT);
            m_fired = true;
        }
    }

private:
    // The traced program: the process named "prog" in the run's session.
    pid_t FindProgram() const
    {
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : pids) {
            bool number = false;
            const pid_t pid = name.toInt(&number);
            // Both the session and the name "prog" must match, so gdb and any wrapper in the same
            // session are passed over.
            if (number && ::getsid(pid) == m_session && Comm(pid) == "prog") return pid;
        }
        return 0;
    }
    static QByteArray Comm(pid_t pid)
    {
        QFile f(QStringLiteral("/proc/%1/comm").arg(pid));
        // comm holds the name followed by a newline, hence the trim.
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    // The processor time the process used (user and system), in milliseconds; -1 when it is gone.
    static qint64 CpuMs(pid_t pid)
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray stat = f.readAll();
        // The name in stat sits in parentheses and may hold spaces, so fields are counted from
        // after the last ')' and its space. The first field there is the state, which puts utime
        // and stime (the 14th and 15th fields of the line) at indexes 11 and 12.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return -1;
        static const long ticks = ::sysconf(_SC_CLK_TCK);
        // Clock ticks become milliseconds: for example, 250 ticks at 100 per second give 2500 ms.
        // The max keeps a failing sysconf (-1) from being used as the divisor.
        return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / std::max(1L, ticks);
    }

    pid_t m_session;
    int m_limitMs;
    pid_t m_pid = 0;
    qint64 m_base = -1;
    bool m_fired = false;
};

}  // namespace

QString MissingToolMessage()
{
    // g++ is checked before gdb, so only the first missing tool is named. The result is empty when
    // both are found.
    if (QStandardPaths::findExecutable(QStringLiteral("g++")).isEmpty())
        return QCoreApplication::translate(
            "Trace", "Tracing a program needs the C++ compiler g++: install the Debian package g++.");
    if (QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return QCoreApplication::translate("Trace",
                                           "Tracing a program needs the debugger gdb: install the Debian package gdb.");
    return {};
}

Result TraceProgram(const QString& sourcePath, const QByteArray& input, const Settings& settings,
                    const Progress& progress)
{
    Result result;
    Record& record = result.record;
    const QFileInfo info(sourcePath);
    record.fileName = info.fileName();
    // Prepared input ends as typed input does, with Enter.
    record.input = input.isEmpty() || input.endsWith('\n') ? input : input + '\n';

    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.message =
            QCoreApplication::translate("Trace", "%1: cannot read the file: %2").arg(sourcePath, file.errorString());
        return result;
    }
    // One byte more than 1 MiB is read, so a file of exactly 1 MiB passes and a larger one is
    // refused without being read whole.
    const QByteArray text = file.read(1024 * 1024 + 1);
    if (text.size() > 1024 * 1024) {
        result.message = QCoreApplication::translate("Trace", "%1: the program is larger than 1 MiB").arg(sourcePath);
        return result;
    }
    // A file ending in a newline splits into an extra empty entry, which is removed. CRLF lines
    // lose their '\r', so entry N-1 is line N of the file.
    record.source = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!record.source.isEmpty() && record.source.last().isEmpty()) record.source.removeLast();
    for (QString& line : record.source)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);

    if (const QString missing = MissingToolMessage(); !missing.isEmpty()) {
        result.status = Result::Status::MissingTool;
        result.message = missing;
        return result;
    }
    const QString gxx = QStandardPaths::findExecutable(QStringLiteral("g++"));
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));

    // Compile: the learner's file under its own name in a folder of its own, so that the compiler's
    // messages read "name.cpp:LINE:COLUMN"; headers beside the original are still found.
    QString binary;
    {
        Builds& b = TheBuilds();
        // Other traces wait here until this build is done.
        QMutexLocker lock(&b.mutex);
        if (!b.dir.isValid()) {
            result.message = QCoreApplication::translate("Trace", "cannot make a temporary folder");
            return result;
        }
        QString error;
        const QString support = SupportObject(gxx, &error);
        if (support.isEmpty()) {
            result.message = error;
            return result;
        }
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // The key covers the file name, its folder and its bytes, each separated by NUL; the
        // compile flags are not part of it.
        hash.addData(record.fileName.toUtf8() + '\0' + info.absolutePath().toUtf8() + '\0' + text);
        // The first 16 hex digits of the SHA-1 name the build folder.
        const QString key = QString::fromLatin1(hash.result().toHex().left(16));
        const QString buildDir = b.dir.filePath(key);
        binary = buildDir + QStringLiteral("/prog");
        // An existing prog means this text was compiled before in this process, and it is reused
        // as it is. A failed compile leaves no prog, so a later trace compiles again.
        if (!QFileInfo::exists(binary)) {
            QDir().mkpath(buildDir);
            if (!WriteFile(buildDir + QLatin1Char('/') + record.fileName, text)) {
                result.message = QCoreApplication::translate("Trace", "cannot write the program to a temporary folder");
                return result;
            }
            QByteArray messages;
            const int code = RunTool(gxx,
                                     kCompileFlags + QStringList{"-iquote", info.absolutePath(), record.fileName,
                                                                 support, "-o", QStringLiteral("prog")},
                                     buildDir, &messages);
            // Any nonzero code is reported as a compile error with the compiler's messages. This
            // includes -1 for a compiler that timed out or crashed.
            if (code != 0) {
                result.status = Result::Status::CompileError;
                result.message = QString::fromLocal8Bit(messages);
                return result;
            }
        }
    }

    result.compiled = std::chrono::steady_clock::now();

    // Each run gets a fresh folder, removed when this object goes out of scope. The cached binary
    // is copied in, never run where it was built.
    QTemporaryDir run;
    if (!run.isValid()) {
        result.message = QCoreApplication::translate("Trace", "cannot make a temporary folder");
        return result;
    }
    // The run folder's path as seen inside the sandbox, which is how the tracer script is named to
    // gdb.
    const QString inside = SandboxDir(run.path());
    QJsonObject params{{"source", record.fileName},
                       {"max_steps", settings.maxSteps},
                       {"max_output", settings.maxOutput},
                       {"max_depth", settings.maxDepth},
                       {"frames_shown", settings.framesShown},
                       {"lines_only", settings.linesOnly}};
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    // Limits apply only where prlimit is found. The file-size limit is four times the output limit
    // plus 64 KiB: for example, 65536 gives 327680 bytes. Core files are off.
    if (!prlimit.isEmpty())
        params.insert("wrapper", QStringLiteral("%1 --as=%2 --cpu=%3 --fsize=%4 --nproc=64 --core=0 --")
                                     .arg(prlimit)
                                     .arg(settings.memoryBytes)
                                     .arg(settings.cpuSeconds)
                                     .arg(qint64(settings.maxOutput) * 4 + 65536));
    if (!QFile::copy(binary, run.filePath(QStringLiteral("prog")))
        || !WriteFile(run.filePath(QStringLiteral("params.json")), QJsonDocument(params).toJson())
        || !WriteFile(run.filePath(QStringLiteral("tracer.py")), Resource(QStringLiteral("tracer.py")))
        || !WriteFile(run.filePath(QStringLiteral("input.txt")), record.input)
        || !WriteFile(run.filePath(QStringLiteral("source.txt")), text)) {
        result.message = QCoreApplication::translate("Trace", "cannot prepare the run in a temporary folder");
        return result;
    }
    QFile::setPermissions(run.filePath(QStringLiteral("prog")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // gdb runs in a session of its own, so that ending that session ends every process of the run.
    const QStringList command = SandboxCommand(
        run.path(), {gdb, "-nx", "-batch", "-x", inside + QStringLiteral("/tracer.py")});
    QProcess gdbRun;
    gdbRun.setWorkingDirectory(run.path());
    gdbRun.setProcessChannelMode(QProcess::MergedChannels);
    // gdb reads nothing from standard input; the prepared input goes into the run folder as
    // input.txt.
    gdbRun.setStandardInputFile(QProcess::nullDevice());
    // setsid in the child makes gdb lead a new session whose id equals its process id, which the
    // session id below relies on.
    gdbRun.setChildProcessModifier([] { ::setsid(); });
    gdbRun.start(command.first(), command.mid(1));
    if (!gdbRun.waitForStarted(10000)) {
        result.message = QCoreApplication::translate("Trace", "cannot start gdb: ") + gdbRun.errorString();
        return result;
    }
    const pid_t session = pid_t(gdbRun.processId());
    const QString recordPath = run.filePath(QStringLiteral("trace.jsonl"));
    QElapsedTimer sinceStep;
    sinceStep.start();
    qint64 lastSize = -1;
    bool cancelled = false;
    bool stalled = false;
    LineWatch watch(session, settings.lineCpuMs);
    // Polls every 50 ms. Each poll drains gdb's merged output so the pipe does not fill. A change
    // in the record file's size counts as a new step and restarts both the stall timer and the
    // line watch.
    while (!gdbRun.waitForFinished(50)) {
        gdbRun.readAll();  // gdb's own chatter is not needed
        const qint64 size = QFileInfo(recordPath).size();
        if (size != lastSize) {
            lastSize = size;
            sinceStep.restart();
            watch.NewStep();
        }
        watch.Check();
        // The callback gets the count of complete record lines; returning false cancels the run.
        if (progress && !progress(CountLines(recordPath))) {
            cancelled = true;
            break;
        }
        // A record that has not grown for stallSeconds ends the run as stalled.
        if (sinceStep.elapsed() > settings.stallSeconds * 1000) {
            stalled = true;
            break;
        }
    }
    // The session is ended, gdb gets up to 5 s to exit, and the session is ended once more for
    // anything still left in it.
    EndSession(session);
    gdbRun.waitForFinished(5000);
    EndSession(session);

    QString error;
    // The record is read even after a cancel or stall. One without its end object reads as Failed
    // and is overridden below.
    if (!ReadRecord(recordPath, &record, &error)) {
        result.message = error;
        return result;
    }
    // A cancel or stall replaces whatever end was read. The after-state repeats the last step,
    // with its output cleared and its line set to the end line. With no steps, the after-state is
    // left as read.
    if (cancelled || stalled) {
        record.end = cancelled ? End::Cancelled : End::Time;
        record.endLine = record.lines.empty() ? 0 : record.lines.back().line;
        if (!record.lines.empty()) {
            record.after = record.lines.back();
            record.after.output.clear();
            record.after.line = record.endLine;
        }
    }
    // Traced covers every run that left a record, crashes and stalls included; only a cancel
    // differs.
    result.status = cancelled ? Result::Status::Cancelled : Result::Status::Traced;
    return result;
}

}  // namespace trace
