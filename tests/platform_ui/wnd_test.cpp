// Window adapter: the picture cache (InvalidateRect, UpdateWindow, Qt paints, resizing), timers and
// the translation of mouse and key events into handlers.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <map>
#include <vector>

#include "platform/dc.h"
#include "platform/ui/wnd.h"
#include "test_support.h"

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Paints its clip box in the current colour and records what it is asked to do.
class CProbeWnd : public CWnd {
public:
    // Tests change this between paints, so each paint's colour shows which pixels that paint wrote
    // into the picture.
    COLORREF m_crPaint = kRed;
    std::vector<CRect> m_paints;  // clip box of each paint
    std::vector<bool> m_pictureless;  // whether the window had no picture yet during each paint
    int m_nErases = 0;
    std::vector<CSize> m_sizes;
    QRgb m_grownPixel = 0, m_keptPixel = 0;  // picture pixels seen by the last OnSize
    std::map<UINT_PTR, int> m_ticks;
    std::vector<std::pair<int, CPoint>> m_clicks;  // 1 left, 2 right
    std::vector<UINT> m_keys;

protected:
    // The clip box is the bounding box of the invalid region, so two separate rectangles arrive as
    // one box. The whole box is filled, and the tests check which of those pixels the picture
    // keeps. The blue 3x2 mark shows where a paint's box starts.
    void OnPaint(CDC* pDC) override
    {
        CRect box;
        pDC->GetClipBox(&box);
        m_paints.push_back(box);
        m_pictureless.push_back(GetPicture().isNull());
        pDC->FillSolidRect(box, m_crPaint);
        pDC->FillSolidRect(CRect(box.left, box.top, box.left + 3, box.top + 2), kBlue);  // a mark where it starts
    }
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        ++m_nErases;
        return CWnd::OnEraseBkgnd(pDC);
    }
    // Samples the picture only once it is larger than 150x90, after the resize to 160x100. Earlier
    // OnSize calls leave both fields at 0.
    void OnSize(UINT, int cx, int cy) override
    {
        m_sizes.push_back(CSize(cx, cy));
        if (GetPicture().width() > 150 && GetPicture().height() > 90) {
            m_grownPixel = GetPicture().pixel(150, 90);
            m_keptPixel = GetPicture().pixel(5, 5);
        }
    }
    // Counts per id; the timer test relies on the map holding only the ids it actually touched.
    void OnTimer(UINT_PTR nIDEvent) override { ++m_ticks[nIDEvent]; }
    void OnLButtonUp(UINT, CPoint point) override { m_clicks.push_back({1, point}); }
    void OnRButtonUp(UINT, CPoint point) override { m_clicks.push_back({2, point}); }
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_keys.push_back(nChar); }
};

QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class CWndTest : public ::testing::Test {
protected:
    // A hidden 120x80 top-level window, created with style 0. Tests that need Qt's own painting
    // show it first.
    CWndTest() { EXPECT_TRUE(m_wnd.Create(nullptr, nullptr, 0, CRect(0, 0, 120, 80), nullptr, 1)); }
    // Invalidate followed by UpdateWindow paints the whole client area through OnPaint before
    // returning.
    void PaintAll(COLORREF color)
    {
        m_wnd.m_crPaint = color;
        m_wnd.Invalidate();
        m_wnd.UpdateWindow();
    }
    // Reads the retained picture, not the screen.
    QRgb At(int x, int y) const { return m_wnd.GetPicture().pixel(x, y); }

    CProbeWnd m_wnd;
};

// a and b give the box (10,10,60,50). Pixel (40,30) is inside the box but outside both rectangles
// and stays red. (59,49) is b's last pixel and turns blue, while (60,49) is past b's exclusive
// right edge and stays red. Both calls pass FALSE, so only the first full Invalidate counted an
// erase.
TEST_F(CWndTest, UpdateWindowRepaintsOnlyTheInvalidRegionAndKeepsTheRest)
{
    PaintAll(kRed);
    ASSERT_EQ(m_wnd.m_paints.size(), 1u);
    EXPECT_EQ(m_wnd.m_paints[0], CRect(0, 0, 120, 80));

    m_wnd.m_crPaint = kBlue;
    const CRect a(10, 10, 30, 20), b(50, 40, 60, 50);
    m_wnd.InvalidateRect(&a, FALSE);
    m_wnd.InvalidateRect(&b, FALSE);
    EXPECT_EQ(m_wnd.m_paints.size(), 1u) << "invalidating alone paints nothing";
    m_wnd.UpdateWindow();

    ASSERT_EQ(m_wnd.m_paints.size(), 2u);
    EXPECT_EQ(m_wnd.m_paints[1], CRect(10, 10, 60, 50));
    EXPECT_EQ(m_wnd.m_nErases, 1) << "only the first paint asked for erasing";
    EXPECT_EQ(At(10, 10), Rgb(kBlue));
    EXPECT_EQ(At(40, 30), Rgb(kRed)) << "inside the bounding box, outside both rectangles: kept";
    EXPECT_EQ(At(59, 49), Rgb(kBlue));
    EXPECT_EQ(At(9, 10), Rgb(kRed));
    EXPECT_EQ(At(60, 49), Rgb(kRed));
    EXPECT_EQ(At(100, 70), Rgb(kRed));

    m_wnd.UpdateWindow();
    EXPECT_EQ(m_wnd.m_paints.size(), 2u) << "nothing left to paint";
}

