// Main window creation: size, panes and status bar.
#include "app/main_frame.h"

#include "canvas/data_view.h"
#include "course/kemo_view.h"
#include "listing/code_view.h"

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The caption never shows a document name.
    cs.style &= ~FWS_ADDTOTITLE;
    cs.cy = GetSystemMetrics(SM_CYSCREEN);
    cs.cx = GetSystemMetrics(SM_CXSCREEN);
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, NewObject<CKemoView>, CSize(w / 5, h), pContext))
        return FALSE;
    if (!m_wndRightSplitter.CreateStatic(&m_wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE,
                                         UINT(m_wndSplitter.IdFromRowCol(0, 1))))
        return FALSE;
    if (!m_wndRightSplitter.CreateView(0, 0, NewObject<CDataView>, CSize(4 * w / 5, 2 * h / 3), pContext))
        return FALSE;
    if (!m_wndRightSplitter.CreateView(1, 0, NewObject<CCodeView>, CSize(4 * w / 5, h / 3), pContext))
        return FALSE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(indicators, int(sizeof(indicators) / sizeof(UINT))))
        return -1;
    return 0;
}
