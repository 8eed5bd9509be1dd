// The topic tree: the course's chapters and lessons under one root. Its initial update rebuilds the tree
// from the course script and registers every lesson with the document; selecting an item makes the
// lesson of that name current.
#pragma once

#include "platform/ui/image_list.h"
#include "platform/ui/tree_view.h"

class CKemoDoc;

class CKemoView : public CTreeView {
public:
    CKemoDoc* GetDocument() const;
    void OnInitialUpdate() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) override;
    // Rebuilds the tree when the lesson file's lessons changed, keeping the current lesson selected.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The lesson file's chapters and lessons, after the built-in ones.
    void AddFileLessons(HTREEITEM root);
    // The chapter item of that label under root: the one already there, or a new one.
    HTREEITEM ChapterItem(HTREEITEM root, const CString& label);

    BOOL m_bImageListCreated = FALSE;
    CImageList m_imageList;
    BOOL m_bInitializing = FALSE;
};