// (100,70,300,300) meets the 120x80 client area in (100,70,120,80).
TEST_F(CWndTest, InvalidRectangleIsClippedToTheClientArea)
{
    PaintAll(kRed);
    const CRect outside(100, 70, 300, 300);
    m_wnd.m_crPaint = kBlue;
    m_wnd.InvalidateRect(&outside);
    m_wnd.UpdateWindow();
    ASSERT_EQ(m_wnd.m_paints.size(), 2u);
    EXPECT_EQ(m_wnd.m_paints[1], CRect(100, 70, 120, 80));
}

// The window must be exposed so that Qt schedules a paint for the pending region. WaitUntil runs
// the event loop until that paint has called OnPaint. grab() then shows blue inside r and the
// earlier red outside it.
TEST_F(CWndTest, QtPaintsAPendingRegionAndPresentsTheRetainedPicture)
{
    m_wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_wnd.GetWidget()));
    PaintAll(kRed);
    const size_t paints = m_wnd.m_paints.size();

    m_wnd.m_crPaint = kBlue;
    const CRect r(20, 20, 40, 30);
    m_wnd.InvalidateRect(&r);
    ASSERT_TRUE(WaitUntil([&] { return m_wnd.m_paints.size() > paints; })) << "Qt's paint found the region";
    EXPECT_EQ(m_wnd.m_paints.back(), r);

    const QImage shown = m_wnd.GetWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(25, 25), Rgb(kBlue));
    EXPECT_EQ(shown.pixel(5, 5), Rgb(kRed));
    EXPECT_EQ(m_wnd.m_paints.size(), paints + 1) << "presenting does not paint again";
}

// The first paint of a window inside another goes straight onto the screen's surface, in its place; the
// picture is made just after, with the same pixels, and later paints go through it again.
TEST(CWndFirstPaintTest, FirstPaintReachesTheScreenInPlaceAndThePictureFollows)
{
    // Inner occupies (30,20)-(150,100) of outer, so its client area is 120x80 and a picture pixel
    // (x,y) is screen pixel (x+30,y+20). That is why picture (2,2) lines up with screen (32,22).
    // The outer window is painted white, so (25,25), left of the inner one, is white.
    CProbeWnd outer, inner;
    outer.m_crPaint = RGB(255, 255, 255);
    ASSERT_TRUE(outer.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 1));
    ASSERT_TRUE(inner.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(30, 20, 150, 100), &outer, 2));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(outer.GetWidget()));
    // The first paint runs with no picture and the second with one, so m_pictureless is {true,
    // false}.
    ASSERT_TRUE(WaitUntil([&] { return !inner.GetPicture().isNull(); })) << "the picture follows the first paint";
    ASSERT_EQ(inner.m_paints.size(), 2u);
    EXPECT_EQ(inner.m_pictureless, (std::vector<bool>{true, false}));
    EXPECT_EQ(inner.m_paints[0], CRect(0, 0, 120, 80));
    EXPECT_EQ(inner.m_paints[1], CRect(0, 0, 120, 80));

    // What the screen shows, read back from the window's surface (the focus rectangle aside, just inside the
    // edge and not part of the picture).
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(outer.GetWidget()->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage picture = inner.GetPicture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.copy(32, 22, 116, 76), picture.copy(2, 2, 116, 76));
    EXPECT_EQ(screen.pixel(30, 20), Rgb(kBlue)) << "the mark sits at the inner window's corner";
    EXPECT_EQ(screen.pixel(0, 0), Rgb(kBlue)) << "the outer window's own mark";
    EXPECT_EQ(screen.pixel(25, 25), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(0, 0), Rgb(kBlue));

    // The inner window's colour is still the default red, so after the green update the parts
    // outside part keep the red from the first paints.
    inner.m_crPaint = RGB(0, 128, 0);
    const CRect part(10, 10, 20, 20);
    inner.InvalidateRect(&part, FALSE);
    inner.UpdateWindow();
    EXPECT_FALSE(inner.m_pictureless.back());
    EXPECT_EQ(inner.GetPicture().pixel(15, 15), qRgb(0, 128, 0));
    EXPECT_EQ(inner.GetPicture().pixel(50, 50), Rgb(kRed)) << "the rest of the picture is the first paint's";
}

