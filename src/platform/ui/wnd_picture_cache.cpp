// A window's picture cache: fitting it to the screen, invalid window areas, presenting, and the first
// paint straight onto the window's surface.
#include "platform/ui/wnd_picture_cache.h"

#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QPainter>

QWidget* CWndPictureCache::Surface() const
{
    // A scroll area paints into its viewport rather than into itself, so the picture is fitted to
    // and presented on the viewport; any other widget is its own surface.
    auto* area = qobject_cast<QAbstractScrollArea*>(m_pWidget.data());
    return area ? area->viewport() : m_pWidget.data();
}

double CWndPictureCache::SurfaceRatio() const
{
    const QWidget* surface = Surface();
    // With no widget, or once the guarded pointer has gone null because the widget was destroyed,
    // the ratio is 1.
    return surface ? surface->devicePixelRatio() : 1.0;
}

bool CWndPictureCache::RatioChanged() const
{
    // A null picture has not been made yet, so it is never out of date; a picture made at ratio 2
    // on a surface now at ratio 1 is.
    return !Image().isNull() && Image().devicePixelRatio() != SurfaceRatio();
}

QImage& CWndPictureCache::Prepare()
{
    // The picture has a pixel for each pixel of the screen: on a high-density screen it is larger than
    // the window by the screen's ratio, and says so with its own ratio.
    const QWidget* surface = Surface();
    const double ratio = SurfaceRatio();
    const QSize size = surface ? DeviceCover(surface->rect(), ratio).size() : QSize();
    return m_cache.Fit(size, ratio, ToQColor(GetSysColor(COLOR_WINDOW)));
}

void CWndPictureCache::Present(QPainter& painter, const QRect& area) const
{
    const QImage& picture = Image();
    const double ratio = picture.devicePixelRatio();
    // The window area is scaled into the picture's device pixels: at ratio 2, the area (10,5,
    // 30x20) reads the source (20,10, 60x40), which drawImage scales back onto the area.
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), picture, source);
}

QRect CWndPictureCache::Invalidate(const QRect& area, bool erase)
{
    if (!m_pWidget)
        return QRect();
    const QRect clipped = area & m_pWidget->rect();
    if (clipped.isEmpty())
        return QRect();
    m_cache.Invalidate(DeviceCover(clipped, SurfaceRatio()));
    // Erase requests add up: one invalidation that asks for erasing keeps the flag set until
    // Update takes it.
    m_bEraseInvalid = m_bEraseInvalid || erase;
    return clipped;
}

void CWndPictureCache::InvalidateAll()
{
    // The old region is dropped first, since the whole surface replaces it.
    m_cache.ClearInvalid();
    m_cache.Invalidate(DeviceCover(m_pWidget->rect(), SurfaceRatio()));
    m_bEraseInvalid = true;
}

QRect CWndPictureCache::InvalidBox() const { return LogicalCover(InvalidRegion().boundingRect(), SurfaceRatio()); }

void CWndPictureCache::Update(const std::function<void(CDC* pDC, bool erase)>& paint)
{
    Prepare();
    const bool erase = m_bEraseInvalid;
    // The flag is read and cleared before painting, so an invalidation made during the paint
    // starts a new request.
    m_bEraseInvalid = false;
    m_cache.Update([&](CDC* pDC) { paint(pDC, erase); });
}

bool CWndPictureCache::PaintOntoSurface(const QRegion& region, const std::function<void(QImage& pixels)>& paint) const
{
    QImage pixels = SurfacePixels(region);
    if (pixels.isNull())
        return false;
    paint(pixels);
    return true;
}

QImage CWndPictureCache::SurfacePixels(const QRegion& region) const
{
    const QWidget* surface = Surface();
    // Only a first paint qualifies: there is no picture yet, the ratio is 1, and the surface has
    // no native window, so its pixels lie in the top-level window's backing store.
    if (!surface || !Image().isNull() || SurfaceRatio() != 1.0 || surface->internalWinId())
        return QImage();
    const QRect whole = surface->rect();
    // A partial paint is refused, because only a fill of the whole surface matches how a new
    // picture starts.
    if (region != QRegion(whole))
        return QImage();
    QBackingStore* store = surface->backingStore();
    auto* pixels = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    // Only 32-bit layouts at ratio 1 match the four bytes per pixel that the address arithmetic
    // below assumes.
    if (!pixels || pixels->devicePixelRatio() != 1.0 ||
        (pixels->format() != QImage::Format_RGB32 && pixels->format() != QImage::Format_ARGB32_Premultiplied))
        return QImage();
    // The surface's offset in its top-level window: at (8,30) with 400 bytes per line, the view
    // starts 30*400+8*4 bytes into the store.
    const QPoint at = surface->mapTo(surface->window(), QPoint());
    if (!pixels->rect().contains(QRect(at, whole.size())))
        return QImage();
    // This image shares the backing store's memory, so painting on it changes what the screen is
    // updated from.
    QImage under(pixels->bits() + at.y() * pixels->bytesPerLine() + at.x() * 4, whole.width(), whole.height(),
                 pixels->bytesPerLine(), QImage::Format_RGB32);
    under.fill(ToQColor(GetSysColor(COLOR_WINDOW)));  // as a new picture starts
    return under;
}
