// A status bar: a message pane and indicator panes along the bottom of a frame. The lock-key indicators
// show their text only while the key's lock is on, as the window system reports it with key events.
#pragma once

#include <vector>

#include "platform/ui/wnd.h"

class QLabel;

class CStatusBar : public CWnd {
public:
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR is the stretching message pane, any other id an indicator whose
    // text is the string of that id.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_panes.size()); }
    void SetPaneText(int nIndex, const CString& rText);
    CString GetPaneText(int nIndex) const;

private:
    friend class CLockKeyWatcher;
    void UpdateLockIndicators(unsigned nativeModifiers);

    struct Pane {
        UINT nID;
        QLabel* pLabel;
    };
    std::vector<Pane> m_panes;
};
