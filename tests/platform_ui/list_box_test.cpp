// Owner-drawn list box: measuring inside AddString, drawing every visible item (and the empty focused
// list), selection by mouse and keys with LBN_SELCHANGE for the user's changes only, scrolling and the
// horizontal extent.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/dc.h"
#include "platform/ui/list_box.h"
#include "test_support.h"

namespace {
// Colour of selected items; the pixel checks compare against the same value as qRgb(255, 255,
// 180).
constexpr COLORREF kSelected = RGB(255, 255, 180);
// Owner-drawn items of varying height, so each item is measured; LBS_NOINTEGRALHEIGHT keeps the
// window at its exact 100 pixels, and LBS_NOTIFY turns on LBN_SELCHANGE.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                             LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

// One DrawItem call: item id, state bits and item rectangle.
struct Draw {
    int nItem;
    UINT nState;
    CRect rcItem;
};

// Items as tall as the heights table says; selected items light yellow, the others white.
class CProbeList : public CListBox {
public:
    // Indexed by item id; at() throws if an item with no entry in the table is measured.
    std::vector<int> m_heights;
    std::vector<std::pair<UINT, int>> m_measures;  // itemID, item count during the call
    std::vector<Draw> m_draws;
    std::vector<bool> m_pictureless;  // whether the list had no picture yet during each draw

    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        m_measures.push_back({mis->itemID, GetCount()});
        mis->itemHeight = UINT(m_heights.at(mis->itemID));
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        m_draws.push_back({dis->itemID, dis->itemState, dis->rcItem});
        // A null picture means the list had no cached picture yet when this item was drawn.
        m_pictureless.push_back(GetPicture().isNull());
        // Each item is filled so that its state can be checked from pixels.
        dis->hDC->FillSolidRect(dis->rcItem, (dis->itemState & ODS_SELECTED) ? kSelected : RGB(255, 255, 255));
    }
};

// The list's parent: records the notifications of its child controls.
class CParentWnd : public CWnd {
public:
    // Each notification as a pair of control id and notification code.
    std::vector<std::pair<UINT, int>> m_notes;

protected:
    BOOL OnControlNotify(UINT nID, int nCode) override
    {
        m_notes.push_back({nID, nCode});
        // Reports every notification as handled.
        return TRUE;
    }
};

class CListBoxTest : public ::testing::Test {
protected:
    // A 200 x 100 list without a border, so its window is exactly 5 items of 20 pixels high.
    void SetUp() override
    {
        // The list gets id 101, the id the notifications are checked against.
        ASSERT_TRUE(m_parent.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 240, 140), nullptr, 1));
        ASSERT_TRUE(m_list.Create(kListStyle, CRect(0, 0, 200, 100), &m_parent, 101));
        // Focus and keyboard tests need the parent's window to be active.
        m_parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.GetWidget()));
        m_parent.SetFocus();  // the list starts without the focus
        ASSERT_FALSE(m_list.GetWidget()->hasFocus());
    }
    // The height goes into the table before AddString, because AddString measures the new item
    // inside the call.
    void Fill(int count, int height = 20)
    {
        for (int i = 0; i < count; ++i) {
            m_list.m_heights.push_back(height);
            m_list.AddString("item");
        }
    }
    // The viewport is the area the items are drawn in; mouse coordinates and item widths are
    // relative to it.
    QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(m_list.GetWidget())->viewport(); }
    QScrollBar* HorizontalBar() { return static_cast<QAbstractScrollArea*>(m_list.GetWidget())->horizontalScrollBar(); }
    // Paints now and returns the items drawn.
    std::vector<Draw> Paint()
    {
        QCoreApplication::processEvents();  // scroll bars appear and go through the event loop
        // Cleared first so that only this paint's draws are returned.
        m_list.m_draws.clear();
        m_list.UpdateWindow();
        return m_list.m_draws;
    }

    CParentWnd m_parent;
    CProbeList m_list;
};

