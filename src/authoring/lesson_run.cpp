// Compiling, running and tracing lessons' programs with g++ and gdb in a scratch folder.
#include "authoring/lesson_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

namespace {

// Time limits in milliseconds: 120 seconds to compile, 10 to run, 60 to trace. The program's
// standard output is read only up to 1 << 20 = 1,048,576 bytes.
constexpr int kCompileMs = 120000;
constexpr int kRunMs = 10000;
constexpr int kTraceMs = 60000;
constexpr qint64 kMaxOutputBytes = 1 << 20;

// The gdb script: one "@LINE n" per stop in the program's file, then "@VALUE name value" for each of
// the lesson's names the frame can see, and "@END".
const char kTraceScript[] = R"py(# Runs a lesson's program under gdb one source line at a time and prints, at every stop in the
# program's own file, the line and the values of the lesson's variable names the frame can see.
# Loaded by "kemo --check --run" with: gdb -batch -nx -x THIS; KEMO_TRACE_* name the inputs.
import os
import gdb

program = os.environ["KEMO_TRACE_PROGRAM"]
source = os.path.basename(os.environ["KEMO_TRACE_SOURCE"])
stdin = os.environ["KEMO_TRACE_INPUT"]
names = [n for n in os.environ.get("KEMO_TRACE_NAMES", "").split(" ") if n]
limit = int(os.environ.get("KEMO_TRACE_LIMIT", "20000"))


def shown(value):
    """The value as a lesson shows it, or None for what lessons do not compare."""
    t = value.type.strip_typedefs()
    if t.code == gdb.TYPE_CODE_REF:
        value = value.referenced_value()
        t = value.type.strip_typedefs()
    if t.code == gdb.TYPE_CODE_BOOL:
        return "true" if bool(value) else "false"
    if t.code == gdb.TYPE_CODE_FLT:
        return "%g" % float(value)
    if t.code == gdb.TYPE_CODE_INT:
        if t.name in ("char", "signed char", "unsigned char"):
            c = int(value) & 0xFF
            return "'%s'" % chr(c) if 32 <= c < 127 else None
        return str(int(value))
    if t.code == gdb.TYPE_CODE_ENUM:
        return str(value)
    if t.code == gdb.TYPE_CODE_STRUCT and "basic_string" in str(t):
        return str(value)
    return None


gdb.execute("set pagination off")
gdb.execute("set confirm off")
for depth in range(1, 7):
    gdb.execute("skip -gfi /usr" + "/*" * depth)
gdb.execute("file " + program)
gdb.execute("break main")
gdb.execute("run < %s > /dev/null" % stdin)


def ours(name):
    """Whether the name is a variable of the program's own file that the frame sees."""
    try:
        symbol = gdb.lookup_symbol(name.split("[")[0])[0]
    except gdb.error:
        return False
    return (symbol is not None and (symbol.is_variable or symbol.is_argument) and symbol.symtab is not None
            and os.path.basename(symbol.symtab.filename) == source)


def depth_of(frame):
    depth = 0
    while frame is not None:
        depth += 1
        frame = frame.older()
    return depth


lines_at = {}  # frame depth: the line last stopped at there
returned = False
for _ in range(limit):
    try:
        frame = gdb.selected_frame()
    except gdb.error:
        break
    sal = frame.find_sal()
    if sal.symtab and os.path.basename(sal.symtab.filename) == source:
        depth = depth_of(frame)
        for deeper in [d for d in lines_at if d > depth]:
            del lines_at[deeper]
        values = []
        for name in names:
            if not ours(name):
                continue
            try:
                text = shown(gdb.parse_and_eval(name))
            except (gdb.error, RuntimeError, ValueError):
                continue
            if text is not None:
                values.append("@VALUE %s %s" % (name, text.replace("\n", "\\n")))
        # Back from a call, gdb goes on to the caller's next line: the line of the call ran to its end.
        if depth in lines_at and lines_at[depth] != sal.line and returned:
            print("@LINE %d" % lines_at[depth])
            print("\n".join(values))
        print("@LINE %d" % sal.line)
        print("\n".join(values))
        lines_at[depth] = sal.line
        command = "step"
    else:
        command = "finish"
    try:
        before = depth_of(gdb.selected_frame())
        gdb.execute(command, to_string=True)
        returned = depth_of(gdb.selected_frame()) < before
    except gdb.error:
        break
print("@END"))py";

// One stop of the traced program: the source line gdb stopped at and, for each lesson name the
// script could show there, its text. CheckLesson compares a step's boxes with the stop that
// follows the step's own stop.
struct CStop {
    int m_nLine = 0;
    std::map<std::string, std::string> m_values;
};

