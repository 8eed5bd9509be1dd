// A window's picture kept between paints, as a screen keeps it: invalidated rectangles are collected,
// and an update repaints only their union, leaving everything else as it was.
#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

#include "platform/dc.h"

class CRetainedPicture {
public:
    explicit CRetainedPicture(QSize size);

    void Invalidate(const CRect& rect);
    void InvalidateAll();
    bool HasInvalid() const { return !m_invalid.isEmpty(); }
    // Paints the collected region at once: paint gets a context whose clip box is the region's bounding
    // box and that draws only inside the region itself.
    void Update(const std::function<void(CDC*)>& paint);
    void Resize(QSize size);

    const QImage& Image() const { return m_image; }
    CRect ClientRect() const { return CRect(0, 0, m_image.width(), m_image.height()); }

private:
    QImage m_image;
    QRegion m_invalid;
};
