// The code listing's list: item heights from a step's rows, how chunks and rows are painted, the
// selected, focused and empty looks, and the widest row that widens the horizontal extent.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QTest>
#include <ostream>
#include <set>
#include <vector>

#include "platform/dc.h"
#include "storyboard/step.h"
#include "views/text_list_ctrl.h"

namespace {
constexpr COLORREF kYellow = RGB(255, 255, 180);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 130, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr QRgb kUntouched = qRgb(255, 0, 255);
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                             LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
// Where the direct DrawItem calls put the item: away from the picture's origin.
constexpr CRect kItemRect(7, 11, 307, 101);

QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

CStep MakeStep(const std::vector<const char*>& lines)
{
    CStep step(lines.front());
    for (size_t i = 1; i < lines.size(); ++i)
        step.m_lines.push_back(lines[i]);
    return step;
}

class CTextListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 1));
        ASSERT_TRUE(m_list.Create(kListStyle, CRect(0, 0, 400, 300), &m_parent, 101));
        m_list.SetFont(&m_list.m_listFont, FALSE);
        m_parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.GetWidget()));
        m_parent.SetFocus();  // the list starts without the focus, so its items have no focus rectangle
        ASSERT_FALSE(m_list.GetWidget()->hasFocus());
    }
    QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(m_list.GetWidget())->viewport(); }
    // Paints the list now and returns its picture.
    const QImage& Paint()
    {
        QCoreApplication::processEvents();
        m_list.UpdateWindow();
        return m_list.GetPicture();
    }
    // Asks the list to draw one item into kItemRect of a fresh magenta picture, as its own paint does:
    // through a context that has the list's font selected.
    QImage DrawDirect(int nItem, UINT state)
    {
        QImage picture(320, 120, QImage::Format_RGB32);
        picture.fill(kUntouched);
        CDC dc(&picture);
        dc.SelectObject(&m_list.m_listFont);
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTBOX;
        draw.CtlID = 101;
        draw.itemID = nItem;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hDC = &dc;
        draw.rcItem = kItemRect;
        m_list.DrawItem(&draw);
        return picture;
    }
    // The width the list's font gives the text.
    int TextWidth(const char* text)
    {
        CDC dc;
        dc.SelectObject(&m_list.m_listFont);
        return dc.GetTextExtent(text).cx;
    }

    CWnd m_parent;
    CTextListCtrl m_list;
};

TEST_F(CTextListCtrlTest, StartsEmptyWithItsFontAndKeywords)
{
    EXPECT_EQ(m_list.m_nMaxWidth, 0);
    EXPECT_EQ(m_list.m_fLineSpacing, 1.5f);
    EXPECT_EQ(m_list.m_keywords.size(), 247u);
    EXPECT_TRUE(m_list.m_itemChunks.empty());
    ASSERT_TRUE(m_list.m_listFont.IsCreated());
    EXPECT_EQ(m_list.m_listFont.GetPixelHeight(), 13) << "10 point at 96 dots per inch";
    EXPECT_EQ(m_list.m_listFont.GetQFont().family(), "Liberation Mono") << "Courier New";
}

