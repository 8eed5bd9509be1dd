// The main window: screen-sized, its caption always the program's title, three panes in two nested
// splitters (topic tree left, canvas top right, code listing bottom right) and a status bar.
#pragma once

#include <memory>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/splitter_wnd.h"
#include "platform/ui/status_bar.h"

class CClassroom;

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    CSplitterWnd m_wndSplitter;
    CSplitterWnd m_wndRightSplitter;
    CStatusBar m_wndStatusBar;

    // Zoom, presenting, the tree, autoplay and Quick Start; null before the window is made.
    CClassroom* GetClassroom() const { return m_pClassroom.get(); }
    // The text of the status bar pane with the indicator id (ID_SEPARATOR: the message pane).
    void SetIndicatorText(UINT nID, const QString& text);

protected:
    BOOL OnCommand(UINT nID) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;

private:
    std::unique_ptr<CClassroom> m_pClassroom;
};
