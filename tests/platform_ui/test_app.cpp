// The test program's classes.
#include "test_app.h"

#include "platform/ui/doc_template.h"
#include "test_support.h"

namespace {
// Index given to the next CTestView; OnCreateClient resets it, so each frame's panes are numbered
// 0, 1 and 2 in creation order.
int g_nNextView = 0;

void Log(const std::string& event) { EventLog().push_back(event); }
} // namespace

// Chooses which class claims ID_TEST_COMMAND. Each OnCommand logs first and then returns TRUE only
// when this names its own kind.
TestHandler g_testHandler = TestHandler::None;

std::vector<std::string>& EventLog()
{
    // A function-local static: one log for the whole program, created on first use and never reset
    // here.
    static std::vector<std::string> log;
    return log;
}

CTestDoc::CTestDoc() { Log("doc:construct"); }

BOOL CTestDoc::OnNewDocument()
{
    // If the base fails, nothing is logged and the failure is passed on.
    if (!CDocument::OnNewDocument())
        return FALSE;
    Log("doc:new");
    return TRUE;
}

BOOL CTestDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // Logged before the base call, so an attempt that fails still appears.
    Log("doc:open");
    return CDocument::OnOpenDocument(lpszPathName);
}

BOOL CTestDoc::OnCommand(UINT nID)
{
    if (nID != ID_TEST_COMMAND)
        return CDocument::OnCommand(nID);
    Log("doc:command");
    return g_testHandler == TestHandler::Document;
}

CTestView::CTestView() : m_nIndex(g_nNextView++) {}

int CTestView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    Log("view" + std::to_string(m_nIndex) + ":create");
    return 0;
}

void CTestView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    Log("view" + std::to_string(m_nIndex) + ":initial");
}

BOOL CTestView::OnCommand(UINT nID)
{
    // Views answer only the test command and return FALSE for every other id without asking the
    // base class.
    if (nID != ID_TEST_COMMAND)
        return FALSE;
    Log("view" + std::to_string(m_nIndex) + ":command");
    return g_testHandler == TestHandler::View;
}

BOOL CTestFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Clearing FWS_ADDTOTITLE keeps the document title out of the caption.
    if (!s_bKeepAddToTitle)
        cs.style &= ~FWS_ADDTOTITLE;
    // The frame test expects these sizes to give a client area 1000 pixels wide.
    cs.cx = 1000;
    cs.cy = 760;
    return TRUE;
}

int CTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Pane 0 is the message pane, followed by the three lock indicators; the count passed on is
    // the array size, 4.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    // s_bFailStatusBar makes the status bar fail on purpose; returning -1 makes the frame's
    // creation fail.
    if (s_bFailStatusBar || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(indicators, sizeof(indicators) / sizeof(UINT)))
        return -1;
    Log("frame:statusbar");
    return 0;
}

BOOL CTestFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Reset before the panes are created, so their views are numbered from 0.
    g_nNextView = 0;
    GetClientRect(&m_rcClient);
    const int w = m_rcClient.Width(), h = m_rcClient.Height();
    // A 1 x 2 splitter whose right pane holds a nested 2 x 1 splitter, created with the id of pane
    // (0, 1). For a 1000-pixel width, the left pane's ideal width is 200 and the right panes get
    // 800, split two thirds over one third in height. The && chain stops at the first failure and
    // returns FALSE.
    return m_wndSplitter.CreateStatic(this, 1, 2) &&
           m_wndSplitter.CreateView(0, 0, NewObject<CTestView>, CSize(w / 5, h), pContext) &&
           m_wndRightSplitter.CreateStatic(&m_wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE,
                                           UINT(m_wndSplitter.IdFromRowCol(0, 1))) &&
           m_wndRightSplitter.CreateView(0, 0, NewObject<CTestView>, CSize(4 * w / 5, 2 * h / 3), pContext) &&
           m_wndRightSplitter.CreateView(1, 0, NewObject<CTestView>, CSize(4 * w / 5, h / 3), pContext);
}

BOOL CTestFrame::OnCommand(UINT nID)
{
    if (nID != ID_TEST_COMMAND)
        return CFrameWnd::OnCommand(nID);
    Log("frame:command");
    return g_testHandler == TestHandler::Frame;
}

BOOL CTestApp::InitInstance()
{
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(kTestResource, NewObject<CTestDoc>, NewObject<CTestFrame>,
                                          NewObject<CTestView>));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // If processing the command line fails, the application does not start.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    // The window is shown only once the document and its views exist. DragAcceptFiles is what lets
    // the frame take the dropped files tested in frame_test.cpp.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles();
    return TRUE;
}

BOOL CTestApp::OnCommand(UINT nID)
{
    switch (nID) {
    case ID_FILE_NEW:
        // Logged before OnFileNew, so app:filenew comes before doc:construct in the start-up log.
        Log("app:filenew");
        OnFileNew();
        return TRUE;
    case ID_FILE_OPEN:
        OnFileOpen();
        return TRUE;
    case ID_TEST_COMMAND:
        Log("app:command");
        return g_testHandler == TestHandler::App;
    default:
        return CWinApp::OnCommand(nID);
    }
}

// Null when there is no main window or it is not a CTestFrame.
CTestFrame* CTestApp::Frame() const { return dynamic_cast<CTestFrame*>(m_pMainWnd); }

CTestDoc* CTestApp::Document() const
{
    CTestFrame* frame = Frame();
    return frame ? dynamic_cast<CTestDoc*>(frame->GetActiveDocument()) : nullptr;
}

CTestView* CTestApp::View(int index) const
{
    CTestFrame* frame = Frame();
    if (!frame)
        return nullptr;
    // Views are matched by their Index and not by their position in the list, so the order
    // GetPaneViews returns does not matter.
    for (CView* view : frame->GetPaneViews()) {
        auto* test = dynamic_cast<CTestView*>(view);
        if (test && test->Index() == index)
            return test;
    }
    return nullptr;
}
