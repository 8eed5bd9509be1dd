// The first three lessons: what each step picture holds, the values shown, the reveals.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "canvas/canvas_painter.h"
#include "frame_queries.h"
#include "lesson_fixture.h"
#include "lessons/lesson_builders_intro.h"
#include "platform/dc.h"

// Quick Start's five steps each show one more page: earlier pages stay where they were but greyed,
// and the current page is blue on white with its bitmap.
TEST(QuickStart, PagesStepsAndPictures)
{
    // With no builder given, the lesson is built with its own entry from the lesson table.
    CBuiltLesson lesson("Quick Start");
    ASSERT_TRUE(lesson.Found());
    EXPECT_EQ(g_nCellSize, 24);
    // Column "b" is cell 1 and row 2 is cell 2, so 24 × (1, 2) gives (24, 48).
    EXPECT_EQ(CPlacement("b2").GetPoint(), CPoint(24, 48));  // the next lesson is on the usual grid again
    EXPECT_EQ(lesson.Case().m_background.m_nBitmapId, 144u);
    EXPECT_EQ(lesson.Case().m_background.GetRect().TopLeft(), CPoint(24, 48));

    // Each page sits 8 pixels right of and below the one before, and its picture is always 24
    // pixels right of the page's left edge. For example, 208 + 24 gives 232.
    const struct {
        CRect page;
        UINT bitmap;
        CPoint picture;
    } pages[] = {
        {{208, 48, 472, 336}, 145, {232, 200}},
        {{216, 56, 480, 344}, 148, {240, 208}},
        {{224, 64, 536, 352}, 149, {248, 176}},
        {{232, 72, 568, 360}, 150, {256, 192}},
        {{240, 80, 576, 368}, 151, {264, 200}},
    };
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        CStep& step = lesson.Step(s);
        ASSERT_EQ(step.GetFrameCount(), s + 2);  // picture + one reveal frame per page
        const CFrame& pic = step.m_frames[0];
        ASSERT_EQ(pic.GetSize(), s + 2);  // grey pages, the page, its bitmap only
        // Pages before the current one keep the rectangle they had when they were current, but
        // lose their text.
        for (int g = 0; g < s; ++g) {
            EXPECT_EQ(pic[g]->GetRect(), pages[g].page);
            EXPECT_TRUE(pic[g]->m_strText.IsEmpty());
            EXPECT_EQ(pic[g]->m_crColor, RGB(100, 100, 100));
            EXPECT_EQ(static_cast<const CDrawText*>(pic[g])->m_crFill, RGB(230, 230, 230));
        }
        const auto* page = static_cast<const CDrawText*>(pic[s]);
        EXPECT_EQ(page->GetRect(), pages[s].page);
        EXPECT_EQ(page->m_crColor, RGB(0, 0, 255));
        EXPECT_EQ(page->m_crFill, RGB(255, 255, 255));
        EXPECT_EQ(page->m_nMargin, 10);
        EXPECT_EQ(page->m_bUseDcFont, 1);
        const auto* picture = static_cast<const CDrawBitmap*>(pic[s + 1]);
        EXPECT_EQ(picture->m_nBitmapId, pages[s].bitmap);
        EXPECT_EQ(picture->m_dwRop, SRCAND);
        EXPECT_EQ(picture->GetRect().TopLeft(), pages[s].picture);

        // "Next..." on pages 1 to 4 only, on one line of the page in the canvas's font.
        const CString text = page->m_strText;
        // When the text has no line break, rfind returns npos, which converts to -1, so Mid(0)
        // takes the whole text as the last line.
        const int lastBreak = int(text.str().rfind('\n'));
        const CString last = text.Mid(lastBreak + 1);
        if (s < 4) {
            EXPECT_TRUE(last.str().find("Next...") != std::string::npos);
            // The small image only gives the device context a surface, so it can measure text in
            // its default font.
            QImage image(10, 10, QImage::Format_RGB32);
            CDC dc(&image);
            // The page has a margin of 10 on each side, so the line must fit in the width less 20.
            // For page 0 that is 264 - 20 = 244 pixels.
            EXPECT_LE(dc.GetTextExtent(last).cx, page->GetRect().Width() - 20);
        } else {
            EXPECT_TRUE(text.str().find("Next...") == std::string::npos);
        }
    }
}

