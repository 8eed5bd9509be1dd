// Static splitter over QSplitter.
#include "platform/ui/splitter_wnd.h"

#include <QSplitter>

#include "platform/ui/view.h"

// Fails on a second call, on a grid with more than one row and more than one column, or on more
// than 16 along an axis, which is the id stride IdFromRowCol uses; for example, 1×3 gives a
// horizontal splitter of three panes.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (GetWidget() || nRows < 1 || nCols < 1 || (nRows > 1 && nCols > 1) || nRows > 16 || nCols > 16)
        return FALSE;
    CREATESTRUCT cs;
    cs.style = dwStyle;
    if (!PreCreateWindow(cs))
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    // Panes and sizes are indexed row * m_nCols + col, which with one row or one column is the
    // pane's place along the splitter.
    m_panes.assign(size_t(nRows * nCols), nullptr);
    m_idealSizes.assign(size_t(nRows * nCols), 0);
    auto* splitter = new QSplitter(nRows == 1 ? Qt::Horizontal : Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    return CreateFromWidget(splitter, cs, pParentWnd, nID);
}

// Each row spans 16 ids, so (1, 0) is AFX_IDW_PANE_FIRST + 16.
int CSplitterWnd::IdFromRowCol(int row, int col) const { return int(AFX_IDW_PANE_FIRST) + row * 16 + col; }

// This inverts IdFromRowCol: in a 2×1 splitter, offset 16 gives row 1, col 0 and index 1; ids
// below the first pane or outside the grid give -1.
int CSplitterWnd::PaneIndex(UINT nID) const
{
    const int offset = int(nID) - int(AFX_IDW_PANE_FIRST);
    const int row = offset / 16;
    const int col = offset % 16;
    if (offset < 0 || row >= m_nRows || col >= m_nCols)
        return -1;
    return row * m_nCols + col;
}

BOOL CSplitterWnd::CreateView(int row, int col, const CFactory<CView>& pViewClass, CSize sizeInit,
                              CCreateContext* pContext)
{
    const UINT id = UINT(IdFromRowCol(row, col));
    const int index = PaneIndex(id);
    if (!GetWidget() || index < 0 || m_panes[size_t(index)] || !pViewClass)
        return FALSE;
    CView* view = pViewClass();
    if (!view)
        return FALSE;
    // The ideal size is taken along the splitter's axis: the width for a row of panes, the height
    // for a column.
    m_idealSizes[size_t(index)] = m_nRows == 1 ? sizeInit.cx : sizeInit.cy;
    // Creating the view places it through PlaceChild with this id, which puts it in the pane.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(CPoint(0, 0), sizeInit), this, id,
                      pContext))
        return FALSE;  // the view went with its window
    return TRUE;
}

void CSplitterWnd::PlaceChild(QWidget* pChild, UINT nID, const CRect&)
{
    auto* splitter = static_cast<QSplitter*>(GetWidget());
    const int index = PaneIndex(nID);
    // A child whose id is outside the grid, or whose pane is already filled, is kept hidden and
    // takes no place in the layout.
    if (index < 0 || m_panes[size_t(index)]) {
        pChild->setParent(splitter);  // not a pane: owned, but outside the layout
        pChild->hide();
        return;
    }
    // The Qt position counts only the filled panes before this one, so panes made out of order
    // still sit in grid order; with panes 0 and 2 filled, pane 1 goes to position 1.
    int position = 0;
    for (int i = 0; i < index; ++i)
        position += m_panes[size_t(i)] ? 1 : 0;
    splitter->insertWidget(position, pChild);
    m_panes[size_t(index)] = pChild;
    ApplyIdealSizes();
}

void CSplitterWnd::ApplyIdealSizes()
{
    // Panes keep their ideal sizes when the splitter is resized; the last pane takes what is left.
    auto* splitter = static_cast<QSplitter*>(GetWidget());
    QList<int> sizes;
    const int last = int(m_panes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        QWidget* pane = m_panes[size_t(i)];
        if (!pane)
            continue;
        // Only the last grid pane stretches, and a pane with no ideal size asks for 1 pixel; the
        // sizes list follows the splitter's order because both walk the indices upward.
        splitter->setStretchFactor(splitter->indexOf(pane), i == last ? 1 : 0);
        sizes << (m_idealSizes[size_t(i)] > 0 ? m_idealSizes[size_t(i)] : 1);
    }
    splitter->setSizes(sizes);
}
