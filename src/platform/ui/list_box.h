// An owner-drawn list box with items of variable height. AddString asks MeasureItem for the new item's
// height inside the call; every paint asks DrawItem to paint each visible item (and, for an empty list
// that has the focus, one call with itemID -1). The user selects with the mouse and with Up, Down,
// PageUp, PageDown, Home and End; each such change sends LBN_SELCHANGE to the parent's
// OnControlNotify, a change made with SetCurSel never does. The horizontal extent sets the range of
// the horizontal scroll bar.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/ui/wnd.h"

class CListBox : public CWnd {
public:
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    // Appends an item; returns its index, or LB_ERR.
    int AddString(const CString& rItem);
    void ResetContent();
    int GetCount() const { return int(m_items.size()); }
    // The selected item, or LB_ERR (-1) when none is.
    int GetCurSel() const { return m_nCurSel; }
    // Selects the item and scrolls it into view; -1 clears the selection. Returns the index, or LB_ERR
    // for -1 and for an index outside the list.
    int SetCurSel(int nSelect);
    // The item's rectangle in client coordinates (above the client area for items scrolled past);
    // LB_ERR for an index outside the list.
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetHorizontalExtent() const { return m_nExtent; }
    // The width in pixels the items can be scrolled across.
    void SetHorizontalExtent(int cxExtent);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

private:
    friend class CListBoxWidget;
    struct Item {
        CString strText;
        int nHeight;
    };

    int DefaultItemHeight() const;
    int TopIndex() const;
    int ItemAt(int y) const;
    int FullyVisibleCount(int top) const;
    void EnsureVisible(int nIndex);
    void UpdateScrollBars();
    // Paints the items under a window area into the picture, or the whole window when the picture is new.
    void Paint(const QRect& area);
    // The first paint, straight onto the window's surface while the list has no picture (see CWndPictureCache).
    bool PaintFirstOntoSurface(const QRegion& region);
    // Draws the items under a window area, and the window colour below them, into pixels at a ratio.
    void PaintItems(QImage& pixels, double ratio, const QRect& area);
    void SelectByUser(int nIndex);
    bool HandleKey(int key);

    std::vector<Item> m_items;
    int m_nCurSel = -1;
    int m_nCaret = 0;  // the item with the focus rectangle
    int m_nExtent = 0;
};
