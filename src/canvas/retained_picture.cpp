// Retained picture: region collection and clipped repaint.
#include "canvas/retained_picture.h"

#include <QPainter>

CRetainedPicture::CRetainedPicture(QSize size) : m_image(size, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

void CRetainedPicture::Invalidate(const CRect& rect)
{
    m_invalid += QRect(rect.left, rect.top, rect.Width(), rect.Height()) & m_image.rect();
}

void CRetainedPicture::InvalidateAll() { m_invalid = QRegion(m_image.rect()); }

void CRetainedPicture::Update(const std::function<void(CDC*)>& paint)
{
    if (m_invalid.isEmpty())
        return;
    const QRegion region = m_invalid;
    m_invalid = QRegion();
    // The context clips to the region itself: its clip box is the region's bounding box, and what lies
    // between the rectangles stays as it was.
    CDC dc(&m_image);
    dc.SetDeviceClip(region);
    paint(&dc);
}

void CRetainedPicture::Resize(QSize size)
{
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    InvalidateAll();
}
