// A view: a window that shows a document. Views are made by a frame or splitter from a factory and are
// deleted with their windows.
#pragma once

#include "platform/ui/wnd.h"

class CDocument;

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The first update after the document was made or opened: calls OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();

protected:
    // Registers the view with the creation context's document.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The document changed; the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    void OnPaint(CDC* pDC) override;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
