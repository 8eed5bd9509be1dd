// Document: the view list, notifications, the modified flag and the file paths.
#include "platform/ui/document.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/safe_files.h"
#include "platform/ui/archive.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

CDocument::~CDocument()
{
    // Views may outlive the document; clearing their back pointers keeps them from reaching a
    // deleted document.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* pView)
{
    // Null and duplicate views are ignored. A view taken from another document is removed there
    // first, so each view belongs to at most one document.
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
        return;
    if (pView->m_pDocument)
        pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The views as they were when the broadcast started; a view removed meanwhile is skipped.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        // Checked against the live list, so a view removed by an earlier OnUpdate in this
        // broadcast is not called.
        if (view == pSender || std::find(m_views.begin(), m_views.end(), view) == m_views.end())
            continue;
        view->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // A new document has no file: its first save asks for a name.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    // A failed read returns here, before LoadOpenedDocument, so the open document keeps its
    // contents.
    if (!ReadFileForOpen(lpszPathName, nullptr))
        return FALSE;
    LoadOpenedDocument();
    return TRUE;
}

BOOL CDocument::ReadFileForOpen(LPCTSTR lpszPathName, QByteArray* contents)
{
    QString error;
    // The text path is turned into the file system's bytes before the read.
    if (ReadDocumentBytes(PathBytes(CString(lpszPathName)), contents, &error))
        return TRUE;
    AfxMessageBox(
        CString::FromQString(QCoreApplication::translate("Framework", "Failed to open document.\n%1").arg(error)),
        MB_ICONEXCLAMATION);
    return FALSE;
}

void CDocument::LoadOpenedDocument()
{
    // The document is emptied before Serialize fills it. The flag is cleared only after Serialize
    // returns.
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while loading
    CArchive ar(CArchive::load);
    Serialize(ar);
    SetModifiedFlag(FALSE);
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    // The archive only gives the direction and carries no bytes, so the file written after
    // Serialize is empty.
    CArchive ar(CArchive::store);
    Serialize(ar);
    QString error;
    if (!WriteDocumentBytes(PathBytes(CString(lpszPathName)), QByteArray(), &error)) {
        AfxMessageBox(
            CString::FromQString(QCoreApplication::translate("Framework", "Failed to save document.\n%1").arg(error)),
            MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The flag is cleared only after a successful write; after a failure SaveModified still asks.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const CString prompt =
        CString::FromQString(QCoreApplication::translate("Framework", "Save changes to %1?")
                                 .arg(m_strPathName.IsEmpty() ? m_strTitle.ToQString() : DisplayPath(m_strPathName)));
    // Yes saves, asking for a name when there is none; a failed or cancelled save returns FALSE
    // like Cancel. No discards the changes.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return DoSave(m_strPathName);
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = CString(lpszTitle);
    for (CView* view : m_views) {
        // Each view's frame refreshes its title from the new document title.
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCTSTR lpszPathName)
{
    m_strPathName = CString(lpszPathName);
    const QByteArray bytes = PathBytes(m_strPathName);
    // The title is the last path component: "/docs/a.txt" gives "a.txt". A path with no '/' gives
    // lastIndexOf -1, so the whole path is used.
    SetTitle(CString::FromQString(DisplayPath(bytes.mid(bytes.lastIndexOf('/') + 1))).GetString());
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(lpszPathName);
}

BOOL CDocument::DoSave(const CString& pathName)
{
    CString name = pathName;
    if (name.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        // With no application, or when the user cancels the name dialog, the save stops and
        // returns FALSE.
        if (!app || !app->DoPromptFileName(name, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(name.GetString()))
        return FALSE;
    // The path and title change only after the file was written.
    SetPathName(name.GetString());
    return TRUE;
}

// The result is dropped; OnSaveDocument has already told the user about any failure.
void CDocument::OnFileSave() { DoSave(m_strPathName); }

BOOL CDocument::OnCommand(UINT nID)
{
    if (nID == ID_FILE_SAVE) {
        OnFileSave();
        return TRUE;
    }
    return FALSE;
}
