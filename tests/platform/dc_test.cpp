// CDC pixel rules: paints into a QImage through the drawing context and probes the pixels that matter.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

// Background for most canvases: it is neither the default black pen and text nor the white brush
// and background, so any pixel still equal to it was left untouched.
constexpr QRgb kGrey = 0xFF808080;

// Format_RGB32 makes pixel() report an alpha of 0xFF, which matches the opaque values that Q and
// qRgb build, so plain equality works in every probe.
QImage Canvas(int w, int h, QRgb fill = kGrey)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Converts a COLORREF to an opaque QRgb so it can be compared directly with pixel() on an RGB32
// canvas.
QRgb Q(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Drops the alpha byte and prints six hex digits; kGrey, for example, prints as 808080.
std::string Hex(QRgb v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(v & 0xFFFFFF));
    return buf;
}

// Compares every pixel with want(x, y) and names the first few that differ.
::testing::AssertionResult PixelsAre(const QImage& img, const std::function<QRgb(int, int)>& want)
{
    // Every mismatch is counted, but the short-circuit on ++bad means only the first five, in
    // row-major order, are described in the message.
    int bad = 0;
    std::string where;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != want(x, y) && ++bad <= 5)
                where += " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + Hex(img.pixel(x, y)) +
                         " want " + Hex(want(x, y));
        }
    }
    if (bad == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << where;
}

::testing::AssertionResult SameImage(const QImage& got, const QImage& want)
{
    // Iterates over got's size and reads want at the same coordinates, so want must be at least as
    // large as got.
    return PixelsAre(got, [&](int x, int y) { return want.pixel(x, y); });
}

// Bounding box of the pixels whose colour is not background (null when there are none).
QRect InkBox(const QImage& img, QRgb background)
{
    // A default QRect is null, and uniting a null rect with a 1 x 1 rect gives that rect, so the
    // first ink pixel starts the box.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A null area means the whole image; QRect's right() and bottom() are inclusive, so the loops use
// <=; QRect(12, 12, 8, 16) covers x 12..19.
int Count(const QImage& img, QRgb color, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixel(x, y) == color;
    return n;
}

// CRect's right and bottom are exclusive, so building from width and height covers the same
// pixels; CRect(3, 2, 5, 4) becomes QRect(3, 2, 2, 2).
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// ---- Fills and shapes ---------------------------------------------------------------------------

TEST(DcTest, FreshContextDefaults)
{
    QImage img = Canvas(40, 40);
    CDC dc(&img);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetCurrentFont(), CFont::GetDefaultFont());
    EXPECT_EQ(dc.GetTextHeight(), 16);

    // Black 1-pixel outline around a white inside.
    dc.Rectangle(2, 2, 10, 10);
    // The outline sits on the box's first column and on right - 1, which is 9 for right = 10; the
    // interior gets the default white brush.
    EXPECT_EQ(img.pixel(2, 2), Q(RGB(0, 0, 0)));
    EXPECT_EQ(img.pixel(9, 5), Q(RGB(0, 0, 0)));
    EXPECT_EQ(img.pixel(3, 3), Q(RGB(255, 255, 255)));
    EXPECT_EQ(img.pixel(8, 8), Q(RGB(255, 255, 255)));

    // Black text in a white opaque cell.
    CSize ext = dc.GetTextExtent("H");
    dc.TextOut(12, 12, "H");
    QRect cell(12, 12, ext.cx, ext.cy);
    EXPECT_GT(Count(img, Q(RGB(0, 0, 0)), cell), 0);
    // Every pixel of the opaque cell is either text colour or background colour, so glyphs are not
    // blended into intermediate shades.
    EXPECT_EQ(Count(img, Q(RGB(0, 0, 0)), cell) + Count(img, Q(RGB(255, 255, 255)), cell), ext.cx * ext.cy);

    // The window system colour equals the default background, so a fresh context paints text on
    // the same white.
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
}

TEST(DcTest, FillSolidRectIsHalfOpenAndBecomesTheBkColor)
{
    QImage img = Canvas(20, 20);
    CDC dc(&img);
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // Fills x 3..7 and y 4..9, since right and bottom are exclusive, and as a side effect makes
    // red the context's background colour.
    dc.FillSolidRect(CRect(3, 4, 8, 10), red);
    EXPECT_EQ(dc.GetBkColor(), red);
    dc.FillSolidRect(12, 1, 3, 2, blue);  // x, y, width, height
    EXPECT_EQ(dc.GetBkColor(), blue);
    // Width is zero, so no pixel changes, yet the background colour still switches back to red.
    dc.FillSolidRect(CRect(15, 15, 15, 19), red);  // empty: nothing, but still the bk colour
    EXPECT_EQ(dc.GetBkColor(), red);
    EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
        if (x >= 3 && x < 8 && y >= 4 && y < 10)
            return Q(red);
        if (x >= 12 && x < 15 && y >= 1 && y < 3)
            return Q(blue);
        return kGrey;
    }));
}

TEST(DcTest, PatBltFillsWithTheBrush)
{
    QImage img = Canvas(20, 20);
    CDC dc(&img);
    CBrush green(RGB(0, 255, 0));
    dc.SelectObject(&green);
    // PATCOPY paints x 2..6 and y 3..6 with the selected brush; unlike FillSolidRect, it leaves
    // the background colour at the default white.
    EXPECT_TRUE(dc.PatBlt(2, 3, 5, 4, PATCOPY));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_TRUE(PixelsAre(img, [](int x, int y) {
        return x >= 2 && x < 7 && y >= 3 && y < 7 ? Q(RGB(0, 255, 0)) : kGrey;
    }));
}

