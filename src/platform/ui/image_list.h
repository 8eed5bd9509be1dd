// An image list: a strip of equally wide pictures, cut from a numbered bitmap.
#pragma once

#include <QImage>
#include <vector>

#include "platform/types.h"

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class CImageList {
public:
    // Cuts bitmap nBitmapID into pictures cx pixels wide. The program's lists have no mask colour
    // (CLR_NONE): each picture is drawn with its own background. Nothing is ever added, so nGrow is unused.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    int GetImageCount() const { return int(m_images.size()); }
    // The picture at nImage, or a null image.
    QImage GetImage(int nImage) const;

private:
    std::vector<QImage> m_images;
};
