// The canvas window: paints through the canvas painter and drives the reveal from its timer.
#include "canvas/data_view.h"

#include "app/about_dlg.h"
#include "course/kemo_doc.h"

CDataView::CDataView() = default;

CKemoDoc* CDataView::GetDocument() const { return static_cast<CKemoDoc*>(CView::GetDocument()); }

BOOL CDataView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The timer starts only once the window exists; the id it returns is the one DestroyWindow
    // kills.
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    m_nTimerId = SetTimer(kTimerId, m_nTimerInterval, nullptr);
    return TRUE;
}

BOOL CDataView::DestroyWindow()
{
    // The timer is killed before the window goes, so no further tick reaches the painter; the
    // painter's title font is released with it.
    KillTimer(m_nTimerId);
    m_painter.m_fontTitle.DeleteObject();
    return CView::DestroyWindow();
}

void CDataView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The first paint comes with the reveal idle rather than playing.
    m_painter.m_reveal.SetIdle();
}

void CDataView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Only HINT_STEP_CHANGED plays a reveal; every other hint sets it idle. Either way the whole
    // client area is invalidated and erased.
    if (lHint == HINT_STEP_CHANGED)
        m_painter.m_reveal.Start();
    else
        m_painter.m_reveal.SetIdle();
    InvalidateRect(nullptr, TRUE);
}

CUseCase* CDataView::CurrentCase() const
{
    CKemoDoc* doc = GetDocument();
    // Null when there is no document or it has no current case; clicks and step requests test
    // this.
    return (doc && doc->HasCurrentCase()) ? &doc->GetCurrentCase() : nullptr;
}

void CDataView::OnDraw(CDC* pDC) { m_painter.OnDraw(pDC, CurrentCase()); }

BOOL CDataView::OnEraseBkgnd(CDC*)
{
    // The paint covers everything: erasing first would only flicker.
    return FALSE;
}

void CDataView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // After a resize the reveal is idle, so the repaint that follows does not go on with a reveal.
    m_painter.m_reveal.SetIdle();
}

void CDataView::OnTimer(UINT_PTR)
{
    CRect client;
    GetClientRect(&client);
    // The reveal repaints through these three callbacks: invalidate a rectangle, invalidate
    // everything, and paint at once.
    const CSceneReveal::Window window{[this](const CRect& r) { InvalidateRect(&r, TRUE); },
                                      [this] { InvalidateRect(nullptr, TRUE); }, [this] { UpdateWindow(); }};
    m_painter.m_reveal.Tick(CurrentCase(), client, window);
}

void CDataView::RequestStep(LPARAM hint)
{
    // Step requests are dropped while a reveal plays or no case is shown. Passing this as sender
    // keeps this view out of the UpdateAllViews round.
    if (CurrentCase() && m_painter.m_reveal.IsIdle())
        GetDocument()->UpdateAllViews(this, hint, nullptr);
}

void CDataView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // With no case to show, a left click opens the about box instead of stepping.
    if (!CurrentCase()) {
        CAboutDlg about;
        about.DoModal();
    } else {
        RequestStep(HINT_STEP_FORWARD);
    }
    CView::OnLButtonUp(nFlags, point);
}

void CDataView::OnRButtonUp(UINT nFlags, CPoint point)
{
    RequestStep(HINT_STEP_BACK);
    CView::OnRButtonUp(nFlags, point);
}

void CDataView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Left and up step back, right and down step forward; every key still goes on to the base
    // class.
    switch (nChar) {
    case VK_LEFT:
    case VK_UP:
        RequestStep(HINT_STEP_BACK);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        RequestStep(HINT_STEP_FORWARD);
        break;
    default:
        break;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