TEST(DcTest, RectangleOutlineOnTheFirstAndLastRowsAndColumns)
{
    const COLORREF penColor = RGB(255, 0, 0), brushColor = RGB(0, 0, 255);
    // The boxes cover a normal box, a 2 x 2 box that is all outline, a one-wide column, a single
    // pixel, a one-high row, and a 3 x 3 box whose only fill pixel is (4, 4).
    const CRect boxes[] = {{2, 3, 12, 9}, {5, 5, 7, 7}, {4, 4, 5, 10}, {0, 0, 1, 1}, {10, 1, 19, 2}, {3, 3, 6, 6}};
    for (const CRect& box : boxes) {
        SCOPED_TRACE(::testing::Message() << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        QImage img = Canvas(20, 12);
        CDC dc(&img);
        CPen pen(PS_SOLID, 1, penColor);
        CBrush brush(brushColor);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(box);
        EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
            if (!box.PtInRect(CPoint(x, y)))
                return kGrey;
            // An edge pixel is any pixel on the first or last row or column inside the half-open
            // box; every other pixel inside belongs to the brush.
            bool edge = x == box.left || x == box.right - 1 || y == box.top || y == box.bottom - 1;
            return Q(edge ? penColor : brushColor);
        }));
    }
}

TEST(DcTest, EmptyBoxesDrawNothing)
{
    // Zero-width, zero-height and inverted boxes (right below left or bottom above top) are drawn
    // as they stand, not normalised, and must leave the canvas grey.
    const CRect boxes[] = {{5, 5, 5, 10}, {5, 5, 10, 5}, {10, 5, 5, 10}, {5, 10, 10, 5}, {8, 8, 2, 2}};
    for (const CRect& box : boxes) {
        SCOPED_TRACE(::testing::Message() << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        QImage img = Canvas(16, 16);
        CDC dc(&img);
        dc.Rectangle(box);
        dc.Ellipse(box);
        EXPECT_TRUE(PixelsAre(img, [](int, int) { return kGrey; }));
    }
}

// Checks an ellipse drawn with a red pen and a blue brush in box on a grey picture.
::testing::AssertionResult IsInscribedEllipse(const QImage& img, const CRect& box)
{
    // The checks below rest on these two colours differing from kGrey and from each other.
    const QRgb pen = Q(RGB(255, 0, 0)), brush = Q(RGB(0, 0, 255));
    const QRect q = ToQRect(box);
    auto fail = [&](const char* what, int x, int y) {
        return ::testing::AssertionFailure() << what << " at (" << x << "," << y << ") in " << box.Width() << "x"
                                             << box.Height();
    };
    // The ink's bounding box must equal the box exactly: the ellipse touches all four sides and
    // nothing is drawn outside.
    if (InkBox(img, kGrey) != q)
        return ::testing::AssertionFailure() << "does not fill its box's extent in " << box.Width() << "x"
                                             << box.Height();
    // Pixels outside the box count as not inked, so pixels on the box's border always have an
    // outside neighbour.
    auto in = [&](int x, int y) { return q.contains(x, y) && img.pixel(x, y) != kGrey; };
    for (int y = box.top; y < box.bottom; ++y) {
        int runs = 0;
        for (int x = box.left; x < box.right; ++x) {
            const QRgb p = img.pixel(x, y);
            // A run begins at an inked pixel whose left neighbour is not inked; requiring exactly
            // one per row rules out empty rows and gaps inside a row.
            runs += in(x, y) && !in(x - 1, y);
            if (p != kGrey && p != pen && p != brush)
                return fail("foreign colour", x, y);
            // Mirror checks across both axes: x maps to left + right - 1 - x, so in a box from 3
            // to 8, x = 3 pairs with x = 7.
            if (p != img.pixel(box.left + box.right - 1 - x, y) || p != img.pixel(x, box.top + box.bottom - 1 - y))
                return fail("asymmetry", x, y);
            // The outline closes the fill, and is one pixel thick.
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            if (p == brush && edge)
                return fail("fill reaches the outside", x, y);
            if (p == pen && !edge)
                return fail("outline pixel inside the fill", x, y);
        }
        if (runs != 1)
            return fail("row is not one run", box.left, y);
    }
    // The middle row runs from l to r - 1.
    const int midY = box.top + (box.Height() - 1) / 2;
    if (img.pixel(box.left, midY) != pen || img.pixel(box.right - 1, midY) != pen)
        return fail("middle row does not touch both sides", box.left, midY);
    return ::testing::AssertionSuccess();
}

TEST(DcTest, EllipseIsInscribedInTheHalfOpenBox)
{
    std::vector<CRect> boxes;
    // Sweeps every size from 1 x 1 to 40 x 24, which is 960 boxes, all starting at (3, 2).
    for (int w = 1; w <= 40; ++w)
        for (int h = 1; h <= 24; ++h)
            boxes.push_back(CRect(3, 2, 3 + w, 2 + h));
    // One cell high, several cells wide, on the 24- and 8-pixel grids.
    for (int cells : {1, 2, 3, 4, 5, 8, 10})
        for (int cell : {24, 8})
            boxes.push_back(CRect(3, 2, 3 + cells * cell, 2 + cell));
    boxes.push_back(CRect(3, 2, 243, 4));  // very flat
    boxes.push_back(CRect(3, 2, 5, 42));   // very narrow

    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 255));
    for (const CRect& box : boxes) {
        // The canvas keeps a grey margin on every side, so any ink that leaks past the box changes
        // InkBox and fails the check.
        QImage img = Canvas(box.right + 2, box.bottom + 2);
        CDC dc(&img);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Ellipse(box);
        // ASSERT ends the test at the first failing box instead of reporting hundreds of failures.
        ASSERT_TRUE(IsInscribedEllipse(img, box));
        if (box.Width() >= 3 && box.Height() >= 3) {
            // The centre pixel must be fill once there is room inside the outline; for a 3 x 3 box
            // at (3, 2) that is pixel (4, 3).
            ASSERT_EQ(img.pixel(box.left + box.Width() / 2, box.top + box.Height() / 2), Q(RGB(0, 0, 255)))
                << box.Width() << "x" << box.Height();
        }
    }

    // A 24 x 24 circle through a window origin: same picture, moved.
    QImage a = Canvas(40, 40), b = Canvas(40, 40);
    CDC da(&a), db(&b);
    for (CDC* dc : {&da, &db}) {
        dc->SelectObject(&pen);
        dc->SelectObject(&brush);
    }
    // Logical 108 minus the window origin 100 lands on device 8, so both calls should give
    // identical pixels.
    da.Ellipse(8, 8, 32, 32);
    db.SetWindowOrg(100, 100);
    db.Ellipse(108, 108, 132, 132);
    EXPECT_TRUE(SameImage(a, b));
    EXPECT_TRUE(IsInscribedEllipse(a, CRect(8, 8, 32, 32)));
}

