// Placements: cell names on the grid, shifts and offsets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/placement.h"
#include "storyboard/build_state.h"

namespace {
// Saves the global cell size on construction and puts it back on destruction, so a test that
// changes g_nCellSize leaves later tests at the size they started with.
struct CellSizeGuard {
    int saved = g_nCellSize;
    ~CellSizeGuard() { g_nCellSize = saved; }
};
} // namespace

TEST(Placement, CellNames)
{
    CellSizeGuard guard;
    struct Row {
        const char* cell;
        int cellSize;
        int x, y;
    } rows[] = {
        {"b2", 24, 24, 48},   {"B2", 24, 24, 48},     {"ba6", 8, 208, 48}, {"bd25", 8, 232, 200},
        {"aa7", 24, 0, 168},  {"a7", 24, 0, 168},     {"ba1", 1, 26, 1},   {"N8", 24, 312, 192},
        {"c", 24, 48, 0},     {"d12x", 10, 30, 120},  {"g9", 24, 144, 216},
    };
    // Each row reads as letters then digits, case ignored: a column index (a=0, b=1, ba=26, bd=29)
    // and a row, each times the cell size, with trailing text ignored; e.g. bd25 at size 8 gives
    // (29*8, 25*8) = (232, 200).
    for (const Row& r : rows) {
        g_nCellSize = r.cellSize;
        CPlacement p(r.cell);
        EXPECT_EQ(p.GetPoint(), CPoint(r.x, r.y)) << r.cell;
    }
}

TEST(Placement, DefaultsAndResolvedOnce)
{
    CellSizeGuard guard;
    g_nCellSize = 24;
    CPlacement p("b2");
    g_nCellSize = 8;
    EXPECT_EQ(p.GetPoint(), CPoint(24, 48));  // resolved when made
    EXPECT_EQ(p.m_nSource, -1);
    EXPECT_EQ(p.m_crText, RGB(0, 0, 0));
    EXPECT_EQ(p.m_crFill, GetCaseBackgroundColor());
    EXPECT_EQ(p.m_nWidth, 2);
    EXPECT_EQ(p.m_nHeight, 5);
    EXPECT_TRUE(p.m_strText.IsEmpty());
    EXPECT_THROW(CPlacement(CString("")), std::invalid_argument);
}

TEST(Placement, ShiftsAndOffsets)
{
    CellSizeGuard guard;
    g_nCellSize = 24;
    CPlacement p(CPoint(10, 20));
    // Two cells to the right: 10 + 2 * 24 = 58.
    EXPECT_EQ(p.ShiftedRight(2).GetPoint(), CPoint(58, 20));
    p.m_nWidth = 4;
    // Half of the width less one cell: (4 - 1) * 24 / 2 = 36.
    EXPECT_EQ(p.ShiftedHalfWidth().m_x, 10 + 36);
    p.m_nWidth = 2;
    EXPECT_EQ(p.ShiftedHalfWidth().m_x, 10 + 12);
    p.m_nWidth = 0;  // (0 - 1) * 24 / 2 truncates toward zero
    EXPECT_EQ(p.ShiftedHalfWidth().m_x, 10 - 12);
    EXPECT_EQ(CPlacement(CPoint(5, 9)).OffsetFrom(CPlacement(CPoint(8, 1))), CSize(-3, 8));
}