// Truncates any earlier file and succeeds only when every byte was written. Empty text gives an
// empty file and true, because writing 0 bytes returns 0.
bool WriteFile(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// Runs the command to its end; false when it cannot start or takes longer than ms.
bool Run(QProcess& process, const QString& program, const QStringList& arguments, int ms)
{
    // ms is waited once for the start and again for the finish, so a call can last about twice ms
    // plus one second. A process that overruns is killed and waited for briefly before false is
    // returned.
    process.start(program, arguments);
    if (!process.waitForStarted(ms))
        return false;
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return true;
}

// Joins at most count lines of the trimmed text with " | ", each line trimmed, to keep a message
// on one line. For example, "a\n b\nc\nd" with count 3 gives "a | b | c".
std::string FirstLines(const QByteArray& text, int count)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    std::string out;
    for (int i = 0; i < std::min(count, int(lines.size())); ++i)
        out += (i ? " | " : "") + lines[i].trimmed().toStdString();
    return out;
}

// The end of the output that a box keeping its last five line breaks shows.
std::string BoxTail(const std::string& printed, const std::string& shown)
{
    // Keeps the last max(5, breaks in shown) line breaks of printed. Example: printed has 8 breaks
    // and shown has 2, so skip = 8 - 5 = 3 and the text after the third '\n' is returned. When
    // shown has more breaks than printed, skip is negative, the loop does not run and all of
    // printed is returned.
    const auto breaks = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    if (breaks(printed) <= 5)
        return printed;
    const long skip = long(breaks(printed)) - long(std::max<long>(5, long(breaks(shown))));
    size_t at = 0;
    for (long k = 0; k < skip; ++k)
        at = printed.find('\n', at) + 1;
    return printed.substr(at);
}

// Quotes the text and writes each newline as \n, so a diagnostic stays on one line.
std::string Visible(std::string s)
{
    std::string out;
    for (char c : s)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + out + "\"";
}

// Parses the tracer's printout, ignoring any other line. "@LINE n" opens a stop unless the last
// stop already has line n; in either case the values are cleared so the later stop's values
// replace the earlier ones. A "@VALUE" before any "@LINE" is dropped.
std::vector<CStop> ReadTrace(const QByteArray& text)
{
    std::vector<CStop> stops;
    for (const QByteArray& raw : text.split('\n')) {
        const std::string line = raw.toStdString();
        // rfind with position 0 only tests whether the line starts with the tag.
        if (line.rfind("@LINE ", 0) == 0) {
            // gdb may stop twice in one line (a loop's head, a call's return): the later stop counts.
            const int number = std::atoi(line.c_str() + 6);
            if (stops.empty() || stops.back().m_nLine != number)
                stops.emplace_back();
            stops.back().m_nLine = number;
            stops.back().m_values.clear();
        } else if (line.rfind("@VALUE ", 0) == 0 && !stops.empty()) {
            // The name runs up to the first space after "@VALUE "; the rest of the line, spaces
            // included, is the value.
            const size_t space = line.find(' ', 7);
            if (space != std::string::npos)
                stops.back().m_values[line.substr(7, space - 7)] = line.substr(space + 1);
        }
    }
    return stops;
}