// ---- Lines ----------------------------------------------------------------------------------------

TEST(DcTest, LineToStopsBeforeItsEndPoint)
{
    struct Case {
        CPoint from, to;
        // The pixels listed are compared against the whole canvas, so an extra or missing pixel
        // fails the case.
        std::vector<QPoint> pixels;  // exactly the pixels drawn
    };
    // Builds n points stepping by (dx, dy) from (x0, y0); it is used for the expected run of each
    // line.
    auto run = [](int x0, int y0, int dx, int dy, int n) {
        std::vector<QPoint> v;
        for (int i = 0; i < n; ++i)
            v.push_back(QPoint(x0 + i * dx, y0 + i * dy));
        return v;
    };
    const Case cases[] = {
        {{2, 5}, {10, 5}, run(2, 5, 1, 0, 8)},    // horizontal, rightwards
        {{10, 5}, {2, 5}, run(10, 5, -1, 0, 8)},  // leftwards: 2 is the excluded end
        {{5, 2}, {5, 11}, run(5, 2, 0, 1, 9)},    // vertical
        {{5, 11}, {5, 2}, run(5, 11, 0, -1, 9)},
        {{2, 2}, {9, 9}, run(2, 2, 1, 1, 7)},     // diagonal
        {{9, 2}, {2, 9}, run(9, 2, -1, 1, 7)},
        {{4, 4}, {4, 4}, {}},                     // a zero-length line draws nothing
        {{1, 1}, {2, 1}, run(1, 1, 1, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.from.x << "," << c.from.y << ")->(" << c.to.x << "," << c.to.y
                                          << ")");
        QImage img = Canvas(14, 14);
        CDC dc(&img);
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(c.from);
        dc.LineTo(c.to);
        EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
            for (const QPoint& p : c.pixels)
                if (p == QPoint(x, y))
                    return Q(RGB(255, 0, 0));
            return kGrey;
        }));
        // The end point becomes the current position.
        EXPECT_EQ(dc.MoveTo(0, 0), c.to);
    }
}

TEST(DcTest, ConnectedLinesDrawTheCornerOnce)
{
    QImage img = Canvas(12, 12);
    CDC dc(&img);
    dc.MoveTo(1, 1);
    dc.LineTo(6, 1);
    dc.LineTo(6, 6);
    // The first line draws x 1..5 on row 1 and stops before (6, 1); the second starts at (6, 1)
    // and draws rows 1..5, so 5 + 5 = 10 pixels in total, with (6, 6) left out.
    EXPECT_EQ(Count(img, Q(RGB(0, 0, 0))), 10);
    EXPECT_EQ(img.pixel(6, 1), Q(RGB(0, 0, 0)));
    EXPECT_EQ(img.pixel(6, 6), kGrey);
}

TEST(DcTest, DrawFocusRectIsADottedXorOutline)
{
    QImage img(24, 20, QImage::Format_RGB32);
    // A gradient makes the pixels differ from one another, so an inversion shows at any position
    // and an unchanged pixel cannot pass by accident.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 10, y * 12, (x * y) & 0xFF));
    const QImage before = img.copy();
    CDC dc(&img);
    const CRect r(3, 4, 15, 13);
    dc.DrawFocusRect(&r);

    int changed = 0, outline = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Outline pixels of the half-open rect are at x 3 and 14 and at y 4 and 12.
            const bool onOutline = r.PtInRect(CPoint(x, y)) &&
                                   (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
            outline += onOutline;
            const QRgb was = before.pixel(x, y), now = img.pixel(x, y);
            if (was == now)
                continue;
            ++changed;
            EXPECT_TRUE(onOutline) << x << "," << y;
            // Each changed pixel must be the bitwise complement of its old RGB value.
            EXPECT_EQ(now & 0xFFFFFF, ~was & 0xFFFFFF) << x << "," << y;
        }
    }
    // Dotted: about every other pixel of the outline.
    EXPECT_GE(changed, outline / 2 - 2);
    EXPECT_LE(changed, outline / 2 + 2);

    // A second XOR with the same dots restores every pixel, which is how a focus rect is erased.
    dc.DrawFocusRect(&r);
    EXPECT_TRUE(SameImage(img, before));
}

// ---- Text -----------------------------------------------------------------------------------------

