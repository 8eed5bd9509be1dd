// Image list from a numbered bitmap strip.
#include "platform/ui/image_list.h"

#include "platform/gdi.h"

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF)
{
    CBitmap bitmap;
    if (cx <= 0 || !bitmap.LoadBitmap(nBitmapID))
        return FALSE;
    const QImage& strip = *bitmap.GetImage();
    m_images.clear();
    // Only whole pictures are cut. A 100-pixel strip with cx 32 gives three pictures and drops the
    // last 4 columns; a strip narrower than cx gives none, and Create returns FALSE.
    for (int x = 0; x + cx <= strip.width(); x += cx) {
        m_images.push_back(strip.copy(x, 0, cx, strip.height()));
    }
    return m_images.empty() ? FALSE : TRUE;
}

QImage CImageList::GetImage(int nImage) const
{
    return nImage >= 0 && nImage < GetImageCount() ? m_images[size_t(nImage)] : QImage();
}
