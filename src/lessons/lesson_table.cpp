// The lesson builders in course order. A lesson whose builder is not written yet has no pictures.
#include "lessons/lesson_table.h"

#include <iterator>

#include "lessons/lesson_builders_functions.h"
#include "lessons/lesson_builders_intro.h"
#include "lessons/lesson_builders_memory.h"

namespace {
const LessonBuilder kBuilders[] = {
    &BuildQuickStartLesson,    // 0 Quick Start
    &BuildFirstProgramLesson,  // 1 My first C++ program
    &BuildSimpleMathLesson,    // 2 Simple math
    &BuildProtectedMemoryLesson, // 3 Protected memory
    &BuildGlobalVariableLesson,  // 4 Global variable
    &BuildFunctionCallLesson,  // 5 square( )
    &BuildStackFramesLesson,   // 6 Stack Frames
    &BuildStaticMembersLesson, // 7 Static Members
};
} // namespace

LessonBuilder GetLessonBuilder(int nLesson)
{
    if (nLesson < 0 || nLesson >= int(std::size(kBuilders)))
        return nullptr;
    return kBuilders[nLesson];
}
