// The one document: the registry of the course's lessons by name, the current lesson, and the
// notifications through which the three views tell each other what changed.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "authoring/lesson_document.h"
#include "course/use_case.h"
#include "platform/ui/document.h"

// Hints of UpdateAllViews.
enum : LPARAM {
    HINT_NO_CASE = 1965,        // no lesson is current
    HINT_CASE_SELECTED = 1966,  // a lesson was made current; its storyboard is built, both step indexes -1
    HINT_STEP_CHANGED = 1967,   // the current lesson's current step changed
    HINT_STEP_FORWARD = 1968,   // request: one step forward
    HINT_STEP_BACK = 1969,      // request: one step back
    HINT_LESSONS_CHANGED = 1970,  // the lessons of the document's lesson file changed: the tree is rebuilt
    HINT_GO_TO_STEP = 1971,       // request: make step m_nRequestedStep of the current lesson current
};

class CLessonFileWatcher;
class ProgramRetrace;

class CKemoDoc : public CDocument {
public:
    CKemoDoc() = default;

    // Makes the name current; builds and resets the case when the name is registered. Returns the hint
    // to broadcast: HINT_CASE_SELECTED or HINT_NO_CASE.
    int SelectCase(const CString& name);
    BOOL HasCurrentCase() const;
    // The current case; only when HasCurrentCase is TRUE.
    CUseCase& GetCurrentCase();
    // The current name when it is empty or registered, otherwise an empty name.
    const CString& GetCurrentCaseName() const;

    void Serialize(CArchive& ar) override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL OnNewDocument() override;
    void DeleteContents() override;

    std::map<CString, CUseCase> m_mapUseCases;
    CString m_strCurrentCase;

    // Lesson files (kemo_doc_lessons.cpp). Opening reads a lesson file, or a document that holds one
    // (an empty document holds none); saving writes it back unchanged.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // Unregisters the lessons registered from the lesson file.
    void ForgetFileLessons();
    // Registers the lesson file's lessons (after the built-in ones) and returns their entries.
    std::vector<CCourseEntry> RegisterFileLessons();
    // Reads the lesson file again and shows it on the same lesson and step; errors go to the status bar
    // and the last good version stays.
    void ReloadLessons();

    CLessonDocument m_lessons;
    int m_nRequestedStep = -1;

private:
    // Shows the lessons read again on the same lesson and step.
    void ShowReloadedLessons();
    // Once the window has taken in an opened program, shows the lesson of its run: it is what the
    // learner opened it for.
    void ShowProgramLessonSoon();
    // Traces the open program again after it was saved; the last good trace stays on errors.
    void RetraceProgram();

    // The C++ program the lessons were traced from ("" for a lesson file), its input and traced text.
    QString m_strProgram;
    QByteArray m_programInput;
    QByteArray m_programSource;
    std::vector<CString> m_fileLessonNames;
    std::shared_ptr<CLessonFileWatcher> m_pWatcher;
    bool m_bLessonReloadFailed = false;  // the last reload of the lesson file gave errors
    std::shared_ptr<ProgramRetrace> m_pRetrace;  // a trace after a save, while it runs
    std::vector<std::shared_ptr<ProgramRetrace>> m_retiredRetraces;  // cancelled ones, until they end
};
