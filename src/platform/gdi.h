// Drawing objects: fonts, pens, brushes and bitmaps, each created explicitly and released by its owner.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <memory>

#include "platform/cstring.h"
#include "platform/types.h"

struct LOGFONT {
    int lfHeight = 0;  // for point fonts: tenths of a point
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 32;
};

class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Whether the object holds a created drawing object.
    bool IsCreated() const { return m_bCreated; }
    virtual BOOL DeleteObject();

protected:
    bool m_bCreated = false;
};

class CFont : public CGdiObject {
public:
    // Font height in pixels from tenths of a point at 96 dots per inch, rounded.
    static int PointTenthsToPixels(int tenths);

    // Makes the font from a LOGFONT whose lfHeight is in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC = nullptr);
    BOOL CreatePointFont(int pointTenths, const char* faceName, CDC* pDC = nullptr);
    // Makes the font with a character height in pixels.
    BOOL CreatePixelFont(int pixelHeight, int weight, const char* faceName);
    BOOL DeleteObject() override;

    // The character height in pixels; 0 when not created.
    int GetPixelHeight() const { return m_nPixelHeight; }
    const QFont& GetQFont() const { return m_font; }
    // A line of text as the lessons were laid out for: ascent and descent each rounded up, plus the
    // face's line gap rounded. Measured once per font.
    int CellAscent() const;
    int CellHeight() const;
    // The width of a text in this font, measured once per text and kept with the font.
    int Advance(const QString& text) const;
    const QFontMetrics& Metrics() const;
    // A number that changes whenever the font is made or deleted, so that measures kept elsewhere can
    // tell whether they still hold.
    unsigned Serial() const { return m_nSerial; }

    // The context's default font: a bold sans serif with a 16-pixel line.
    static CFont* GetDefaultFont();

private:
    void ForgetMeasures();

    QFont m_font;
    int m_nPixelHeight = 0;
    unsigned m_nSerial = 0;
    mutable int m_nCellAscent = -1;
    mutable int m_nCellHeight = -1;
    mutable std::unique_ptr<QFontMetrics> m_pMetrics;
    mutable QHash<QString, int> m_advanceCache;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }
    static CPen* GetDefaultPen();

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_crColor = RGB(0, 0, 0);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    COLORREF GetColor() const { return m_crColor; }
    static CBrush* GetDefaultBrush();

private:
    COLORREF m_crColor = RGB(255, 255, 255);
};

class CBitmap : public CGdiObject {
public:
    // Loads the picture embedded for the resource number; FALSE when there is none.
    BOOL LoadBitmap(UINT resourceId);
    // A black picture of the given size.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    BOOL DeleteObject() override;
    int GetBitmap(BITMAP* info) const;

    QImage* GetImage() { return m_bCreated ? &m_image : nullptr; }
    const QImage* GetImage() const { return m_bCreated ? &m_image : nullptr; }

    // The 1 x 1 picture a fresh memory context holds.
    static CBitmap* GetDefaultBitmap();

private:
    QImage m_image;
};

// Resource path of a numbered bitmap.
QString BitmapResourcePath(UINT resourceId);
// Makes LoadBitmap(resourceId) give this picture from now on (pictures that come with lesson files).
void SetBitmapPicture(UINT resourceId, const QImage& image);
// Forgets a picture given by SetBitmapPicture (bitmaps already loaded keep their copy).
void RemoveBitmapPicture(UINT resourceId);
