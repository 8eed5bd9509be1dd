// Picture cache: fitting the picture to its surface, region collection and clipped repaint.
#include "platform/picture_cache.h"

#include <QPainter>

CPictureCache::CPictureCache(QSize size) : m_image(size, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

QImage& CPictureCache::Fit(QSize size, double ratio, const QColor& fill)
{
    if (m_image.size() == size && m_image.devicePixelRatio() == ratio)
        return m_image;
    QImage resized(size, QImage::Format_RGB32);
    if (!resized.isNull()) {
        resized.fill(fill);
        if (!m_image.isNull() && m_image.devicePixelRatio() == ratio) {
            QPainter painter(&resized);
            painter.drawImage(QRectF(m_image.rect()), m_image, QRectF(m_image.rect()));
        }
        resized.setDevicePixelRatio(ratio);
    }
    m_image = resized;
    return m_image;
}

void CPictureCache::Invalidate(const CRect& rect)
{
    m_invalid += QRect(rect.left, rect.top, rect.Width(), rect.Height()) & m_image.rect();
}

void CPictureCache::Update(const std::function<void(CDC*)>& paint)
{
    const QRegion region = m_invalid & m_image.rect();
    m_invalid = QRegion();
    if (region.isEmpty())
        return;
    // What lies between two invalidated rectangles stays as it was. The region is in the picture's
    // pixels; the paint draws at the picture's ratio.
    QImage pixels = DevicePixels(m_image);
    PaintInto(pixels, m_image.devicePixelRatio(), region, paint);
}

void CPictureCache::PaintInto(QImage& pixels, double ratio, const QRegion& region,
                              const std::function<void(CDC*)>& paint)
{
    CDC dc(&pixels);
    dc.SetDeviceRatio(ratio);
    dc.SetDeviceClip(region);
    paint(&dc);
}
