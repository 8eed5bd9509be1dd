// Reads the built-in course into a plain list.
#include "course/course_list.h"

#include "course/course_scan.h"
#include "course/course_script.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"

std::vector<CCourseEntry> ReadCourse()
{
    std::vector<CCourseEntry> entries;
    CString chapter;
    // Resetting the counter makes the CUseCase constructors number the lessons 0, 1, 2 in script
    // order, the same on every call.
    g_nLessonCounter = 0;
    ScanCourse(
        g_courseScript,
        [&](int beginIndex) {
            // Each case is parsed only for its name, title, lesson and step count (the code steps
            // parsed, with no storyboard built), and the object is then dropped.
            CUseCase c(g_courseScript, beginIndex);
            // chapter holds the label of the last CHAPTER line before this case, and is empty
            // before the first one.
            entries.push_back({chapter, c.m_strName, c.m_strTitle, c.m_nLesson, int(c.m_steps.size())});
        },
        [&](const CString& label) { chapter = label; });
    return entries;
}

std::vector<std::unique_ptr<CUseCase>> ParseCourseCases()
{
    std::vector<std::unique_ptr<CUseCase>> cases;
    // The same reset as in ReadCourse, so both functions give the same case the same lesson
    // number.
    g_nLessonCounter = 0;
    ScanCourse(
        g_courseScript, [&](int beginIndex) { cases.push_back(std::make_unique<CUseCase>(g_courseScript, beginIndex)); },
        [](const CString&) {});
    return cases;
}
