// State shared while lessons build their storyboards and while the canvas paints them.
#pragma once

#include "platform/types.h"

class CUseCase;

// The case under construction, or the case selected last. Null until the first selection.
extern CUseCase* g_pBuildCase;
// Counts the cases the course parse has made; a new document resets it.
extern int g_nLessonCounter;

// The background colour of the case built or selected last, or the window colour before any.
COLORREF GetCaseBackgroundColor();

// Keeps the build state of the window's lesson while other cases are parsed, built and painted (an
// export, a print) and puts it back when it goes, so that nothing of theirs reaches the window.
class CBuildStateKeeper {
public:
    CBuildStateKeeper() : m_pCase(g_pBuildCase), m_nCounter(g_nLessonCounter) {}
    ~CBuildStateKeeper()
    {
        g_pBuildCase = m_pCase;
        g_nLessonCounter = m_nCounter;
    }
    CBuildStateKeeper(const CBuildStateKeeper&) = delete;
    CBuildStateKeeper& operator=(const CBuildStateKeeper&) = delete;

private:
    CUseCase* m_pCase;
    int m_nCounter;
};
