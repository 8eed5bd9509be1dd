// Start-up: settings, the document template, the desktop's document type, the command line, the window.
#include "app/kemo_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "app/about_dlg.h"
#include "app/after_first_paint.h"
#include "app/app_resources.h"
#include "app/classroom.h"
#include "app/desktop_registration.h"
#include "app/export_dlg.h"
#include "app/main_frame.h"
#include "app/translations.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "platform/fonts.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "views/kemo_doc.h"
#include "views/kemo_view.h"

namespace {

// A message of the start-up in the message pane of the main window's status bar.
void ShowStartMessage(const QString& text)
{
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (CStatusBar* bar = frame ? frame->GetStatusBar() : nullptr)
        bar->SetPaneText(0, CString::FromQString(text));
}

} // namespace

CKemoApp::CKemoApp() { RegisterAppResources(); }

BOOL CKemoApp::InitInstance()
{
    InstallTranslations();
    // The faces of the first screen (the introduction's, the code list's) are registered before any font is
    // loaded, the others once the window is on the screen.
    RegisterFacesOverSystemFonts({{QStringLiteral("Liberation Serif"), false},
                                  {QStringLiteral("Liberation Serif"), true},
                                  {QStringLiteral("Liberation Sans"), true},
                                  {QStringLiteral("Liberation Mono"), false}});
    // A learner's own program opens traced, as a lesson of its run.
    m_openFilters << QCoreApplication::translate("Window", "C++ Programs (*.cpp *.cc *.cxx)");
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(
        new CSingleDocTemplate(IDR_MAINFRAME, NewObject<CKemoDoc>, NewObject<CMainFrame>, NewObject<CKemoView>));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (m_startDocument) {
        cmdInfo.m_nShellCommand = m_startDocument->IsEmpty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
        cmdInfo.m_strFileName = *m_startDocument;
    }
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd); frame && frame->GetClassroom())
        frame->GetClassroom()->Resume();
    // The desktop learns about the program once its window is on the screen; failures do not stop the start.
    // The program's path, which the entry names, is found here first: the registration's thread only reads it.
    QCoreApplication::applicationFilePath();
    RunAfterFirstPaint(m_pMainWnd->GetWidget(), [frame = QPointer<QWidget>(m_pMainWnd->GetWidget())] {
        QString error;
        QString notice;
        const bool registered = RegisterWithDesktop(&error, &notice);
        const QString message =
            registered ? notice : QCoreApplication::translate("Window", "The desktop registration failed: ") + error;
        if (!message.isEmpty() && frame)
            QMetaObject::invokeMethod(frame, [message] { ShowStartMessage(message); }, Qt::QueuedConnection);
    });
    CallAfterFirstPaint(m_pMainWnd->GetWidget(), [] { EnsureFontsLoaded(); });
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

int CKemoApp::ExitInstance() { return CWinApp::ExitInstance(); }

BOOL CKemoApp::OnCommand(UINT nID)
{
    switch (nID) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return TRUE;
    case ID_FILE_NEW:
        OnFileNew();
        return TRUE;
    case ID_FILE_OPEN:
        OnFileOpen();
        return TRUE;
    case ID_FILE_EXPORT:
    case ID_FILE_PRINT:
        OnFileExportOrPrint(nID);
        return TRUE;
    default:
        // The edit keys have no handler.
        return CWinApp::OnCommand(nID);
    }
}

void CKemoApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CKemoApp::OnFileExportOrPrint(UINT nID)
{
    // Exports and the handout show the lesson from its start, not the window's current step.
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    auto* doc = frame ? static_cast<CKemoDoc*>(frame->GetActiveDocument()) : nullptr;
    const QString lesson = doc && doc->HasCurrentCase() ? doc->GetCurrentCaseName().ToQString() : QString();
    QWidget* parent = frame ? frame->GetWidget() : nullptr;
    // The course as the tree shows it: the built-in lessons, a lesson file's lessons in place of built-in
    // ones of the same name, then its other lessons.
    const CourseCasesFn courseCases = [doc] {
        auto cases = ParseCourseCases();
        if (!doc)
            return cases;
        auto fileCases = doc->m_lessons.MakeCases();
        for (const auto& f : fileCases) {
            std::erase_if(cases, [&](const std::unique_ptr<CUseCase>& c) { return c->m_strName == f->m_strName; });
        }
        for (auto& f : fileCases)
            cases.push_back(std::move(f));
        return cases;
    };
    if (nID == ID_FILE_PRINT) {
        PrintHandout(parent, lesson, courseCases);
        return;
    }
    CExportDlg dialog(parent, lesson, courseCases);
    dialog.exec();
}
