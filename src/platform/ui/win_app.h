// The application object: start-up and shut-down, the profile settings, the document template, the
// shell registration, the command line, the wait cursor and the file commands.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/window_defs.h"

class CDocument;
class CSingleDocTemplate;
class CWnd;

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen } m_nShellCommand = FileNew;
    CString m_strFileName;
};

// A document type as registered with the desktop.
struct CShellFileType {
    CString strFilterExt;     // ".pxq"
    CString strFileTypeId;    // "Pexa.Document"
    CString strFileTypeName;  // "Kemo Document"
    CString strFilterName;    // "Pexa Files (*.pxq)"
};

class CWinApp : public CCmdTarget {
public:
    // There is one application object; it is what AfxGetApp returns while it exists.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // More file types the Open dialog offers after the document template's ("Name (*.ext ...)").
    QStringList m_openFilters;

    virtual BOOL InitInstance();
    // Saves the profile settings; returns the program's exit code.
    virtual int ExitInstance();
    // Runs the message loop, then ExitInstance; returns the exit code.
    virtual int Run();

    // The profile settings are kept under this organisation, in a section named by the title.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Reads the recent-file list (nMaxMRU entries) from the profile settings.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddToRecentFileList(LPCTSTR lpszPathName);
    const std::vector<CString>& GetRecentFileList() const { return m_recentFiles; }

    // Takes ownership of the template.
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    // Accepts documents handed over by the desktop.
    void EnableShellOpen() { m_bShellOpen = TRUE; }
    BOOL IsShellOpenEnabled() const { return m_bShellOpen; }
    // Records each template's document type for registration with the desktop.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    const std::vector<CShellFileType>& GetShellFileTypes() const { return m_shellFileTypes; }

    // No argument: a new document; a file argument: open that file.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Shows the wait cursor until the matching EndWaitCursor; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

    void OnFileNew();
    void OnFileOpen();
    // Opens the recent file at nIndex; a file that fails to open is taken off the list.
    void OnOpenRecentFile(int nIndex);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks for a file name with a file dialog filtered to the template's document type.
    virtual BOOL DoPromptFileName(CString& fileName, BOOL bOpenFileDialog, CSingleDocTemplate* pTemplate);

    // Handles ID_APP_EXIT; the program's application class adds its own commands.
    BOOL OnCommand(UINT nID) override;

    // The application's title: the name given, else the string AFX_IDS_APP_TITLE.
    CString GetAppName() const;
    CString GetRegistryKey() const { return m_strRegistryKey; }

    CWnd* m_pMainWnd = nullptr;

private:
    friend int AfxWinMain(int argc, char** argv);
    void Shutdown();

    CString m_strAppName;
    CString m_strRegistryKey;
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    std::vector<CShellFileType> m_shellFileTypes;
    BOOL m_bShellOpen = FALSE;
    UINT m_nMaxMRU = 0;
    std::vector<CString> m_recentFiles;
    int m_nWaitCursorCount = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Runs the application object: creates the Qt application, InitInstance, the message loop, ExitInstance,
// and destroys the windows and documents before Qt goes.
int AfxWinMain(int argc, char** argv);
