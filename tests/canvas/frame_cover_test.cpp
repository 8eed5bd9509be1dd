// What a reveal frame paints over wholly, and objects painted again from their kept pictures.
#include <gtest/gtest.h>

#include <QRegion>
#include <functional>
#include <memory>

#include "canvas/draw_object.h"
#include "canvas/frame_cover.h"
#include "platform/dc.h"
#include "storyboard/step.h"

namespace {

// Outline colour for every shape in these tests; on the green backgrounds of the later test the
// outline pixels read as black.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A white-filled text box, which the first test treats as an opaque cover for anything drawn
// wholly inside its rectangle.
CDrawText* Box(const CRect& r) { return new CDrawText(r, "box", kBlack, kWhite, 1, 1, 2); }

// A moving bitmap: it may hold the objects after it back for a later paint.
CDrawBitmap* Mover()
{
    // The rectangle is empty, so the bitmap's place and its motion come from the one MoveTo. This
    // motion is what lets it hold back the box added after it in the "after a moving bitmap" case.
    auto* bitmap = new CDrawBitmap(CRect(0, 0, 0, 0), 1, SRCCOPY, kBlack);
    bitmap->MoveTo(CPlacement(CPoint(5, 5)));
    return bitmap;
}

} // namespace

// The frame holds an opaque text box (100,10)-(200,60) and a rectangle (20,70)-(80,110). Hides
// must be true only for a vector shape, with its label, lying wholly inside one of them. For
// example, the rectangle (90,20)-(150,50) starts at x 90, left of the box's edge at 100, so it is
// not hidden.
TEST(FrameCover, HidesWhatTheFramesOpaqueBoxesHoldWhollyWithinTheClip)
{
    QImage image(300, 120, QImage::Format_RGB32);
    CDC dc(&image);
    CFrame frame;
    frame.Add(Box(CRect(100, 10, 200, 60)));
    frame.Add(new CDrawRectangle(CRect(20, 70, 80, 110), "", kBlack));
    CFrameCover cover;
    // Collect must run before Hides. It runs again after the clip changes, because the covers are
    // worked out against the context's current clip.
    cover.Collect(&dc, frame);

    CDrawLine inside(CPlacement(CPoint(110, 20)), CPlacement(CPoint(190, 50)), "", kBlack);
    // This line ends exactly at x 200, the box's right edge, and the table expects it not to count
    // as hidden.
    CDrawLine throughTheEdge(CPlacement(CPoint(150, 20)), CPlacement(CPoint(200, 20)), "", kBlack);
    // This bitmap lies inside the box, yet the table expects it not to be hidden.
    CDrawBitmap picture(CRect(120, 20, 130, 30), 1, SRCCOPY, kBlack);
    // Each row holds a unique_ptr, so the table cannot be copied and the loop reads it by const
    // reference.
    const struct {
        const char* name;
        std::unique_ptr<CDrawObject> object;
        bool hidden;
    } cases[] = {
        {"shape inside a text box", std::make_unique<CDrawCircle>(CRect(110, 20, 190, 50), "", kBlack), true},
        {"shape as large as the box", std::make_unique<CDrawRectangle>(CRect(100, 10, 200, 60), "", kBlack), true},
        {"shape inside a rectangle", std::make_unique<CDrawRectangle>(CRect(30, 80, 70, 100), "", kBlack), true},
        {"shape sticking out", std::make_unique<CDrawRectangle>(CRect(90, 20, 150, 50), "", kBlack), false},
        {"label wider than the box",
         std::make_unique<CDrawRectangle>(CRect(140, 30, 160, 40), "a label far wider than the box", kBlack), false},
        {"line inside", std::make_unique<CDrawLine>(inside), true},
        {"line ending on the box's edge", std::make_unique<CDrawLine>(throughTheEdge), false},
        {"picture inside", std::make_unique<CDrawBitmap>(picture), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE puts the row's name into any failure message, since every row runs through
        // this one assertion.
        EXPECT_EQ(cover.Hides(&dc, *c.object), c.hidden);
    }

    // Clipped to a region, only the parts inside the region need covering: a shape sticking out into
    // the gap between the region's rectangles is hidden.
    dc.SetDeviceClip(QRegion(100, 10, 100, 50) + QRegion(0, 80, 300, 40));
    // The clip covers x 100..200 for y 10..60, and the whole width for y 80..120. The rectangle
    // (90,20)-(150,70) is clipped to x 100..150, y 20..60, which lies inside the box, so it is
    // hidden. With a bottom of 85, it also reaches the band y 80..85, which the box does not
    // cover.
    cover.Collect(&dc, frame);
    EXPECT_TRUE(cover.Hides(&dc, CDrawRectangle(CRect(90, 20, 150, 70), "", kBlack)));
    EXPECT_FALSE(cover.Hides(&dc, CDrawRectangle(CRect(90, 20, 150, 85), "", kBlack)));
}

// Each row builds the same box over the same circle that the first test found hidden, but sets up
// the frame or the context so that the box is expected not to count as a cover.
TEST(FrameCover, NothingCountsWhenTheBoxMayNotBePainted)
{
    QImage image(300, 120, QImage::Format_RGB32);
    const CDrawCircle under(CRect(110, 20, 190, 50), "", kBlack);
    const struct {
        const char* name;
        // make gets the context too, so a row can select a pen or set a scale before Collect sees
        // it.
        std::function<void(CFrame&, CDC&)> make;
    } cases[] = {
        {"after a moving bitmap",
         [](CFrame& f, CDC&) {
             f.Add(Mover());
             f.Add(Box(CRect(100, 10, 200, 60)));
         }},
        {"hidden box",
         [](CFrame& f, CDC&) {
             f.Add(Box(CRect(100, 10, 200, 60)));
             f.GetAt(0)->SetVisible(0);
         }},
        {"rectangle without an outline",
         [](CFrame& f, CDC& dc) {
             // A null pen: the rectangle is drawn without an outline, and the row expects it not
             // to cover anything.
             static CPen none(PS_NULL, 1, kBlack);
             dc.SelectObject(&none);
             f.Add(new CDrawRectangle(CRect(100, 10, 200, 60), "", kBlack));
         }},
        {"at a zoom",
         [](CFrame& f, CDC& dc) {
             dc.SetScale(2.0);
             f.Add(Box(CRect(100, 10, 200, 60)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh context and frame for each row, so that one row's pen or scale cannot carry into
        // the next.
        CDC dc(&image);
        CFrame frame;
        c.make(frame, dc);
        CFrameCover cover;
        cover.Collect(&dc, frame);
        EXPECT_FALSE(cover.Hides(&dc, under));
    }
}

// Each row paints a text box twice, to check that the kept picture repeats the first paint. It
// then changes one property and paints again, to check that the kept picture is not reused.
TEST(KeptPictures, ABoxPaintedAgainShowsWhatChanged)
{
    auto paint = [](CDrawObject& object) {
        QImage image(120, 60, QImage::Format_RGB32);
        // A known green background, so that pixels the box no longer covers can be told apart.
        image.fill(Qt::green);
        CDC dc(&image);
        object.Draw(&dc);
        return image;
    };
    const struct {
        const char* name;
        std::function<void(CDrawText&)> change;
        QPoint probe;  // a pixel that must show the change; (-1, -1): the picture must differ somewhere
        QRgb want;
    } cases[] = {
        {"frame colour", [](CDrawText& t) { t.m_pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0)); }, {10, 30}, qRgb(255, 0, 0)},
        {"fill colour",
         [](CDrawText& t) {
             // Both the fill colour and the brush are set; the probe (12,55) is inside the box
             // near its bottom edge.
             t.m_crFill = RGB(0, 0, 255);
             t.m_brush.CreateSolidBrush(RGB(0, 0, 255));
         },
         {12, 55},
         qRgb(0, 0, 255)},
        {"text", [](CDrawText& t) { t.m_strText = "Other words"; }, {-1, -1}, 0},
        {"text colour", [](CDrawText& t) { t.m_crColor = RGB(255, 0, 0); }, {-1, -1}, 0},
        {"own font instead of the context's", [](CDrawText& t) { t.m_bUseDcFont = 0; }, {-1, -1}, 0},
        {"place", [](CDrawText& t) { t.m_rect.OffsetRect(3, 0); }, {12, 30}, qRgb(0, 255, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new text object for each row, so that changes never pile up from one row to the next.
        CDrawText text(CRect(10, 5, 110, 58), "Some words", kBlack, kWhite, 1, 1, 4);
        const QImage first = paint(text);
        // The second paint has to equal the first pixel for pixel; only then does the kept picture
        // stand in for a real draw.
        EXPECT_EQ(paint(text), first);  // the same again, now from the kept picture
        c.change(text);
        const QImage changed = paint(text);
        // A probe with a negative x means no single pixel is known for this change, so the whole
        // picture is compared instead.
        if (c.probe.x() < 0)
            EXPECT_NE(changed, first);
        else
            EXPECT_EQ(changed.pixel(c.probe), c.want);
    }
}
