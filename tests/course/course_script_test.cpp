// The built-in course script and the case parse: what the script yields, and how key and code lines parse.
#include <gtest/gtest.h>

#include <vector>

#include "course/course_list.h"
#include "course/course_scan.h"
#include "course/course_script.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"

namespace {

// One row per case of the built-in course, listed in the order the course yields them.
struct ExpectedCase {
    const char* chapter;
    const char* name;
    const char* title;
    int steps;
    std::vector<std::pair<int, int>> multiLineSteps;  // step index, number of lines
};

// Row i is expected to be lesson i. Steps not named in multiLineSteps are expected to hold exactly
// one line.
const ExpectedCase kCourse[] = {
    {"Quick Start", "Quick Start", "How To Use This Program", 5, {}},
    {"My first C++ program", "My first C++ program", "My first C++ program", 6, {}},
    {"My first C++ program", "Simple math", "Simple math: add two numbers", 7, {{0, 2}}},
    {"CPU, Memory, Assembly", "Protected memory", "Using code label, protected memory mode", 7, {{0, 2}}},
    {"CPU, Memory, Assembly", "Global variable", "Using a global variable", 13, {{2, 2}}},
    {"Functions", "square( )", "Function Call Demo", 6, {{0, 5}, {1, 2}}},
    {"Functions", "Stack Frames", "Function Calls and Stack Frames", 11, {}},
    {"Objects", "Static Members", "Static Members", 9, {{0, 9}, {1, 8}, {2, 3}}},
};

// Counts the entries before the terminating nullptr; the script must end with one, or the loop
// runs past the array.
int ScriptLength(const char* const* script)
{
    int n = 0;
    while (script[n])
        ++n;
    return n;
}

} // namespace

TEST(CourseScript, HasItsLinesAndYieldsTheCourse)
{
    // 146 entries, not counting the terminating nullptr.
    EXPECT_EQ(ScriptLength(g_courseScript), 146);

    std::vector<CString> chapters;
    // The case-start callback is ignored here; the chapter callback gathers each label in script
    // order.
    ScanCourse(
        g_courseScript, [](int) {}, [&](const CString& label) { chapters.push_back(label); });
    const std::vector<CString> expectedChapters = {"Quick Start", "My first C++ program", "CPU, Memory, Assembly",
                                                   "Functions", "Objects"};
    EXPECT_EQ(chapters, expectedChapters);

    const std::vector<CCourseEntry> course = ReadCourse();
    ASSERT_EQ(course.size(), std::size(kCourse));
    for (size_t i = 0; i < course.size(); ++i) {
        SCOPED_TRACE(kCourse[i].name);
        EXPECT_EQ(course[i].m_strChapter, kCourse[i].chapter);
        EXPECT_EQ(course[i].m_strName, kCourse[i].name);
        EXPECT_EQ(course[i].m_strTitle, kCourse[i].title);
        // Lesson numbers must run 0, 1, 2, ... in course order.
        EXPECT_EQ(course[i].m_nLesson, int(i));
        EXPECT_EQ(course[i].m_nSteps, kCourse[i].steps);
    }
}

TEST(CourseScript, StepsHoldTheirContinuationLines)
{
    // CUseCase takes its lesson number from this counter and advances it, as the last CaseParse
    // test shows; resetting it makes the numbering of the cases below repeatable.
    g_nLessonCounter = 0;
    std::vector<CUseCase> cases;
    // Each reported start index builds one case from that point of the script.
    ScanCourse(
        g_courseScript, [&](int begin) { cases.emplace_back(CUseCase(g_courseScript, begin)); },
        [](const CString&) {});
    ASSERT_EQ(cases.size(), std::size(kCourse));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(kCourse[i].name);
        for (size_t s = 0; s < cases[i].m_steps.size(); ++s) {
            // A step is expected to hold one line unless its row names another count.
            int expected = 1;
            for (auto [step, lines] : kCourse[i].multiLineSteps) {
                if (step == int(s))
                    expected = lines;
            }
            EXPECT_EQ(int(cases[i].m_steps[s].m_lines.size()), expected) << "step " << s;
        }
    }
    // square( ): the continuation keeps the spaces after the backslash; a lone backslash adds an empty line.
    const std::vector<CString> squareStep0 = {"int square( int x )", "{", "    return x * x;", "}", ""};
    // Index 5 is the "square( )" row of kCourse.
    EXPECT_EQ(cases[5].m_steps[0].m_lines, squareStep0);
    // An empty code line opens a step whose only line is empty.
    EXPECT_EQ(cases[5].m_steps[4].m_lines, std::vector<CString>{""});
    // Index 1 is "My first C++ program"; leading spaces of a code line survive the parse.
    EXPECT_EQ(cases[1].m_steps[4].m_lines[0], "  std::cout << \"Hello, world!\";");
}

