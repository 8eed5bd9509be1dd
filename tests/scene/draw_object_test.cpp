// Scene objects: geometry, copies, bitmap motion and what each one paints.
#include <gtest/gtest.h>

#include <memory>

#include "platform/dc.h"
#include "scene/draw_object.h"
#include "storyboard/build_state.h"

namespace {

// Green differs from both the black pen and the white brush the context starts with, so untouched
// pixels are easy to tell apart.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A 200x120 RGB32 image with a CDC drawing into it, filled with one colour when constructed.
struct Canvas {
    QImage image{200, 120, QImage::Format_RGB32};
    CDC dc{&image};
    explicit Canvas(COLORREF fill = kGreen) { image.fill(ToQColor(fill)); }
    COLORREF At(int x, int y) const { return FromQRgb(image.pixel(x, y)); }
    // The loops use <= because QRect's right() and bottom() are inclusive, so QRect(0,0,200,120)
    // covers exactly 200*120 pixels.
    int Count(COLORREF c, const QRect& area) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += At(x, y) == c;
        return n;
    }
};

} // namespace

// The centre of (10,20,31,41) is ((10+31)/2, (20+41)/2) = (20,30). The side facing x=100 is the
// right edge at (31,30), and x=20 equals the centre's x, which gives the left edge (10,30). For
// (-5,-5,0,0), integer division truncates -5/2 to -2. MoveTo keeps the 21x21 size at the new
// top-left.
TEST(DrawObject, KindsAndAnchors)
{
    const CDrawObject plain(CRect(10, 20, 31, 41), "", kWhite);
    EXPECT_EQ(plain.GetKind(), 0);
    EXPECT_EQ(CDrawCircle(CRect(), "", 0).GetKind(), 1);
    EXPECT_EQ(CDrawRectangle(CRect(), "", 0).GetKind(), 2);
    EXPECT_EQ(CDrawLine(CPlacement(CPoint()), CPlacement(CPoint(1, 1)), "", 0).GetKind(), 3);
    EXPECT_EQ(CDrawText(CRect(), "", 0, 0, 1, 1, 10).GetKind(), 4);
    EXPECT_EQ(CDrawBitmap(CRect(), 0, SRCCOPY, 0).GetKind(), 5);

    EXPECT_EQ(plain.GetCenter().GetPoint(), CPoint(20, 30));
    EXPECT_EQ(plain.GetOrigin().GetPoint(), CPoint(10, 20));
    // The side facing a placement; an equal x counts as "not to the right".
    EXPECT_EQ(plain.GetSideFacing(CPlacement(CPoint(100, 0))).GetPoint(), CPoint(31, 30));
    EXPECT_EQ(plain.GetSideFacing(CPlacement(CPoint(20, 0))).GetPoint(), CPoint(10, 30));
    EXPECT_EQ(CDrawObject(CRect(-5, -5, 0, 0), "", 0).GetCenter().GetPoint(), CPoint(-2, -2));

    CDrawObject moved(plain);
    moved.MoveTo(CPlacement(CPoint(100, 50)));
    EXPECT_EQ(moved.GetRect(), CRect(100, 50, 121, 71));
}

// A horizontal line at y=48 gets rows 47 to 49, and a vertical line at x=48 gets columns 47 to 49.
// The reversed diagonal is only reordered. A single point grows by one in each direction. The
// origin stays at the from point even when the rectangle is reordered.
TEST(DrawObject, LineRectanglesAreNormalisedAndNeverEmpty)
{
    struct Row {
        CPoint from, to;
        CRect rect;
    } rows[] = {
        {{24, 48}, {120, 48}, {24, 47, 120, 49}},
        {{48, 24}, {48, 96}, {47, 24, 49, 96}},
        {{120, 96}, {24, 48}, {24, 48, 120, 96}},
        {{5, 5}, {5, 5}, {4, 4, 6, 6}},
    };
    for (const Row& r : rows) {
        CDrawLine line{CPlacement(r.from), CPlacement(r.to), "", 0};
        EXPECT_EQ(line.GetRect(), r.rect);
        EXPECT_EQ(line.GetOrigin().GetPoint(), r.from);
        // A copy keeps the placements and normalises without inflating again.
        CDrawLine copy(line);
        EXPECT_EQ(copy.GetRect(), r.rect);
        EXPECT_EQ(copy.m_to.GetPoint(), r.to);
    }
}

