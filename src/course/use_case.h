// One lesson of the course ("case"): its identity from the course script, its step indexes,
// its background picture and its storyboard.
#pragma once

#include <functional>
#include <vector>

#include "canvas/draw_object.h"
#include "platform/cstring.h"
#include "storyboard/step.h"

class CUseCase {
public:
    // Parses the case whose "BEGIN_CASE" line is script[beginIndex]; the script ends with a null pointer.
    CUseCase(const char* const* script, int beginIndex);
    CUseCase(const CUseCase& other);
    CUseCase& operator=(const CUseCase&) = delete;
    virtual ~CUseCase();

    // Builds the storyboard the first time; every call makes this the case under construction.
    void BuildScenes();
    // The same with a given builder (null builds nothing): the build pass without the lesson table.
    void BuildScenesWith(const std::function<void()>& builder);
    // Whether any step has a frame.
    bool IsBuilt() const;

    int m_nCurrentStep = 0;   // -1 when no step is shown; the builder's step cursor during a build
    int m_nPreviousStep = 0;  // the step current before the last change
    CDrawBitmap m_background;
    std::vector<CStep> m_steps;
    CString m_strTitle;
    int m_nLesson = 0;
    CString m_strName;
    // Builds the storyboard instead of the lesson table's builder (lessons read from files).
    std::function<void()> m_builder;
    // The lesson's whole program, when it gives one: the listing shows it and each step points at a line.
    std::vector<CString> m_program;
    CString m_strInput;  // the program's standard input
    bool m_bInputGiven = false;
};
