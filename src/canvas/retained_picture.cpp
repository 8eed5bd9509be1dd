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
    const CRect clip(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    // A single rectangle is painted straight into the picture; several go through a scratch picture
    // kept between updates, from which only the region is copied back.
    if (region.rectCount() == 1) {
        CDC dc(&m_image);
        dc.SetDeviceClip(clip);
        paint(&dc);
        return;
    }
    if (m_scratch.size() != m_image.size())
        m_scratch = QImage(m_image.size(), QImage::Format_RGB32);
    {
        QPainter copy(&m_scratch);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(box.topLeft(), m_image, box);
    }
    {
        CDC dc(&m_scratch);
        dc.SetDeviceClip(clip);
        paint(&dc);
    }
    QPainter p(&m_image);
    p.setClipRegion(region);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(box.topLeft(), m_scratch, box);
}

void CRetainedPicture::Resize(QSize size)
{
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
    InvalidateAll();
}
