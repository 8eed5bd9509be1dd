// The code listing pane: filling the list, stepping and restarting.
#include "listing/code_view.h"

#include "course/kemo_doc.h"
#include "listing/list_accessible.h"

// The cast does no check: whatever document the view is attached to is used as a CKemoDoc.
CKemoDoc* CCodeView::GetDocument() const { return static_cast<CKemoDoc*>(CView::GetDocument()); }

// The list is a child of the view, so the base window must exist before the list is made; a
// failure at either step returns FALSE and skips the later steps.
BOOL CCodeView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    InstallListAccessibility();
    // The starting size is a placeholder; the list is stretched over the client area a few lines
    // below.
    if (!m_list.Create(kListStyle, CRect(0, 0, 100, 100), this, kListId))
        return FALSE;
    // The font is the list's own member, so it lives as long as the list; FALSE sets it without a
    // repaint.
    m_list.SetFont(&m_list.m_listFont, FALSE);
    // The list covers the view: whoever gives the view the keyboard focus gives it to the list.
    GetWidget()->setFocusProxy(m_list.GetWidget());
    // The view may have been sized before its list existed.
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(0, 0, client.Width(), client.Height(), FALSE);
    return TRUE;
}

void CCodeView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The list starts empty and is filled only when a case is selected.
    m_list.ResetList();
}

void CCodeView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Each known hint drives one list change; any other hint empties the list.
    switch (lHint) {
    case HINT_CASE_SELECTED:
        FillList();
        break;
    case HINT_STEP_FORWARD:
        StepForward();
        break;
    case HINT_STEP_BACK:
        StepBack();
        break;
    case HINT_GO_TO_STEP: {
        CKemoDoc* pDoc = GetDocument();
        // A requested step outside 0..count-1 is ignored; e.g. step 5 in a five-item list leaves
        // the selection as it was.
        if (pDoc && pDoc->m_nRequestedStep >= 0 && pDoc->m_nRequestedStep < m_list.GetCount()) {
            m_list.SetCurSel(pDoc->m_nRequestedStep);
            OnListSelChange();
        }
        break;
    }
    default:
        m_list.ResetList();
        break;
    }
    // Runs after every hint, so the current selection, or -1 when there is none, is announced even
    // right after the list was emptied.
    AnnounceCurrentItem(m_list.GetWidget(), m_list.GetCurSel());
}

void CCodeView::FillList()
{
    // Emptied first, so refilling never doubles the items; without a current case the list stays
    // empty.
    m_list.ResetList();
    CKemoDoc* pDoc = GetDocument();
    if (pDoc && pDoc->HasCurrentCase()) {
        for (const CStep& step : pDoc->GetCurrentCase().m_steps)
            m_list.AddStep(step);
    }
}

void CCodeView::SetZoom(double factor)
{
    // An unchanged factor returns before anything is rebuilt.
    if (factor == m_list.GetZoom())
        return;
    m_list.SetZoom(factor);
    if (m_list.GetCount() == 0)
        return;
    // The items are rebuilt at the new zoom and the old index is put back; OnListSelChange is not
    // called, so the document's current step stays as it was.
    const int sel = m_list.GetCurSel();
    FillList();
    m_list.SetCurSel(sel);
}

void CCodeView::OnDraw(CDC*) {}

void CCodeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // OnSize can arrive before Create has made the list, hence the check.
    if (m_list.GetWidget())
        m_list.MoveWindow(0, 0, cx, cy, TRUE);
}

BOOL CCodeView::OnControlNotify(UINT nID, int nCode)
{
    if (nID == kListId && nCode == LBN_SELCHANGE) {
        OnListSelChange();
        return TRUE;
    }
    return CView::OnControlNotify(nID, nCode);
}

void CCodeView::StepForward()
{
    const int sel = m_list.GetCurSel();
    const int count = m_list.GetCount();
    // E.g. with five items: no selection goes to item 0, item 2 goes to 3, and item 4 restarts the
    // lesson.
    if (sel == -1 || count < 2) {
        // A one-step lesson lands on its only step again.
        if (count == 0)
            return;
        m_list.SetCurSel(0);
        OnListSelChange();
    } else if (sel + 1 < count) {
        m_list.SetCurSel(sel + 1);
        OnListSelChange();
    } else {
        Restart();
    }
}

void CCodeView::StepBack()
{
    const int sel = m_list.GetCurSel();
    // With no selection there is nothing to step back from; from item 0 the lesson restarts.
    if (sel == -1)
        return;
    if (sel - 1 >= 0) {
        m_list.SetCurSel(sel - 1);
        OnListSelChange();
    } else {
        Restart();
    }
}

void CCodeView::Restart()
{
    // Cleared before the document is told, since the update below skips this view and it gets no
    // hint of its own.
    m_list.SetCurSel(-1);
    CKemoDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CString name = pDoc->GetCurrentCaseName();
    // Selecting the current case again by its name yields the hint that the other views receive.
    const int code = pDoc->SelectCase(name);
    // This view is the sender: its list keeps its items, none selected.
    pDoc->UpdateAllViews(this, code, nullptr);
}

void CCodeView::OnListSelChange()
{
    const int sel = m_list.GetCurSel();
    // A cleared selection, such as Restart leaves, changes no step.
    if (sel == -1)
        return;
    CKemoDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->HasCurrentCase())
        return;
    CUseCase& useCase = pDoc->GetCurrentCase();
    // The old step is saved before it is overwritten, so the other views can see both the previous
    // and the current step.
    useCase.m_nPreviousStep = useCase.m_nCurrentStep;
    useCase.m_nCurrentStep = sel;
    pDoc->UpdateAllViews(this, HINT_STEP_CHANGED, nullptr);
}
