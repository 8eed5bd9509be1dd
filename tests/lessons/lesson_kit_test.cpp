// Variable boxes and the program-output stream: what each write and assignment adds to the storyboard.
#include <gtest/gtest.h>

#include <memory>

#include "build_case.h"
#include "course/use_case.h"
#include "lessons/astream.h"
#include "storyboard/build_state.h"

namespace {

class LessonKit : public ::testing::Test {
protected:
    // A source object at index 0.
    void SetUp() override { m_nSource = AddRectangle(CPlacement("b2"), 2, "src", RGB(0, 0, 0)); }
    CStep& Step() { return m_build.Step(); }
    int Frames() { return Step().GetFrameCount(); }
    CDrawObject* Pic(int i) { return Step().m_frames[0][i]; }
    int CountKind(int fromFrame, int kind)
    {
        int n = 0;
        for (int f = fromFrame; f < Frames(); ++f)
            for (int i = 0; i < Step().m_frames[size_t(f)].GetSize(); ++i)
                n += Step().m_frames[size_t(f)][i]->GetKind() == kind;
        return n;
    }

    CBuildCase m_build;
    int m_nSource = -1;
};

} // namespace

TEST_F(LessonKit, BoxTextsAndShapes)
{
    CIntVar plain(2);
    CPlacement place("f2");
    EXPECT_EQ(Pic(plain.Show(place, CBoxShape::Ellipse))->m_strText, "2");
    EXPECT_EQ(Pic(plain.m_nBox)->GetKind(), KIND_CIRCLE);

    CStringVar reg(CString("00411A10"));
    CPlacement labelled("f4");
    labelled.m_strText = "EIP";
    labelled.m_nWidth = 6;
    EXPECT_EQ(Pic(reg.Show(labelled, CBoxShape::Rectangle))->m_strText, "EIP == 00411A10");
    EXPECT_EQ(Pic(reg.m_nBox)->GetKind(), KIND_RECTANGLE);
    EXPECT_EQ(Pic(reg.m_nBox)->GetRect().Width(), 6 * 24);
    plain.m_nBox = reg.m_nBox = -1;  // keep both on screen
}

TEST_F(LessonKit, ShowWithASourceAddsTheBoxEmptyThenTheDotThenTheText)
{
    CIntVar v(7);
    CPlacement place("h2");
    place.m_nSource = m_nSource;
    const int before = Frames();
    v.Show(place, CBoxShape::Ellipse);
    const CFrame& add = Step().m_frames[size_t(before)];
    EXPECT_TRUE(add[0]->m_strText.IsEmpty());     // the box appears empty
    EXPECT_EQ(Pic(v.m_nBox)->m_strText, "7");     // and ends with its value
    EXPECT_GT(CountKind(before + 1, KIND_CIRCLE), 1);  // dots
    EXPECT_EQ(v.m_nSource, m_nSource);
    const CFrame& last = Step().m_frames.back();
    EXPECT_EQ(last[last.GetSize() - 1]->m_strText, "7");  // text shown with the dot's last frame
    v.m_nBox = -1;
}

TEST_F(LessonKit, Assignments)
{
    CIntVar hidden(1);
    const int frames = Frames();
    hidden = CIntVar(5);
    EXPECT_EQ(hidden.m_value, 5);
    EXPECT_EQ(Frames(), frames);  // never shown: only the value changes

    CIntVar v(0);
    v.Show(CPlacement("h2"), CBoxShape::Ellipse);
    const COLORREF color = Pic(v.m_nBox)->m_crColor;
    const int before = Frames();
    v = CIntVar(3);  // no source: grey, then back, no dot; painted with the box's own frame
    EXPECT_EQ(Frames(), before);
    const CFrame& last = Step().m_frames.back();
    ASSERT_EQ(last.GetSize(), 4);  // the added box, then clones: grey, own colour, new text
    EXPECT_EQ(last[1]->m_crColor, kHighlightGrey);
    EXPECT_EQ(last[2]->m_crColor, color);
    EXPECT_EQ(last[3]->m_strText, "3");
    EXPECT_EQ(Pic(v.m_nBox)->m_crColor, color);
    EXPECT_EQ(Pic(v.m_nBox)->m_strText, "3");

    v.m_nSource = m_nSource;
    const int beforeDot = Frames();
    v = CIntVar(4);
    EXPECT_GT(Frames(), beforeDot + 2);  // a travelling dot
    v = v;  // self-assignment does nothing
    EXPECT_EQ(Pic(v.m_nBox)->m_strText, "4");
}

