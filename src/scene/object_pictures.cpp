// The kept pictures of opaque objects, bounded in size.
#include "scene/object_pictures.h"

#include <unordered_map>

namespace {
constexpr qint64 kMaxPixels = 4 * 1024 * 1024;  // about ten canvases; all are dropped beyond it

struct Kept {
    std::unordered_map<std::string, QImage> pictures;
    qint64 pixels = 0;
};

Kept& Pictures()
{
    static Kept kept;
    return kept;
}

std::string FullKey(const CDC* pDC, const CRect& rect, const std::string& key)
{
    CRect device = rect;
    pDC->LPtoDP(&device);
    return std::to_string(device.left) + ',' + std::to_string(device.top) + ',' + std::to_string(device.right) + ',' +
           std::to_string(device.bottom) + ',' + std::to_string(pDC->GetBkMode()) + '|' + key;
}
} // namespace

std::string FontKey(const CFont* font)
{
    // Every font is made the same way from a face, a pixel height and a weight.
    if (!font)
        return std::string();
    const QFont& f = font->GetQFont();
    return std::to_string(f.pixelSize()) + ',' + std::to_string(f.weight()) + ',' + f.family().toStdString();
}

void PaintThroughCache(CDC* pDC, const CRect& rect, const std::string& key, const std::function<void()>& paint)
{
    if (pDC->GetScale() != 1.0 || rect.IsRectEmpty()) {
        paint();
        return;
    }
    Kept& kept = Pictures();
    const std::string full = FullKey(pDC, rect, key);
    const auto found = kept.pictures.find(full);
    if (found != kept.pictures.end()) {
        pDC->PutPixels(found->second, rect);
        return;
    }
    paint();
    if (!pDC->HoldsWholly(rect))
        return;
    const QImage picture = pDC->GrabPixels(rect);
    if (kept.pixels + qint64(picture.width()) * picture.height() > kMaxPixels) {
        kept.pictures.clear();
        kept.pixels = 0;
    }
    kept.pixels += qint64(picture.width()) * picture.height();
    kept.pictures.emplace(full, picture);
}
