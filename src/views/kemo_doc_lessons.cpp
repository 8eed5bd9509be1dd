// The document's lesson file: opening, saving, registering its lessons and reloading it when it changes.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "authoring/installed_course.h"
#include "authoring/lesson_file_watcher.h"
#include "authoring/lesson_player.h"
#include "platform/safe_files.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/win_app.h"
#include "views/kemo_doc.h"
#include "views/program_trace.h"

namespace {

CString ToCString(const std::string& s) { return CString(s.c_str()); }

// The message pane of the main window's status bar, if there is one.
void ShowStatus(const CString& text)
{
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (CStatusBar* bar = frame ? frame->GetStatusBar() : nullptr)
        bar->SetPaneText(0, text);
}

} // namespace

BOOL CKemoDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // A file with errors opens nothing: the document open now stays as it is.
    // The path is looked at before it is read (never a blocking open), and keeps its bytes.
    QByteArray text;
    if (!ReadFileForOpen(lpszPathName, &text))
        return FALSE;
    const QString path = DisplayPath(CString(lpszPathName));
    // A C++ program is traced, and the lesson of its run is what opens.
    const bool program = IsProgramFile(path);
    const QByteArray source = text;
    QByteArray input = program && path == m_strProgram ? m_programInput : QByteArray();
    if (program) {
        QString error;
        if (!AskProgramInput(path, source, &input))
            return FALSE;
        if (!TraceProgramForWindow(path, input, &text, &error)) {
            AfxMessageBox(
                CString::FromQString(QCoreApplication::translate("Document", "The program cannot be traced:\n")) +
                    CString::FromQString(error),
                MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    CLessonDocument lessons;
    std::string errors;
    if (!lessons.LoadText(path, text, &errors)) {
        AfxMessageBox(CString::FromQString(QCoreApplication::translate("Document", "The lessons cannot be opened:\n")) +
                          ToCString(errors),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    LoadOpenedDocument();
    m_lessons = lessons;
    m_pRetrace.reset();
    m_strProgram = program ? path : QString();
    m_programInput = input;
    m_programSource = program ? source : QByteArray();
    if (!m_pWatcher)
        m_pWatcher = std::make_shared<CLessonFileWatcher>([this] { ReloadLessons(); });
    m_pWatcher->Watch(m_lessons.HasLessons() ? m_lessons.Path() : QString());
    if (program)
        ShowProgramLessonSoon();
    return TRUE;
}

void CKemoDoc::ShowProgramLessonSoon()
{
    // The views rebuild the tree after the document opens, and a start resumes the last lesson after that:
    // the program's lesson is chosen once both are done.
    // The watcher lives as long as the document: a document gone by then shows nothing.
    QTimer::singleShot(0, qApp, [this, alive = std::weak_ptr<CLessonFileWatcher>(m_pWatcher), program = m_strProgram] {
        if (!alive.lock())
            return;
        const std::vector<CCourseEntry> entries = m_lessons.Entries();
        if (m_strProgram != program || entries.empty())
            return;
        m_strCurrentCase = entries.front().m_strName;
        UpdateAllViews(nullptr, HINT_LESSONS_CHANGED, nullptr);
        const int hint = SelectCase(m_strCurrentCase);
        UpdateAllViews(nullptr, hint, nullptr);
    });
}

BOOL CKemoDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // A traced program's lesson never goes over the program itself.
    if (!m_strProgram.isEmpty() && IsProgramFile(DisplayPath(CString(lpszPathName)))) {
        AfxMessageBox(CString::FromQString(QCoreApplication::translate(
                          "Document",
                          "The traced lesson is saved as a lesson file: choose Save As and a name ending in .lesson.")),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The built-in course alone saves as an empty file.
    if (!m_lessons.HasLessons())
        return CDocument::OnSaveDocument(lpszPathName);
    QString error;
    if (!WriteDocumentBytes(PathBytes(CString(lpszPathName)), m_lessons.Text(), &error)) {
        AfxMessageBox(CString::FromQString(QCoreApplication::translate("Document", "The document cannot be saved:\n")) +
                          CString::FromQString(error),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CKemoDoc::ForgetFileLessons()
{
    for (const CString& name : m_fileLessonNames)
        m_mapUseCases.erase(name);
    m_fileLessonNames.clear();
}

std::vector<CCourseEntry> CKemoDoc::RegisterFileLessons()
{
    ForgetFileLessons();
    // The course's own lesson files come first, then the document's.
    const CLessonScripts& course = CourseLessons();
    std::vector<CCourseEntry> entries = LessonFileEntries(course, 0);
    std::vector<std::unique_ptr<CUseCase>> cases;
    for (const auto& script : course) {
        for (auto& c : MakeLessonCases(script))
            cases.push_back(std::move(c));
    }
    for (auto& c : m_lessons.MakeCases())
        cases.push_back(std::move(c));
    for (const CCourseEntry& e : m_lessons.Entries())
        entries.push_back(e);
    for (auto& c : cases) {
        m_fileLessonNames.push_back(c->m_strName);
        // A file's lesson named like a built-in one takes its place.
        m_mapUseCases.erase(c->m_strName);
        m_mapUseCases.emplace(c->m_strName, *c);
    }
    return entries;
}

void CKemoDoc::RetraceProgram()
{
    QByteArray source;
    if (!ReadDocumentBytes(QFile::encodeName(m_strProgram), &source, nullptr, 1024 * 1024) || source == m_programSource)
        return;
    // A run for an earlier save is cancelled without waiting for it: the window goes on while it ends.
    if (m_pRetrace) {
        m_pRetrace->Cancel();
        m_retiredRetraces.push_back(std::move(m_pRetrace));
    }
    m_retiredRetraces.erase(std::remove_if(m_retiredRetraces.begin(), m_retiredRetraces.end(),
                                           [](const auto& r) { return r->Finished(); }),
                            m_retiredRetraces.end());
    ShowStatus(CString::FromQString(
        QCoreApplication::translate("Document", "Tracing %1 again...").arg(QFileInfo(m_strProgram).fileName())));
    m_pRetrace = std::make_shared<ProgramRetrace>(
        m_strProgram, m_programInput,
        [this, source](bool ok, const QByteArray& text, const QString& error, std::chrono::steady_clock::time_point compiled) {
            std::string errors;
            if (!ok) {
                ShowStatus(CString::FromQString(QCoreApplication::translate("Document", "Program not traced again: ")) +
                           CString::FromQString(error));
            } else if (!m_lessons.LoadText(m_strProgram, text, &errors)) {
                ShowStatus(CString::FromQString(QCoreApplication::translate("Document", "Program not traced again: ")) +
                           ToCString(errors.substr(0, errors.find('\n'))));
            } else {
                m_programSource = source;
                ShowReloadedLessons();
                const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - compiled);
                ShowStatus(CString::FromQString(
                    QCoreApplication::translate("Document", "Traced again %1, shown %2 ms after it compiled")
                        .arg(m_strProgram)
                        .arg(shown.count())));
            }
        });
}

void CKemoDoc::ReloadLessons()
{
    if (!m_strProgram.isEmpty()) {
        RetraceProgram();
        return;
    }
    // Editors write other files beside the lesson file (swap files, backups): only its own change counts.
    // After a failed reload the file counts as changed, so that going back to the good text clears the error.
    if (!m_bLessonReloadFailed && m_lessons.IsUnchangedOnDisk())
        return;
    std::string errors;
    if (!m_lessons.Reload(&errors)) {
        m_bLessonReloadFailed = true;
        const std::string first = errors.substr(0, errors.find('\n'));
        ShowStatus(CString::FromQString(QCoreApplication::translate("Document", "Lesson file not reloaded: ")) +
                   ToCString(first));
        return;
    }
    m_bLessonReloadFailed = false;
    ShowReloadedLessons();
    ShowStatus("Reloaded " + CString::FromQString(m_lessons.Path()));
}

void CKemoDoc::ShowReloadedLessons()
{
    const int step = HasCurrentCase() ? GetCurrentCase().m_nCurrentStep : -1;
    // A renamed lesson is found again by its place in the file; the course's own lessons come before the file's.
    size_t courseLessons = 0;
    for (const auto& script : CourseLessons())
        courseLessons += script->m_lessons.size();
    const auto fileFirst = m_fileLessonNames.begin() + std::min(courseLessons, m_fileLessonNames.size());
    CString target = m_strCurrentCase;
    const auto at = std::find(fileFirst, m_fileLessonNames.end(), target);
    const std::vector<CCourseEntry> entries = m_lessons.Entries();
    const bool kept = std::any_of(entries.begin(), entries.end(), [&](const CCourseEntry& e) { return e.m_strName == target; });
    if (at != m_fileLessonNames.end() && !kept && size_t(at - fileFirst) < entries.size())
        target = entries[size_t(at - fileFirst)].m_strName;
    // The tree view registers the lessons again while it rebuilds, and selects the current lesson's item.
    m_strCurrentCase = target;
    UpdateAllViews(nullptr, HINT_LESSONS_CHANGED, nullptr);
    const int hint = SelectCase(target);
    UpdateAllViews(nullptr, hint, nullptr);
    if (hint == HINT_CASE_SELECTED && step >= 0) {
        m_nRequestedStep = std::min(step, int(GetCurrentCase().m_steps.size()) - 1);
        UpdateAllViews(nullptr, HINT_GO_TO_STEP, nullptr);
    }
}