struct HeightCase {
    const char* name;
    std::vector<const char*> lines;
    int nHeight;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class CItemHeightTest : public CTextListCtrlTest, public ::testing::WithParamInterface<HeightCase> {};

// The height the list box gives the item shows as the light-yellow band of the selected item.
TEST_P(CItemHeightTest, ItemIsEighteenPixelsPerRow)
{
    const HeightCase& c = GetParam();
    m_list.AddStep(MakeStep({"int a;"}));
    m_list.AddStep(MakeStep(c.lines));
    m_list.AddStep(MakeStep({"int b;"}));
    ASSERT_EQ(m_list.GetCount(), 3);
    ASSERT_EQ(m_list.m_itemChunks.size(), 3u);
    m_list.SetCurSel(1);

    const QImage& picture = Paint();
    const int x = picture.width() - 2;  // right of any text
    EXPECT_EQ(picture.pixel(x, 17), Rgb(GetSysColor(COLOR_WINDOW))) << "first item: 18 pixels";
    for (int y = 18; y < 18 + c.nHeight; ++y)
        ASSERT_EQ(picture.pixel(x, y), Rgb(kYellow)) << "row " << y;
    EXPECT_EQ(picture.pixel(x, 18 + c.nHeight), Rgb(GetSysColor(COLOR_WINDOW)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CItemHeightTest,
    ::testing::Values(HeightCase{"OneLine", {"int main()"}, 18},
                      HeightCase{"TwoLines", {"int main()", "{"}, 36},
                      HeightCase{"FiveLinesOfSquare", {"int square( int x )", "{", "    return x * x;", "}", ""}, 90},
                      HeightCase{"OneEmptyLine", {""}, 18},
                      HeightCase{"BackslashLineCountsAsARow", {"{", "\\"}, 54}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

// Each row is written 1 pixel in from the item's left, the first 1 pixel below its top; a further row
// starts h + 1 below the one before, h being the height of the last text written in the item.
struct RowsCase {
    const char* name;
    std::vector<const char*> lines;
    struct Row {
        const char* text;
        int nRowsDown;  // the text starts 1 + nRowsDown * (h + 1) + nExtra below the item's top
        int nExtra;
        COLORREF crText = kBlack;
    };
    std::vector<Row> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class CRowsTest : public CTextListCtrlTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(CRowsTest, RowsAreDrawnWhereTheSeparatorsPutThem)
{
    const RowsCase& c = GetParam();
    m_list.AddStep(MakeStep(c.lines));
    const QImage drawn = DrawDirect(0, 0);

    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(kUntouched);
    CDC dc(&expected);
    dc.SelectObject(&m_list.m_listFont);
    dc.FillSolidRect(kItemRect, GetSysColor(COLOR_WINDOW));
    const int h = dc.GetTextHeight();
    for (const RowsCase::Row& row : c.rows) {
        dc.SetTextColor(row.crText);
        dc.TabbedTextOut(kItemRect.left + 1, kItemRect.top + 1 + row.nRowsDown * (h + 1) + row.nExtra, row.text, 0,
                         nullptr, 0);
    }
    EXPECT_TRUE(drawn == expected) << "h = " << h;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CRowsTest,
    ::testing::Values(RowsCase{"TwoRows", {"{", "}"}, {{"{", 0, 0}, {"}", 1, 0}}},
                      RowsCase{"EmptyFirstRowMovesTheSecondByOnePixel", {"", "}"}, {{"}", 0, 1}}},
                      RowsCase{"EmptyMiddleRowStaysBlank", {"{", "", "}"}, {{"{", 0, 0}, {"}", 2, 0}}},
                      RowsCase{"BackslashLineIsNeverDrawn", {"{", "\\", "}"}, {{"{", 0, 0}, {"}", 3, 0}}},
                      RowsCase{"BackslashBetweenTwoWordsStartsARow", {"int\\int"}, {{"int", 0, 0, kBlue}, {"int", 1, 0, kBlue}}},
                      RowsCase{"LongerTextWithABackslashIsDrawn", {"a\\b"}, {{"a\\b", 0, 0}}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(CTextListCtrlTest, ChunksOfARowAreOnePixelApart)
{
    m_list.AddStep(MakeStep({"int x;"}));  // "int" blue, " x;" black
    const QImage drawn = DrawDirect(0, 0);

    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(kUntouched);
    CDC dc(&expected);
    dc.SelectObject(&m_list.m_listFont);
    dc.FillSolidRect(kItemRect, GetSysColor(COLOR_WINDOW));
    dc.SetTextColor(kBlue);
    const CSize first = dc.TabbedTextOut(kItemRect.left + 1, kItemRect.top + 1, "int", 0, nullptr, 0);
    dc.SetTextColor(kBlack);
    const CSize second = dc.TabbedTextOut(kItemRect.left + 1 + first.cx + 1, kItemRect.top + 1, " x;", 0, nullptr, 0);
    EXPECT_TRUE(drawn == expected);
    EXPECT_EQ(m_list.m_nMaxWidth, 1 + first.cx + 1 + second.cx + 1);
}

struct LookCase {
    const char* name;
    UINT nState;
    COLORREF crBack;
    bool bFocusOutline;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class CItemLookTest : public CTextListCtrlTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CItemLookTest, ChunkColoursOnTheRowColour)
{
    const LookCase& c = GetParam();
    m_list.AddStep(MakeStep({"std::vector<int> v; // list"}));  // black, red, black, blue, black, green
    const QImage drawn = DrawDirect(0, c.nState);

    const QRgb back = Rgb(c.crBack);
    const QRgb inverse = qRgb(255 - qRed(back), 255 - qGreen(back), 255 - qBlue(back));
    // The focus rectangle is a dotted outline: every other pixel of the item's border inverted.
    static_assert((kItemRect.left + kItemRect.top) % 2 == 0, "the outline starts at the top-left corner");
    EXPECT_EQ(drawn.pixel(kItemRect.left, kItemRect.top), c.bFocusOutline ? inverse : back);
    EXPECT_EQ(drawn.pixel(kItemRect.right - 1, kItemRect.bottom - 1), c.bFocusOutline ? inverse : back);
    EXPECT_EQ(drawn.pixel(kItemRect.left + 1, kItemRect.top), back);

    std::set<QRgb> inside;
    for (int y = kItemRect.top + 1; y < kItemRect.bottom - 1; ++y) {
        for (int x = kItemRect.left + 1; x < kItemRect.right - 1; ++x)
            inside.insert(drawn.pixel(x, y));
    }
    const std::set<QRgb> colours = {back, Rgb(kBlack), Rgb(kRed), Rgb(kBlue), Rgb(kGreen)};
    EXPECT_EQ(inside, colours) << "the row colour and every chunk colour, nothing else";
    EXPECT_EQ(drawn.pixel(kItemRect.left - 1, kItemRect.top), kUntouched);
    EXPECT_EQ(drawn.pixel(kItemRect.left, kItemRect.bottom), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    States, CItemLookTest,
    ::testing::Values(LookCase{"Unselected", 0, GetSysColor(COLOR_WINDOW), false},
                      LookCase{"Selected", ODS_SELECTED, kYellow, false},
                      LookCase{"SelectedWithFocus", ODS_SELECTED | ODS_FOCUS, kYellow, true},
                      LookCase{"FocusOnly", ODS_FOCUS, GetSysColor(COLOR_WINDOW), true}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(CTextListCtrlTest, EmptyFocusedListIsFilledWithTheWindowColourOnly)
{
    const QImage drawn = DrawDirect(-1, ODS_FOCUS);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb expected = kItemRect.PtInRect(CPoint(x, y)) ? Rgb(GetSysColor(COLOR_WINDOW)) : kUntouched;
            ASSERT_EQ(drawn.pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(m_list.m_nMaxWidth, 0);
    EXPECT_EQ(m_list.GetHorizontalExtent(), 0);

    // The same through the list's own paint, once it has the focus.
    m_list.SetFocus();
    ASSERT_TRUE(m_list.GetWidget()->hasFocus());
    const QImage& picture = Paint();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), Rgb(GetSysColor(COLOR_WINDOW))) << x << "," << y;
    }
}

TEST_F(CTextListCtrlTest, WidestRowWidensTheExtentWhichIsNeverLowered)
{
    // The first row is the widest: the width kept is the widest row's, not the last row's.
    m_list.AddStep(MakeStep({"// a first row much wider than the second", "x"}));
    Paint();
    const int wide = 1 + TextWidth("// a first row much wider than the second") + 1;
    EXPECT_EQ(m_list.m_nMaxWidth, wide);
    EXPECT_EQ(m_list.GetHorizontalExtent(), wide);

    m_list.ResetList();
    EXPECT_EQ(m_list.m_nMaxWidth, 0);
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_TRUE(m_list.m_itemChunks.empty());
    EXPECT_EQ(m_list.GetHorizontalExtent(), wide) << "emptying the list keeps the extent";

    m_list.AddStep(MakeStep({"x"}));
    Paint();
    EXPECT_EQ(m_list.m_nMaxWidth, 1 + TextWidth("x") + 1) << "counted again from 0";
    EXPECT_EQ(m_list.GetHorizontalExtent(), wide) << "a narrower list does not lower the extent";
}
} // namespace