TEST_F(LessonKit, DestroyingAVariableHidesItsBoxUnlessKept)
{
    int box = -1;
    {
        CIntVar v(1);
        box = v.Show(CPlacement("h2"), CBoxShape::Ellipse);
    }
    EXPECT_EQ(Pic(box)->GetVisible(), 0);
    {
        CIntVar kept(1);
        box = kept.Show(CPlacement("h4"), CBoxShape::Ellipse);
        kept.m_nBox = -1;
    }
    EXPECT_EQ(Pic(box)->GetVisible(), 1);
}

TEST_F(LessonKit, OutputStreamBoxAndPlacement)
{
    CPlacement place("n3");
    const int before = Frames();
    {
        astream out(place);
        EXPECT_EQ(place.m_strText, "> Program Output:\n_");
        EXPECT_EQ(place.m_nWidth, 7);
        EXPECT_EQ(place.m_crText, RGB(255, 255, 255));
        EXPECT_EQ(place.m_crFill, RGB(0, 0, 255));
        const auto* box = static_cast<CDrawText*>(Pic(out.m_nTextBox));
        EXPECT_EQ(box->GetRect(), CRect(312, 72, 312 + 168, 72 + 120));
        EXPECT_EQ(box->m_nMargin, 3);
        EXPECT_EQ(Frames(), before + 1);

        CStringVar hello(CString("Hello, world!"));
        out.m_nSourceObject = m_nSource;
        out << hello;
        EXPECT_EQ(box->m_strText, "> Program Output:\nHello, world!_");
        // The dot ends half a cell left of and below the box's corner.
        const CFrame& end = Step().m_frames.back();
        bool endsThere = false;
        for (int i = 0; i < end.GetSize(); ++i)
            endsThere |= end[i]->GetKind() == KIND_OBJECT && end[i]->GetRect().CenterPoint() == CPoint(300, 84);
        EXPECT_TRUE(endsThere);

        const int frames = Frames();
        out << g_endl;  // never animates, even with a source
        out.WriteText("plain");
        EXPECT_EQ(Frames(), frames);
        EXPECT_EQ(box->m_strText, "> Program Output:\nHello, world!\nplain_");
        EXPECT_EQ(out.m_nSourceObject, m_nSource);
    }
    EXPECT_EQ(Pic(1)->GetVisible(), 0);  // hidden when the stream goes
}

TEST_F(LessonKit, OutputKeepsFiveLineBreaksAndItsOwnTitle)
{
    CPlacement place("n3");
    place.m_strText = "Title";
    place.m_nWidth = 4;
    astream out(place);
    EXPECT_EQ(place.m_nWidth, 4);
    EXPECT_EQ(Pic(out.m_nTextBox)->m_strText, "Title");  // shown as given, no cursor
    out.WriteText("1\n2\n3\n4\n5\n");
    EXPECT_EQ(out.m_strBuffer, "1\n2\n3\n4\n5\n");
    out.WriteText("6\n");  // the sixth line break drops the oldest line
    EXPECT_EQ(out.m_strBuffer, "2\n3\n4\n5\n6\n");
    out.WriteText("\n\n");  // one write drops one line only
    EXPECT_EQ(out.m_strBuffer, "3\n4\n5\n6\n\n\n");
    EXPECT_EQ(Pic(out.m_nTextBox)->m_strText, "Title3\n4\n5\n6\n\n\n_");
}
