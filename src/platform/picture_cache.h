// A painted picture cached between paints, as a screen keeps what it shows: invalidated rectangles are
// collected in the picture's own pixels, and an update repaints only their union, leaving everything else
// as it was. The picture may hold several pixels to a logical one (a high-density screen's ratio).
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <functional>

#include "platform/dc.h"

class CPictureCache {
public:
    // No picture yet.
    CPictureCache() = default;
    // A white picture of that many pixels, one pixel a logical pixel.
    explicit CPictureCache(QSize size);

    bool IsNull() const { return m_image.isNull(); }
    const QImage& Image() const { return m_image; }
    CRect ClientRect() const { return CRect(0, 0, m_image.width(), m_image.height()); }

    // Makes the picture size pixels at a ratio (device pixels per logical pixel). Pixels of a picture at
    // the same ratio stay where they were; the rest is filled with fill. Nothing is invalidated. Returns
    // the picture, to paint on.
    QImage& Fit(QSize size, double ratio, const QColor& fill);

    // Adds pixels to the region to repaint; only those inside the picture are ever painted.
    void Invalidate(const QRect& pixels) { m_invalid += pixels; }
    // Adds the picture's pixels under a rectangle (one reaching out of the picture is cut to it).
    void Invalidate(const CRect& rect);
    void InvalidateAll() { m_invalid = QRegion(m_image.rect()); }
    const QRegion& InvalidRegion() const { return m_invalid; }
    void ClearInvalid() { m_invalid = QRegion(); }

    // Repaints the collected region inside the picture at once and forgets it: paint gets a context at
    // the picture's ratio whose clip box is the region's bounding box and that draws only inside the
    // region itself.
    void Update(const std::function<void(CDC*)>& paint);
    // Paints pixels at a ratio through such a context, clipped to a region of them.
    static void PaintInto(QImage& pixels, double ratio, const QRegion& region, const std::function<void(CDC*)>& paint);

private:
    QImage m_image;
    QRegion m_invalid;
};
