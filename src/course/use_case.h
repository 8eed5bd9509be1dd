// One lesson of the course ("case"): its identity from the course script, the step shown and its
// storyboard, which the built-in lesson of its number or its own builder fills.
#pragma once

#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "storyboard/storyboard.h"

class CUseCase : public CStoryboard {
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

    int m_nPreviousStep = 0;  // the step current before the last change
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