TEST(DcTest, TextOutOpaqueFillsExactlyTheCell)
{
    const COLORREF ink = RGB(0, 0, 255), paper = RGB(255, 255, 0);
    QImage img = Canvas(120, 40);
    CDC dc(&img);
    dc.SetTextColor(ink);
    dc.SetBkColor(paper);
    const CSize ext = dc.GetTextExtent("Hello");
    ASSERT_EQ(ext.cy, 16);
    ASSERT_GT(ext.cx, 20);
    CSize viaPoint32;
    // A count of 5 measures only "Hello" from the longer string, which must match the plain
    // extent.
    ASSERT_TRUE(dc.GetTextExtentPoint32("Hello, world", 5, &viaPoint32));
    EXPECT_EQ(viaPoint32, ext);

    dc.TextOut(10, 7, "Hello");
    const QRect cell(10, 7, ext.cx, ext.cy);
    EXPECT_GT(Count(img, Q(ink), cell), 20);
    EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
        if (!cell.contains(x, y))
            return kGrey;
        // Inside the cell every pixel is ink or paper, and outside it every pixel stays grey.
        return img.pixel(x, y) == Q(ink) ? Q(ink) : Q(paper);
    }));
    // The cell's corners are paper: the fill is the whole cell, not the glyphs' box.
    EXPECT_EQ(img.pixel(cell.left(), cell.top()), Q(paper));
    EXPECT_EQ(img.pixel(cell.right(), cell.bottom()), Q(paper));
}

TEST(DcTest, TextOutTransparentLeavesTheBackground)
{
    const COLORREF ink = RGB(0, 0, 255);
    QImage img = Canvas(120, 40);
    CDC dc(&img);
    dc.SetTextColor(ink);
    dc.SetBkColor(RGB(255, 255, 0));
    // SetBkMode returns the previous mode, which starts as OPAQUE.
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    const CSize ext = dc.GetTextExtent("Hello");
    dc.TextOut(10, 7, "Hello");
    const QRect cell(10, 7, ext.cx, ext.cy);
    EXPECT_GT(Count(img, Q(ink), cell), 20);
    // Transparent text leaves every non-ink pixel of the cell grey: no paper is painted.
    EXPECT_EQ(Count(img, Q(ink), cell) + Count(img, kGrey, cell), ext.cx * ext.cy);
    // The intersection equals the ink box only when all the ink lies inside the cell.
    EXPECT_TRUE(InkBox(img, kGrey).intersected(cell) == InkBox(img, kGrey));
}

TEST(DcTest, PointFontHeightsFromTenthsOfAPoint)
{
    struct Case {
        int tenths;
        int pixels;
    };
    // The pixel heights match tenths x 96 / 720 rounded to the nearest integer: 120 gives 16, 220
    // gives 29.33, which becomes 29, and 110 gives 14.67, which becomes 15.
    const Case cases[] = {{120, 16}, {220, 29}, {110, 15}, {100, 13}};
    int lastLine = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenths);
        LOGFONT lf;
        lf.lfHeight = c.tenths;
        lf.lfWeight = 100;
        // snprintf bounds the copy to the face-name buffer and terminates it.
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Times New Roman");
        CFont font;
        ASSERT_TRUE(font.CreatePointFontIndirect(&lf));
        EXPECT_EQ(font.GetPixelHeight(), c.pixels);
        EXPECT_EQ(font.GetQFont().pixelSize(), c.pixels);
        EXPECT_FALSE(font.GetQFont().bold());  // below-normal weights use the regular face

        QImage img = Canvas(10, 10);
        CDC dc(&img);
        CFont* old = dc.SelectObject(&font);
        // A fresh context starts with the shared default font, which SelectObject hands back.
        EXPECT_EQ(old, CFont::GetDefaultFont());
        EXPECT_EQ(dc.GetCurrentFont(), &font);
        const int line = dc.GetTextHeight();
        // The line height may exceed the pixel size by at most a third; for 16 pixels that is
        // 16..21.
        EXPECT_GE(line, c.pixels);
        EXPECT_LE(line, c.pixels * 4 / 3);
        if (c.tenths == 120) {
            EXPECT_EQ(line, 20);  // the lessons' text boxes are laid out for 20-pixel lines
        }
        // Putting the old font back returns ours, so the context no longer refers to the local
        // CFont when it is destroyed.
        EXPECT_EQ(dc.SelectObject(old), &font);
        if (c.tenths == 220) {
            // The cases run in order, so lastLine here is the line of the 120-tenths case.
            EXPECT_GT(line, lastLine);
        }
        lastLine = line;
    }
}

TEST(DcTest, DefaultFontIsBoldWithASixteenPixelLine)
{
    QImage img = Canvas(10, 10);
    CDC dc(&img);
    EXPECT_EQ(dc.GetTextHeight(), 16);
    EXPECT_TRUE(CFont::GetDefaultFont()->GetQFont().bold());
}

// Lines written with TextOut, as a reference picture for DrawText.
QImage Lines(QSize size, const std::vector<std::pair<QPoint, CString>>& lines)
{
    // A fresh default context draws black text in opaque white cells, the same settings DrawText
    // uses in the tests that compare against this picture.
    QImage img = Canvas(size.width(), size.height());
    CDC dc(&img);
    for (const auto& [at, text] : lines)
        dc.TextOut(at.x(), at.y(), text);
    return img;
}

TEST(DcTest, DrawTextBreaksLinesAtNewline)
{
    QImage img = Canvas(200, 80);
    CDC dc(&img);
    CRect rc(5, 4, 195, 76);
    // Four lines of 16 pixels return 64; the empty third line still advances, so the lines start
    // at y 4, 20, 36 and 52.
    EXPECT_EQ(dc.DrawText("first\nsecond\n\nfourth", &rc, DT_LEFT), 64);
    EXPECT_TRUE(SameImage(img, Lines(img.size(), {{{5, 4}, "first"}, {{5, 20}, "second"}, {{5, 36}, ""},
                                                  {{5, 52}, "fourth"}})));
}