// Step 1 is reached from step 0 with a reveal started, yet drawing leaves the reveal idle, so the
// whole picture is painted in one go.
TEST(QuickStart, NeverRevealedStepsArePaintedWhole)
{
    CBuiltLesson lesson("Quick Start");
    CCanvasPainter painter;
    QImage image(800, 466, QImage::Format_RGB32);
    CDC dc(&image);
    lesson.Case().m_nCurrentStep = 1;
    lesson.Case().m_nPreviousStep = 0;
    painter.m_reveal.Start();
    painter.OnDraw(&dc, &lesson.Case());
    EXPECT_TRUE(painter.m_reveal.IsIdle());
    // Page 2 and its picture are on screen at once: the badge's dark blue over the white page.
    EXPECT_EQ(FromQRgb(image.pixel(216 + 100, 60)), RGB(255, 255, 255));
    // The point is 60 pixels right of and 10 pixels below the picture's top-left (240, 208).
    EXPECT_EQ(FromQRgb(image.pixel(240 + 60, 208 + 10)), RGB(0, 0, 128));
}

TEST(FirstProgram, ExplanationsOutputAndLiteralByStep)
{
    CBuiltLesson lesson("My first C++ program");
    ASSERT_TRUE(lesson.Found());
    // A null entry means no visible blue output box is expected in that step.
    const char* output[] = {nullptr, "> Program Output:\n_", "> Program Output:\n_", "> Program Output:\n_",
                            "> Program Output:\nHello, world!_", nullptr};
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        const CFrame& pic = lesson.Picture(s);
        // Explanations: all grey but the newest.
        int explanations = 0;
        for (int i = 0; i < pic.GetSize(); ++i) {
            const auto* t = dynamic_cast<const CDrawText*>(pic[i]);
            // Explanations are told apart as text objects with a white fill. dynamic_cast skips
            // objects that are not text.
            if (!t || t->m_crFill != RGB(255, 255, 255))
                continue;
            // Each step's explanation starts one cell further right. In step 3 the newest is at 24
            // + 72 = 96.
            const bool newest = t->GetRect().left == 24 + 24 * s;
            EXPECT_EQ(t->m_crColor, newest ? RGB(0, 0, 0) : RGB(128, 128, 128));
            ++explanations;
        }
        EXPECT_EQ(explanations, s + 1);
        // The output box, white on blue.
        std::vector<CString> shown;
        for (int i = 0; i < pic.GetSize(); ++i) {
            const auto* t = dynamic_cast<const CDrawText*>(pic[i]);
            // Hidden output boxes are skipped, so only the one on screen is compared.
            if (t && t->m_crFill == RGB(0, 0, 255) && t->GetVisible() == 1)
                shown.push_back(t->m_strText);
        }
        if (output[s])
            EXPECT_EQ(shown, std::vector<CString>{output[s]});
        else
            EXPECT_TRUE(shown.empty());
        // The string literal ellipse exists in steps 3 and 4 only.
        const std::vector<CString> ellipses = VisibleTexts(pic, KIND_CIRCLE);
        EXPECT_EQ(ellipses, (s == 3 || s == 4) ? std::vector<CString>{"Hello, world!"} : std::vector<CString>{});
    }
    // In the last picture, object 7 is the explanation of the closing brace.
    EXPECT_EQ(lesson.Picture(5).GetAt(7)->m_strText, "Closing brace \"}\" ends our program.");
}

