// Traces small programs for real (g++, gdb, the sandbox) and checks facts of each trace and of its lesson text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "authoring/lesson_parser.h"
#include "trace/trace_lesson.h"
#include "trace/trace_run.h"

using namespace trace;

// Declared inside the Qt namespace so argument-dependent lookup finds it and GoogleTest prints
// QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A failed open is recorded as a non-fatal failure, and the path is returned either way so the
// caller goes on.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

// The source line of every recorded state in stepping order, for comparing whole paths through a
// program.
std::vector<int> Lines(const Record& r)
{
    std::vector<int> lines;
    for (const State& s : r.lines) lines.push_back(s.line);
    return lines;
}

// The variable `name` of the innermost frame, or a global, in `s`; null when there is none.
const Value* Find(const State& s, const QString& name)
{
    // The innermost frame is the front of frames; its variables shadow globals of the same name.
    if (!s.frames.empty())
        for (const Value& v : s.frames.front().vars)
            if (v.name == name) return &v;
    for (const Value& v : s.globals)
        if (v.name == name) return &v;
    return nullptr;
}

QString ValueAt(const Record& r, const State& s, const QString& name)
{
    (void)r;
    const Value* v = Find(s, name);
    return v ? (v->unset ? QStringLiteral("?") : v->text) : QStringLiteral("<none>");
}

// The state before the `occurrence`th run of `line`.
const State& At(const Record& r, int line, int occurrence = 1)
{
    // occurrence is decremented only on matching lines, so occurrence 4 returns the fourth time
    // the line is about to run.
    for (const State& s : r.lines)
        if (s.line == line && --occurrence == 0) return s;
    // After recording the failure it returns the final state, so callers still get a valid
    // reference and the test keeps going.
    ADD_FAILURE() << "line " << line << " never ran";
    return r.after;
}

// Output is stored piecewise per state; the final state's output is appended last to include what
// was written after the last line.
QString Output(const Record& r)
{
    QString all;
    for (const State& s : r.lines) all += s.output;
    return all + r.after.output;
}

// Counts /proc entries whose comm file equals the given name; entries that cannot be opened are
// skipped.
int Processes(const QString& comm)
{
    int n = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
        if (QFile f(QStringLiteral("/proc/%1/comm").arg(pid)); f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == comm.toUtf8())
            ++n;
    return n;
}

// Everything the lesson writes into its output box, as the lesson file spells it.
QString Written(const QString& lesson)
{
    QString all;
    // Matches only two-space-indented write lines, with an optional trailing "from" and a word;
    // the capture keeps escapes as spelled, so a newline reads as the two characters backslash and
    // n.
    static const QRegularExpression write(QStringLiteral("^  write out \"(.*)\"(?: from \\w+)?$"), QRegularExpression::MultilineOption);
    for (auto it = write.globalMatch(lesson); it.hasNext();) all += it.next().captured(1);
    return all;
}

// The lesson text reads back through the lesson parser without errors.
void ExpectReadsBack(const QString& lesson)
{
    // On failure the message shows the first diagnostic, or nothing if there are none, followed by
    // the whole lesson text.
    const CLessonScript script = ParseLessonText(lesson.toStdString(), QStringLiteral("traced.lesson"), QDir::tempPath());
    EXPECT_FALSE(script.HasErrors()) << (script.m_diagnostics.empty() ? std::string()
                                         : FormatDiagnostic(script, script.m_diagnostics.front()))
                                     << "\n" << lesson.toStdString();
}

// name labels the case through SCOPED_TRACE, input is fed to the program's standard input, and
// check receives the whole Result.
struct Case {
    const char* name;
    const char* source;
    const char* input;
    std::function<void(const Result&)> check;
};

const char* kFactorial = R"(#include <iostream>
int fact(int n)
{
    if (n <= 1) return 1;
    return n * fact(n - 1);
}
int main()
{
    int r = fact(3);
    std::cout << r << "\n";
    return 0;
}
)";

const char* kSwap = R"(void bypointer(int* a, int* b)
{
    int t = *a;
    *a = *b;
    *b = t;
}
void byref(int& a, int& b)
{
    int t = a;
    a = b;
    b = t;
}
int main()
{
    int x = 1, y = 2;
    bypointer(&x, &y);
    byref(x, y);
    return x;
}
)";

