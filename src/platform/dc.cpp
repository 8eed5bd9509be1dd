// Drawing context implementation. Fills are painted with Qt's raster painter (aliased); lines, ellipses
// and focus rectangles are set pixel by pixel so that their edges are exact. Text is in dc_text.cpp.
#include "platform/dc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/dc_painter.h"

using dc_detail::Painter;

// Only the colour channels are taken; the QColor is opaque.
QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

namespace {
// qRgb sets the alpha to 255, so a pixel written with this value is opaque.
QRgb ToQRgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Sets single pixels inside a clip, straight into the picture's memory when it holds 32-bit pixels.
class PixelWriter {
public:
    // Direct writing is used only for 32-bit RGB pictures, whose rows are bytesPerLine apart; any
    // other format goes through setPixel. An empty region means the clip rectangle alone bounds
    // the writes; otherwise each region rectangle is cut to the clip, and Add drops the empty
    // pieces.
    PixelWriter(QImage* image, const QRect& clip, const QRegion& region)
        : m_image(image), m_direct(image->format() == QImage::Format_RGB32),
          m_bits(m_direct ? image->bits() : nullptr), m_bpl(image->bytesPerLine())
    {
        if (region.isEmpty()) {
            Add(clip);
            return;
        }
        for (const QRect& r : region)
            Add(r & clip);
    }
    // The boxes are searched in turn, and a pixel in none of them is left untouched; this is how
    // clipping works for single pixels.
    void Set(int x, int y, QRgb color)
    {
        for (const Box& b : m_boxes) {
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
                // In RGB32 the top byte stays 0xff, so it is forced in on the direct path.
                if (m_direct)
                    reinterpret_cast<QRgb*>(m_bits + y * m_bpl)[x] = 0xff000000u | color;
                else
                    m_image->setPixel(x, y, color);
                return;
            }
        }
    }

private:
    struct Box {
        int left, top, right, bottom;  // half-open
    };
    // QRect's right() and bottom() are inclusive, so the exclusive edges are built from the width
    // and height.
    void Add(const QRect& r)
    {
        if (!r.isEmpty())
            m_boxes.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }

    QImage* m_image;
    bool m_direct;
    uchar* m_bits;
    qsizetype m_bpl;
    std::vector<Box> m_boxes;
};
} // namespace

// The argument is unused; the memory context starts on the default bitmap and draws into its
// picture.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    m_bMemory = true;
    m_pBitmap = CBitmap::GetDefaultBitmap();
    m_pTarget = m_pBitmap->GetImage();
    return TRUE;
}

// Only the links are cleared; nothing is freed here.
BOOL CDC::DeleteDC()
{
    m_pTarget = nullptr;
    m_pBitmap = nullptr;
    m_bMemory = false;
    return TRUE;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_pFont;
    // A null object leaves the current one selected, and the old one is still returned.
    if (font)
        m_pFont = font;
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pPen;
    if (pen)
        m_pPen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_pBrush;
    if (brush)
        m_pBrush = brush;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // A bitmap can only be selected into a memory context and must hold a picture; otherwise
    // nothing changes and nullptr is returned.
    if (!m_bMemory || !bitmap || !bitmap->GetImage())
        return nullptr;
    CBitmap* old = m_pBitmap;
    m_pBitmap = bitmap;
    m_pTarget = bitmap->GetImage();
    return old;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_crText;
    m_crText = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_crBk;
    m_crBk = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    int old = m_nBkMode;
    m_nBkMode = mode;
    return old;
}

int CDC::SetMapMode(int mode)
{
    int old = m_nMapMode;
    m_nMapMode = mode;
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint old = m_ptWindowOrg;
    m_ptWindowOrg = CPoint(x, y);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_ptViewportOrg;
    m_ptViewportOrg = CPoint(x, y);
    return old;
}

namespace {
// A zero, negative, NaN or infinite factor falls back to 1.
double ValidScale(double scale) { return scale > 0 && std::isfinite(scale) ? scale : 1.0; }
} // namespace

void CDC::SetScale(double scale)
{
    // The working scale is always ratio times zoom; e.g. device ratio 2 and zoom 1.5 give 3. Each
    // setter recomputes it, so the other factor is kept.
    m_fZoom = ValidScale(scale);
    m_fScale = m_fRatio * m_fZoom;
}

