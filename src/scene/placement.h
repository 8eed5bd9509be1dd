// Where a scene object goes: a position on the grid of cells, with its size in cells, text and colours.
#pragma once

#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/types.h"

// Pixels per grid cell; lessons change it while they build. 24 at start.
extern int g_nCellSize;

class CPlacement {
public:
    // From a cell name such as "b2" or "bd25", resolved with the cell size of this moment.
    explicit CPlacement(const CString& cell);
    CPlacement(const char* cell) : CPlacement(CString(cell)) {}
    explicit CPlacement(CPoint pt);

    // Sets the position from a cell name; an empty name throws std::invalid_argument.
    void SetCell(const CString& cell);
    CPoint GetPoint() const { return CPoint(m_x, m_y); }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }
    // This placement minus the other.
    CSize OffsetFrom(const CPlacement& other) const { return CSize(m_x - other.m_x, m_y - other.m_y); }
    CPlacement ShiftedRight(int cells) const;
    CPlacement ShiftedHalfWidth() const;

    int m_nSource = -1;  // picture index of the object a value travels from, or -1
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crFill;  // the case background colour when made
    int m_nWidth = 2;   // cells
    int m_nHeight = 5;  // cells
    CString m_strText;
    int m_x = 0;
    int m_y = 0;

private:
    void InitDefaults();
};
