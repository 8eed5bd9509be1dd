// A static splitter: one row of panes side by side or one column of panes one above the other, on a
// QSplitter. Each pane keeps its ideal size (given when its view is created, then set by dragging the
// bar); the last pane takes the rest.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/geometry.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/wnd.h"

class CView;

class CSplitterWnd : public CWnd {
public:
    // nRows or nCols must be 1. nID is the pane id the splitter takes in its parent.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // Makes a view in the pane at (row, col) with an ideal size; FALSE when it cannot be made.
    virtual BOOL CreateView(int row, int col, const CFactory<CView>& pViewClass, CSize sizeInit,
                            CCreateContext* pContext);
    // The id of the window in the pane at (row, col).
    int IdFromRowCol(int row, int col) const;
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }

protected:
    void PlaceChild(QWidget* pChild, UINT nID, const CRect& rect) override;

private:
    int PaneIndex(UINT nID) const;
    void ApplyIdealSizes();

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<QPointer<QWidget>> m_panes;
    std::vector<int> m_idealSizes;  // along the splitter, 0 when not given
};