TEST_F(CListBoxTest, AddStringMeasuresTheNewItemInsideTheCall)
{
    // Heights 18, 90 and 36 give items at 0-18, 18-108 and 108-144. Only the first two reach into
    // the 100-pixel window. The 144-pixel total needs a vertical scroll bar, which is why the
    // widths are compared with the viewport and not with 200.
    m_list.m_heights = {18, 90, 36};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_list.AddString("line"), i);
        ASSERT_EQ(m_list.m_measures.size(), size_t(i + 1)) << "measured before AddString returned";
        EXPECT_EQ(m_list.m_measures.back().first, UINT(i));
    }
    EXPECT_EQ(m_list.GetCount(), 3);

    const std::vector<Draw> draws = Paint();
    ASSERT_EQ(draws.size(), 2u) << "the third item starts below the window";
    const int width = Viewport()->width();
    EXPECT_EQ(draws[0].rcItem, CRect(0, 0, width, 18));
    EXPECT_EQ(draws[1].rcItem, CRect(0, 18, width, 108));
}

TEST_F(CListBoxTest, EveryPaintDrawsTheVisibleItemsWithTheirStates)
{
    Fill(3);
    m_list.SetCurSel(1);
    // Two rounds show that every paint draws all visible items again, not only the changed ones.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Draw> draws = Paint();
        ASSERT_EQ(draws.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(draws[size_t(i)].nItem, i);
            // Three 20-pixel items fit in 100 pixels, so no scroll bar appears and each item is
            // the full 200 pixels wide.
            EXPECT_EQ(draws[size_t(i)].rcItem, CRect(0, 20 * i, 200, 20 * i + 20));
        }
        EXPECT_EQ(draws[0].nState, 0u);
        EXPECT_EQ(draws[1].nState, ODS_SELECTED) << "no focus yet";
        EXPECT_EQ(draws[2].nState, 0u);
    }
    // y 30 lies in item 1 (20-40), which is selected; y 50 lies in item 2; y 90 lies below the
    // last item, which ends at 60.
    EXPECT_EQ(m_list.GetPicture().pixel(100, 30), qRgb(255, 255, 180));
    EXPECT_EQ(m_list.GetPicture().pixel(100, 50), qRgb(255, 255, 255));
    EXPECT_EQ(m_list.GetPicture().pixel(100, 90), qRgb(255, 255, 255)) << "below the items: window colour";

    m_list.SetFocus();
    ASSERT_TRUE(m_list.GetWidget()->hasFocus());
    const std::vector<Draw> draws = Paint();
    ASSERT_EQ(draws.size(), 3u);
    // Once the list has the focus, the selected item also carries ODS_FOCUS.
    EXPECT_EQ(draws[1].nState, ODS_SELECTED | ODS_FOCUS);
}

TEST_F(CListBoxTest, EmptyListDrawsOneFocusItemOnlyWhileFocused)
{
    // An empty list draws nothing while unfocused; with the focus it draws one item with id -1 and
    // only the focus state.
    EXPECT_TRUE(Paint().empty());
    m_list.SetFocus();
    ASSERT_TRUE(m_list.GetWidget()->hasFocus());
    const std::vector<Draw> draws = Paint();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].nItem, -1);
    EXPECT_EQ(draws[0].nState, UINT(ODS_FOCUS));
    EXPECT_EQ(draws[0].rcItem.top, 0);
    EXPECT_EQ(draws[0].rcItem.left, 0);
    EXPECT_GT(draws[0].rcItem.Height(), 0);
}

