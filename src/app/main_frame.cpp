// Main window creation: size, panes and status bar.
#include "app/main_frame.h"

#include "app/accessibility.h"
#include "app/app_resources.h"
#include "app/classroom.h"
#include "views/code_view.h"
#include "views/data_view.h"
#include "views/kemo_view.h"

namespace {
// The order of this array fixes the pane indices: index 0 is the message pane, and
// SetIndicatorText finds a pane's index by looking its id up here.
const UINT kIndicators[] = {ID_SEPARATOR,      ID_INDICATOR_PLAY, ID_INDICATOR_ZOOM,
                            ID_INDICATOR_CAPS, ID_INDICATOR_NUM,  ID_INDICATOR_SCRL};
} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The caption never shows a document name.
    cs.style &= ~FWS_ADDTOTITLE;
    // The window asks for the whole screen.
    cs.cy = GetSystemMetrics(SM_CYSCREEN);
    cs.cx = GetSystemMetrics(SM_CXSCREEN);
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    InstallAccessibleInterfaces();
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    // A 1x2 outer splitter holds the tree on the left and, in its right cell, a nested 2x1
    // splitter; a 1000x600 client gives a 200-wide tree, an 800x400 data pane and an 800x200 code
    // pane.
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
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(kIndicators, int(sizeof(kIndicators) / sizeof(UINT))))
        return -1;
    const std::vector<CView*> panes = GetPaneViews();
    // The classroom is made only when exactly three pane views exist; otherwise GetClassroom stays
    // null and every command goes to the frame.
    if (panes.size() == 3) {
        m_pClassroom = std::make_unique<CClassroom>(this, dynamic_cast<CKemoView*>(panes[0]),
                                                    dynamic_cast<CDataView*>(panes[1]),
                                                    dynamic_cast<CCodeView*>(panes[2]));
        NameThePanes(dynamic_cast<CKemoView*>(panes[0]), dynamic_cast<CDataView*>(panes[1]),
                     dynamic_cast<CCodeView*>(panes[2]), &m_wndStatusBar);
    }
    return 0;
}

BOOL CMainFrame::OnCommand(UINT nID)
{
    // The classroom gets the first chance at each command; only what it leaves unhandled reaches
    // the base frame.
    if (m_pClassroom && m_pClassroom->OnCommand(nID))
        return TRUE;
    return CFrameWnd::OnCommand(nID);
}

void CMainFrame::SetIndicatorText(UINT nID, const QString& text)
{
    // Every pane with a matching id is set; an id not in kIndicators changes nothing.
    for (int i = 0; i < int(sizeof(kIndicators) / sizeof(UINT)); ++i) {
        if (kIndicators[i] == nID)
            m_wndStatusBar.SetPaneText(i, CString::FromQString(text));
    }
}
