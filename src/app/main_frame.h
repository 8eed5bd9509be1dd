// The main window: screen-sized, its caption always the program's title, three panes in two nested
// splitters (topic tree left, canvas top right, code listing bottom right) and a status bar.
#pragma once

#include "platform/ui/frame_wnd.h"
#include "platform/ui/splitter_wnd.h"
#include "platform/ui/status_bar.h"

class CMainFrame : public CFrameWnd {
public:
    CSplitterWnd m_wndSplitter;
    CSplitterWnd m_wndRightSplitter;
    CStatusBar m_wndStatusBar;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
};
