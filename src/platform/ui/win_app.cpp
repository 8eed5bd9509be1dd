// Application object over QApplication and QSettings.
#include "platform/ui/win_app.h"

#include <QApplication>
#include <QSettings>
#include <optional>

#include "platform/safe_files.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/start_guard.h"
#include "platform/ui/wnd.h"

namespace {
// The one application object: the constructor sets it, and the destructor clears it only if it
// still points at that object, so a later-made application object is not cleared by an earlier
// one's destructor.
CWinApp* g_pApp = nullptr;
// The program's arguments as the file system's bytes, once Qt has taken its own options out.
std::vector<CString> g_args;
// QSettings group for the recent-file list; its keys are File1, File2 and so on, numbered from 1.
constexpr const char* kRecentFileSection = "Recent File List";
// A path in the settings: text when it reads back as the same bytes, otherwise the bytes themselves.
QVariant PathSetting(const CString& path)
{
    // The path goes to text and back, and the result is compared with the original bytes; a path
    // whose bytes do not survive that round trip is stored as a QByteArray, and PathFromSetting
    // tells the two forms apart by the stored type.
    const QString text = DisplayPath(path);
    return PathFromText(text) == path ? QVariant(text) : QVariant(PathBytes(path));
}

CString PathFromSetting(const QVariant& value)
{
    // A byte array with an embedded NUL gives an empty string, which LoadStdProfileSettings skips
    // as if the entry were absent.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return bytes.contains('\0') ? CString() : CString(bytes.constData(), int(bytes.size()));
    }
    return PathFromText(value.toString());
}
} // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName)
{
    // The last application object constructed is the one AfxGetApp returns.
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // AfxWinMain has already called Shutdown; this second call finds no main window and no
    // templates and does nothing more.
    Shutdown();
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::Shutdown()
{
    if (m_pMainWnd)
        m_pMainWnd->DestroyWindow();  // the frame clears m_pMainWnd as it goes
    // Cleared here as well, in case destroying the frame did not clear it.
    m_pMainWnd = nullptr;
    // The templates are destroyed only after the main window has gone.
    m_templates.clear();
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    // With no list size set (LoadStdProfileSettings not called, or called with 0), the stored list
    // is left as it was.
    if (m_nMaxMRU > 0) {
        QSettings settings(m_strRegistryKey.ToQString(), GetAppName().ToQString());
        // The whole section is removed first, so that a list that shrank from 4 to 3 entries does
        // not leave a stale File4 behind.
        settings.remove(kRecentFileSection);
        settings.beginGroup(kRecentFileSection);
        // Index 0 is written as File1, so the keys match the ones LoadStdProfileSettings reads.
        for (size_t i = 0; i < m_recentFiles.size(); ++i)
            settings.setValue(QStringLiteral("File%1").arg(i + 1), PathSetting(m_recentFiles[i]));
        settings.endGroup();
    }
    return 0;
}

int CWinApp::Run()
{
    // The exit code comes from ExitInstance; exec's own result is dropped.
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
    // Absent or unreadable entries are skipped, not kept as gaps: File1 missing and File2 set
    // gives a list of one entry.
    m_recentFiles.clear();
    QSettings settings(m_strRegistryKey.ToQString(), GetAppName().ToQString());
    settings.beginGroup(kRecentFileSection);
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        const CString file = PathFromSetting(settings.value(QStringLiteral("File%1").arg(i)));
        if (!file.IsEmpty())
            m_recentFiles.push_back(file);
    }
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    // With a list size of 0 no list is kept, and a null or empty name is ignored.
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    const CString path(lpszPathName);
    // A path already in the list is moved to the front. With max 3 and list [a,b,c], adding b
    // gives [b,a,c]; adding d then gives [d,b,a,c], cut back to [d,b,a].
    std::erase(m_recentFiles, path);
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate)
{
    // A null template is ignored; the vector's unique_ptr owns the rest.
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

void CWinApp::RegisterShellFileTypes(BOOL)
{
    // Rebuilt on every call; a template with no file type id is not recorded, and the flag
    // argument is not used.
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
    // g_args is filled by AfxWinMain after Qt has removed its own options.
    std::vector<CString> args = g_args;
    if (args.empty()) {
        // Started without AfxWinMain: Qt's copy of the arguments, as near the bytes as it keeps them.
        for (const QString& arg : QCoreApplication::arguments())
            args.push_back(PathFromText(arg));
    }
    // Index 0 is the program itself; the first non-empty argument that does not start with '-' is
    // the file, and later arguments are ignored. For "prog -x a b", a is opened.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i].IsEmpty() || args[i][0] == '-')
            continue;  // options are not ours
        rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
        rCmdInfo.m_strFileName = args[i];
        return;
    }
    rCmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    // The new-document path is skipped when the open succeeded or a main window already exists;
    // the result then says only whether a main window exists.
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen) {
        // A file that cannot be opened has been named to the user; the program goes on with a new document.
        if (OpenDocumentFile(rCmdInfo.m_strFileName.GetString()) || m_pMainWnd)
            return m_pMainWnd ? TRUE : FALSE;
    }
    // The new-document command goes through the application's own command handling first.
    if (!OnCommand(ID_FILE_NEW))
        OnFileNew();
    return m_pMainWnd ? TRUE : FALSE;
}