// The first paint goes straight onto the screen's surface; the picture follows with the same pixels.
TEST_F(CListBoxTest, TheFirstPaintReachesTheScreenAndThePictureFollows)
{
    // A second list, below the first, given its items before it is first painted.
    CProbeList other;
    // Sits below the first list, at y 100-140, so its two 20-pixel items fill its whole height.
    ASSERT_TRUE(other.Create(kListStyle, CRect(0, 100, 200, 140), &m_parent, 102));
    other.m_heights = {20, 20};
    other.AddString("a");
    other.AddString("b");
    // The selection is set before the first paint, so the very first paint already shows it.
    other.SetCurSel(1);
    ASSERT_TRUE(WaitUntil([&] { return !other.GetPicture().isNull(); }));
    // The first entry comes from the first paint; the last entry must come from a later paint that
    // already had a picture.
    ASSERT_GE(other.m_pictureless.size(), 2u);
    EXPECT_TRUE(other.m_pictureless.front()) << "the first paint had no picture to go through";
    EXPECT_FALSE(other.m_pictureless.back());

    QWidget* viewport = static_cast<QAbstractScrollArea*>(other.GetWidget())->viewport();
    // The viewport's rectangle in the parent's coordinates, the area cut from the screen grab.
    const QRect place(viewport->mapTo(m_parent.GetWidget(), QPoint()), viewport->size());
    // Grabs what is actually on screen for the parent's window, converted to the picture's format
    // for comparison.
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(m_parent.GetWidget()->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.copy(place), other.GetPicture().convertToFormat(QImage::Format_RGB32));
    // y 25 lies in item 1 (20-40), the selected one; y 5 lies in item 0.
    EXPECT_EQ(screen.pixel(place.left() + 100, place.top() + 25), qRgb(255, 255, 180)) << "the selected item";
    EXPECT_EQ(screen.pixel(place.left() + 100, place.top() + 5), qRgb(255, 255, 255));
}

struct KeyCase {
    const char* name;
    int nStart;  // selected before the key (SetCurSel), -1 for none
    Qt::Key key;
    int nExpected;
};

class CListBoxKeyTest : public CListBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CListBoxKeyTest, KeyMovesTheSelectionAndNotifiesOnlyAChange)
{
    const KeyCase& c = GetParam();
    Fill(10);
    // A start of -1 clears the selection.
    m_list.SetCurSel(c.nStart);
    ASSERT_TRUE(m_parent.m_notes.empty()) << "SetCurSel never notifies";

    // With ten items and five visible, a page moves four: PageDown from 0 reaches 4, PageUp from 9
    // reaches 5, and PageDown from 8 would reach 12, so it stops at the last item, 9.
    QTest::keyClick(m_list.GetWidget(), c.key);
    EXPECT_EQ(m_list.GetCurSel(), c.nExpected);
    // One notification only when the key changed the selection, none otherwise.
    const size_t expectedNotes = c.nExpected != c.nStart ? 1 : 0;
    ASSERT_EQ(m_parent.m_notes.size(), expectedNotes);
    if (expectedNotes) {
        EXPECT_EQ(m_parent.m_notes[0], std::make_pair(101u, LBN_SELCHANGE));
    }

    // The new selection is in view.
    for (const Draw& d : Paint()) {
        if (d.nItem == c.nExpected) {
            EXPECT_TRUE(d.rcItem.top >= 0 && d.rcItem.bottom <= 100) << "item " << d.nItem << " at " << d.rcItem.top;
        }
    }
}

