// Single-document template: creation of the document and frame, and the new and open paths.
#include "platform/ui/doc_template.h"

#include <QCoreApplication>

#include "platform/ui/create_context.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/win_app.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CFactory<CDocument> pDocClass,
                                       CFactory<CFrameWnd> pFrameClass, CFactory<CView> pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(std::move(pDocClass)), m_pFrameClass(std::move(pFrameClass)),
      m_pViewClass(std::move(pViewClass))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The frame is found through the QPointer, so a frame whose widget is already gone is skipped.
    // The document is deleted after the frame.
    if (CFrameWnd* frame = GetFrame())
        frame->DestroyWindow();
    m_pOnlyDoc.reset();
}

BOOL CSingleDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // Example with "A\nB\nC" and docName (1): the loop finds '\n' at 1, so start is 2, end is 3,
    // and the result is "B". Asking for index 5 runs out of newlines and returns FALSE.
    const CString all = AfxLoadString(m_nIDResource);
    int start = 0;
    for (int i = 0; i < int(index); ++i) {
        start = all.Find('\n', start);
        if (start < 0) {
            rString.Empty();
            return FALSE;
        }
        ++start;
    }
    const int end = all.Find('\n', start);
    rString = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    return TRUE;
}

CFrameWnd* CSingleDocTemplate::GetFrame() const { return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_pFrameWidget)); }

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* pDoc)
{
    CFrameWnd* frame = m_pFrameClass ? m_pFrameClass() : nullptr;
    if (!frame)
        return nullptr;
    // The context carries the view factory and the document into LoadFrame, together with this
    // template and the frame itself.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = frame;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;  // a frame that failed is already gone
    // Only the frame's widget is kept, as a QPointer, so GetFrame returns null once that widget is
    // deleted.
    m_pFrameWidget = frame->GetWidget();
    return frame;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    CString title;
    // A missing or empty docName substring falls back to a translated "Untitled".
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = CString::FromQString(QCoreApplication::translate("Framework", "Untitled"));
    pDoc->SetTitle(title.GetString());
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    bool created = false;
    // The one document is made on first use and reused afterwards. Reusing it first asks to save
    // changes, and a cancel stops here with nothing changed.
    if (!m_pOnlyDoc) {
        CDocument* doc = m_pDocClass ? m_pDocClass() : nullptr;
        if (!doc) {
            AfxMessageBox(
                CString::FromQString(QCoreApplication::translate("Framework", "Failed to create empty document.")));
            return nullptr;
        }
        doc->m_pDocTemplate = this;
        m_pOnlyDoc.reset(doc);
        created = true;
    } else if (!m_pOnlyDoc->SaveModified()) {
        return nullptr;
    }
    CDocument* doc = m_pOnlyDoc.get();

    CFrameWnd* frame = GetFrame();
    bool frameCreated = false;
    // Each failure below undoes only what this call made: a frame it created, a document it
    // created.
    if (!frame) {
        frame = CreateNewFrame(doc);
        if (!frame) {
            AfxMessageBox(
                CString::FromQString(QCoreApplication::translate("Framework", "Failed to create empty document.")));
            if (created)
                m_pOnlyDoc.reset();
            return nullptr;
        }
        frameCreated = true;
    }

    // A new document gets its default title before OnNewDocument. An open leaves the path and
    // title alone until the read succeeds.
    const BOOL ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) : (SetDefaultTitle(doc), doc->OnNewDocument());
    if (!ok) {
        if (frameCreated)
            frame->DestroyWindow();
        if (created)
            m_pOnlyDoc.reset();
        return nullptr;
    }
    // The path is set only after a successful open. SetPathName also sets the title and adds the
    // file to the recent list.
    if (lpszPathName)
        doc->SetPathName(lpszPathName);

    CWinApp* app = AfxGetApp();
    // A newly made frame becomes the main window only when the application has none yet.
    if (frameCreated && app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    frame->InitialUpdateFrame(doc, bMakeVisible);
    return doc;
}
