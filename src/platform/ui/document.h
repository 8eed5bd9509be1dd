// A document: the data its views show. It keeps its views in registration order and tells them about
// changes with UpdateAllViews, synchronously.
#pragma once

#include <QByteArray>
#include <vector>

#include "platform/cstring.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/window_defs.h"

class CArchive;
class CSingleDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // The views in registration order.
    const std::vector<CView*>& GetViews() const { return m_views; }

    // Calls OnUpdate of every view in registration order, skipping pSender. A broadcast made from
    // inside an OnUpdate reaches all its views before this one goes on.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Empties the document and clears the modified flag; TRUE on success.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; FALSE (after telling the user) when it cannot be read.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the file through Serialize; FALSE (after telling the user) when it cannot be written.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);

protected:
    // The two halves of an open. The first reads the whole file (contents may be null) before anything of
    // the open document changes, and tells the user when it cannot; the second replaces the document.
    static BOOL ReadFileForOpen(LPCTSTR lpszPathName, QByteArray* contents);
    void LoadOpenedDocument();

public:
    // Asks whether to save a modified document; FALSE when the user cancels.
    virtual BOOL SaveModified();

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // File, Save: writes to the document's file, asking for a name when it has none.
    void OnFileSave();
    BOOL OnCommand(UINT nID) override;

private:
    friend class CSingleDocTemplate;
    BOOL DoSave(const CString& pathName);

    std::vector<CView*> m_views;
    BOOL m_bModified = FALSE;
    CString m_strTitle;
    CString m_strPathName;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};
