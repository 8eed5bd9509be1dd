// State shared while lessons build their storyboards and while the canvas paints them.
#pragma once

#include "scene/scene_background.h"

class CStoryboard;

// The storyboard under construction: the case built or selected last. Null until the first selection.
// Scene objects take its background colour (GetCaseBackgroundColor), or the window colour while it is null.
extern CStoryboard* g_pBuildCase;
// Counts the cases the course parse has made; a new document resets it.
extern int g_nLessonCounter;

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
    CStoryboard* m_pCase;
    int m_nCounter;
};