void CDC::SetDeviceRatio(double ratio)
{
    m_fRatio = ValidScale(ratio);
    m_fScale = m_fRatio * m_fZoom;
}

QImage DevicePixels(QImage& image)
{
    if (image.isNull())
        return QImage();
    // The result wraps the same pixel buffer without copying, so drawing into it changes image,
    // and image must outlive it.
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

namespace {
// The integer range [first, last) covering [first x factor, last x factor).
std::pair<int, int> CoverRange(int first, int last, double factor)
{
    // The small margin stops products that are whole numbers, up to floating error, from growing
    // by a pixel; e.g. [3, 5) at 1.5 is [4.5, 7.5) and becomes [4, 8).
    return {int(std::floor(first * factor + 1e-9)), int(std::ceil(last * factor - 1e-9))};
}

QRect Cover(const QRect& r, double factor)
{
    // A factor of 1 or an empty rectangle needs no rounding.
    if (factor == 1.0 || r.isEmpty())
        return r;
    const auto [left, right] = CoverRange(r.left(), r.left() + r.width(), factor);
    const auto [top, bottom] = CoverRange(r.top(), r.top() + r.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

// E.g. logical (1, 1) of size 2x2 at ratio 2 covers device (2, 2) of size 4x4.
QRect DeviceCover(const QRect& logical, double ratio) { return Cover(logical, ratio); }

// E.g. device columns [3, 5) at ratio 2 are [1.5, 2.5), so logical [1, 3): every logical pixel a
// device pixel touches is included.
QRect LogicalCover(const QRect& device, double ratio) { return Cover(device, 1.0 / ratio); }

int CDC::DeviceX(int x) const
{
    if (!IsScaled())
        return x - m_ptWindowOrg.x + m_ptViewportOrg.x;
    // The coordinate and the origin are rounded separately, so a change of origin shifts every
    // device position by the same amount. E.g. scale 1.5, x 3, origin 1: lround(4.5) = 5 less
    // lround(1.5) = 2 gives 3, plus the viewport origin.
    return int(std::lround(x * m_fScale) - std::lround(m_ptWindowOrg.x * m_fScale)) + m_ptViewportOrg.x;
}

int CDC::DeviceY(int y) const
{
    if (!IsScaled())
        return y - m_ptWindowOrg.y + m_ptViewportOrg.y;
    return int(std::lround(y * m_fScale) - std::lround(m_ptWindowOrg.y * m_fScale)) + m_ptViewportOrg.y;
}

// Never less than 1, so a 1-wide pen at scale 0.4 still covers one device pixel.
int CDC::DeviceWidth(int width) const { return std::max(1, int(std::lround(width * m_fScale))); }

namespace {
// The logical coordinate of a device one, rounded down or up.
int LogicalOf(int device, int windowOrg, int viewportOrg, double scale, bool up)
{
    // Undoes DeviceX with the origin rounded the same way; e.g. device 3, window origin 1, scale
    // 1.5 gives (3 + 2) / 1.5 = 3.33, so 3 rounding down and 4 rounding up.
    const double logical = (device - viewportOrg + std::lround(windowOrg * scale)) / scale;
    return int(up ? std::ceil(logical - 1e-9) : std::floor(logical + 1e-9));
}
} // namespace

void CDC::DPtoLP(CPoint* pt, int count) const
{
    for (int i = 0; i < count; ++i) {
        // Without a scale the mapping is only a shift.
        if (!IsScaled()) {
            pt[i].Offset(m_ptWindowOrg.x - m_ptViewportOrg.x, m_ptWindowOrg.y - m_ptViewportOrg.y);
        } else {
            pt[i].x = LogicalOf(pt[i].x, m_ptWindowOrg.x, m_ptViewportOrg.x, m_fScale, false);
            pt[i].y = LogicalOf(pt[i].y, m_ptWindowOrg.y, m_ptViewportOrg.y, m_fScale, false);
        }
    }
}

void CDC::DPtoLP(CRect* rect) const
{
    if (!IsScaled()) {
        rect->OffsetRect(m_ptWindowOrg.x - m_ptViewportOrg.x, m_ptWindowOrg.y - m_ptViewportOrg.y);
        return;
    }
    // The logical box that covers every device pixel of the rectangle.
    rect->SetRect(LogicalOf(rect->left, m_ptWindowOrg.x, m_ptViewportOrg.x, m_fScale, false),
                  LogicalOf(rect->top, m_ptWindowOrg.y, m_ptViewportOrg.y, m_fScale, false),
                  LogicalOf(rect->right, m_ptWindowOrg.x, m_ptViewportOrg.x, m_fScale, true),
                  LogicalOf(rect->bottom, m_ptWindowOrg.y, m_ptViewportOrg.y, m_fScale, true));
}

void CDC::LPtoDP(CPoint* pt, int count) const
{
    for (int i = 0; i < count; ++i)
        pt[i] = CPoint(DeviceX(pt[i].x), DeviceY(pt[i].y));
}

void CDC::LPtoDP(CRect* rect) const
{
    // Each corner is mapped on its own; the rectangle is not normalized.
    rect->SetRect(DeviceX(rect->left), DeviceY(rect->top), DeviceX(rect->right), DeviceY(rect->bottom));
}

void CDC::SetDeviceClip(const CRect& deviceRect)
{
    // A rectangle clip replaces any earlier region.
    m_bHasClip = true;
    m_rcClip = deviceRect;
    m_clipRegion = QRegion();
}

void CDC::SetDeviceClip(const QRegion& deviceRegion)
{
    // The bounding box becomes the clip rectangle first, and that call clears the region; only
    // after it is a region of several rectangles stored. A single-rectangle region is its own
    // bounding box and needs nothing more.
    const QRect box = deviceRegion.boundingRect();
    SetDeviceClip(FromQRect(box));
    if (deviceRegion.rectCount() > 1)
        m_clipRegion = deviceRegion;
}

namespace {
// The overlap of two rectangles, without going through QRect's out-of-line operators.
QRect Overlap(const QRect& a, const QRect& b)
{
    const int l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const int r = std::min(a.right(), b.right()), bm = std::min(a.bottom(), b.bottom());
    // The inclusive right() and bottom() are used throughout, so rectangles lying side by side
    // give an empty result.
    return r < l || bm < t ? QRect() : QRect(QPoint(l, t), QPoint(r, bm));
}
} // namespace

// Narrows clip to what must be drawn and fills region only when a rectangle cannot express the
// clip; false means nothing at all is to be drawn. Callers pass ClipRect() in clip.
bool CDC::Meets(const QRect& area, QRect& clip, QRegion& region) const
{
    region = QRegion();
    clip = Overlap(clip, area);  // nothing is drawn outside the area
    if (clip.isEmpty())
        return false;
    if (m_clipRegion.isEmpty())
        return true;
    // The region's rectangles do not overlap: an area they cover wholly, or that meets only one of them,
    // is clipped by a rectangle alone, which is much cheaper than a region.
    qint64 covered = 0;
    int met = 0;
    QRect only;
    for (const QRect& r : m_clipRegion) {
        const QRect common = Overlap(r, area);
        if (!common.isEmpty()) {
            covered += qint64(common.width()) * common.height();
            only = r;
            ++met;
        }
    }
    // An area that misses every region rectangle draws nothing; one met by a single rectangle is
    // clipped by that rectangle alone.
    if (met == 0)
        return false;
    if (met == 1) {
        clip = Overlap(clip, only);
    } else if (covered < qint64(area.width()) * area.height()) {
        region = m_clipRegion & clip;
        // The cut region may shrink to one rectangle or to none; with none, the empty bounding box
        // makes the result false.
        if (region.rectCount() <= 1) {
            clip = region.boundingRect();
            region = QRegion();
        }
    }
    return !clip.isEmpty();
}

BOOL CDC::RectVisible(const CRect& rect) const
{
    CRect rc = rect;
    // Normalized so that corners given in either order are tested the same way.
    rc.NormalizeRect();
    LPtoDP(&rc);
    // At a scale a rectangle's pixels are rounded; its neighbours count as well.
    const int grow = IsScaled() ? 1 : 0;
    const QRect area = QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-grow, -grow, grow, grow);
    // The cheap rectangle test comes first; the region is looked at only when one is set.
    if (Overlap(area, ClipRect()).isEmpty())
        return FALSE;
    if (m_clipRegion.isEmpty())
        return TRUE;
    for (const QRect& r : m_clipRegion) {
        if (!Overlap(r, area).isEmpty())
            return TRUE;
    }
    return FALSE;
}

bool CDC::HoldsWholly(const CRect& rect) const
{
    // The test works in whole device pixels, so at a scale, where pixels are rounded, it answers
    // false; so do an empty rectangle and a context with no picture.
    if (IsScaled() || rect.IsRectEmpty() || !HasTarget())
        return false;
    const QRect area = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    if (!ClipRect().contains(area))
        return false;
    // The area must lie inside the clip rectangle and, when a region is set, leave nothing over
    // once the region is taken away.
    return m_clipRegion.isEmpty() || QRegion(area).subtracted(m_clipRegion).isEmpty();
}

QImage CDC::GrabPixels(const CRect& rect) const
{
    // The rectangle is mapped to device pixels and copied; no clip is applied.
    return m_pTarget->copy(DeviceRect(rect.left, rect.top, rect.right, rect.bottom));
}

void CDC::PutPixels(const QImage& pixels, const CRect& rect)
{
    const QRect area = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    QRect clip = ClipRect();
    QRegion region;
    if (!HasTarget() || !Meets(area, clip, region))
        return;
    // A picture of another format or size is drawn through the painter, which converts it; Source
    // mode replaces the pixels instead of blending them.
    if (pixels.format() != m_pTarget->format() || pixels.size() != area.size()) {
        Painter p(m_pTarget, clip, region);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(area.topLeft(), pixels);
        return;
    }
    // Row by row, rectangle by rectangle of the clip.
    const qsizetype bytes = pixels.depth() / 8;
    auto copy = [&](const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(m_pTarget->scanLine(y) + part.left() * bytes,
                        pixels.constScanLine(y - area.top()) + (part.left() - area.left()) * bytes,
                        size_t(part.width() * bytes));
    };
    if (region.isEmpty()) {
        copy(clip);
        return;
    }
    for (const QRect& r : region)
        copy(r & clip);
}

std::vector<CRect> CDC::GetClipRects() const
{
    std::vector<CRect> rects;
    CRect box;
    // NULLREGION means the clip is empty, so the list stays empty.
    if (GetClipBox(&box) == NULLREGION)
        return rects;
    if (m_clipRegion.isEmpty()) {
        rects.push_back(box);
        return rects;
    }
    const QRect bounds = ClipRect();
    for (const QRect& r : m_clipRegion) {
        const QRect c = r & bounds;
        if (c.isEmpty())
            continue;
        // Each region rectangle, cut to the clip box, is turned back into logical units; at a
        // scale DPtoLP rounds outward.
        CRect logical = FromQRect(c);
        DPtoLP(&logical);
        rects.push_back(logical);
    }
    return rects;
}

QRect CDC::ClipRect() const
{
    if (!HasTarget())
        return QRect();
    // In device pixels: the picture's bounds, cut to the clip rectangle when one is set.
    QRect bounds = m_pTarget->rect();
    if (m_bHasClip)
        bounds &= QRect(m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height());
    return bounds;
}

int CDC::GetClipBox(CRect* rect) const
{
    QRect c = ClipRect();
    if (c.isEmpty()) {
        rect->SetRectEmpty();
        // Only NULLREGION or SIMPLEREGION is returned, even when a region of several rectangles is
        // set; the box is then its logical bounding rectangle.
        return NULLREGION;
    }
    *rect = FromQRect(c);
    DPtoLP(rect);
    return SIMPLEREGION;
}

QRect CDC::DeviceRect(int l, int t, int r, int b) const
{
    CRect rc(l, t, r, b);
    LPtoDP(&rc);
    // E.g. logical (0, 0, 3, 3) at scale 1.5 maps the far corner to lround(4.5) = 5 and gives a
    // 5x5 device rectangle.
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    // The background colour is set to the fill colour even when nothing is drawn.
    SetBkColor(color);
    if (!HasTarget() || rect.IsRectEmpty())
        return;
    FillDevice(DeviceRect(rect.left, rect.top, rect.right, rect.bottom), ToQColor(color));
}

void CDC::FillDevice(const QRect& area, const QColor& color)
{
    QRect clip = ClipRect();
    QRegion region;
    // A false result from Meets means the area is wholly clipped away.
    if (!Meets(area, clip, region))
        return;
    Painter p(m_pTarget, clip, region);
    p.fillRect(area, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (!HasTarget())
        return FALSE;
    CRect rc(x, y, x + width, y + height);
    rc.NormalizeRect();
    if (rc.IsRectEmpty())
        return TRUE;
    QColor color;
    // Only PATCOPY, with the selected brush's colour, is supported; any other operation returns
    // FALSE without drawing, though an empty rectangle has already returned TRUE above.
    if (rop == PATCOPY)
        color = ToQColor(m_pBrush->GetColor());
    else
        return FALSE;
    FillDevice(DeviceRect(rc.left, rc.top, rc.right, rc.bottom), color);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    if (!HasTarget())
        return FALSE;
    // A box with r <= l or b <= t is empty, whichever way round its corners are given.
    CRect rc(l, t, r, b);
    if (rc.IsRectEmpty())
        return TRUE;
    const QRect box = DeviceRect(rc.left, rc.top, rc.right, rc.bottom);
    QRect clip = ClipRect();
    QRegion region;
    if (!Meets(box, clip, region))
        return TRUE;
    Painter p(m_pTarget, clip, region);
    // The brush fills the box one pixel in from each side, and the pen bands are drawn over the
    // edge afterwards; with a null pen the outermost ring of pixels keeps what was there.
    p.fillRect(box.adjusted(1, 1, -1, -1), ToQColor(m_pBrush->GetColor()));
    if (m_pPen->GetStyle() != PS_NULL) {
        QColor pen = ToQColor(m_pPen->GetColor());
        // The band width is the pen width, scaled when a scale is set, but never more than the
        // box's width or height; e.g. a 5-wide pen on a 10x4 box gives bands 4 wide.
        int w = std::min({IsScaled() ? DeviceWidth(m_pPen->GetWidth()) : m_pPen->GetWidth(), box.width(),
                          box.height()});
        p.fillRect(QRect(box.left(), box.top(), box.width(), w), pen);
        // box.bottom() and box.right() are inclusive, so + 1 - w puts the band's last row or
        // column on the box's last one.
        p.fillRect(QRect(box.left(), box.bottom() + 1 - w, box.width(), w), pen);
        p.fillRect(QRect(box.left(), box.top(), w, box.height()), pen);
        p.fillRect(QRect(box.right() + 1 - w, box.top(), w, box.height()), pen);
    }
    return TRUE;
}

namespace {
// The columns [first, end) that the ellipse inscribed in a w x h box covers in each of its rows, relative to the
// box. An odd side is sampled at pixel centres against the ellipse through the outer edges of its extreme pixels;
// an even side repeats the middle row or column of the odd ellipse one pixel smaller. So the shape is symmetric,
// stays inside the box and touches all four sides.
std::vector<std::pair<int, int>> EllipseSpans(int w, int h)
{
    // E.g. w = h = 5: a = b = 2 and the rows span [1, 4), [0, 5), [0, 5), [0, 5), [1, 4); with h =
    // 4, rows 0 to 3 use odd rows 0, 1, 1 and 2.
    const int wo = w - (w % 2 == 0), ho = h - (h % 2 == 0);
    const int a = (wo - 1) / 2, b = (ho - 1) / 2;
    std::vector<std::pair<int, int>> spans(size_t(h), {0, 0});
    for (int y = 0; y < h; ++y) {
        const int j = (h % 2 == 0 && y >= h / 2) ? y - 1 : y;  // row of the odd ellipse
        const double dy = double(j - b) / (b + 0.5);
        // The half-width k is clamped to 0..a, so every span stays inside the box and is at least
        // one pixel wide.
        const int k = std::clamp(int(std::floor((a + 0.5) * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 1e-9)), 0, a);
        spans[size_t(y)] = {a - k, a + k + 1 + (w % 2 == 0)};
    }
    return spans;
}
} // namespace

BOOL CDC::Ellipse(int l, int t, int r, int b)
{
    if (!HasTarget())
        return FALSE;
    // A box with r <= l or b <= t is empty, whichever way round its corners are given.
    CRect rc(l, t, r, b);
    if (rc.IsRectEmpty())
        return TRUE;
    // The empty test uses logical coordinates; the spans are computed on the device box.
    LPtoDP(&rc);
    const int w = rc.Width(), h = rc.Height();
    const auto spans = EllipseSpans(w, h);
    // Rows outside the box count as uncovered, so in the one-pixel outline the top and bottom rows
    // are always edge pixels.
    auto covers = [&](int y, int x) {
        return y >= 0 && y < h && x >= spans[size_t(y)].first && x < spans[size_t(y)].second;
    };
    QRect clip = ClipRect();
    QRegion region;
    if (!Meets(QRect(rc.left, rc.top, w, h), clip, region))
        return TRUE;
    PixelWriter pixels(m_pTarget, clip, region);
    const QRgb brush = ToQRgb(m_pBrush->GetColor()), pen = ToQRgb(m_pPen->GetColor());
    const bool outlined = m_pPen->GetStyle() != PS_NULL;
    // At a scale the outline is as thick as a logical pixel: every covered pixel outside the ellipse
    // inscribed that much further in.
    const int thick = std::min({DeviceWidth(1), w / 2, h / 2});
    // The inner ellipse fills the box shrunk by thick on every side, and inside() shifts
    // coordinates by thick to look it up; with thick 1 it is not needed and stays empty.
    const auto inner = thick > 1 ? EllipseSpans(w - 2 * thick, h - 2 * thick) : decltype(spans)();
    auto inside = [&](int y, int x) {
        const int iy = y - thick, ix = x - thick;
        return iy >= 0 && iy < int(inner.size()) && ix >= inner[size_t(iy)].first && ix < inner[size_t(iy)].second;
    };
    // The one-pixel outline is every covered pixel next to an uncovered one; the brush fills the rest.
    // Only the rows and columns inside the clip are looked at.
    const int firstRow = std::max(0, clip.top() - rc.top), endRow = std::min(h, clip.bottom() + 1 - rc.top);
    // firstColumn may be negative; the span's start, which is never below 0, bounds the loop.
    const int firstColumn = clip.left() - rc.left, endColumn = clip.right() + 1 - rc.left;
    for (int y = firstRow; y < endRow; ++y) {
        const int from = std::max(spans[size_t(y)].first, firstColumn);
        const int to = std::min(spans[size_t(y)].second, endColumn);
        for (int x = from; x < to; ++x) {
            // With thick 1, a pixel is an edge pixel when any of its four neighbours is uncovered.
            const bool edge = thick > 1 ? !inside(y, x)
                                        : !covers(y, x - 1) || !covers(y, x + 1) || !covers(y - 1, x) ||
                                              !covers(y + 1, x);
            // With a null pen the edge pixels keep what was there.
            if (!edge)
                pixels.Set(rc.left + x, rc.top + y, brush);
            else if (outlined)
                pixels.Set(rc.left + x, rc.top + y, pen);
        }
    }
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    // Returns the previous point; nothing is drawn.
    CPoint old = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    CPoint from = m_ptCurrent;
    // The current point moves even when nothing is drawn.
    m_ptCurrent = CPoint(x, y);
    if (!HasTarget() || m_pPen->GetStyle() == PS_NULL)
        return TRUE;
    CPoint a = from, b(x, y);
    LPtoDP(&a);
    LPtoDP(&b);
    QRect clip = ClipRect();
    QRegion region;
    // At a scale a wide line reaches past the box of its end points, so that box is grown by the
    // pen's device width before the test; at 1:1 the line is one pixel wide and needs no margin.
    const int reach = IsScaled() ? DeviceWidth(std::max(1, m_pPen->GetWidth())) : 0;
    if (!Meets(QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)))
                   .adjusted(-reach, -reach, reach, reach),
               clip, region))
        return TRUE;
    if (IsScaled()) {
        // A line as wide as the pen at the device's size.
        Painter p(m_pTarget, clip, region);
        // FlatCap stops the line at its end points; the width is at least one logical pixel,
        // scaled to the device.
        p.setPen(QPen(ToQColor(m_pPen->GetColor()), DeviceWidth(std::max(1, m_pPen->GetWidth())), Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
        return TRUE;
    }
    const QRgb color = ToQRgb(m_pPen->GetColor());
    PixelWriter pixels(m_pTarget, clip, region);
    // Bresenham from a towards b; b itself is not drawn.
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    // E.g. from (0, 0) to (3, 1): dx 3, dy -1, err 2; pixels (0, 0), (1, 0) and (2, 1) are set,
    // and the loop stops on reaching (3, 1). A line to its own start draws nothing.
    int err = dx + dy;
    int px = a.x, py = a.y;
    while (!(px == b.x && py == b.y)) {
        pixels.Set(px, py, color);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
    return TRUE;
}

void CDC::DrawFocusRect(const CRect* rect)
{
    if (!HasTarget() || !rect || rect->IsRectEmpty())
        return;
    CRect rc = *rect;
    LPtoDP(&rc);
    const QRect clip = ClipRect();
    auto flip = [&](int px, int py) {
        // Only pixels with an even x + y are flipped, which gives a dotted frame; drawing the same
        // rectangle again inverts them back.
        if (((px + py) & 1) == 0 && clip.contains(px, py) &&
            (m_clipRegion.isEmpty() || m_clipRegion.contains(QPoint(px, py)))) {
            QRgb v = m_pTarget->pixel(px, py);
            m_pTarget->setPixel(px, py, qRgb(255 - qRed(v), 255 - qGreen(v), 255 - qBlue(v)));
        }
    };
    for (int px = rc.left; px < rc.right; ++px) {
        flip(px, rc.top);
        // A one-row or one-column rectangle would otherwise flip the same pixels twice and undo
        // itself.
        if (rc.bottom - 1 != rc.top)
            flip(px, rc.bottom - 1);
    }
    // The side columns skip the top and bottom rows, which were already flipped above.
    for (int py = rc.top + 1; py < rc.bottom - 1; ++py) {
        flip(rc.left, py);
        if (rc.right - 1 != rc.left)
            flip(rc.right - 1, py);
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    if (!HasTarget() || !src || !src->HasTarget())
        return FALSE;
    // A zero or negative size copies nothing and still reports success.
    if (width <= 0 || height <= 0)
        return TRUE;
    const QRect targetBox = DeviceRect(x, y, x + width, y + height);
    const QRect sourceBox = src->DeviceRect(xSrc, ySrc, xSrc + width, ySrc + height);
    // The sizes differ when the two contexts have different scales.
    if (targetBox.size() != sourceBox.size()) {
        // Different scales: the picture is scaled smoothly to the device's size.
        Painter p(m_pTarget, ClipRect(), m_clipRegion);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Only SRCCOPY and SRCAND are supported; any other operation returns FALSE.
        if (rop == SRCCOPY)
            p.setCompositionMode(QPainter::CompositionMode_Source);
        else if (rop == SRCAND)
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        else
            return FALSE;
        // When both contexts draw into the same picture, the source part is copied first, so an
        // overlapping copy reads the pixels as they were before any were written.
        const QImage copy = src->m_pTarget == m_pTarget ? m_pTarget->copy(sourceBox) : QImage();
        if (!copy.isNull())
            p.drawImage(QRectF(targetBox), copy);
        else
            p.drawImage(QRectF(targetBox), *src->m_pTarget, QRectF(sourceBox));
        return TRUE;
    }
    CPoint dst(x, y), from(xSrc, ySrc);
    LPtoDP(&dst);
    src->LPtoDP(&from);
    // Keep the source inside its picture and move the destination with it.
    QRect source(from.x, from.y, sourceBox.width(), sourceBox.height());
    // E.g. a source starting at x = -3 is cut to start at 0, and the destination moves 3 pixels
    // right to match.
    QRect inside = source & src->m_pTarget->rect();
    if (inside.isEmpty())
        return TRUE;
    QPoint target(dst.x + (inside.left() - source.left()), dst.y + (inside.top() - source.top()));
    QRect clip = ClipRect();
    QRegion region;
    // An unsupported operation skips this test and is refused by the switch below.
    if ((rop == SRCCOPY || rop == SRCAND) && !Meets(QRect(target, inside.size()), clip, region))
        return TRUE;
    QImage copy = (src->m_pTarget == m_pTarget) ? m_pTarget->copy(inside) : QImage();
    Painter p(m_pTarget, clip, region);
    switch (rop) {
    case SRCCOPY:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case SRCAND:
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    default:
        return FALSE;
    }
    if (!copy.isNull())
        p.drawImage(target, copy);
    else
        p.drawImage(target, *src->m_pTarget, inside);
    return TRUE;
}