TEST(DcTest, DrawTextWordBreakWrapsBetweenWords)
{
    QImage probe = Canvas(1, 1);
    CDC measure(&probe);
    // Two pixels of slack let "one two" fit on one line while the full text cannot.
    const int width = measure.GetTextExtent("one two").cx + 2;
    ASSERT_GT(measure.GetTextExtent("one two three").cx, width);

    QImage img = Canvas(200, 60);
    CDC dc(&img);
    CRect rc(3, 2, 3 + width, 58);
    // The break falls between words, and "three" starts the second line at y 18 with no leading
    // space, for a height of 32.
    EXPECT_EQ(dc.DrawText("one two three", &rc, DT_WORDBREAK), 32);
    EXPECT_TRUE(SameImage(img, Lines(img.size(), {{{3, 2}, "one two"}, {{3, 18}, "three"}})));

    // Without DT_WORDBREAK the line is not broken, only clipped.
    QImage one = Canvas(200, 60);
    CDC dc1(&one);
    EXPECT_EQ(dc1.DrawText("one two three", &rc, DT_LEFT), 16);
    // Unbroken, the single line is cut at the rectangle's right edge and is 16 pixels high.
    EXPECT_EQ(InkBox(one, kGrey), ToQRect(CRect(3, 2, 3 + width, 18)));
}

