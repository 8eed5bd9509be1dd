// The course as the script yields it: one entry per case, with the chapter it belongs to.
#pragma once

#include <vector>

#include "platform/cstring.h"

struct CCourseEntry {
    CString m_strChapter;
    CString m_strName;
    CString m_strTitle;
    int m_nLesson = 0;
    int m_nSteps = 0;
};

// Parses the built-in course script (the lesson counter starts again from 0).
std::vector<CCourseEntry> ReadCourse();
