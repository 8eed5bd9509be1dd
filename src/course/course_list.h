// The course as the script yields it: one entry per case, with the chapter it belongs to.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"

class CUseCase;

struct CCourseEntry {
    CString m_strChapter;
    CString m_strName;
    CString m_strTitle;
    int m_nLesson = 0;
    int m_nSteps = 0;
};

// Parses the built-in course script (the lesson counter starts again from 0).
std::vector<CCourseEntry> ReadCourse();

// Parses every case of the built-in course, in script order, with lesson indexes from 0.
std::vector<std::unique_ptr<CUseCase>> ParseCourseCases();