TEST(DcTest, DrawTextCentresEachLineAndVCentresOnlySingleLines)
{
    QImage probe = Canvas(1, 1);
    CDC measure(&probe);
    const int wa = measure.GetTextExtent("a").cx, wl = measure.GetTextExtent("longer line").cx;

    // Several lines: each centred, starting at the top even with DT_VCENTER.
    QImage img = Canvas(200, 100);
    CDC dc(&img);
    CRect rc(10, 10, 190, 90);
    // With several lines DT_VCENTER has no effect: two 16-pixel lines return 32 and start at the
    // top, y 10.
    EXPECT_EQ(dc.DrawText("a\nlonger line", &rc, DT_CENTER | DT_VCENTER | DT_WORDBREAK), 32);
    EXPECT_TRUE(SameImage(
        img, Lines(img.size(), {{{10 + (180 - wa) / 2, 10}, "a"}, {{10 + (180 - wl) / 2, 26}, "longer line"}})));

    // A single line is centred both ways.
    QImage single = Canvas(200, 100);
    CDC dc2(&single);
    EXPECT_EQ(dc2.DrawText("a", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 16);
    // Vertically centred: 10 + (80 - 16) / 2 puts the single line at y 42.
    EXPECT_TRUE(SameImage(single, Lines(single.size(), {{{10 + (180 - wa) / 2, 10 + (80 - 16) / 2}, "a"}})));
}

TEST(DcTest, DrawTextClipsToTheRectangleUnlessNoClip)
{
    const CString text = "a line much wider than its box\nand more\nand more";
    // The box is 40 x 20: the first line fills y 10..25, and the second starts at y 26 and is cut
    // at y 30.
    const CRect rc(20, 10, 60, 30);  // room for one line and a part of the next

    QImage clipped = Canvas(240, 60);
    CDC dc(&clipped);
    CRect r1 = rc;
    dc.DrawText(text, &r1, DT_LEFT);
    // The opaque cells reach every edge of the box, so the ink box equals the rectangle and
    // nothing spills past it.
    EXPECT_EQ(InkBox(clipped, kGrey), ToQRect(rc));

    QImage unclipped = Canvas(240, 60);
    CDC dc2(&unclipped);
    CRect r2 = rc;
    // DT_NOCLIP draws all three lines at full width, even below and to the right of the rectangle.
    dc2.DrawText(text, &r2, DT_LEFT | DT_NOCLIP);
    EXPECT_TRUE(SameImage(unclipped, Lines(unclipped.size(), {{{20, 10}, "a line much wider than its box"},
                                                              {{20, 26}, "and more"},
                                                              {{20, 42}, "and more"}})));
}

TEST(DcTest, TextsLaidOutForTheDefaultFontFitTheirBoxes)
{
    // A page: 264 wide with a 10-pixel margin; its last line must stay one unclipped line.
    const CString next = CString(' ', 45) + "Next...";
    QImage img = Canvas(280, 80);
    CDC dc(&img);
    // 244 pixels of width, 10..254; three 16-pixel lines are expected, so the long line must not
    // wrap.
    CRect rc(10, 10, 254, 74);
    EXPECT_EQ(dc.DrawText("Click.\n\n" + next, &rc, DT_WORDBREAK), 48);
    EXPECT_TRUE(SameImage(img, Lines(img.size(), {{{10, 10}, "Click."}, {{10, 26}, ""}, {{10, 42}, next}})));

    // A code cell: five 24-pixel cells with a 3-pixel margin.
    QImage cell = Canvas(130, 30);
    CDC dc2(&cell);
    // Five 24-pixel cells make 120 pixels; a 3-pixel margin on each side leaves x 3..117 and an
    // 18-pixel height.
    CRect rcCell(3, 3, 117, 21);
    EXPECT_EQ(dc2.DrawText(" mov [EAX], EBX", &rcCell, DT_WORDBREAK), 16);
    EXPECT_TRUE(SameImage(cell, Lines(cell.size(), {{{3, 3}, " mov [EAX], EBX"}})));
}

TEST(DcTest, TabbedTextOutExpandsTabsEveryEightAverageWidths)
{
    QImage probe = Canvas(1, 1);
    CDC measure(&probe);
    // Tab stops are eight average character widths apart; at least 40 means an average width of at
    // least 5.
    const int tab = 8 * measure.GetAverageCharWidth();
    ASSERT_GE(tab, 40);
    const int wLong = measure.GetTextExtent("abcdefghijklmnopq").cx;
    ASSERT_GT(wLong, tab);
    // With wLong 130 and tab 48, for example, 130 / 48 = 2, so X lands at 3 x 48 = 144.
    const int afterLong = (wLong / tab + 1) * tab;  // the first stop past the text

    struct Case {
        int x;
        int origin;
        CString text;
        std::vector<std::pair<int, CString>> parts;  // x of each piece
    };
    const Case cases[] = {
        {10, 10, "ab\tcd", {{10, "ab"}, {10 + tab, "cd"}}},
        {10, 0, "ab\tcd", {{10, "ab"}, {tab, "cd"}}},  // stops count from the tab origin
        {0, 0, "\tX", {{tab, "X"}}},
        {0, 0, "\t\tX", {{2 * tab, "X"}}},
        {0, 0, "abcdefghijklmnopq\tX", {{0, "abcdefghijklmnopq"}, {afterLong, "X"}}},
        {4, 4, "plain", {{4, "plain"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.str());
        QImage img = Canvas(300, 30);
        CDC dc(&img);
        dc.SetBkColor(RGB(255, 255, 0));
        // No tab positions are passed, so the default stops apply, measured from c.origin; the
        // return value is the size of the whole run.
        const CSize size = dc.TabbedTextOut(c.x, 5, c.text, 0, nullptr, c.origin);
        const auto& last = c.parts.back();
        // The width runs from the starting x to the end of the last piece, so tab gaps count
        // toward it.
        EXPECT_EQ(size.cx, last.first + measure.GetTextExtent(last.second).cx - c.x);
        EXPECT_EQ(size.cy, 16);

        // The whole run is one opaque cell with each piece at its stop.
        QImage want = Canvas(300, 30);
        CDC ref(&want);
        // The reference paints one yellow cell over the whole run, gaps included, then draws each
        // piece transparently at its stop.
        ref.FillSolidRect(c.x, 5, size.cx, size.cy, RGB(255, 255, 0));
        ref.SetBkMode(TRANSPARENT);
        for (const auto& [x, piece] : c.parts)
            ref.TextOut(x, 5, piece);
        EXPECT_TRUE(SameImage(img, want));
    }
}

// ---- Bitmaps, memory contexts and blits ---------------------------------------------------------

TEST(DcTest, MemoryContextDrawsIntoTheSelectedBitmap)
{
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    // A new compatible bitmap starts all black, as the check below shows.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&mem, 30, 20));
    BITMAP info;
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 30);
    EXPECT_EQ(info.bmHeight, 20);
    EXPECT_TRUE(PixelsAre(*bitmap.GetImage(), [](int, int) { return Q(RGB(0, 0, 0)); }));

    // A memory context already holds a bitmap, which SelectObject hands back so it can be restored
    // later.
    CBitmap* old = mem.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    EXPECT_NE(old, &bitmap);
    CRect clip;
    mem.GetClipBox(&clip);
    // With our bitmap selected, the clip box is the bitmap's full 30 x 20.
    EXPECT_EQ(clip, CRect(0, 0, 30, 20));

    mem.FillSolidRect(CRect(2, 2, 5, 5), RGB(10, 20, 30));
    EXPECT_EQ(bitmap.GetImage()->pixel(2, 2), Q(RGB(10, 20, 30)));
    // Pixel (5, 5) is outside the half-open rect and stays black.
    EXPECT_EQ(bitmap.GetImage()->pixel(5, 5), Q(RGB(0, 0, 0)));

    // Selecting the old bitmap back hands out ours, which keeps its picture.
    EXPECT_EQ(mem.SelectObject(old), &bitmap);
    mem.GetClipBox(&clip);
    // The context's own bitmap is 1 x 1, which is the clip box once it is selected again.
    EXPECT_EQ(clip, CRect(0, 0, 1, 1));
    EXPECT_EQ(bitmap.GetImage()->pixel(3, 3), Q(RGB(10, 20, 30)));

    // Only a memory context takes bitmaps.
    QImage img = Canvas(4, 4);
    CDC screen(&img);
    EXPECT_EQ(screen.SelectObject(&bitmap), nullptr);
}

TEST(DcTest, SelectObjectReturnsThePreviousPenAndBrush)
{
    QImage img = Canvas(4, 4);
    CDC dc(&img);
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // Fresh contexts start with shared default pen and brush objects, identified here by pointer.
    EXPECT_EQ(oldPen, CPen::GetDefaultPen());
    EXPECT_EQ(oldBrush, CBrush::GetDefaultBrush());
    EXPECT_EQ(dc.SelectObject(oldPen), &pen);
    EXPECT_EQ(dc.SelectObject(oldBrush), &brush);
    EXPECT_EQ(dc.GetCurrentPen(), CPen::GetDefaultPen());
}

TEST(DcTest, BitBltCopiesAndAndsBitwise)
{
    // Source: a 6 x 4 picture of one colour with a white column at x = 5.
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&mem, 6, 4);
    CBitmap* old = mem.SelectObject(&bitmap);
    // The channels are picked so that AND differs from both inputs: 0xF0 & 0x3C = 0x30, 0x3C &
    // 0xF0 = 0x30, and 0xAA & 0x55 = 0x00.
    const COLORREF src = RGB(0xF0, 0x3C, 0xAA), dst = RGB(0x3C, 0xF0, 0x55);
    mem.FillSolidRect(CRect(0, 0, 5, 4), src);
    mem.FillSolidRect(CRect(5, 0, 6, 4), RGB(255, 255, 255));

    struct Case {
        DWORD rop;
        COLORREF result;
    };
    for (const Case c : {Case{SRCCOPY, src}, Case{SRCAND, RGB(0x30, 0x30, 0x00)}}) {
        SCOPED_TRACE(c.rop);
        QImage img = Canvas(20, 12, Q(dst));
        CDC dc(&img);
        // The 6 x 4 source lands on x 3..8 and y 2..5; column 8 receives the source's white
        // column.
        EXPECT_TRUE(dc.BitBlt(3, 2, 6, 4, &mem, 0, 0, c.rop));
        EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
            if (x >= 3 && x < 8 && y >= 2 && y < 6)
                return Q(c.result);
            if (x == 8 && y >= 2 && y < 6)  // white ANDs to the destination
                return c.rop == SRCAND ? Q(dst) : Q(RGB(255, 255, 255));
            return Q(dst);
        }));
    }

    // A source offset and a part of the picture: only the pixels asked for, and none past the picture.
    QImage img = Canvas(20, 12);
    CDC dc(&img);
    // The source starts at (3, 1) in a 6 x 4 picture, so only columns 3..5 and rows 1..3 exist;
    // they land on x 10..12 and y 5..7, and the rest of the 10 x 10 request draws nothing.
    EXPECT_TRUE(dc.BitBlt(10, 5, 10, 10, &mem, 3, 1, SRCCOPY));
    EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
        if (x >= 10 && x < 12 && y >= 5 && y < 8)
            return Q(src);
        if (x == 12 && y >= 5 && y < 8)
            return Q(RGB(255, 255, 255));
        return kGrey;
    }));
    // Reselects the memory context's own bitmap before the local CBitmap goes out of scope.
    mem.SelectObject(old);
}