const char* kClass = R"(#include <iostream>
class Counter {
public:
    Counter(int start) : value(start) {}
    void Up() { ++value; }
    int value;
};
int main()
{
    Counter* c = new Counter(5);
    c->Up();
    int seen = c->value;
    delete c;
    std::cout << seen << std::endl;
}
)";

const char* kArray = R"(int total;
int main()
{
    int a[4] = {3, 1, 4, 1};
    int sum;
    sum = 0;
    for (int i = 0; i < 4; i++)
        sum += a[i];
    total = sum;
}
)";

const char* kText = R"(#include <string>
#include <vector>
int main()
{
    std::string s = "hello";
    s += " you";
    std::vector<int> v;
    v.push_back(7);
    v.push_back(8);
    return 0;
}
)";

const char* kReferences = R"(#include <string>
struct Pet { std::string name; int age; };
int main()
{
    Pet p{"Rex", 3};
    int& years = p.age;
    Pet& pet = p;
    years = 4;
    return pet.age;
}
)";

const char* kInput = R"(#include <iostream>
int main()
{
    int a, b;
    std::cout << "Two numbers: ";
    std::cin >> a >> b;
    std::cout << a + b << "\n";
    std::cin >> a;
    std::cout << "never\n";
}
)";

const char* kReturns = R"(#include <iostream>
int twice(int n)
{
    return n * 2;
}
int main()
{
    int r = twice(3);
    r = twice(r);
    std::cout << twice(r) << "\n";
    return r;
}
)";

// One program for the ways a run can end badly, picked by its input, so that they share one compile.
const char* kEnds = R"(#include <cstdlib>
#include <iostream>
#include <stdexcept>
int deep(int n) { return deep(n + 1) + 1; }
int main()
{
    int k = 0, zero = 0;
    std::cin >> k;
    if (k == 1) { int* p = nullptr; *p = 3; }
    if (k == 2) std::abort();
    if (k == 3) throw std::runtime_error("boom");
    if (k == 4) k = k / zero;
    if (k == 5) deep(0);
    if (k == 6) while (true) std::cout << "spam spam spam spam\n";
    if (k == 7) while (true) k++;
    return 0;
}
)";

const char* kEscape = R"(#include <cstdio>
int main()
{
    FILE* f = std::fopen("/etc/kemo-escape", "w");
    FILE* g = std::fopen("/root/kemo-escape", "w");
    std::puts(f || g ? "written" : "refused");
    return 0;
}
)";

