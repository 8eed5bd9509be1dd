// Placement defaults and cell-name resolution.
#include "scene/placement.h"

#include <cctype>
#include <cstdlib>

#include "scene/scene_background.h"

int g_nCellSize = 24;

// The fill is read from the background source when the placement is made, so a later change of
// background does not reach existing placements.
void CPlacement::InitDefaults() { m_crFill = GetCaseBackgroundColor(); }

CPlacement::CPlacement(const CString& cell)
{
    InitDefaults();
    SetCell(cell);
}

CPlacement::CPlacement(CPoint pt)
{
    InitDefaults();
    m_x = pt.x;
    m_y = pt.y;
}

// With 24-pixel cells, "b2" gives column 1 and row 2, so (24, 48); "bd25" gives column 1 × 26 + 3
// = 29 and row 25, so (696, 600).
void CPlacement::SetCell(const CString& cell)
{
    // Reading the first character of an empty name throws.
    const int c0 = std::toupper(static_cast<unsigned char>(cell.GetAt(0)));
    int column;
    int digits;
    if (cell.GetLength() > 1 && std::isalpha(static_cast<unsigned char>(cell.GetAt(1)))) {
        const int c1 = std::toupper(static_cast<unsigned char>(cell.GetAt(1)));
        column = (c0 - 'A') * 26 + (c1 - 'A');
        digits = 2;
    } else {
        column = c0 - 'A';
        digits = 1;
    }
    const int row = std::atoi(cell.Mid(digits).GetString());
    m_x = column * g_nCellSize;
    m_y = row * g_nCellSize;
}

CPlacement CPlacement::ShiftedRight(int cells) const
{
    CPlacement p(*this);
    p.m_x += cells * g_nCellSize;
    return p;
}

CPlacement CPlacement::ShiftedHalfWidth() const
{
    CPlacement p(*this);
    // This uses integer division: a 4-cell width with 24-pixel cells moves 3 × 24 / 2 = 36 pixels.
    p.m_x += (m_nWidth - 1) * g_nCellSize / 2;
    return p;
}
