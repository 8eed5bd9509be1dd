// The program's start-up environment: prepared before the Qt application object is made.
#pragma once

// Gives Qt a private runtime directory when the session has none (headless runs, CI),
// and chooses the headless platform when asked to.
void PrepareRuntimeEnvironment(bool headless);
// Whether a window can be shown: a display, or a platform chosen explicitly.
bool HasDisplay();