TEST(DcTest, BitBltWithinOnePicture)
{
    QImage img = Canvas(10, 4);
    CDC dc(&img);
    dc.FillSolidRect(CRect(0, 0, 3, 1), RGB(255, 0, 0));
    // The three red pixels at x 0..2 are copied to x 1..3; x 0 keeps its red and x 4 stays grey.
    EXPECT_TRUE(dc.BitBlt(1, 0, 3, 1, &dc, 0, 0, SRCCOPY));  // overlapping copy reads the picture before it
    EXPECT_EQ(img.pixel(0, 0), Q(RGB(255, 0, 0)));
    EXPECT_EQ(img.pixel(3, 0), Q(RGB(255, 0, 0)));
    EXPECT_EQ(img.pixel(4, 0), kGrey);
}

TEST(DcTest, LoadBitmapFindsEmbeddedPicturesByNumber)
{
    CBitmap missing;
    // An unknown number fails, leaves no image, and makes GetBitmap return 0.
    EXPECT_FALSE(missing.LoadBitmap(59999));
    EXPECT_EQ(missing.GetImage(), nullptr);
    BITMAP info;
    EXPECT_EQ(missing.GetBitmap(&info), 0);

    // 60001 is a 3 x 2 palette picture embedded for this test: red, green, blue / white, black, grey.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(60001));
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);

    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap* old = mem.SelectObject(&bitmap);
    QImage img = Canvas(5, 4);
    CDC dc(&img);
    // The 3 x 2 picture is copied to (1, 1), so want[y - 1][x - 1] gives the expected colour.
    dc.BitBlt(1, 1, 3, 2, &mem, 0, 0, SRCCOPY);
    // Reselects the context's own bitmap before the local CBitmap goes out of scope.
    mem.SelectObject(old);
    const QRgb want[2][3] = {{Q(RGB(255, 0, 0)), Q(RGB(0, 255, 0)), Q(RGB(0, 0, 255))},
                             {Q(RGB(255, 255, 255)), Q(RGB(0, 0, 0)), Q(RGB(128, 128, 128))}};
    EXPECT_TRUE(PixelsAre(img, [&](int x, int y) {
        return x >= 1 && x < 4 && y >= 1 && y < 3 ? want[y - 1][x - 1] : kGrey;
    }));
}

// ---- Coordinates and clipping ---------------------------------------------------------------------

TEST(DcTest, WindowOriginShiftsLogicalToDevice)
{
    QImage img = Canvas(40, 30);
    CDC dc(&img);
    // SetMapMode returns the previous mode, which is already MM_TEXT.
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_TEXT);
    // SetWindowOrg returns the previous origin, which is (0, 0) on a fresh context.
    EXPECT_EQ(dc.SetWindowOrg(100, 50), CPoint(0, 0));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(100, 50));

    CRect clip;
    EXPECT_EQ(dc.GetClipBox(&clip), SIMPLEREGION);
    // The device area 0..40 by 0..30 is reported in logical units, shifted by the origin.
    EXPECT_EQ(clip, CRect(100, 50, 140, 80));

    CPoint pts[2] = {{0, 0}, {5, 7}};
    dc.DPtoLP(pts, 2);
    EXPECT_EQ(pts[0], CPoint(100, 50));
    EXPECT_EQ(pts[1], CPoint(105, 57));
    dc.LPtoDP(pts, 2);
    EXPECT_EQ(pts[1], CPoint(5, 7));
    CRect r(110, 60, 120, 65);
    dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(10, 10, 20, 15));
    dc.DPtoLP(&r);
    EXPECT_EQ(r, CRect(110, 60, 120, 65));

    // Drawing lands where LPtoDP says.
    dc.FillSolidRect(CRect(100, 50, 102, 51), RGB(255, 0, 0));
    dc.MoveTo(110, 70);
    dc.LineTo(113, 70);
    dc.Rectangle(130, 70, 133, 73);
    EXPECT_TRUE(PixelsAre(img, [](int x, int y) {
        if (y == 0 && x < 2)
            return Q(RGB(255, 0, 0));
        if (y == 20 && x >= 10 && x < 13)
            return Q(RGB(0, 0, 0));
        if (x >= 30 && x < 33 && y >= 20 && y < 23)
            return x == 31 && y == 21 ? Q(RGB(255, 255, 255)) : Q(RGB(0, 0, 0));
        return kGrey;
    }));

    // Text and DrawText's clip follow the origin too.
    QImage text = Canvas(120, 40), want = Canvas(120, 40);
    CDC shifted(&text), plain(&want);
    // An origin of (-20, 30) maps the logical box (-20, 30, 40, 46) onto device (0, 0, 60, 16),
    // which is plainBox, so clipping must match too.
    shifted.SetWindowOrg(-20, 30);
    CRect box(-20, 30, 40, 46);
    shifted.DrawText("clipped text that runs on", &box, DT_LEFT);
    CRect plainBox(0, 0, 60, 16);
    plain.DrawText("clipped text that runs on", &plainBox, DT_LEFT);
    EXPECT_TRUE(SameImage(text, want));
}

