// Drawing objects over Qt: fonts map the classic face names to the embedded Liberation faces.
#include "platform/gdi.h"

#include <QFile>
#include <QFontMetricsF>
#include <cmath>
#include <map>

#include "platform/fonts.h"

// Returns whether the object was created before the call and marks it not created, so a second
// call returns FALSE.
BOOL CGdiObject::DeleteObject()
{
    BOOL was = m_bCreated ? TRUE : FALSE;
    m_bCreated = false;
    return was;
}

int CFont::PointTenthsToPixels(int tenths)
{
    // tenths * 96 / 720, rounded half away from zero.
    int num = tenths * 96;
    // For 80 tenths (8 pt): 7680 + 360 = 8040, and 8040 / 720 = 11 (exact value 10.67); -80 gives
    // -11, rounding the magnitude the same way.
    return num >= 0 ? (num + 360) / 720 : -((-num + 360) / 720);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC*)
{
    if (!lf)
        return FALSE;
    // The sign of lfHeight is dropped, so 80 and -80 make the same font; 3 tenths or less gives 0
    // pixels, which CreatePixelFont turns into 16.
    int px = PointTenthsToPixels(lf->lfHeight < 0 ? -lf->lfHeight : lf->lfHeight);
    return CreatePixelFont(px, lf->lfWeight, lf->lfFaceName);
}

BOOL CFont::CreatePointFont(int pointTenths, const char* faceName, CDC* pDC)
{
    // The initializers zero every LOGFONT field, so the copied name stays terminated and the
    // weight is 0 (normal); at most 31 characters are copied, and a longer name is cut.
    LOGFONT lf;
    lf.lfHeight = pointTenths;
    if (faceName) {
        for (size_t i = 0; i + 1 < sizeof lf.lfFaceName && faceName[i]; ++i)
            lf.lfFaceName[i] = faceName[i];
    }
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePixelFont(int pixelHeight, int weight, const char* faceName)
{
    // A height of 0 or less becomes 16 pixels here, so GetPixelHeight reports the size actually
    // used.
    if (pixelHeight <= 0)
        pixelHeight = 16;
    m_font = MakeFont(faceName ? faceName : "", pixelHeight, weight);
    m_nPixelHeight = pixelHeight;
    // Gives the font a new serial and drops measures taken from the previous QFont; making a font
    // always succeeds.
    ForgetMeasures();
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    m_nPixelHeight = 0;
    m_font = QFont();
    ForgetMeasures();
    return CGdiObject::DeleteObject();
}

void CFont::ForgetMeasures()
{
    // One counter for all fonts, so serials from different fonts and from remakings of one font
    // differ until the counter wraps.
    static unsigned serials = 0;
    m_nSerial = ++serials;
    m_nCellAscent = m_nCellHeight = -1;
    m_pMetrics.reset();
    m_advanceCache.clear();
}

const QFontMetrics& CFont::Metrics() const
{
    if (!m_pMetrics)
        m_pMetrics = std::make_unique<QFontMetrics>(m_font);
    return *m_pMetrics;
}

int CFont::CellAscent() const
{
    if (m_nCellAscent < 0)
        m_nCellAscent = int(std::ceil(QFontMetricsF(m_font).ascent() - 0.01));
    return m_nCellAscent;
}

int CFont::CellHeight() const
{
    if (m_nCellHeight < 0) {
        const QFontMetricsF m(m_font);
        // For ascent 12.3, descent 3.2 and leading 0.4 this gives 13 + 4 + 0 = 17.
        m_nCellHeight =
            int(std::ceil(m.ascent() - 0.01)) + int(std::ceil(m.descent() - 0.01)) + int(std::lround(m.leading()));
    }
    return m_nCellHeight;
}

int CFont::Advance(const QString& text) const
{
    constexpr int kMaxCachedAdvances = 8192;  // a bound for fonts that measure ever new texts
    auto it = m_advanceCache.constFind(text);
    if (it != m_advanceCache.constEnd())
        return *it;
    // A full cache is emptied whole and refilled from this text on.
    if (m_advanceCache.size() >= kMaxCachedAdvances)
        m_advanceCache.clear();
    const int width = Metrics().horizontalAdvance(text);
    m_advanceCache.insert(text, width);
    return width;
}

CFont* CFont::GetDefaultFont()
{
    // Made on the first call and kept for the rest of the process; MapFaceName turns this face
    // name into Liberation Sans.
    static CFont* font = [] {
        auto* f = new CFont;
        f->CreatePixelFont(kDefaultFontPixelSize, FW_BOLD, kDefaultFontFace);
        return f;
    }();
    return font;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_nStyle = style;
    // Widths below 1, including 0 and negatives, become 1.
    m_nWidth = width < 1 ? 1 : width;
    m_crColor = color;
    m_bCreated = true;
    return TRUE;
}

CPen* CPen::GetDefaultPen()
{
    static CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return &pen;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_crColor = color;
    m_bCreated = true;
    return TRUE;
}

CBrush* CBrush::GetDefaultBrush()
{
    static CBrush brush(RGB(255, 255, 255));
    return &brush;
}

QString BitmapResourcePath(UINT resourceId) { return QStringLiteral(":/bitmaps/%1.png").arg(resourceId); }

namespace {
// Pictures are decoded once; the canvas loads them again at every paint (moving bitmaps ten times
// a second), and a copy of a decoded QImage shares its pixels.
std::map<UINT, QImage>& DecodedBitmaps()
{
    static std::map<UINT, QImage> decoded;
    return decoded;
}
} // namespace

void SetBitmapPicture(UINT resourceId, const QImage& image)
{
    DecodedBitmaps()[resourceId] = image.convertToFormat(QImage::Format_RGB32);
}

void RemoveBitmapPicture(UINT resourceId) { DecodedBitmaps().erase(resourceId); }

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    std::map<UINT, QImage>& decoded = DecodedBitmaps();
    auto found = decoded.find(resourceId);
    // A missing or undecodable picture is cached as a null image, so the file is tried only once
    // until SetBitmapPicture supplies one.
    if (found == decoded.end()) {
        QImage image;
        if (QFile::exists(BitmapResourcePath(resourceId)) && image.load(BitmapResourcePath(resourceId)))
            image = image.convertToFormat(QImage::Format_RGB32);
        found = decoded.emplace(resourceId, image).first;
    }
    // On failure the object keeps whatever picture and state it had.
    if (found->second.isNull())
        return FALSE;
    m_image = found->second;
    m_bCreated = true;
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    // The context is not used; a zero or negative side fails with the object unchanged.
    if (width <= 0 || height <= 0)
        return FALSE;
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull())
        return FALSE;
    m_image.fill(Qt::black);
    m_bCreated = true;
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    m_image = QImage();
    return CGdiObject::DeleteObject();
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    // Returns 0 and leaves info as it was when nothing is created; otherwise returns the byte size
    // of BITMAP. bmType is not written.
    if (!m_bCreated || !info)
        return 0;
    info->bmWidth = m_image.width();
    info->bmHeight = m_image.height();
    info->bmWidthBytes = int(m_image.bytesPerLine());
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    return int(sizeof(BITMAP));
}

CBitmap* CBitmap::GetDefaultBitmap()
{
    static CBitmap* bitmap = [] {
        auto* b = new CBitmap;
        b->CreateCompatibleBitmap(nullptr, 1, 1);
        return b;
    }();
    return bitmap;
}
