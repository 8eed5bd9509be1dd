// The code listing pane: filling the list, stepping and restarting.
#include "views/code_view.h"

#include <string>

#include "views/kemo_doc.h"
#include "views/list_accessible.h"

CKemoDoc* CCodeView::GetDocument() const { return static_cast<CKemoDoc*>(CView::GetDocument()); }

BOOL CCodeView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    InstallListAccessibility();
    if (!m_list.Create(kListStyle, CRect(0, 0, 100, 100), this, kListId))
        return FALSE;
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
    m_list.ResetList();
}

void CCodeView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Every hint, even a request that moves nothing, ends with the selected item announced.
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
        // The requested index comes from the document and can exceed this lesson's steps, so it is
        // checked first.
        if (pDoc && pDoc->m_nRequestedStep >= 0 && pDoc->m_nRequestedStep < StepCount())
            GoToStep(pDoc->m_nRequestedStep);
        break;
    }
    default:
        m_list.ResetList();
        break;
    }
    AnnounceCurrentItem(m_list.GetWidget(), m_list.GetCurSel());
}

void CCodeView::FillList()
{
    m_list.ResetList();
    CKemoDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->HasCurrentCase())
        return;
    const CUseCase& useCase = pDoc->GetCurrentCase();
    if (useCase.m_program.empty()) {
        for (const CStep& step : useCase.m_steps)
            m_list.AddStep(step);
        return;
    }
    // The digit count of the last line number, passed with every line: 120 lines give "120", so 3.
    const int digits = int(std::to_string(useCase.m_program.size()).size());
    for (size_t i = 0; i < useCase.m_program.size(); ++i)
        m_list.AddProgramLine(int(i + 1), digits, useCase.m_program[i]);
}

bool CCodeView::ShowsProgram() const
{
    CKemoDoc* pDoc = GetDocument();
    return pDoc && pDoc->HasCurrentCase() && !pDoc->GetCurrentCase().m_program.empty();
}

int CCodeView::CurrentStep() const
{
    if (!ShowsProgram())
        return m_list.GetCurSel();
    // In program mode a row is a line that many steps can share, so the step comes from the case;
    // an empty selection still means no current step.
    return m_list.GetCurSel() == -1 ? -1 : GetDocument()->GetCurrentCase().m_nCurrentStep;
}

int CCodeView::StepCount() const
{
    return ShowsProgram() ? int(GetDocument()->GetCurrentCase().m_steps.size()) : m_list.GetCount();
}

void CCodeView::GoToStep(int step)
{
    if (!ShowsProgram()) {
        m_list.SetCurSel(step);
        OnListSelChange();
        return;
    }
    CUseCase& useCase = GetDocument()->GetCurrentCase();
    m_list.SetCurSel(useCase.m_steps[size_t(step)].m_nLine - 1);
    // Both indexes change before the other views are told, so they see the old and new step
    // together.
    useCase.m_nPreviousStep = useCase.m_nCurrentStep;
    useCase.m_nCurrentStep = step;
    GetDocument()->UpdateAllViews(this, HINT_STEP_CHANGED, nullptr);
}

void CCodeView::SetZoom(double factor)
{
    if (factor == m_list.GetZoom())
        return;
    m_list.SetZoom(factor);
    // FillList clears the list, so the selected row is saved and restored by index.
    if (m_list.GetCount() == 0)
        return;
    const int sel = m_list.GetCurSel();
    FillList();
    m_list.SetCurSel(sel);
}

void CCodeView::OnDraw(CDC*) {}

void CCodeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_list.GetWidget())
        m_list.MoveWindow(0, 0, cx, cy, TRUE);
}

BOOL CCodeView::OnControlNotify(UINT nID, int nCode)
{
    if (nID == kListId && nCode == LBN_SELCHANGE) {
        OnListSelChange();
        // The learner moved in the list: a screen reader hears of the item now selected.
        AnnounceCurrentItem(m_list.GetWidget(), m_list.GetCurSel());
        return TRUE;
    }
    return CView::OnControlNotify(nID, nCode);
}

void CCodeView::StepForward()
{
    const int sel = CurrentStep();
    const int count = StepCount();
    // No selection, or fewer than two steps, goes to step 0. With one step (count 1, sel 0) that
    // is the same step again, and the last step moves on to Restart.
    if (sel == -1 || count < 2) {
        // A one-step lesson lands on its only step again.
        if (count == 0)
            return;
        GoToStep(0);
    } else if (sel + 1 < count) {
        GoToStep(sel + 1);
    } else {
        Restart();
    }
}

void CCodeView::StepBack()
{
    const int sel = CurrentStep();
    if (sel == -1)
        return;
    // Back from step 0 restarts the lesson with no step selected.
    if (sel - 1 >= 0) {
        GoToStep(sel - 1);
    } else {
        Restart();
    }
}

void CCodeView::Restart()
{
    m_list.SetCurSel(-1);
    CKemoDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CString name = pDoc->GetCurrentCaseName();
    // SelectCase rebuilds the scenes and sets both step indexes to -1.
    const int code = pDoc->SelectCase(name);
    // This view is the sender: its list keeps its items, none selected.
    pDoc->UpdateAllViews(this, code, nullptr);
}

void CCodeView::OnListSelChange()
{
    const int sel = m_list.GetCurSel();
    if (sel == -1)
        return;
    CKemoDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->HasCurrentCase())
        return;
    CUseCase& useCase = pDoc->GetCurrentCase();
    if (!useCase.m_program.empty()) {
        // A program line picks the next step that executes it, or the first one after the lesson's end.
        const int count = int(useCase.m_steps.size());
        const int current = useCase.m_nCurrentStep;
        for (int k = 1; k <= count; ++k) {
            // The search starts after the current step and wraps. With 5 steps and current 3, k =
            // 1..5 gives 4, 0, 1, 2, 3, so the current step is tried last; with no current step it
            // runs 0..4.
            const int step = ((current < 0 ? -1 : current) + k) % count;
            if (useCase.m_steps[size_t(step)].m_nLine == sel + 1)
                return GoToStep(step);
        }
        // No step runs the chosen line, or there are no steps, so the selection goes back to the
        // current step's line, or to none.
        m_list.SetCurSel(current < 0 ? -1 : useCase.m_steps[size_t(current)].m_nLine - 1);
        return;
    }
    // Without a program, rows and steps match one to one.
    useCase.m_nPreviousStep = useCase.m_nCurrentStep;
    useCase.m_nCurrentStep = sel;
    pDoc->UpdateAllViews(this, HINT_STEP_CHANGED, nullptr);
}