TEST(DcTest, DeviceClipLimitsDrawingAndIsReportedInLogicalUnits)
{
    QImage img = Canvas(30, 30);
    CDC dc(&img);
    // The clip is given in device pixels; after the origin moves to (2, 3), it is reported as
    // device + origin, so (7, 8, 17, 15).
    dc.SetDeviceClip(CRect(5, 5, 15, 12));
    dc.SetWindowOrg(2, 3);
    CRect clip;
    EXPECT_EQ(dc.GetClipBox(&clip), SIMPLEREGION);
    EXPECT_EQ(clip, CRect(7, 8, 17, 15));

    // The fill covers the whole canvas and beyond, and the line runs at device row 7; only the
    // clip's pixels, device x 5..14 and y 5..11, may change.
    dc.FillSolidRect(CRect(0, 0, 40, 40), RGB(255, 0, 0));
    dc.MoveTo(0, 10);
    dc.LineTo(40, 10);
    EXPECT_EQ(InkBox(img, kGrey), QRect(5, 5, 10, 7));

    // A clip entirely outside the picture leaves nothing drawable, so the box is empty and the
    // result is NULLREGION.
    dc.SetDeviceClip(CRect(50, 50, 60, 60));  // wholly outside the picture
    EXPECT_EQ(dc.GetClipBox(&clip), NULLREGION);
    EXPECT_TRUE(clip.IsRectEmpty());
}

TEST(DcTest, DeviceRatioTimesZoomScalesAndCoversRoundOutward)
{
    // A picture for a ratio-2 screen at zoom 150%: logical 10 is device 30; the zoom can change, the ratio stays.
    QImage img = Canvas(60, 60);
    CDC dc(&img);
    // The device scale is ratio x zoom: 2 x 1.5 = 3, so logical 10 becomes 30; after the zoom is
    // reset to 1, the ratio alone gives 20.
    dc.SetDeviceRatio(2.0);
    dc.SetScale(1.5);
    CPoint pt(10, 10);
    dc.LPtoDP(&pt);
    EXPECT_EQ(pt, CPoint(30, 30));
    dc.SetScale(1.0);
    pt = CPoint(10, 10);
    dc.LPtoDP(&pt);
    EXPECT_EQ(pt, CPoint(20, 20));
    // Device 3..7 at scale 2 is logical 1.5..3.5, which rounds outward to 1..4.
    dc.SetDeviceClip(CRect(3, 3, 7, 7));  // odd device edges: the logical box takes in the pixels they cut
    CRect clip;
    dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(1, 1, 4, 4));

    struct Row {
        QRect rect;
        double ratio;
        QRect device, logical;  // DeviceCover(rect), LogicalCover(rect)
    } rows[] = {
        {QRect(3, 5, 7, 2), 1.0, QRect(3, 5, 7, 2), QRect(3, 5, 7, 2)},
        {QRect(1, 1, 1, 1), 1.5, QRect(1, 1, 2, 2), QRect(0, 0, 2, 2)},  // [1.5, 3) and [0.67, 1.33)
        {QRect(0, 0, 3, 3), 1.5, QRect(0, 0, 5, 5), QRect(0, 0, 2, 2)},
        {QRect(2, 2, 2, 2), 1.5, QRect(3, 3, 3, 3), QRect(1, 1, 2, 2)},  // whole pixels stay whole
        {QRect(3, 4, 5, 1), 2.0, QRect(6, 8, 10, 2), QRect(1, 2, 3, 1)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DeviceCover(r.rect, r.ratio), r.device) << r.ratio;
        EXPECT_EQ(LogicalCover(r.rect, r.ratio), r.logical) << r.ratio;
    }
}

// Scaled for a zoom or a dense screen, a text stays within the room its layout gives it at its own size:
// the listing's next chunk and a box's edge come right after it, so ink past that room overlaps or is cut.
TEST(DcTest, ScaledTextStaysWithinItsLaidOutRoom)
{
    CFont list, canvas;
    LOGFONT lf;
    // Ten points, in tenths, for the first font; the second font below uses 11 points.
    lf.lfHeight = 100;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Courier New");
    list.CreatePointFontIndirect(&lf);
    std::strcpy(lf.lfFaceName, "Times New Roman");
    lf.lfHeight = 110;
    canvas.CreatePointFontIndirect(&lf);
    constexpr QRgb kWhite = 0xFFFFFFFF;
    const char* texts[] = {"x is equal to", "5 register EBX", "EAX == x: 00457600", "which frees", "Stack"};
    for (CFont* font : {&list, &canvas, CFont::GetDefaultFont()}) {
        // The scales include products of a device ratio and a zoom, for example 1.5 x 1.1.
        for (double scale : {0.5, 0.67, 0.9, 1.1, 1.25, 1.4, 1.5 * 0.67, 1.5 * 1.1, 1.5 * 1.25, 2.0, 2.0 * 0.67, 2.0 * 1.16}) {
            for (const char* text : texts) {
                // White canvas with transparent text, so any non-white pixel is ink from the
                // default black text colour.
                QImage img = Canvas(900, 120, kWhite);
                CDC dc(&img);
                dc.SelectObject(font);
                dc.SetBkMode(TRANSPARENT);
                // The room is measured at scale 1, before the zoom, exactly as the layout sees it.
                const int room = dc.GetTextExtent(text).cx;
                dc.SetScale(scale);
                dc.TextOut(3, 2, text);
                CPoint end(3 + room, 2);
                // Maps the end of the room into device pixels at the current scale.
                dc.LPtoDP(&end);
                const QRect ink = InkBox(img, kWhite);
                // The ink's right() is its last column, inclusive, so it must lie strictly left of
                // the mapped end of the room.
                EXPECT_LT(ink.right(), end.x) << text << " at " << scale << ", room " << room;
            }
        }
    }
}

} // namespace
