// Application object over QApplication and QSettings.
#include "platform/ui/win_app.h"

#include <QApplication>
#include <QFileDialog>
#include <QSettings>

#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/wnd.h"

namespace {
CWinApp* g_pApp = nullptr;
constexpr const char* kRecentFileSection = "Recent File List";
} // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    Shutdown();
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::Shutdown()
{
    if (m_pMainWnd)
        m_pMainWnd->DestroyWindow();  // the frame clears m_pMainWnd as it goes
    m_pMainWnd = nullptr;
    m_templates.clear();
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    if (m_nMaxMRU > 0) {
        QSettings settings(m_strRegistryKey.ToQString(), GetAppName().ToQString());
        settings.remove(kRecentFileSection);
        settings.beginGroup(kRecentFileSection);
        for (size_t i = 0; i < m_recentFiles.size(); ++i)
            settings.setValue(QStringLiteral("File%1").arg(i + 1), m_recentFiles[i].ToQString());
        settings.endGroup();
    }
    return 0;
}

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

CString CWinApp::GetAppName() const
{
    if (!m_strAppName.IsEmpty())
        return m_strAppName;
    const CString title = AfxLoadString(AFX_IDS_APP_TITLE);
    return title.IsEmpty() ? CString::FromQString(QCoreApplication::applicationName()) : title;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) { m_strRegistryKey = CString(lpszRegistryKey); }

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    QSettings settings(m_strRegistryKey.ToQString(), GetAppName().ToQString());
    settings.beginGroup(kRecentFileSection);
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_recentFiles.push_back(CString::FromQString(file));
    }
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    const CString path(lpszPathName);
    std::erase(m_recentFiles, path);
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

void CWinApp::RegisterShellFileTypes(BOOL)
{
    m_shellFileTypes.clear();
    for (const auto& tmpl : m_templates) {
        CShellFileType type;
        tmpl->GetDocString(type.strFilterExt, CSingleDocTemplate::filterExt);
        tmpl->GetDocString(type.strFileTypeId, CSingleDocTemplate::regFileTypeId);
        tmpl->GetDocString(type.strFileTypeName, CSingleDocTemplate::regFileTypeName);
        tmpl->GetDocString(type.strFilterName, CSingleDocTemplate::filterName);
        if (!type.strFileTypeId.IsEmpty())
            m_shellFileTypes.push_back(type);
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1Char('-')))
            continue;  // options are not ours
        rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
        rCmdInfo.m_strFileName = CString::FromQString(args[i]);
        return;
    }
    rCmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        return OpenDocumentFile(rCmdInfo.m_strFileName.GetString()) ? TRUE : FALSE;
    // The new-document command goes through the application's own command handling first.
    if (!OnCommand(ID_FILE_NEW))
        OnFileNew();
    return m_pMainWnd ? TRUE : FALSE;
}

void CWinApp::BeginWaitCursor()
{
    ++m_nWaitCursorCount;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWinApp::EndWaitCursor()
{
    if (m_nWaitCursorCount == 0)
        return;
    --m_nWaitCursorCount;
    QGuiApplication::restoreOverrideCursor();
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    if (DoPromptFileName(name, TRUE, m_templates.empty() ? nullptr : m_templates.front().get()))
        OpenDocumentFile(name.GetString());
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty() || !lpszFileName)
        return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, BOOL bOpenFileDialog, CSingleDocTemplate* pTemplate)
{
    QStringList filters;
    QString suffix;
    if (pTemplate) {
        CString filter, ext;
        if (pTemplate->GetDocString(filter, CSingleDocTemplate::filterName) && !filter.IsEmpty())
            filters << filter.ToQString();
        if (pTemplate->GetDocString(ext, CSingleDocTemplate::filterExt))
            suffix = ext.ToQString().remove(0, ext.GetLength() > 0 && ext[0] == '.' ? 1 : 0);
    }
    filters << QStringLiteral("All Files (*)");
    QFileDialog dialog(m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr,
                       bOpenFileDialog ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!bOpenFileDialog)
        dialog.setDefaultSuffix(suffix);
    if (!fileName.IsEmpty())
        dialog.selectFile(fileName.ToQString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    fileName = CString::FromQString(dialog.selectedFiles().first());
    return TRUE;
}

BOOL CWinApp::OnCommand(UINT nID)
{
    if (nID == ID_APP_EXIT) {
        // Closing the main window asks the document first, as the window's close button does.
        if (m_pMainWnd && m_pMainWnd->GetWidget())
            m_pMainWnd->GetWidget()->close();
        return TRUE;
    }
    return FALSE;
}

int AfxWinMain(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    int code = 0;
    if (app->InitInstance())
        code = app->Run();
    else
        code = app->ExitInstance();
    app->Shutdown();
    return code;
}
