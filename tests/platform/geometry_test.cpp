// CRect helpers: intersection, union, equality, inflate/deflate/offset, normalising, centre, half-open hits.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/geometry.h"

// Streams a rectangle as (left,top,right,bottom) so that SCOPED_TRACE and the `<<` failure
// messages below show which case failed instead of raw bytes.
static std::ostream& operator<<(std::ostream& os, const CRect& r)
{
    return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

// Each case is checked twice. The member form takes (a, b) and the free function takes (b, a), so
// both entry points must agree and the result must not depend on operand order. Both destinations
// start non-zero, at (7,7,7,7) and (1,2,3,4), so a FALSE result must actively clear the rectangle
// to all zeros.
TEST(GeometryTest, IntersectRect)
{
    struct Case {
        CRect a, b, want;
        BOOL nonEmpty;
    };
    // Intersection takes the larger left and top and the smaller right and bottom. For example,
    // (-10,-10,0,0) and (-5,-20,5,-5) give left max(-10,-5)=-5, top max(-10,-20)=-10, right
    // min(0,5)=0 and bottom min(0,-5)=-5. In the edge cases, right 10 meets left 10, which leaves
    // zero width and so no overlap.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},        // contained
        {{-10, -10, 0, 0}, {-5, -20, 5, -5}, {-5, -10, 0, -5}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},    // sharing an edge is not overlapping
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, FALSE},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, FALSE},   // disjoint
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, FALSE},       // empty operand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " & " << c.b);
        CRect got(7, 7, 7, 7);
        EXPECT_EQ(got.IntersectRect(c.a, c.b), c.nonEmpty);
        EXPECT_EQ(got, c.want);
        CRect viaFree(1, 2, 3, 4);
        EXPECT_EQ(IntersectRect(&viaFree, &c.b, &c.a), c.nonEmpty);
        EXPECT_EQ(viaFree, c.want);
    }
}

// Union spans the smallest left/top and largest right/bottom of the non-empty operands: (0,0,2,2)
// and (5,-1,6,1) give (0,-1,6,2). An operand with zero width such as (50,50,50,60) is dropped, so
// the result is just the other one. With both empty (default and reversed), the call returns FALSE
// and zeroes the result.
TEST(GeometryTest, UnionRectIgnoresEmptyOperands)
{
    CRect u;
    EXPECT_TRUE(u.UnionRect(CRect(0, 0, 2, 2), CRect(5, -1, 6, 1)));
    EXPECT_EQ(u, CRect(0, -1, 6, 2));
    EXPECT_TRUE(u.UnionRect(CRect(50, 50, 50, 60), CRect(1, 2, 3, 4)));
    EXPECT_EQ(u, CRect(1, 2, 3, 4));
    EXPECT_FALSE(u.UnionRect(CRect(), CRect(4, 4, 2, 2)));
    EXPECT_EQ(u, CRect(0, 0, 0, 0));
}

TEST(GeometryTest, EqualInflateDeflateOffset)
{
    const CRect a(1, 2, 3, 4);
    CRect b = a;
    EXPECT_TRUE(EqualRect(&a, &b));
    b.right = 4;
    EXPECT_FALSE(EqualRect(&a, &b));

    // InflateRect(dx, dy) moves left/top out by dx/dy and right/bottom out by the same: 10-2=8,
    // 20-3=17, 30+2=32, 40+3=43. The four-argument form takes each side separately: 10-1=9,
    // 20-2=18, 30+3=33, 40+4=44. Deflate is the exact inverse, so each pair returns to the start.
    CRect r(10, 20, 30, 40);
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(8, 17, 32, 43));
    r.DeflateRect(2, 3);
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    r.InflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(9, 18, 33, 44));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    // A negative inflate shrinks: 10+5=15, 20+5=25, 30-5=25, 40-5=35. Offsets then shift all four
    // edges alike: 15-20=-5 and 25+5=30, then back by (5,-30) to the origin.
    InflateRect(&r, -5, -5);
    EXPECT_EQ(r, CRect(15, 25, 25, 35));
    OffsetRect(&r, -20, 5);
    EXPECT_EQ(r, CRect(-5, 30, 5, 40));
    r.OffsetRect(CSize(5, -30));
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    EXPECT_EQ(r.Size(), CSize(10, 10));
}

// NormalizeRect swaps left/right and top/bottom independently, and only the pair that is reversed.
// The second case is reversed only vertically and the third only horizontally. None of the inputs
// has equal edges, so the result is never empty.
TEST(GeometryTest, NormalizeRectSwapsReversedEdges)
{
    struct Case {
        CRect in, want;
    };
    const Case cases[] = {
        {{10, 20, 0, 5}, {0, 5, 10, 20}},
        {{0, 20, 10, 5}, {0, 5, 10, 20}},
        {{10, 0, 0, 5}, {0, 0, 10, 5}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CRect r = c.in;
        r.NormalizeRect();
        EXPECT_EQ(r, c.want) << c.in;
        EXPECT_FALSE(r.IsRectEmpty()) << c.in;
    }
}

// The centre is each sum of opposite edges halved with C++ integer division, which truncates
// toward zero. So (0+5)/2=2 and (0+7)/2=3, but (-5+0)/2=-2 rather than -3, and (-3+0)/2=-1 with
// (-1+0)/2=0. A zero-size rectangle's centre is its own corner.
TEST(GeometryTest, CenterPointTruncatesTowardZero)
{
    struct Case {
        CRect r;
        CPoint want;
    };
    const Case cases[] = {
        {{0, 0, 10, 20}, {5, 10}},
        {{0, 0, 5, 7}, {2, 3}},
        {{-5, -7, 0, 0}, {-2, -3}},   // -2.5 and -3.5 truncate toward zero, not down
        {{-3, -1, 0, 0}, {-1, 0}},
        {{-10, -10, 10, 10}, {0, 0}},
        {{3, 4, 3, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        CPoint got = c.r.CenterPoint();
        EXPECT_EQ(got.x, c.want.x) << c.r;
        EXPECT_EQ(got.y, c.want.y) << c.r;
    }
}

// Containment is half-open: left and top are inside, right and bottom are not. So (5,6) on the
// right edge and (4,7) on the bottom edge miss, while (4,6) hits. Width 5-2=3 and height 7-3=4.
TEST(GeometryTest, HalfOpenContainmentAndEmptiness)
{
    const CRect r(2, 3, 5, 7);
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.PtInRect(CPoint(2, 3)));
    EXPECT_TRUE(r.PtInRect(CPoint(4, 6)));
    EXPECT_FALSE(r.PtInRect(CPoint(5, 6)));
    EXPECT_FALSE(r.PtInRect(CPoint(4, 7)));
    EXPECT_FALSE(r.PtInRect(CPoint(1, 3)));
    // A rectangle counts as empty when its width or height is zero or negative, so the reversed
    // (5,3,2,7) is empty as well as the zero-width and zero-height ones.
    for (const CRect& e : {CRect(), CRect(2, 3, 2, 7), CRect(2, 3, 5, 3), CRect(5, 3, 2, 7)})
        EXPECT_TRUE(e.IsRectEmpty()) << e;
    // Building from a point and a size adds the size to the corner: right 1+3=4, bottom 2+4=6.
    // Subtracting two points gives their difference as a size, (5-2, 5-1)=(3,4).
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}

} // namespace
