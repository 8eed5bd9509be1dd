// The picture cache: an update repaints only what was invalidated (inside the picture, once), and fitting
// the picture to a new size keeps the pixels of the same ratio and nothing of another.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/dc.h"
#include "platform/picture_cache.h"

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGrey = 0xFF808080;

// Paints the clip box red and records it.
struct RedPaint {
    std::vector<CRect> boxes;
    void operator()(CDC* pDC)
    {
        CRect box;
        pDC->GetClipBox(&box);
        boxes.push_back(box);
        pDC->FillSolidRect(box, RGB(255, 0, 0));
    }
};
} // namespace

TEST(PictureCache, UpdatePaintsTheInvalidRegionOnceAndKeepsTheRest)
{
    CPictureCache cache(QSize(100, 60));
    ASSERT_EQ(cache.Image().pixel(0, 0), kWhite);
    cache.Invalidate(CRect(10, 10, 20, 20));
    cache.Invalidate(CRect(40, 30, 50, 40));
    cache.Invalidate(CRect(90, 50, 130, 80));  // reaches past the picture
    RedPaint paint;
    cache.Update([&](CDC* pDC) { paint(pDC); });
    ASSERT_EQ(paint.boxes.size(), 1u) << "the whole region at once";
    EXPECT_EQ(paint.boxes[0], CRect(10, 10, 100, 60)) << "the clip box is the bounding box inside the picture";
    EXPECT_EQ(cache.Image().pixel(15, 15), kRed);
    EXPECT_EQ(cache.Image().pixel(45, 35), kRed);
    EXPECT_EQ(cache.Image().pixel(99, 59), kRed);
    EXPECT_EQ(cache.Image().pixel(30, 25), kWhite) << "between the rectangles the picture stays";
    EXPECT_EQ(cache.Image().pixel(5, 5), kWhite);
    EXPECT_TRUE(cache.InvalidRegion().isEmpty());

    cache.Update([&](CDC* pDC) { paint(pDC); });
    cache.Invalidate(CRect(120, 70, 130, 80));  // wholly outside
    cache.Update([&](CDC* pDC) { paint(pDC); });
    EXPECT_EQ(paint.boxes.size(), 1u) << "nothing left to paint, nothing painted";
}

TEST(PictureCache, FitKeepsPixelsOfTheSameRatioOnly)
{
    CPictureCache cache;
    EXPECT_TRUE(cache.IsNull());
    cache.Fit(QSize(40, 30), 1.0, QColor(kGrey));
    cache.InvalidateAll();
    cache.Update([](CDC* pDC) { pDC->FillSolidRect(CRect(0, 0, 40, 30), RGB(255, 0, 0)); });

    const QImage& grown = cache.Fit(QSize(60, 40), 1.0, QColor(kGrey));
    EXPECT_EQ(grown.pixel(39, 29), kRed) << "kept";
    EXPECT_EQ(grown.pixel(50, 35), kGrey) << "new pixels have the fill";
    EXPECT_TRUE(cache.InvalidRegion().isEmpty()) << "fitting invalidates nothing";

    const QImage& dense = cache.Fit(QSize(120, 80), 2.0, QColor(kGrey));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.pixel(10, 10), kGrey) << "pixels of another ratio are not kept";

    // At ratio 2 a logical rectangle paints twice as many pixels each way.
    cache.InvalidateAll();
    cache.Update([](CDC* pDC) { pDC->FillSolidRect(CRect(0, 0, 10, 10), RGB(255, 0, 0)); });
    EXPECT_EQ(cache.Image().pixel(19, 19), kRed);
    EXPECT_EQ(cache.Image().pixel(20, 20), kGrey);
}
