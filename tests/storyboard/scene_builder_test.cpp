// Scene builder operations: which frames each operation fills, and with what.
#include <gtest/gtest.h>

#include <memory>

#include "build_case.h"
#include "course/use_case.h"
#include "frame_queries.h"
#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"

namespace {

// Each test works on a fresh CBuildCase; m_build is declared before m_case because members
// initialize in declaration order and m_case points into it.
class SceneBuilder : public ::testing::Test {
protected:
    CStep& Step(int i = 0) { return m_build.Step(i); }
    // Frame 0 serves as the picture: it holds every object, indexed by the number each Add
    // returns.
    CFrame& Frame(int f, int step = 0) { return Step(step).m_frames[size_t(f)]; }

    CBuildCase m_build;
    CUseCase* m_case = &m_build.Case();
};

} // namespace

TEST_F(SceneBuilder, AddsPutOneCopyInANewFrameAndOneInThePicture)
{
    CPlacement at("b2");
    at.m_strText = "hello";
    EXPECT_EQ(AddText(at, 1, 1, 10), 0);
    ASSERT_EQ(Step().GetFrameCount(), 2);
    // The default 2 by 5 cells at size 24: 24 + 48 = 72 and 48 + 120 = 168.
    EXPECT_EQ(Frame(0)[0]->GetRect(), CRect(24, 48, 72, 168));
    EXPECT_EQ(Frame(1)[0]->GetRect(), CRect(24, 48, 72, 168));
    EXPECT_NE(Frame(0)[0], Frame(1)[0]);
    EXPECT_EQ(Frame(1)[0]->m_strText, "hello");

    g_nCellSize = 8;
    // At cell size 8 a size of 3 gives 3 * 8 = 24 wide and one cell, 8, high.
    EXPECT_EQ(AddRectangle(CPlacement(CPoint(48, 96)), 3, "r", RGB(1, 2, 3)), 1);
    EXPECT_EQ(Step().GetFrameCount(), 3);
    EXPECT_EQ(Frame(2)[0]->GetRect(), CRect(48, 96, 72, 104));
    // Size 0 leaves a circle with no width but still one cell high.
    EXPECT_EQ(AddCircle(CPlacement(CPoint(0, 0)), 0, "label only", 0), 2);
    EXPECT_EQ(Frame(0)[2]->GetRect(), CRect(0, 0, 0, 8));
    EXPECT_EQ(AddLine(CPlacement(CPoint(0, 0)), CPlacement(CPoint(16, 0)), "", 0), 3);
    // The picture keeps add order: text, rectangle, circle, line; each add made one frame, so 1 +
    // 4 = 5.
    EXPECT_EQ(Kinds(Frame(0)), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(Step().GetFrameCount(), 5);
}

TEST_F(SceneBuilder, BitmapsGoIntoThePictureOnly)
{
    // A bitmap adds no frame of its own, only a point-sized object in the picture.
    EXPECT_EQ(AddBitmap(CPlacement("b2"), 145, SRCAND), 0);
    ASSERT_EQ(Step().GetFrameCount(), 1);
    EXPECT_EQ(Frame(0)[0]->GetRect(), CRect(24, 48, 24, 48));
    EXPECT_EQ(Frame(0)[0]->m_crColor, RGB(0, 255, 0));
}

TEST_F(SceneBuilder, ChangesShareTheLastFrameUnlessAskedOtherwise)
{
    AddBitmap(CPlacement("a1"), 0, SRCCOPY);
    // Only the picture exists: a change gets a frame of its own.
    SetObjectText(0, "x", 0);
    EXPECT_EQ(Step().GetFrameCount(), 2);

    // box is 1, after the bitmap; its add makes frame 2 and the text change with 0 joins that
    // frame, as its size of 2 shows, while also updating the picture.
    const int box = AddRectangle(CPlacement("b2"), 2, "old", RGB(0, 0, 255));
    SetObjectText(box, "new", 0);
    ASSERT_EQ(Step().GetFrameCount(), 3);
    EXPECT_EQ(Frame(2).GetSize(), 2);  // the add's frame
    EXPECT_EQ(Frame(2)[1]->m_strText, "new");
    EXPECT_EQ(Frame(0)[box]->m_strText, "new");

    // A last argument of 1 asks for a new frame.
    SetObjectText(box, "newer", 1);
    EXPECT_EQ(Step().GetFrameCount(), 4);
    // SetObjectColor returns the colour it replaced, so setting it back shows both colours.
    EXPECT_EQ(SetObjectColor(box, RGB(200, 200, 200)), RGB(0, 0, 255));
    EXPECT_EQ(SetObjectColor(box, RGB(0, 0, 255)), RGB(200, 200, 200));
    // The colour changes and the repeat all join frame 3 instead of making frames.
    RepeatObject(box);
    EXPECT_EQ(Step().GetFrameCount(), 4);
    EXPECT_EQ(Frame(3).GetSize(), 4);
    RepeatAllObjects();
    EXPECT_EQ(Step().GetFrameCount(), 5);
    EXPECT_EQ(Frame(4).GetSize(), Frame(0).GetSize());
}

TEST_F(SceneBuilder, HidingABoxRepaintsOverlapsAndLinesThenErases)
{
    CPlacement big("b2");
    const int a = AddText(big, 1, 1, 10);                                    // (24,48)-(72,168)
    const int b = AddRectangle(CPlacement("c3"), 3, "b", 0);                 // overlaps a
    const int far = AddRectangle(CPlacement("q1"), 1, "far", 0);             // does not
    const int line = AddLine(CPlacement("t1"), CPlacement("t9"), "", 0);     // far away, visible
    // far lies at column q, 384 px, clear of a's 24 to 72, so it is left out; the line is
    // repainted anyway, as the kinds below show.
    HideObject(a);
    EXPECT_EQ(Frame(0)[a]->GetVisible(), 0);
    const CFrame& hide = Frame(Step().GetFrameCount() - 1);
    // Clones of a (hidden), b, the line, then the eraser over a's rectangle.
    ASSERT_EQ(Kinds(hide), (std::vector<int>{4, 2, 3, 0}));
    EXPECT_EQ(hide[3]->m_nErase, 1);
    EXPECT_EQ(hide[3]->GetVisible(), 1);
    EXPECT_TRUE(hide[3]->m_strText.IsEmpty());
    EXPECT_EQ(hide[3]->GetRect(), Frame(0)[a]->GetRect());
    (void)b, (void)far, (void)line;
}

TEST_F(SceneBuilder, HidingALineOnOtherLines)
{
    const CPlacement from("b2"), to("f2");
    const int l1 = AddLine(from, to, "", 0);
    AddLine(from, to, "", 0);
    // The second line still lies on l1, so one other line covers it.
    HideObject(l1);
    const CFrame& once = Frame(Step().GetFrameCount() - 1);
    // One other line on it: the hidden clone paints the background and wipes both on screen.
    EXPECT_EQ(once[once.GetSize() - 1]->GetVisible(), 0);
    EXPECT_EQ(once[once.GetSize() - 1]->m_crColor, GetCaseBackgroundColor());

    const int l3 = AddLine(from, to, "", 0);
    AddLine(from, to, "", 0);
    // l1 is hidden but the second and fourth lines still lie on l3: with two others the last
    // object stays visible and black.
    HideObject(l3);
    const CFrame& twice = Frame(Step().GetFrameCount() - 1);
    EXPECT_EQ(twice[twice.GetSize() - 1]->GetVisible(), 1);
    EXPECT_EQ(twice[twice.GetSize() - 1]->m_crColor, RGB(0, 0, 0));
}

TEST_F(SceneBuilder, NextStepCopyClonesThePictureInOrder)
{
    AddText(CPlacement("b2"), 1, 1, 10);
    AddRectangle(CPlacement("b2"), 1, "", 0);
    AddBitmap(CPlacement("b2"), 0, SRCCOPY);
    NextStepCopy();
    EXPECT_EQ(m_case->m_nCurrentStep, 1);
    ASSERT_EQ(Step(1).GetFrameCount(), 1);
    EXPECT_EQ(Kinds(Frame(0, 1)), (std::vector<int>{4, 2, 5}));
    EXPECT_NE(Frame(0, 1)[0], Frame(0, 0)[0]);
    NextStepBlank();
    EXPECT_EQ(m_case->m_nCurrentStep, 2);
    EXPECT_EQ(Step(2).GetFrameCount(), 0);
}

TEST_F(SceneBuilder, MotionInHops)
{
    struct Row {
        CPoint to;
        double hops;
        std::vector<CPoint> path;
    } rows[] = {
        {{96, 0}, 0, {{0, 0}, {33, 0}, {66, 0}, {96, 0}}},
        {{100, 0}, 2.5, {{0, 0}, {40, 0}, {80, 0}, {100, 0}}},
        {{0, 0}, 0, {{0, 0}}},
        {{48, 48}, 0, {{0, 0}, {24, 24}, {48, 48}}},
    };
    // With hops 0 a default hop length applies: 96 px gives points at 33 and 66, and (48,48) one
    // point at (24,24); 2.5 hops over 100 px make 40 px hops, the last cut short; a zero move
    // leaves only the start. Each row adds a new bitmap at the origin, so b grows.
    for (const Row& r : rows) {
        const int b = AddBitmap(CPlacement(CPoint(0, 0)), 177, SRCAND);
        MoveObjectTo(b, CPlacement(r.to), r.hops);
        EXPECT_EQ(static_cast<CDrawBitmap*>(Frame(0)[b])->m_path, r.path) << r.to.x;
    }
    // Any other object only ends up at the target.
    const int box = AddRectangle(CPlacement("b2"), 2, "", 0);
    // A rectangle gets no path; it just ends with its top-left at d4, (3*24, 4*24) = (72, 96).
    MoveObjectAlong(box, CPlacement("a1"), CPlacement("d4"), 0);
    EXPECT_EQ(Frame(0)[box]->GetRect().TopLeft(), CPoint(72, 96));
}

TEST_F(SceneBuilder, TravellingDotFramesAndWipes)
{
    AddText(CPlacement("a1"), 1, 1, 10);
    const int entry = Step().GetFrameCount();  // F
    // Three hops apart: 72 / 33.94 = 2.12 hops, so the loop makes three dots, then the end dot.
    AnimateDot(CPlacement(CPoint(200, 10)), CPlacement(CPoint(272, 10)), 0);
    ASSERT_EQ(Step().GetFrameCount(), entry + 5);
    // Dots in F..F+3; wipes in F+1..F+3 (after the dot there); the end frame F+4.
    EXPECT_EQ(Kinds(Frame(entry)), std::vector<int>{1});
    for (int f = entry + 1; f <= entry + 3; ++f) {
        ASSERT_EQ(Kinds(Frame(f)).front(), 1);
        EXPECT_EQ(Frame(f)[1]->GetKind(), 0);
        EXPECT_EQ(Frame(f)[1]->m_nErase, 0);
        EXPECT_EQ(Frame(f)[1]->GetRect(), Frame(f - 1)[0]->GetRect());  // wipes the dot before
    }
    const CFrame& end = Frame(entry + 4);
    ASSERT_GE(end.GetSize(), 2);
    // The end frame begins with a line in the case background colour; end[1] is the final dot
    // centred on the target (272,10).
    EXPECT_EQ(end[0]->GetKind(), KIND_LINE);
    EXPECT_EQ(end[0]->m_crColor, GetCaseBackgroundColor());
    EXPECT_EQ(end[1]->GetRect(), CRect(264, 2, 280, 18));  // r = 24 / 3

    // From a point to itself: one dot frame, then the end frame.
    const int before = Step().GetFrameCount();
    // Zero distance still makes one dot frame before the end frame.
    AnimateDot(CPlacement(CPoint(5, 5)), CPlacement(CPoint(5, 5)), 3);
    EXPECT_EQ(Step().GetFrameCount(), before + 2);
}

TEST_F(SceneBuilder, AnchorsAndCaseBackground)
{
    const int box = AddRectangle(CPlacement("b2"), 2, "", 0);  // (24,48)-(72,72)
    EXPECT_EQ(GetObjectCenter(box).GetPoint(), CPoint(48, 60));
    EXPECT_EQ(GetObjectOrigin(box).GetPoint(), CPoint(24, 48));
    // A point far to the right selects the right edge's midpoint, (72,60).
    EXPECT_EQ(GetObjectSide(box, CPlacement(CPoint(500, 0))).GetPoint(), CPoint(72, 60));
    const int line = AddLine(CPlacement("a1"), CPlacement("c3"), "", 0);
    // a1 is (0,24) and c3 is (48,72): the end is c3 and the origin is the line's start.
    EXPECT_EQ(GetLineEnd(line).GetPoint(), CPoint(48, 72));
    EXPECT_EQ(GetObjectOrigin(line).GetPoint(), CPoint(0, 24));

    CPlacement at("b2");
    // A bitmap background takes the placement's default 2 by 5 cells: (24,48) to (72,168).
    SetCaseBackground(at, 144, RGB(0, 255, 0), SRCCOPY);
    EXPECT_EQ(m_case->m_background.m_nBitmapId, 144u);
    EXPECT_EQ(m_case->m_background.GetRect(), CRect(24, 48, 72, 168));
    SetCaseBackground(at, 0, RGB(9, 9, 9), SRCCOPY);
    EXPECT_EQ(GetCaseBackgroundColor(), RGB(9, 9, 9));
}
