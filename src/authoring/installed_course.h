// The course's lesson files that come with the program: found beside the installed program
// (share/kemo/lessons under its prefix) or in the folder KEMO_COURSE_DIR names, parsed once.
#pragma once

#include <QString>

#include "authoring/lesson_course.h"

// The folder the course's lesson files are read from; empty when there is none.
QString CourseFolder();

// The course's lessons, in the order of their file names; parsed the first time only. A file with
// errors is left out (kemo --check names its errors).
const CLessonScripts& CourseLessons();