// Growing from 120x80 to 160x100 makes OnSize see white at (150,90) and the old red at (5,5). The
// whole area is then invalid, so UpdateWindow repaints (0,0,160,100) in blue.
TEST_F(CWndTest, ResizeGrowsThePictureWithWhiteInvalidatesAllAndCallsOnSize)
{
    PaintAll(kRed);
    m_wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_wnd.GetWidget()));
    m_wnd.m_sizes.clear();
    m_wnd.m_crPaint = kBlue;
    m_wnd.GetWidget()->resize(160, 100);
    ASSERT_TRUE(WaitUntil([&] { return !m_wnd.m_sizes.empty(); }));
    EXPECT_EQ(m_wnd.m_sizes.back(), CSize(160, 100));
    EXPECT_EQ(m_wnd.m_grownPixel, qRgb(255, 255, 255)) << "new parts start white";
    EXPECT_EQ(m_wnd.m_keptPixel, Rgb(kRed)) << "old parts keep their picture until repainted";

    m_wnd.UpdateWindow();
    EXPECT_EQ(m_wnd.GetPicture().size(), QSize(160, 100));
    EXPECT_EQ(m_wnd.m_paints.back(), CRect(0, 0, 160, 100));
    EXPECT_EQ(At(150, 90), Rgb(kBlue));
}

// SetTimer returns the id it was given. A second KillTimer of the same id returns FALSE. After the
// kill, 7 keeps ticking at least three more times while 833's count stays the same. Only 833 and 7
// are ever indexed, so the map holds two keys.
TEST_F(CWndTest, TimersCallOnTimerUntilKilled)
{
    EXPECT_EQ(m_wnd.SetTimer(833, 10), 833u);
    EXPECT_EQ(m_wnd.SetTimer(7, 10), 7u);
    ASSERT_TRUE(WaitUntil([&] { return m_wnd.m_ticks[833] >= 2 && m_wnd.m_ticks[7] >= 2; }));

    EXPECT_TRUE(m_wnd.KillTimer(833));
    EXPECT_FALSE(m_wnd.KillTimer(833));
    const int stopped = m_wnd.m_ticks[833];
    const int running = m_wnd.m_ticks[7];
    ASSERT_TRUE(WaitUntil([&] { return m_wnd.m_ticks[7] >= running + 3; }));
    EXPECT_EQ(m_wnd.m_ticks[833], stopped);
    EXPECT_EQ(m_wnd.m_ticks.size(), 2u) << "no other timer ids";
}

// SetTimer returns 0 before Create. After DestroyWindow the widget is gone, and a 50 ms wait on a
// 10 ms timer produces no tick.
TEST(CWndTimerTest, TimerNeedsAWindowAndStopsWithIt)
{
    CProbeWnd wnd;
    EXPECT_EQ(wnd.SetTimer(1, 10), 0u);
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, 0, CRect(0, 0, 10, 10), nullptr, 1));
    EXPECT_EQ(wnd.SetTimer(1, 10), 1u);
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.GetWidget(), nullptr);
    QTest::qWait(50);
    EXPECT_EQ(wnd.m_ticks[1], 0);
}

// Clicks reach the button-up handlers in client coordinates. Keys arrive as virtual-key codes: the
// letter key as uppercase 'A', and F6 as VK_F1 + 5.
TEST_F(CWndTest, MouseButtonsAndKeysReachTheirHandlers)
{
    m_wnd.ShowWindow(SW_SHOW);
    QWidget* widget = m_wnd.GetWidget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(12, 7));
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(30, 40));
    ASSERT_EQ(m_wnd.m_clicks.size(), 2u);
    EXPECT_EQ(m_wnd.m_clicks[0], std::make_pair(1, CPoint(12, 7)));
    EXPECT_EQ(m_wnd.m_clicks[1], std::make_pair(2, CPoint(30, 40)));

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_A, Qt::Key_F6})
        QTest::keyClick(widget, key);
    EXPECT_EQ(m_wnd.m_keys, (std::vector<UINT>{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 'A', VK_F1 + 5}));
}
} // namespace