void CWinApp::BeginWaitCursor()
{
    // Each call pushes one override cursor, and the count keeps extra EndWaitCursor calls from
    // popping cursors pushed elsewhere.
    ++m_nWaitCursorCount;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWinApp::EndWaitCursor()
{
    // An EndWaitCursor without a matching BeginWaitCursor is ignored.
    if (m_nWaitCursorCount == 0)
        return;
    --m_nWaitCursorCount;
    QGuiApplication::restoreOverrideCursor();
}

void CWinApp::OnFileNew()
{
    // Only the first template is used; with no template, nothing happens.
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    // The dialog is filtered by the first template when there is one.
    if (DoPromptFileName(name, TRUE, m_templates.empty() ? nullptr : m_templates.front().get()))
        OpenDocumentFile(name.GetString());
}

void CWinApp::OnOpenRecentFile(int nIndex)
{
    // An index outside the list is ignored.
    if (nIndex < 0 || size_t(nIndex) >= m_recentFiles.size())
        return;
    // Copied, because std::erase below compares against this value while removing elements from
    // the same vector.
    const CString path = m_recentFiles[size_t(nIndex)];
    // A file that can no longer be opened leaves the list, as it says nothing any more.
    if (!OpenDocumentFile(path.GetString()))
        std::erase(m_recentFiles, path);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // Returns null when there is no template or no name.
    if (m_templates.empty() || !lpszFileName)
        return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, BOOL bOpenFileDialog, CSingleDocTemplate* pTemplate)
{
    // Filter order in the dialog: the template's filter, then m_openFilters (Open only), then All
    // Files.
    QStringList filters;
    QString suffix;
    if (pTemplate) {
        CString filter, ext;
        if (pTemplate->GetDocString(filter, CSingleDocTemplate::filterName) && !filter.IsEmpty())
            filters << filter.ToQString();
        if (pTemplate->GetDocString(ext, CSingleDocTemplate::filterExt))
            suffix = ext.ToQString().remove(0, ext.GetLength() > 0 && ext[0] == '.' ? 1 : 0);
    }
    if (bOpenFileDialog)
        filters << m_openFilters;
    filters << QCoreApplication::translate("Framework", "All Files (*)");
    CFileNameDialog dialog(m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr,
                           bOpenFileDialog ? QCoreApplication::translate("Framework", "Open")
                                           : QCoreApplication::translate("Framework", "Save As"));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!bOpenFileDialog)
        dialog.setDefaultSuffix(suffix);
    // An existing name is preselected in the dialog, for example the current file when saving.
    if (!fileName.IsEmpty())
        dialog.selectFile(DisplayPath(fileName));
    // On cancel or an empty choice, FALSE is returned and fileName is left unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
        return FALSE;
    // The chosen path is taken as bytes, so the name keeps the file system's bytes rather than a
    // text conversion.
    const QByteArray chosen = dialog.ChosenPath();
    fileName = CString(chosen.constData(), int(chosen.size()));
    return TRUE;
}

BOOL CWinApp::OnCommand(UINT nID)
{
    // The command counts as handled even when there is no main window to close.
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
    // The guard lives only while QApplication is being constructed and is released right after.
    std::optional<CPlatformStartGuard> guard(std::in_place);
    QApplication qtApp(argc, argv);
    guard.reset();
    // QApplication takes argc by reference and removes the options it handles from argv, so the
    // copy made here holds only the remaining arguments.
    g_args.assign(argv, argv + argc);
    CWinApp* app = AfxGetApp();
    // Without an application object, the exit code is 1.
    if (!app)
        return 1;
    int code = 0;
    // When InitInstance fails, ExitInstance still runs, saving the settings and giving the exit
    // code.
    if (app->InitInstance())
        code = app->Run();
    else
        code = app->ExitInstance();
    // Windows and templates are destroyed here, while qtApp is still alive; qtApp is destroyed
    // when this function returns.
    app->Shutdown();
    return code;
}