// The line from x=10 to x=50 covers pixels 10 to 49, 40 red pixels in all, and draws no label.
// Hidden, it paints the window colour. Shown again, it is expected to paint black rather than its
// own red.
TEST(DrawObject, HiddenLinePaintsBackgroundAndShownAgainBlack)
{
    ASSERT_EQ(g_pBuildCase, nullptr);  // background is the window colour
    Canvas canvas(RGB(10, 20, 30));
    CDrawLine line{CPlacement(CPoint(10, 10)), CPlacement(CPoint(50, 10)), "label", RGB(255, 0, 0)};
    line.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(49, 10), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(50, 10), RGB(10, 20, 30));  // the end point is not drawn
    EXPECT_EQ(canvas.Count(RGB(255, 0, 0), QRect(0, 0, 200, 120)), 40);  // no label

    line.SetVisible(0);
    line.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(30, 10), GetSysColor(COLOR_WINDOW));
    line.SetVisible(1);
    line.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(30, 10), RGB(0, 0, 0));
}

// With m_nErase at 0 nothing is painted, even with a label. With m_nErase at 1 and no text, the
// 50x30 rectangle fills with 1500 window-colour pixels. Once m_nVisible is 0 it paints nothing
// again.
TEST(DrawObject, PlainObjectPaintsOnlyAsEraser)
{
    Canvas canvas(RGB(10, 20, 30));
    CDrawObject marker(CRect(10, 10, 60, 40), "label", RGB(0, 0, 0));
    marker.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Count(RGB(10, 20, 30), QRect(0, 0, 200, 120)), 200 * 120);

    marker.m_nErase = 1;
    marker.m_strText = "";
    marker.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Count(GetSysColor(COLOR_WINDOW), QRect(0, 0, 200, 120)), 50 * 30);
    marker.m_nVisible = 0;
    canvas.image.fill(ToQColor(RGB(10, 20, 30)));
    marker.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(20, 20), RGB(10, 20, 30));
}

// The outline of (10,10,110,34) covers x=10 to 109, with right edge 110 excluded, and the inside
// is filled white. The label is expected in the middle band and not in the leftmost 25 columns.
TEST(DrawObject, RectangleAndCircleWithCentredLabel)
{
    Canvas canvas;
    CDrawRectangle box(CRect(10, 10, 110, 34), "a", RGB(0, 0, 255));
    box.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(10, 20), RGB(0, 0, 0));    // the context's black pen
    EXPECT_EQ(canvas.At(109, 20), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(110, 20), kGreen);
    EXPECT_EQ(canvas.At(12, 12), kWhite);           // the context's white brush
    EXPECT_GT(canvas.Count(RGB(0, 0, 255), QRect(40, 10, 40, 24)), 0);  // label in its colour
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255), QRect(10, 10, 25, 24)), 0);  // centred, not at the left

    // The circle is never drawn, so its whole 70x24 area keeps the green background.
    CDrawCircle hidden(CRect(120, 10, 190, 34), "x", 0);
    hidden.m_nVisible = 2;  // anything but 1 is hidden
    hidden.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Count(kGreen, QRect(120, 10, 70, 24)), 70 * 24);
}

// The frame sits on the rectangle's edges with the yellow fill inside. The text starts at (20,20):
// the frame is at 10, plus the margin of 10. Rows and columns 11 to 19 stay free of text, and so
// does the lower part of the box.
TEST(DrawObject, FramedTextBoxWithMargin)
{
    Canvas canvas;
    CDrawText text(CRect(10, 10, 190, 110), "Hello", RGB(0, 0, 255), RGB(255, 255, 0), 1, 1, 10);
    text.Draw(&canvas.dc);
    EXPECT_EQ(canvas.At(10, 50), RGB(0, 0, 255));    // frame in the text colour
    EXPECT_EQ(canvas.At(189, 109), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(15, 15), RGB(255, 255, 0));  // fill
    // The text starts 10 pixels inside the frame, at the top (word-wrapped boxes are not centred).
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255), QRect(11, 11, 178, 9)), 0);
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255), QRect(11, 11, 9, 98)), 0);
    EXPECT_GT(canvas.Count(RGB(0, 0, 255), QRect(20, 20, 60, 16)), 0);
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255), QRect(20, 60, 160, 40)), 0);

    // Unframed: a plain fill without a frame; a copy draws the same.
    Canvas other;
    // An unframed box fills from x=10 up to 189. The right edge 190 is excluded, so it stays
    // green.
    CDrawText plain(CRect(10, 10, 190, 110), "", RGB(0, 0, 255), RGB(255, 255, 0), 0, 1, 10);
    CDrawText copy(plain);
    copy.Draw(&other.dc);
    EXPECT_EQ(other.At(10, 50), RGB(255, 255, 0));
    EXPECT_EQ(other.At(190, 50), kGreen);
}

