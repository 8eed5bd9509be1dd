// Where the main window opens and what it keeps for the next start: its size and place (inside the screen's
// available area), whether it was maximized, the splitters, and the lesson and step the learner was on.
#pragma once

class CMainFrame;
class QSettings;

// Puts the window where it was left, or over the available area of its screen the first time.
void PlaceMainWindow(CMainFrame* frame, QSettings& settings);
// Writes what PlaceMainWindow and ResumeLesson read.
void RememberMainWindow(CMainFrame* frame, QSettings& settings);
// The first time (no splitters kept), makes the topic tree wide enough for its longest lesson name, as far
// as the canvas keeps three quarters of the window.
void FitTreeToLessonNames(CMainFrame* frame, const QSettings& settings);
// Opens the lesson and the step kept last, when the course still has them.
void ResumeLesson(CMainFrame* frame, QSettings& settings);
