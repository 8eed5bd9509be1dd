// A drawing context clipped to a region of several rectangles: inside the region every primitive paints
// what it paints unclipped, outside it nothing changes, and the clip box is the region's bounding box.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <functional>
#include <string>

#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

constexpr QRgb kGrey = 0xFF808080;

// Two rectangles one above the other with a gap to the side: the bounding box holds pixels of neither.
const QRegion kRegion = QRegion(10, 10, 30, 20) + QRegion(50, 30, 25, 25);

QImage Paint(const std::function<void(CDC&)>& draw, const QRegion* clip)
{
    QImage image(100, 70, QImage::Format_RGB32);
    image.fill(kGrey);
    CDC dc(&image);
    if (clip)
        dc.SetDeviceClip(*clip);
    draw(dc);
    return image;
}

} // namespace

TEST(DcRegionClip, EveryPrimitivePaintsInsideTheRegionOnly)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 60, 40));
    bitmap.GetImage()->fill(qRgb(0, 128, 255));
    const struct {
        const char* name;
        std::function<void(CDC&)> draw;
    } cases[] = {
        {"fill", [](CDC& dc) { dc.FillSolidRect(CRect(0, 0, 100, 70), RGB(255, 0, 0)); }},
        {"pattern", [](CDC& dc) { dc.PatBlt(5, 5, 90, 60, PATCOPY); }},
        {"rectangle", [](CDC& dc) { dc.Rectangle(20, 15, 70, 50); }},
        {"ellipse", [](CDC& dc) { dc.Ellipse(5, 5, 90, 65); }},
        {"lines",
         [](CDC& dc) {
             dc.MoveTo(0, 0);
             dc.LineTo(99, 69);
             dc.MoveTo(0, 40);
             dc.LineTo(99, 12);
         }},
        {"text", [](CDC& dc) { dc.TextOut(12, 25, "Region clipped text line"); }},
        {"wrapped text",
         [](CDC& dc) {
             CRect box(8, 8, 92, 68);
             dc.DrawText("Words that wrap over several lines inside the box", &box, DT_WORDBREAK);
         }},
        {"picture",
         [&](CDC& dc) {
             CDC memory;
             memory.CreateCompatibleDC(&dc);
             memory.SelectObject(&bitmap);
             dc.BitBlt(25, 20, 60, 40, &memory, 0, 0, SRCCOPY);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage free = Paint(c.draw, nullptr);
        const QImage clipped = Paint(c.draw, &kRegion);
        int inside = 0, bad = 0;
        std::string where;
        for (int y = 0; y < free.height(); ++y) {
            for (int x = 0; x < free.width(); ++x) {
                const bool in = kRegion.contains(QPoint(x, y));
                inside += in && free.pixel(x, y) != kGrey;
                if (clipped.pixel(x, y) != (in ? free.pixel(x, y) : kGrey) && ++bad <= 3)
                    where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        }
        EXPECT_GT(inside, 0) << "the case paints nothing inside the region";
        EXPECT_EQ(bad, 0) << "pixels differ:" << where;
    }
}

TEST(DcRegionClip, ClipBoxIsTheBoundingBoxAndTheGapIsNotVisible)
{
    QImage image(100, 70, QImage::Format_RGB32);
    CDC dc(&image);
    dc.SetDeviceClip(kRegion);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(10, 10, 75, 55));
    EXPECT_EQ(dc.GetClipRects().size(), 2u);
    EXPECT_FALSE(dc.RectVisible(CRect(12, 35, 45, 50)));  // in the box, between the rectangles
    EXPECT_TRUE(dc.RectVisible(CRect(35, 25, 55, 35)));   // across both
    EXPECT_TRUE(dc.RectVisible(CRect(74, 54, 90, 60)));   // the last pixel of the second
    EXPECT_FALSE(dc.RectVisible(CRect(75, 55, 90, 60)));
    // A single rectangle clips as a plain clip box does.
    dc.SetDeviceClip(QRegion(20, 20, 10, 10));
    EXPECT_EQ(dc.GetClipRects().size(), 1u);
    EXPECT_TRUE(dc.RectVisible(CRect(25, 25, 26, 26)));
}