// Every problem becomes a non-warning diagnostic. A failure to write, compile, run in time or
// trace ends the check early. A nonzero exit or a wrong output box is recorded and checking goes
// on.
void CheckLesson(CLessonScript& script, const CLessonDef& lesson, const QString& gxx, const QString& gdb)
{
    auto error = [&](const CSourceLoc& loc, const std::string& message) {
        script.m_diagnostics.push_back({loc, message, false});
    };
    // The scratch folder and everything written into it are removed when dir leaves scope.
    QTemporaryDir dir;
    if (!dir.isValid())
        return error(lesson.m_loc, "cannot make a scratch folder to run the program in");
    // Every program line gets its own newline, so line k of the file is m_program[k-1] and gdb's
    // line numbers match the steps' 1-based m_nLine.
    std::string source;
    for (const std::string& line : lesson.m_program)
        source += line + "\n";
    const QString cpp = dir.filePath(QStringLiteral("lesson.cpp"));
    const QString binary = dir.filePath(QStringLiteral("lesson"));
    const QString input = dir.filePath(QStringLiteral("input.txt"));
    const QString tracer = dir.filePath(QStringLiteral("trace.py"));
    if (!WriteFile(cpp, source) || !WriteFile(input, lesson.m_strInput) || !WriteFile(tracer, kTraceScript))
        return error(lesson.m_loc, "cannot write the program into a scratch folder");

    QProcess compile;
    compile.setProcessChannelMode(QProcess::MergedChannels);
    // -Werror turns warnings into a failed compile. -g and -O0 keep the line and variable
    // information that the trace depends on.
    if (!Run(compile, gxx, {"-std=c++17", "-Wall", "-Wextra", "-Werror", "-g", "-O0", "-o", binary, cpp}, kCompileMs))
        return error(lesson.m_loc, "g++ did not finish compiling the program");
    if (compile.exitCode() != 0)
        return error(lesson.m_loc, "the program does not compile: " +
                                       FirstLines(compile.readAll().replace(cpp.toUtf8(), "program"), 3));

    QProcess run;
    run.setStandardInputFile(input);
    if (!Run(run, binary, {}, kRunMs))
        return error(lesson.m_loc, "the program did not end within " + std::to_string(kRunMs / 1000) + " seconds");
    // The output is compared even when the exit code was wrong.
    const std::string printed = run.read(kMaxOutputBytes).toStdString();
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        error(lesson.m_loc, "the program ended with exit code " + std::to_string(run.exitCode()));
    // The output error is placed at the last step, or at the lesson itself when it has no steps.
    const CSourceLoc end = lesson.m_steps.empty() ? lesson.m_loc : lesson.m_steps.back().m_loc;
    const std::string tail = BoxTail(printed, lesson.m_strOutput);
    if (tail != lesson.m_strOutput)
        error(end, "at the end the output box shows " + Visible(lesson.m_strOutput) + " but the program printed " +
                       Visible(tail));

    // Each name is wrapped in spaces, so searching for " name " matches whole names only and a
    // name shown by several steps is passed once. The script splits on single spaces and drops the
    // empty pieces.
    std::string names;
    for (const CLessonStep& step : lesson.m_steps) {
        for (const auto& [name, value] : step.m_shown) {
            if (names.find(" " + name + " ") == std::string::npos)
                names += " " + name + " ";
        }
    }
    QProcess trace;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KEMO_TRACE_PROGRAM"), binary);
    env.insert(QStringLiteral("KEMO_TRACE_SOURCE"), cpp);
    env.insert(QStringLiteral("KEMO_TRACE_INPUT"), input);
    env.insert(QStringLiteral("KEMO_TRACE_NAMES"), QString::fromStdString(names));
    trace.setProcessEnvironment(env);
    // gdb itself reads nothing; the script feeds the lesson's input to the program through
    // KEMO_TRACE_INPUT.
    trace.setStandardInputFile(QProcess::nullDevice());
    if (!Run(trace, gdb, {"-batch", "-nx", "-x", tracer}, kTraceMs))
        return error(lesson.m_loc, "gdb did not finish tracing the program");
    const QByteArray traced = trace.readAllStandardOutput();
    // Without "@END" the script did not reach its end, so the first two lines of gdb's error
    // output are reported.
    if (!traced.contains("@END"))
        return error(lesson.m_loc, "gdb could not trace the program: " + FirstLines(trace.readAllStandardError(), 2));
    const std::vector<CStop> stops = ReadTrace(traced);

    // Each step's line is the next stop at that line; the step's boxes show the values at the stop after.
    size_t at = 0;
    // at only moves forward, so the steps must name lines in the order they run. Example: stops
    // 3,4,5,4,5 and steps 4,5,4 match stops 1, 2 and 3, and their boxes are compared with stops 2,
    // 3 and 4.
    for (const CLessonStep& step : lesson.m_steps) {
        // A line the program never stops at (a function's head, a brace, a comment) has no place in the run.
        const auto runs = [&](const CStop& stop) { return stop.m_nLine == step.m_nLine; };
        // Such a step is skipped without using up any stops.
        if (std::none_of(stops.begin(), stops.end(), runs))
            continue;
        while (at < stops.size() && stops[at].m_nLine != step.m_nLine)
            ++at;
        // The line runs somewhere, but not after the stops already matched, so the remaining steps
        // are not checked.
        if (at == stops.size()) {
            error(step.m_loc, "the program does not run line " + std::to_string(step.m_nLine) +
                                  " here: the steps must follow the order in which it runs its lines");
            return;
        }
        // A step matched at the last stop has no stop after it, so its boxes go unchecked.
        if (at + 1 < stops.size()) {
            const CStop& after = stops[at + 1];
            for (const auto& [name, value] : step.m_shown) {
                auto found = after.m_values.find(name);
                // "?" asks for no check. A name the trace did not print, because it is out of
                // scope or not a shown type, is skipped too.
                if (value == "?" || found == after.m_values.end() || found->second == value)
                    continue;
                error(step.m_loc, "after line " + std::to_string(step.m_nLine) + " the box " + name + " shows " +
                                      value + " but the program has " + found->second);
            }
        }
        // Moving past the matched stop lets a next step on the same line match that line's next
        // run.
        ++at;
    }
}

} // namespace

bool RunLessonPrograms(CLessonScript& script, std::string* missing)
{
    // Both tools are looked up on the executable search path.
    const QString gxx = QStandardPaths::findExecutable(QStringLiteral("g++"));
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gxx.isEmpty() || gdb.isEmpty()) {
        *missing = gxx.isEmpty() && gdb.isEmpty() ? "g++ and gdb are" : gxx.isEmpty() ? "g++ is" : "gdb is";
        *missing += " not installed";
        return false;
    }
    // Lessons without a program are not run. The return value is true even when errors were added,
    // so callers must look at the diagnostics.
    for (const CLessonDef& lesson : script.m_lessons) {
        if (!lesson.m_program.empty())
            CheckLesson(script, lesson, gxx, gdb);
    }
    return true;
}