// Key lines before CODE_TEXT set the title and name. Each value is trimmed and split at the first
// "=", keys match case-sensitively, a repeated key keeps its last value, and lines without a known
// key are skipped.
TEST(CaseParse, KeyLines)
{
    struct Row {
        std::vector<const char*> keyLines;
        const char* title;
        const char* name;
    };
    const Row rows[] = {
        {{"TITLE=Tight", "NAME =   Spaced out   "}, "Tight", "Spaced out"},
        {{"  TITLE  =  a = b  ", "NAME = n"}, "a = b", "n"},             // only the first "=" splits
        {{"title = lower", "Name = lower", "NAME = x"}, "", "x"},         // key case matters
        {{"TITLE = first", "TITLE = second", "NAME = y"}, "second", "y"}, // a later key replaces
        {{"no equals sign here", "OTHER = ignored", "NAME = z"}, "", "z"},
    };
    for (const Row& row : rows) {
        std::vector<const char*> script = {"BEGIN_CASE"};
        script.insert(script.end(), row.keyLines.begin(), row.keyLines.end());
        // Text after "CODE_TEXT =" on the same line never becomes a step; only "line" does.
        script.insert(script.end(), {"CODE_TEXT = dropped text", "line", "END_CASE", nullptr});
        CUseCase c(script.data(), 0);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(c.m_strTitle, row.title);
        EXPECT_EQ(c.m_strName, row.name);
        ASSERT_EQ(c.m_steps.size(), 1u);
        EXPECT_EQ(c.m_steps[0].m_lines, std::vector<CString>{"line"});
    }
}

TEST(CaseParse, UnfinishedCasesAndCounter)
{
    // Starting the counter at 5 shows the case taking 5 and leaving the counter at 6.
    g_nLessonCounter = 5;
    // No END_CASE: the code runs to the end of the script; key lines after CODE_TEXT are code.
    const char* const open[] = {"BEGIN_CASE", "NAME = open", "CODE_TEXT =", "a", "TITLE = t", "\\b", nullptr};
    CUseCase c(open, 0);
    EXPECT_EQ(c.m_nLesson, 5);
    EXPECT_EQ(g_nLessonCounter, 6);
    EXPECT_TRUE(c.m_strTitle.IsEmpty());
    ASSERT_EQ(c.m_steps.size(), 2u);
    // "a" opens step 0 and "TITLE = t" opens step 1. The backslash line adds "b" to step 1 rather
    // than opening a step.
    EXPECT_EQ(c.m_steps[1].m_lines, (std::vector<CString>{"TITLE = t", "b"}));

    // No CODE_TEXT: no steps.
    const char* const noCode[] = {"BEGIN_CASE", "NAME = n", "END_CASE", "x", nullptr};
    // Without CODE_TEXT there are no steps, and the "x" after END_CASE is not read. The counter
    // still advances, so this case gets lesson 6.
    CUseCase d(noCode, 0);
    EXPECT_TRUE(d.m_steps.empty());
    EXPECT_EQ(d.m_nLesson, 6);
}

TEST(CourseScan, ChapterLabelsAndCaseStartsInsideCases)
{
    // The label is what follows "CHAPTER", with a ":" dropped and spaces trimmed; a bare "CHAPTER"
    // gives an empty label.
    EXPECT_EQ(ChapterLabel("CHAPTER Quick Start"), "Quick Start");
    EXPECT_EQ(ChapterLabel("CHAPTER"), "");
    EXPECT_EQ(ChapterLabel("CHAPTER:  Spaced  "), "Spaced");
    // A chapter line is matched by its prefix at the very start of the line, so "CHAPTERX" counts
    // while " CHAPTER x" does not.
    EXPECT_TRUE(IsChapterLine("CHAPTERX"));
    EXPECT_FALSE(IsChapterLine(" CHAPTER x"));

    // The scan visits the lines of a case too: a chapter line inside a case still counts.
    const char* const script[] = {"BEGIN_CASE", "CODE_TEXT", "CHAPTER Inner", "END_CASE", "BEGIN_CASE", nullptr};
    std::vector<int> starts;
    std::vector<CString> chapters;
    ScanCourse(
        script, [&](int i) { starts.push_back(i); }, [&](const CString& l) { chapters.push_back(l); });
    // The trailing BEGIN_CASE at index 4 counts as a start even with nothing after it.
    EXPECT_EQ(starts, (std::vector<int>{0, 4}));
    EXPECT_EQ(chapters, std::vector<CString>{"Inner"});
}