// Each check uses line numbers counted within its program's source string, starting at 1 for the
// first line.
std::vector<Case> Cases()
{
    return {
        {"factorial", kFactorial, "", [](const Result& res) {
             const Record& r = res.record;
             EXPECT_EQ(Lines(r), (std::vector<int>{9, 4, 5, 4, 5, 4, 6, 5, 6, 5, 6, 10, 11, 12}));
             int deepest = 0;
             for (const State& s : r.lines) deepest = std::max(deepest, s.depth);
             // Depth 4 is main plus the three nested fact calls.
             EXPECT_EQ(deepest, 4);
             EXPECT_EQ(ValueAt(r, r.lines[5], "n"), "1");
             EXPECT_EQ(r.lines[5].frames.size(), 4u);
             EXPECT_EQ(ValueAt(r, At(r, 10), "r"), "6");
             EXPECT_EQ(Output(r), "6\n");
             EXPECT_EQ(r.end, End::Exit);
             EXPECT_TRUE(EndMessage(r).isEmpty());
             EXPECT_TRUE(r.after.frames.empty());
             // f0 is main's frame and f1 the first fact call; the result 6 reaches main's r from
             // f1.
             EXPECT_TRUE(LessonText(r).contains(QRegularExpression(QStringLiteral("\n  var f0_r box [^\n]* from f1 = \"6\"\n"))));
             // Values returned into the caller's own `return` expression show in the caller's frame.
             EXPECT_TRUE(LessonText(r).contains(QRegularExpression(
                 QStringLiteral("\n  var returned box [^\n]* in f2 from f3 = \"fact\\(1\\) == 1\"\n  pop f3\n"))))
                 << LessonText(r).toStdString();
             EXPECT_TRUE(LessonText(r).contains("in f1 from f2 = \"fact(2) == 2\""));
         }},
        {"swap through pointers and references", kSwap, "", [](const Result& res) {
             const Record& r = res.record;
             const State& inPointer = At(r, 4);
             const Value* a = Find(inPointer, "a");
             ASSERT_TRUE(a);
             EXPECT_EQ(a->kind, Value::Kind::Pointer);
             const Value* x = nullptr;
             for (const Value& v : inPointer.frames.at(1).vars) if (v.name == "x") x = &v;
             ASSERT_TRUE(x);
             EXPECT_EQ(a->target, x->address);
             EXPECT_EQ(ValueAt(r, inPointer, "t"), "1");
             // Inside byref the reference a is expected to point at the same address as main's x.
             const State& inRef = At(r, 10);
             const Value* ra = Find(inRef, "a");
             ASSERT_TRUE(ra);
             EXPECT_EQ(ra->kind, Value::Kind::Reference);
             EXPECT_EQ(ra->target, x->address);
             // After bypointer x is 2, and byref swaps it back to 1, which is also the exit code.
             EXPECT_EQ(ValueAt(r, At(r, 17), "x"), "2");
             EXPECT_EQ(ValueAt(r, At(r, 18), "x"), "1");
             EXPECT_EQ(r.exitCode, 1);
             EXPECT_TRUE(LessonText(r).contains("arrow to_f1_a from f1_a to f0_x"));
             // The pointer's box says what it points at and stands right of the boxes its arrow reaches.
             EXPECT_TRUE(LessonText(r).contains(
                 QRegularExpression(QStringLiteral("\n  var f1_a box at L7 width 5 [^\n]* = \"&x\"\n"))))
                 << LessonText(r).toStdString();
         }},
        {"class with new and delete", kClass, "", [](const Result& res) {
             const Record& r = res.record;
             const State& made = At(r, 11);
             ASSERT_EQ(made.heap.size(), 1u);
             EXPECT_FALSE(made.heap[0].freed);
             ASSERT_TRUE(Find(made, "c"));
             EXPECT_EQ(Find(made, "c")->target, made.heap[0].address);
             ASSERT_TRUE(made.heap[0].hasValue);
             EXPECT_EQ(made.heap[0].value.kind, Value::Kind::Struct);
             EXPECT_EQ(made.heap[0].value.items.at(0).text, "5");
             // After c->Up() the block's first member reads 6.
             EXPECT_EQ(At(r, 12).heap.at(0).value.items.at(0).text, "6");
             // Inside Up, this is expected to point at the same heap block.
             const Value* self = Find(At(r, 5), "this");
             EXPECT_TRUE(self && self->target == made.heap[0].address);
             const State& freed = At(r, 14);
             EXPECT_TRUE(freed.heap.at(0).freed);
             EXPECT_EQ(Output(r), "6\n");
             const QString lesson = LessonText(r);
             EXPECT_TRUE(lesson.contains("delete h0"));
             EXPECT_TRUE(lesson.contains("arrow to_f0_c from f0_c to h0 color red"));
             EXPECT_TRUE(lesson.contains(QRegularExpression(QStringLiteral("\n  var f0_c box [^\n]* = \"heap\"\n"))));
             // After delete, the lesson marks c's box as dangling.
             EXPECT_TRUE(lesson.contains(QRegularExpression(QStringLiteral("\n  set f0_c = \"dangling\"\n"))));
         }},
        {"loop over an array", kArray, "", [](const Result& res) {
             const Record& r = res.record;
             EXPECT_EQ(Lines(r), (std::vector<int>{4, 5, 6, 7, 8, 7, 8, 7, 8, 7, 8, 7, 9, 10}));
             EXPECT_EQ(ValueAt(r, At(r, 6), "sum"), "?");
             const Value* a = Find(At(r, 5), "a");
             ASSERT_TRUE(a);
             ASSERT_EQ(a->items.size(), 4u);
             EXPECT_EQ(a->items[2].text, "4");
             EXPECT_EQ(ValueAt(r, At(r, 7, 4), "sum"), "8");
             // After the loop, total holds 3 + 1 + 4 + 1 = 9.
             EXPECT_EQ(ValueAt(r, At(r, 10), "total"), "9");
             const QString lesson = LessonText(r);
             EXPECT_TRUE(lesson.contains("array f0_a at"));
             EXPECT_TRUE(lesson.contains("var f0_sum box at C5 width 8 color blue label \"sum\" in f0 = \"?\"")) << lesson.toStdString();
         }},
        {"std::string and std::vector", kText, "", [](const Result& res) {
             const Record& r = res.record;
             // String values are shown with their quotes.
             EXPECT_EQ(ValueAt(r, At(r, 7), "s"), "\"hello you\"");
             const Value* v = Find(r.after.frames.empty() ? At(r, 10) : r.after, "v");
             ASSERT_TRUE(v);
             EXPECT_EQ(v->kind, Value::Kind::Vector);
             EXPECT_EQ(v->count, 2);
             ASSERT_EQ(v->items.size(), 2u);
             EXPECT_EQ(v->items[1].text, "8");
             EXPECT_TRUE(At(r, 10).heap.empty());  // the vector's storage is not the learner's block
             EXPECT_TRUE(LessonText(r).contains("label \"v (size 2)\" in f0 = \"7\" \"8\"")) << LessonText(r).toStdString();
         }},
        {"references to a member and to a struct, and a destructor nobody wrote", kReferences, "", [](const Result& res) {
             const Record& r = res.record;
             // The line path goes straight from 5 to 10, without entering any other code.
             EXPECT_EQ(Lines(r), (std::vector<int>{5, 6, 7, 8, 9, 10})) << "the compiler's own destructor is not stepped into";
             const QString lesson = LessonText(r);
             // A reference to a member points at the member's own box, f0_p_age, while a reference
             // to the whole struct points at f0_p.
             EXPECT_TRUE(lesson.contains("arrow to_f0_years from f0_years to f0_p_age")) << lesson.toStdString();
             EXPECT_TRUE(lesson.contains("arrow to_f0_pet from f0_pet to f0_p color")) << lesson.toStdString();
             EXPECT_TRUE(lesson.contains(QRegularExpression(QStringLiteral("\n  var f0_pet box [^\n]* = \"p\"\n"))));
         }},
        {"returned values travel to the caller's variable", kReturns, "", [](const Result& res) {
             // twice turns 3 into 6 and then 12, which main returns; the printed value is 24.
             EXPECT_EQ(res.record.exitCode, 12);
             const QString lesson = LessonText(res.record);
             // The dot leaves the callee's frame before it is popped.
             EXPECT_TRUE(lesson.contains(QRegularExpression(QStringLiteral("\n  var f0_r box [^\n]* from f1 = \"6\"\n  pop f1\n"))))
                 << lesson.toStdString();
             // The second call assigns to an existing r, so the lesson uses set instead of a new
             // var box, again before f1 is popped.
             EXPECT_TRUE(lesson.contains("\n  set f0_r = \"12\" from f1\n  pop f1\n")) << lesson.toStdString();
             EXPECT_TRUE(lesson.contains("\n  write out \"24\\n\" from f1\n  pop f1\n")) << lesson.toStdString();
         }},
        {"reading input, then waiting for more", kInput, "3 4\n", [](const Result& res) {
             const Record& r = res.record;
             EXPECT_EQ(ValueAt(r, At(r, 7), "b"), "4");
             // The traced output holds only what the program wrote, so the typed 3 4 does not
             // appear between the prompt and 7.
             EXPECT_EQ(Output(r), "Two numbers: 7\n");
             EXPECT_EQ(r.end, End::Input);
             EXPECT_EQ(r.endLine, 8);
             EXPECT_EQ(EndMessage(r), "Line 8: the program waits for input, and there is none left.");
             // The lesson's output box also shows the consumed input after the prompt, with
             // newlines spelled as escapes.
             EXPECT_EQ(Written(LessonText(r)), "Two numbers: 3 4\\n7\\n");
         }},
        {"writing outside the sandbox", kEscape, "", [](const Result& res) {
             // Both opens outside the working folder are expected to fail, and the files must not
             // exist afterwards.
             EXPECT_EQ(Output(res.record), "refused\n");
             EXPECT_FALSE(QFile::exists("/etc/kemo-escape"));
             EXPECT_FALSE(QFile::exists("/root/kemo-escape"));
         }},
    };
}

