// The painter a drawing context fills and writes with: Qt's raster painter, aliased, clipped to the
// context's clip rectangle and, when there is one, its clip region.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace dc_detail {
struct Painter : QPainter {
    Painter(QImage* image, const QRect& clip, const QRegion& region) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        if (region.isEmpty())
            setClipRect(clip);
        else
            setClipRegion(region.intersected(clip));
    }
};
} // namespace dc_detail
