// View: document attachment, initial update and drawing through OnDraw.
#include "platform/ui/view.h"

#include "platform/ui/create_context.h"
#include "platform/ui/document.h"

CView::CView() { m_bAutoDelete = TRUE; }

CView::~CView()
{
    // The view is detached so that its document keeps no pointer to a destroyed view.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The creation parameters carry the CCreateContext; a view made without a context, or with no
    // current document, stays unattached.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

// By default the initial update is a full update, which repaints the whole view.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPaint(CDC* pDC) { OnDraw(pDC); }