// SetUp skips every test when a needed tool is missing; each test gets a fresh temporary folder.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!MissingToolMessage().isEmpty()) GTEST_SKIP() << MissingToolMessage().toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    // Always writes the program as prog.cpp, then checks that no process named prog is still
    // running once the trace returns.
    Result Trace(const char* source, const QByteArray& input, const Settings& settings = {})
    {
        const Result r = TraceProgram(Write(m_dir, "prog.cpp", source), input, settings);
        EXPECT_EQ(Processes("prog"), 0) << "a traced program was left running";
        return r;
    }
    QTemporaryDir m_dir;
};

TEST_F(TraceTest, ProgramsTraceToTheirFacts)
{
    // Every case must trace successfully before its check runs, and its lesson text must parse
    // back without errors.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Result r = Trace(c.source, c.input);
        ASSERT_EQ(r.status, Result::Status::Traced) << r.message.toStdString();
        c.check(r);
        ExpectReadsBack(LessonText(r.record));
    }
}

// Each input selects one branch of kEnds; line numbers refer to that program's source string.
TEST_F(TraceTest, EveryBadEndKeepsTheEarlierStepsAndSaysWhereItHappened)
{
    struct End_ {
        const char* input;
        End end;
        int line;
        const char* says;
    } const ends[] = {
        {"1", End::Crash, 9, "Line 9: the program crashed (SIGSEGV)"},
        {"2", End::Abort, 10, "Line 10: the program stopped itself"},
        {"3", End::Exception, 11, "Line 11: an exception was thrown"},
        {"4", End::DivideByZero, 12, "Line 12: division by zero"},
        {"5", End::Depth, 4, "Line 4: calls nested too deep"},
        {"6", End::Output, 14, "Line 14: the program wrote more than"},
        {"7", End::Steps, 15, "Line 15: the step limit was reached"},
    };
    // The limits are kept small so the deep recursion, the endless output and the endless loop
    // each hit their own limit quickly.
    Settings settings;
    settings.maxSteps = 300;
    settings.maxDepth = 50;
    settings.maxOutput = 4096;
    for (const End_& e : ends) {
        SCOPED_TRACE(e.input);
        const Result r = Trace(kEnds, e.input, settings);
        ASSERT_EQ(r.status, Result::Status::Traced) << r.message.toStdString();
        EXPECT_EQ(r.record.end, e.end);
        EXPECT_EQ(r.record.endLine, e.line);
        EXPECT_TRUE(EndMessage(r.record).startsWith(e.says)) << EndMessage(r.record).toStdString();
        ASSERT_GE(r.record.lines.size(), 3u);
        EXPECT_EQ(r.record.lines[0].line, 7);
        EXPECT_EQ(r.record.lines[1].line, 8);
        // Every bad end is expected to add a box drawn with a red colour and a white fill.
        EXPECT_TRUE(LessonText(r.record).contains("color red fill white"));
        ExpectReadsBack(LessonText(r.record));
    }
}

