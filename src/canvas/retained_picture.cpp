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
    const QRect box = region.boundingRect();
    QImage scratch = m_image.copy();
    {
        CDC dc(&scratch);
        dc.SetDeviceClip(CRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1));
        paint(&dc);
    }
    QPainter p(&m_image);
    p.setClipRegion(region);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, scratch);
}

void CRetainedPicture::Resize(QSize size)
{
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    InvalidateAll();
}
