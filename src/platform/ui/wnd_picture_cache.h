// The picture cache of a window that paints itself, bound to the widget that shows it. The picture has a
// pixel for each of the screen's (its ratio is the widget's device pixel ratio); window areas are
// invalidated rounded out to those pixels, and the widget presents the picture. A window's first paint, while
// it has no picture yet, may go straight onto the window's surface instead (the pixels the screen is
// updated from).
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/picture_cache.h"

class QPainter;

class CWndPictureCache {
public:
    // The widget the cache belongs to (null: none).
    void SetWidget(QWidget* widget) { m_pWidget = widget; }
    // The widget the picture covers (a scroll area's viewport), the device pixels per pixel of its screen,
    // and whether the picture was made for another.
    QWidget* Surface() const;
    double SurfaceRatio() const;
    bool RatioChanged() const;

    const QImage& Image() const { return m_cache.Image(); }
    // The picture, resized to the surface at the screen's ratio; new pixels have the window colour.
    QImage& Prepare();
    // Copies the picture under a window area to a painter on the window.
    void Present(QPainter& painter, const QRect& area) const;

    // Adds a window area, clipped to the widget, to the region to paint; returns what was added.
    QRect Invalidate(const QRect& area, bool erase);
    // Makes the whole widget the region to paint, erased first.
    void InvalidateAll();
    void ClearInvalid() { m_cache.ClearInvalid(); }
    // The region to paint, in the picture's pixels, and whether it is to be erased first.
    const QRegion& InvalidRegion() const { return m_cache.InvalidRegion(); }
    bool EraseInvalid() const { return m_bEraseInvalid; }
    // The window area the region to paint covers.
    QRect InvalidBox() const;
    // Paints the collected region into the picture at once (see CPictureCache::Update); erase says
    // whether an invalidation asked for the region to be erased.
    void Update(const std::function<void(CDC* pDC, bool erase)>& paint);

    // The first paint onto the surface, for a window without a picture: when the paint covers the whole
    // surface at one device pixel per pixel and the surface holds 32-bit pixels laid out as the picture's,
    // the surface's pixels under the window are filled with the window colour, as a new picture is, and
    // paint draws on them. Otherwise nothing is painted and the answer is false. At the start a picture
    // the size of the pane costs a fresh page of memory for every thousand pixels, plus a copy.
    bool PaintOntoSurface(const QRegion& region, const std::function<void(QImage& pixels)>& paint) const;

private:
    QImage SurfacePixels(const QRegion& region) const;

    QPointer<QWidget> m_pWidget;
    CPictureCache m_cache;
    bool m_bEraseInvalid = false;
};