TEST_F(TraceTest, ALineThatBurnsProcessorTimeIsStoppedOnThatLine)
{
    const char* busy = "#include <random>\nint main()\n{\n    std::mt19937_64 g;\n    g.discard(1ull << 40);\n    return 0;\n}\n";
    const Result r = Trace(busy, {});
    ASSERT_EQ(r.status, Result::Status::Traced) << r.message.toStdString();
    EXPECT_EQ(r.record.end, End::LineCpu);
    EXPECT_EQ(r.record.endLine, 5);
    EXPECT_EQ(EndMessage(r.record), "Line 5: this line used more than a second of processor time and was stopped.");
    EXPECT_EQ(Lines(r.record), (std::vector<int>{4, 5}));
    ExpectReadsBack(LessonText(r.record));
}

TEST_F(TraceTest, ACompileErrorGivesTheCompilersMessages)
{
    const Result r = Trace("int main()\n{\n    int x = y;\n}\n", {});
    EXPECT_EQ(r.status, Result::Status::CompileError);
    EXPECT_TRUE(r.message.contains("prog.cpp:3:13: error")) << r.message.toStdString();
    const QString lesson = CompileErrorLessonText(r.record.fileName, r.record.source, r.message);
    EXPECT_TRUE(lesson.contains("\nstep line 3\n")) << "the step marks the line of the first error";
    EXPECT_TRUE(lesson.contains("prog.cpp:3:13: error"));
    ExpectReadsBack(lesson);
}

TEST_F(TraceTest, CancellingEndsTheRunAndItsProcesses)
{
    // Calls TraceProgram directly, so it checks for leftover processes itself; the callback
    // returns false once 20 steps are reached, and input 7 loops forever, so only cancelling can
    // end this run.
    const Result r = TraceProgram(Write(m_dir, "prog.cpp", kEnds), "7", {}, [](int steps) { return steps < 20; });
    EXPECT_EQ(r.status, Result::Status::Cancelled);
    EXPECT_GE(r.record.lines.size(), 20u);
    EXPECT_EQ(Processes("prog"), 0);
}

}  // namespace