TEST(FirstProgram, TheDotOfTheOutputStatementEndsBesideTheBox)
{
    CBuiltLesson lesson("My first C++ program");
    CStep& step = lesson.Step(4);
    // Frames: grey text; the new explanation; then the dot towards the output box.
    ASSERT_GT(step.GetFrameCount(), 4);
    EXPECT_EQ(Kinds(step.m_frames[1]), std::vector<int>{KIND_TEXT});
    EXPECT_EQ(Kinds(step.m_frames[2]), std::vector<int>{KIND_TEXT});
    EXPECT_EQ(step.m_frames[3][0]->GetKind(), KIND_CIRCLE);
    CPoint lastDot;
    // Circles 16 wide are the travelling dot, unlike the literal's ellipse. The last one found in
    // frame order is where the dot stops.
    for (const CFrame& f : step.m_frames)
        for (int i = 0; i < f.GetSize(); ++i)
            if (f[i]->GetKind() == KIND_CIRCLE && f[i]->GetRect().Width() == 16)
                lastDot = f[i]->GetRect().CenterPoint();
    EXPECT_EQ(lastDot, CPoint(300, 84));
    const CFrame& last = step.m_frames.back();
    EXPECT_EQ(last[last.GetSize() - 1]->m_strText, "> Program Output:\nHello, world!_");
}

TEST(SimpleMath, ValuesAndWhatEachStepHolds)
{
    CBuiltLesson lesson("Simple math");
    ASSERT_TRUE(lesson.Found());
    const std::vector<std::vector<CString>> ellipses = {
        {}, {"2"}, {"2", "5"}, {"2", "5", "0"}, {"2", "5", "7", "a + b"}, {"2", "5", "7"}, {}};
    const std::vector<std::vector<CString>> labels = {
        {}, {"a"}, {"a", "b"}, {"a", "b", "result"}, {"a", "b", "result"}, {"a", "b", "result"}, {}};
    for (int s = 0; s < 7; ++s) {
        SCOPED_TRACE(s);
        const CFrame& pic = lesson.Picture(s);
        EXPECT_EQ(VisibleTexts(pic, KIND_CIRCLE), ellipses[size_t(s)]);
        EXPECT_EQ(VisibleTexts(pic, KIND_RECTANGLE), labels[size_t(s)]);
        // The call diagram is in every picture and never in a reveal frame.
        EXPECT_EQ(pic[0]->GetKind(), KIND_BITMAP);
        EXPECT_EQ(static_cast<const CDrawBitmap*>(pic[0])->m_nBitmapId, 176u);
        EXPECT_EQ(pic[0]->GetRect().TopLeft(), CPoint(24, 48));
        for (int f = 1; f < lesson.Step(s).GetFrameCount(); ++f)
            for (int i = 0; i < lesson.Step(s).m_frames[size_t(f)].GetSize(); ++i)
                EXPECT_NE(lesson.Step(s).m_frames[size_t(f)][i]->GetKind(), KIND_BITMAP);
    }
    // The first step has no reveal frames, only its picture.
    EXPECT_EQ(lesson.Step(0).GetFrameCount(), 1);
    // Three dots in step 4: from a, from b, and to result.
    int dotStarts = 0;
    const CStep& add = lesson.Step(4);
    // Frame 0 and the last frame are not tested as dot frames. When f is 1, frame 0 starts with
    // the bitmap, so it never counts as a dot before.
    for (size_t f = 1; f + 1 < add.m_frames.size(); ++f) {
        const bool dotHere = add.m_frames[f].GetSize() > 0 && add.m_frames[f][0]->GetKind() == KIND_CIRCLE &&
                             add.m_frames[f][0]->GetRect().Width() == 16;
        const bool dotBefore = add.m_frames[f - 1].GetSize() > 0 &&
                               add.m_frames[f - 1][0]->GetKind() == KIND_CIRCLE &&
                               add.m_frames[f - 1][0]->GetRect().Width() == 16;
        // A frame adds one only when a dot run begins there. A dot that goes on through later
        // frames is counted once.
        dotStarts += dotHere && !dotBefore;
    }
    EXPECT_EQ(dotStarts, 3);
}
