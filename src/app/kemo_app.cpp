// Start-up: settings, the document template, the desktop's document type, the command line, the window.
#include "app/kemo_app.h"

#include "app/about_dlg.h"
#include "app/app_resources.h"
#include "app/desktop_registration.h"
#include "app/main_frame.h"
#include "course/kemo_doc.h"
#include "course/kemo_view.h"
#include "platform/ui/doc_template.h"

CKemoApp::CKemoApp() { RegisterAppResources(); }

BOOL CKemoApp::InitInstance()
{
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(
        new CSingleDocTemplate(IDR_MAINFRAME, NewObject<CKemoDoc>, NewObject<CMainFrame>, NewObject<CKemoView>));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    RegisterDocumentTypeWithDesktop(GetShellFileTypes());

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (m_startDocument) {
        cmdInfo.m_nShellCommand = m_startDocument->IsEmpty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
        cmdInfo.m_strFileName = *m_startDocument;
    }
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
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
    default:
        // Printing is not offered: the tree would print blank. The edit keys have no handler.
        return CWinApp::OnCommand(nID);
    }
}

void CKemoApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
