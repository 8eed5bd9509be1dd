// A small program on the window layer for the application and frame tests: a document, a view, a
// frame with two static splitters and a status bar, and an application object, all logging what the
// framework asks of them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/splitter_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

// What the test classes were asked, in order ("doc:new", "view1:initial", ...).
std::vector<std::string>& EventLog();

// Which class handles ID_TEST_COMMAND.
enum class TestHandler { View, Document, Frame, App, None };
extern TestHandler g_testHandler;

class CTestDoc : public CDocument {
public:
    CTestDoc();
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnCommand(UINT nID) override;
};

class CTestView : public CView {
public:
    CTestView();
    int Index() const { return m_nIndex; }
    void OnInitialUpdate() override;
    BOOL OnCommand(UINT nID) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDraw(CDC*) override {}

private:
    int m_nIndex;
};

// The three-pane layout: a left pane, and on the right a top and a bottom pane.
class CTestFrame : public CFrameWnd {
public:
    static inline bool s_bKeepAddToTitle = false;
    static inline bool s_bFailStatusBar = false;

    CRect m_rcClient;  // the client area OnCreateClient measured
    CSplitterWnd m_wndSplitter;
    CSplitterWnd m_wndRightSplitter;
    CStatusBar m_wndStatusBar;

    BOOL OnCommand(UINT nID) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};

class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override;
    BOOL OnCommand(UINT nID) override;

    CTestDoc* Document() const;
    CTestFrame* Frame() const;
    CTestView* View(int index) const;
};