// MoveTo on a bitmap only records a path, so the empty rectangle (5,6,5,6) stays put until Animate
// steps to position 1. A copy drops the path and restarts at 0. Assignment drops the path but
// keeps the source's m_nPathPos of 1.
TEST(DrawBitmap, CopiesDropTheMotion)
{
    CDrawBitmap moving(CRect(5, 6, 5, 6), 177, SRCAND, kGreen);
    moving.MoveTo(CPlacement(CPoint(1, 2)));
    moving.MoveTo(CPlacement(CPoint(3, 4)));
    EXPECT_EQ(moving.GetRect(), CRect(5, 6, 5, 6));  // recorded, not moved
    ASSERT_TRUE(moving.Animate(1));
    EXPECT_EQ(moving.m_nPathPos, 1);

    CDrawBitmap copy(moving);
    EXPECT_TRUE(copy.m_path.empty());
    EXPECT_EQ(copy.m_nPathPos, 0);
    EXPECT_EQ(copy.GetRect(), moving.GetRect());
    EXPECT_EQ(copy.m_dwRop, SRCAND);

    CDrawBitmap assigned(CRect(), 0, SRCCOPY, 0);
    assigned.MoveTo(CPlacement(CPoint(9, 9)));
    assigned = moving;
    EXPECT_TRUE(assigned.m_path.empty());
    EXPECT_EQ(assigned.m_nPathPos, 1);
    EXPECT_EQ(assigned.m_nBitmapId, 177u);
}

// Each Animate(1) moves the top-left to the next recorded point and keeps the 10x10 size, and it
// returns false once the last point is shown. After Rewind, a backward step jumps straight to the
// end, position 3, and returns false. Further backward steps stay there.
TEST(DrawBitmap, AnimatesForwardAndJumpsToTheEndBackwards)
{
    CDrawBitmap b(CRect(0, 0, 10, 10), 0, SRCCOPY, kGreen);
    for (CPoint p : {CPoint(0, 0), CPoint(30, 0), CPoint(60, 5)})
        b.MoveTo(CPlacement(p));
    std::vector<CPoint> shown;
    while (b.Animate(1))
        shown.push_back(b.GetRect().TopLeft());
    EXPECT_EQ(shown, (std::vector<CPoint>{{0, 0}, {30, 0}, {60, 5}}));
    EXPECT_FALSE(b.Animate(1));                   // a finished motion stays at its end
    EXPECT_EQ(b.GetRect(), CRect(60, 5, 70, 15));  // size kept

    b.Rewind();
    EXPECT_EQ(b.GetRect().TopLeft(), CPoint(0, 0));
    EXPECT_FALSE(b.Animate(-3));
    EXPECT_EQ(b.GetRect().TopLeft(), CPoint(60, 5));
    EXPECT_EQ(b.m_nPathPos, 3);
    EXPECT_FALSE(b.Animate(-1));
    EXPECT_EQ(b.GetRect().TopLeft(), CPoint(60, 5));

    // Without a recorded path, Animate returns false in both directions and leaves the rectangle
    // unchanged.
    CDrawBitmap still(CRect(1, 1, 2, 2), 0, SRCCOPY, kGreen);
    EXPECT_FALSE(still.Animate(1));
    EXPECT_FALSE(still.Animate(-1));
    EXPECT_EQ(still.GetRect(), CRect(1, 1, 2, 2));
}

// Bitmap number 0 leaves the rectangle as it is. For 9999, the test expects Draw to collapse the
// rectangle to an empty one at its current top-left (50,60) and to leave every canvas pixel green.
TEST(DrawBitmap, DrawFollowsThePathAndCollapsesWhenThePictureIsMissing)
{
    Canvas canvas;
    CDrawBitmap none(CRect(10, 10, 40, 40), 0, SRCCOPY, kGreen);
    none.Draw(&canvas.dc);
    EXPECT_EQ(none.GetRect(), CRect(10, 10, 40, 40));  // number 0: nothing to do

    CDrawBitmap missing(CRect(10, 10, 40, 40), 9999, SRCCOPY, kGreen);
    missing.MoveTo(CPlacement(CPoint(50, 60)));
    missing.Animate(1);
    missing.Draw(&canvas.dc);
    EXPECT_EQ(missing.GetRect(), CRect(50, 60, 50, 60));
    EXPECT_EQ(canvas.Count(kGreen, QRect(0, 0, 200, 120)), 200 * 120);
}
