// Step text: which texts of a picture are read, in which order, and the lines around them.
#include <gtest/gtest.h>

#include "build_case.h"
#include "course/step_text.h"

namespace {

// A plain drawing object with m_nErase set; its text is expected to be read, unlike the plain
// object without it.
CDrawObject* Eraser(const CRect& r, const char* text)
{
    auto* o = new CDrawObject(r, text, RGB(0, 0, 0));
    o->m_nErase = 1;
    return o;
}

} // namespace

// Texts are expected in reading order: top to bottom, then left to right at the same height (y 10,
// then "left" before "right" at y 40, then y 100, then y 300). Line breaks and runs of spaces
// collapse to one space. A later text at the same rectangle replaces an earlier one, and hidden
// objects, lines, plain objects and empty texts add nothing.
TEST(StepText, PictureTextsInReadingOrderWithoutHiddenOrCoveredOnes)
{
    CBuildCase build;
    // Frame 0 of step 1 is the step's picture.
    CFrame& picture = build.Step(1).GetFrameForWrite(0);
    picture.Add(new CDrawRectangle(CRect(300, 40, 340, 60), "right", RGB(0, 0, 0)));
    picture.Add(new CDrawCircle(CRect(10, 40, 50, 60), "left", RGB(0, 0, 0)));
    picture.Add(new CDrawText(CRect(10, 10, 200, 30), "first\nline  here", RGB(0, 0, 0), RGB(255, 255, 255), 1, 0, 2));
    picture.Add(new CDrawRectangle(CRect(100, 100, 140, 120), "old value", RGB(0, 0, 0)));
    picture.Add(new CDrawRectangle(CRect(100, 100, 140, 120), "new value", RGB(0, 0, 0)));
    auto* hidden = new CDrawRectangle(CRect(0, 0, 10, 10), "hidden", RGB(0, 0, 0));
    hidden->m_nVisible = 0;
    picture.Add(hidden);
    picture.Add(new CDrawLine(CPlacement(CPoint(0, 0)), CPlacement(CPoint(5, 5)), "a line writes nothing", RGB(0, 0, 0)));
    picture.Add(new CDrawObject(CRect(0, 200, 10, 210), "a repaint marker writes nothing", RGB(0, 0, 0)));
    picture.Add(Eraser(CRect(0, 300, 50, 320), "erased"));
    picture.Add(new CDrawRectangle(CRect(0, 400, 40, 420), "", RGB(0, 0, 0)));

    EXPECT_EQ(StepPictureTexts(build.Case(), 1),
              (QStringList{"first line here", "left", "right", "new value", "erased"}));
    EXPECT_TRUE(StepPictureTexts(build.Case(), 0).isEmpty());  // a step without frames
}

TEST(StepText, TitleStepNumberCodeLinesThenPicture)
{
    CBuildCase build;
    build.Case().m_strTitle = "  A   title ";
    build.Step(2).m_lines.push_back("\tint x = 1;  ");
    build.Step(2).GetFrameForWrite(0).Add(new CDrawRectangle(CRect(0, 0, 20, 20), "x", RGB(0, 0, 0)));

    // The title is trimmed with its spaces collapsed, the step number is 1-based out of the case's
    // 3 steps, and code lines are trimmed before the picture's texts.
    EXPECT_EQ(StepTextLines(build.Case(), 2), (QStringList{"A title", "Step 3 of 3", "c", "int x = 1;", "x"}));
    // StepText joins the same lines with newlines.
    EXPECT_EQ(StepText(build.Case(), 0), QStringLiteral("A title\nStep 1 of 3\na"));
    // Steps before the first or past the last give no lines.
    for (int outside : {-1, 3})
        EXPECT_TRUE(StepTextLines(build.Case(), outside).isEmpty()) << outside;
}