// Five 20-pixel items fit the window, so a page moves four items.
INSTANTIATE_TEST_SUITE_P(Keys, CListBoxKeyTest,
                         ::testing::Values(KeyCase{"DownWithoutSelectionSelectsFirst", -1, Qt::Key_Down, 0},
                                           KeyCase{"UpWithoutSelectionSelectsFirst", -1, Qt::Key_Up, 0},
                                           KeyCase{"Down", 3, Qt::Key_Down, 4},
                                           KeyCase{"Up", 3, Qt::Key_Up, 2},
                                           KeyCase{"UpAtTopStays", 0, Qt::Key_Up, 0},
                                           KeyCase{"DownAtBottomStays", 9, Qt::Key_Down, 9},
                                           KeyCase{"PageDown", 0, Qt::Key_PageDown, 4},
                                           KeyCase{"PageDownClamps", 8, Qt::Key_PageDown, 9},
                                           KeyCase{"PageUp", 9, Qt::Key_PageUp, 5},
                                           KeyCase{"Home", 6, Qt::Key_Home, 0},
                                           KeyCase{"End", 2, Qt::Key_End, 9},
                                           KeyCase{"RightMovesLikeDown", 2, Qt::Key_Right, 3},
                                           KeyCase{"LeftMovesLikeUp", 2, Qt::Key_Left, 1},
                                           KeyCase{"OtherKeysDoNothing", 2, Qt::Key_Space, 2}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(CListBoxTest, MouseSelectsTheItemUnderItAndNotifies)
{
    Fill(3);
    // y 45 lies in item 2 (40-60), and y 5 lies in item 0; each click changes the selection and
    // notifies.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(50, 45));
    EXPECT_EQ(m_list.GetCurSel(), 2);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(m_list.GetCurSel(), 0);
    EXPECT_EQ(m_parent.m_notes.size(), 2u);

    // y 15 clicks the item that is already selected, and y 80 lies below the last item, which ends
    // at 60.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(50, 80));
    EXPECT_EQ(m_list.GetCurSel(), 0) << "clicking below the last item changes nothing";
    EXPECT_EQ(m_parent.m_notes.size(), 2u) << "no notification without a change";
}

TEST_F(CListBoxTest, SetCurSelSelectsScrollsAndClearsWithoutNotifying)
{
    Fill(10);
    // A fresh list has no selection and reports LB_ERR.
    EXPECT_EQ(m_list.GetCurSel(), LB_ERR);
    // A valid index is returned as the result.
    EXPECT_EQ(m_list.SetCurSel(9), 9);
    const std::vector<Draw> draws = Paint();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().nItem, 9);
    EXPECT_EQ(draws.back().rcItem.bottom, 100) << "scrolled so that the last item shows whole";
    // -1 clears the selection but returns LB_ERR. Index 10 is out of range for ten items, so it
    // also returns LB_ERR and leaves no selection.
    EXPECT_EQ(m_list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.SetCurSel(10), LB_ERR);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_TRUE(m_parent.m_notes.empty());
}

TEST_F(CListBoxTest, ResetContentEmptiesTheListButKeepsTheExtent)
{
    Fill(4);
    m_list.SetCurSel(2);
    m_list.SetHorizontalExtent(350);
    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetHorizontalExtent(), 350);
    EXPECT_TRUE(Paint().empty());
    // Cleared so that the new table lines up with item ids that start again from 0.
    m_list.m_heights.clear();
    Fill(1);
    EXPECT_EQ(m_list.m_measures.back().first, 0u) << "item ids start again from 0";
}

TEST_F(CListBoxTest, HorizontalExtentSetsTheScrollRangeAndShiftsTheItems)
{
    Fill(2);
    // Without an extent the horizontal bar has no range.
    EXPECT_EQ(HorizontalBar()->maximum(), 0);
    m_list.SetHorizontalExtent(500);
    EXPECT_EQ(m_list.GetHorizontalExtent(), 500);
    // The range is the extent minus the viewport width, for example 500 - 200 = 300 for a
    // 200-pixel viewport.
    EXPECT_EQ(HorizontalBar()->maximum(), 500 - Viewport()->width());

    HorizontalBar()->setValue(HorizontalBar()->maximum());
    const std::vector<Draw> draws = Paint();
    ASSERT_FALSE(draws.empty());
    // At the end of the range the items move left by the whole range, so their left edge is width
    // - 500 and their right edge is width, which spans the 500-pixel extent.
    EXPECT_EQ(draws[0].rcItem.left, Viewport()->width() - 500);
    EXPECT_EQ(draws[0].rcItem.right, Viewport()->width()) << "items span the extent";

    m_list.SetHorizontalExtent(100);
    EXPECT_EQ(HorizontalBar()->maximum(), 0) << "an extent inside the window needs no scrolling";
}

TEST_F(CListBoxTest, WithoutNotifyStyleTheUserSelectsSilently)
{
    CProbeList quiet;
    // Same style without LBS_NOTIFY.
    ASSERT_TRUE(quiet.Create(kListStyle & ~LBS_NOTIFY, CRect(0, 0, 100, 100), &m_parent, 102));
    quiet.m_heights = {20};
    quiet.AddString("a");
    // Down with no selection still selects the first item, as in the key cases, but sends no
    // notification.
    QTest::keyClick(quiet.GetWidget(), Qt::Key_Down);
    EXPECT_EQ(quiet.GetCurSel(), 0);
    EXPECT_TRUE(m_parent.m_notes.empty());
}
} // namespace
