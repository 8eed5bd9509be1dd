// Guards the making of the Qt application object against a window system that cannot be reached.
#pragma once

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
