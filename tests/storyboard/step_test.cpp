// Steps and frames: cloning objects, copying and clearing steps, growing the frame list.
#include <gtest/gtest.h>

#include "storyboard/step.h"

namespace {

// Adds the objects in the order given, so index 0 of the returned frame is the first pointer in
// the list.
CFrame FrameOf(std::initializer_list<CDrawObject*> objects)
{
    CFrame f;
    for (CDrawObject* o : objects)
        f.Add(o);
    return f;
}

} // namespace

// Builds one object of each drawing class and checks that its clone is a separate object carrying
// the same kind, rectangle, text and colour.
TEST(CloneDrawObject, KeepsTheClassAndIsDeep)
{
    CDrawObject base(CRect(1, 2, 3, 4), "b", 1);
    CDrawCircle circle(CRect(1, 2, 3, 4), "c", 2);
    CDrawRectangle rect(CRect(1, 2, 3, 4), "r", 3);
    CDrawLine line(CPlacement(CPoint(0, 0)), CPlacement(CPoint(9, 0)), "l", 4);
    CDrawText text(CRect(1, 2, 3, 4), "t", 5, 6, 1, 0, 7);
    CDrawBitmap bitmap(CRect(1, 2, 3, 4), 177, SRCAND, 8);
    // The bitmap is moved before cloning, so the rectangle check in the loop covers the moved
    // position rather than the constructed one.
    bitmap.MoveTo(CPlacement(CPoint(5, 5)));
    for (CDrawObject* source : std::initializer_list<CDrawObject*>{&base, &circle, &rect, &line, &text, &bitmap}) {
        std::unique_ptr<CDrawObject> clone(CloneDrawObject(source));
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone.get(), source);
        EXPECT_EQ(clone->GetKind(), source->GetKind());
        EXPECT_EQ(clone->GetRect(), source->GetRect());
        EXPECT_EQ(clone->m_strText, source->m_strText);
        EXPECT_EQ(clone->m_crColor, source->m_crColor);
    }
    // Class-specific fields are reached by static_cast, which relies on the kind check above;
    // margin 7 and fill 6 are the last and second constructor arguments given to text.
    std::unique_ptr<CDrawObject> t(CloneDrawObject(&text));
    EXPECT_EQ(static_cast<CDrawText*>(t.get())->m_nMargin, 7);
    EXPECT_EQ(static_cast<CDrawText*>(t.get())->m_crFill, 6u);
    std::unique_ptr<CDrawObject> b(CloneDrawObject(&bitmap));
    // A cloned bitmap is expected to come out with an empty m_path.
    EXPECT_TRUE(static_cast<CDrawBitmap*>(b.get())->m_path.empty());

    // The base copy constructor turns any object into a plain one.
    CDrawObject plain(text);
    EXPECT_EQ(plain.GetKind(), 0);
}

TEST(Step, CopyFramesFrom)
{
    CStep four("x");
    for (int i = 0; i < 4; ++i)
        four.m_frames.push_back(FrameOf({new CDrawCircle(CRect(i, 0, i + 1, 1), "", 0),
                                         new CDrawLine(CPlacement(CPoint(i, 0)), CPlacement(CPoint(9, 9)), "", 0)}));
    CStep target("y");
    // With 0 as the second argument all four frames arrive; each copied object is a new
    // allocation, as the pointer comparison below shows.
    target.CopyFramesFrom(four, 0);
    ASSERT_EQ(target.GetFrameCount(), 4);
    EXPECT_EQ(target.m_frames[3].GetSize(), 2);
    EXPECT_EQ(target.m_frames[3][0]->GetRect(), CRect(3, 0, 4, 1));
    EXPECT_NE(target.m_frames[3][0], four.m_frames[3][0]);
    // A second call replaces the target's frames instead of appending, so the count falls from 4
    // to 1.
    target.CopyFramesFrom(four, 1);
    ASSERT_EQ(target.GetFrameCount(), 1);
    EXPECT_EQ(target.m_frames[0][1]->GetKind(), KIND_LINE);
    EXPECT_EQ(target.m_lines, std::vector<CString>{"y"});  // lines are not touched

    // Copy construction and assignment both keep the source's lines but are expected to leave
    // exactly one frame, not the source's four.
    CStep copy(four);
    EXPECT_EQ(copy.m_lines, std::vector<CString>{"x"});
    EXPECT_EQ(copy.GetFrameCount(), 1);
    copy = four;
    EXPECT_EQ(copy.GetFrameCount(), 1);
    copy.ClearFrames();
    EXPECT_EQ(copy.GetFrameCount(), 0);
}

// GetFrameForWrite returns an existing frame when the index is in range and otherwise appends a
// single frame and returns it.
TEST(Step, GetFrameForWriteAppendsOneFrameAtMost)
{
    CStep step("s");
    CFrame& first = step.GetFrameForWrite(0);
    first.Add(new CDrawObject(CRect(), "", 0));
    EXPECT_EQ(step.GetFrameCount(), 1);
    EXPECT_EQ(&step.GetFrameForWrite(0), &step.m_frames[0]);
    step.GetFrameForWrite(1);
    EXPECT_EQ(step.GetFrameCount(), 2);
    // Index 50 is far past the end, yet only one frame is added (count 2 to 3) and the reference
    // is to the new last frame, index 2.
    CFrame& far = step.GetFrameForWrite(50);
    EXPECT_EQ(step.GetFrameCount(), 3);
    EXPECT_EQ(&far, &step.m_frames[2]);
}
