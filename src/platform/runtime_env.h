// Prepares the process environment before the Qt application object is made.
#pragma once

// Gives Qt a private runtime directory when the session has none (headless runs, CI),
// and chooses the headless platform when asked to.
void PrepareRuntimeEnvironment(bool headless);
// Whether a window can be shown: a display, or a platform chosen explicitly.
bool HasDisplay();

// Held while the Qt application object is made: when the window system cannot be reached (a display
// that does not answer), the program says "kemo: cannot connect to display NAME" and exits with status 1
// instead of aborting. Qt's messages meanwhile are held back, and passed on once the start succeeded.
class CPlatformStartGuard {
public:
    CPlatformStartGuard();
    ~CPlatformStartGuard();
    CPlatformStartGuard(const CPlatformStartGuard&) = delete;
    CPlatformStartGuard& operator=(const CPlatformStartGuard&) = delete;
};
