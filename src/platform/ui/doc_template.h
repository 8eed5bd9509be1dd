// A single-document template: the one document type of the program, with the classes of its document,
// frame and first view, and the template string (seven substrings separated by newlines).
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/cstring.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/window_defs.h"

class CDocument;
class CFrameWnd;
class CView;

class CSingleDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    // nIDResource names the template string, and the frame's menu, accelerators and icon.
    CSingleDocTemplate(UINT nIDResource, CFactory<CDocument> pDocClass, CFactory<CFrameWnd> pFrameClass,
                       CFactory<CView> pViewClass);
    ~CSingleDocTemplate() override;

    // The substring at index; FALSE (and an empty string) when the template string has none.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    UINT GetResourceID() const { return m_nIDResource; }

    // A new document (lpszPathName null) or the named file, in the one document and frame, which are
    // made the first time. Returns the document, or null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE);

    CDocument* GetDocument() const { return m_pOnlyDoc.get(); }
    CFrameWnd* GetFrame() const;

private:
    CFrameWnd* CreateNewFrame(CDocument* pDoc);
    void SetDefaultTitle(CDocument* pDoc);

    UINT m_nIDResource;
    CFactory<CDocument> m_pDocClass;
    CFactory<CFrameWnd> m_pFrameClass;
    CFactory<CView> m_pViewClass;
    std::unique_ptr<CDocument> m_pOnlyDoc;
    QPointer<QWidget> m_pFrameWidget;
};
