// The case parse, building its storyboard, copying and destruction of a use case.
#include "course/use_case.h"

#include "course/course_scan.h"
#include "lessons/lesson_table.h"
#include "storyboard/build_pass.h"
#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"

CUseCase::CUseCase(const char* const* script, int beginIndex)
    : CStoryboard(CDrawBitmap(CRect(0, 0, 0, 0), 0, SRCCOPY, RGB(0, 255, 0)))
{
    m_nLesson = g_nLessonCounter++;

    int i = beginIndex + 1;
    // Key section: TITLE and NAME, until CODE_TEXT opens the code.
    bool inCode = false;
    for (; script[i] != nullptr; ++i) {
        const CString line(script[i]);
        if (line == "END_CASE")
            return;
        CString key, value;
        SplitKeyLine(line, &key, &value);
        if (key == "TITLE") {
            m_strTitle = value;
        } else if (key == "NAME") {
            m_strName = value;
        } else if (key == "CODE_TEXT") {
            ++i;
            inCode = true;
            break;
        }
    }
    if (!inCode)
        return;
    // Code section: each line opens a step, except continuation lines that start with a backslash.
    for (; script[i] != nullptr; ++i) {
        const CString line(script[i]);
        if (line == "END_CASE")
            break;
        if (line.IsEmpty() || line.GetAt(0) != '\\') {
            m_steps.emplace_back(line);
        } else if (!m_steps.empty()) {
            m_steps.back().m_lines.push_back(line.Mid(1));
        } else {
            // A continuation before any step has nothing to join: it opens the first step.
            m_steps.emplace_back(line.Mid(1));
        }
    }
}

CUseCase::CUseCase(const CUseCase& other)
    : CStoryboard(other), m_nPreviousStep(other.m_nPreviousStep), m_strTitle(other.m_strTitle),
      m_nLesson(other.m_nLesson), m_strName(other.m_strName), m_builder(other.m_builder),
      m_program(other.m_program), m_strInput(other.m_strInput), m_bInputGiven(other.m_bInputGiven)
{
}

CUseCase::~CUseCase()
{
    for (CStep& step : m_steps)
        step.ClearFrames();
    // The case selected last must not be read after it is gone.
    if (g_pBuildCase == this)
        g_pBuildCase = nullptr;
}

bool CUseCase::IsBuilt() const
{
    for (const CStep& step : m_steps) {
        if (step.GetFrameCount() > 0)
            return true;
    }
    return false;
}

void CUseCase::BuildScenes()
{
    if (m_builder)
        BuildScenesWith(m_builder);
    else
        BuildScenesWith(GetLessonBuilder(m_nLesson));
}

void CUseCase::BuildScenesWith(const std::function<void()>& builder)
{
    g_pBuildCase = this;
    m_nCurrentStep = 0;
    m_nPreviousStep = 0;
    if (IsBuilt())
        return;
    if (builder) {
        builder();
        FinishBuildStep();
    }
    for (CStep& step : m_steps) {
        for (CFrame& frame : step.m_frames)
            RemoveDuplicateLines(frame);
    }
}
