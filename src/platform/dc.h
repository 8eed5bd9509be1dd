// A drawing context over a QImage with exact pixel rules: half-open rectangles, outlines inside the box,
// lines without their end point, opaque text cells, bitwise raster operations. No antialiasing.
#pragma once

#include <QImage>
#include <QRegion>
#include <vector>

#include "platform/cstring.h"
#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/types.h"

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

class CDC {
public:
    CDC() = default;
    // A context that draws into an image it does not own (a window's cached picture).
    explicit CDC(QImage* target) : m_pTarget(target) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context: it draws into whatever bitmap is selected into it (1 x 1 at first).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return FALSE; }
    QImage* GetImage() const { return m_pTarget; }
    // Whether there is a picture to draw on (a deleted bitmap leaves none).
    bool HasTarget() const { return m_pTarget && !m_pTarget->isNull(); }

    // Each returns the object that was selected before.
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* GetCurrentFont() const { return m_pFont; }
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_nBkMode; }
    int SetMapMode(int mode);
    int GetMapMode() const { return m_nMapMode; }

    // Window origin: the logical point drawn at device (0, 0).
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint pt) { return SetWindowOrg(pt.x, pt.y); }
    CPoint GetWindowOrg() const { return m_ptWindowOrg; }
    // Scale and viewport origin: device = round(logical x scale) - round(window origin x scale) + viewport
    // origin. At a scale other than 1, fills, lines, ellipses and text are drawn at the device size and
    // pictures copied from an unscaled context are scaled smoothly; at 1 every pixel is as without it.
    // The scale is the device ratio times the factor SetScale gives.
    void SetScale(double scale);
    // Device pixels per logical pixel of the target (a picture for a high-density screen); 1 by default.
    void SetDeviceRatio(double ratio);
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }
    void DPtoLP(CPoint* pt, int count = 1) const;
    void DPtoLP(CRect* rect) const;
    void DPtoLP(CSize*) const {}
    void LPtoDP(CPoint* pt, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void LPtoDP(CSize*) const {}

    // Clipping, in device coordinates; by default the whole target.
    void SetDeviceClip(const CRect& deviceRect);
    // Clips to several device rectangles at once: nothing outside the region is drawn, and the clip box
    // is the region's bounding box.
    void SetDeviceClip(const QRegion& deviceRegion);
    // The logical bounding box of the area that can be drawn on.
    int GetClipBox(CRect* rect) const;
    // Whether drawing inside the logical rectangle can change a pixel.
    BOOL RectVisible(const CRect& rect) const;
    // The logical rectangles that can be drawn on: the clip box, or each rectangle of a clip region.
    std::vector<CRect> GetClipRects() const;
    double GetScale() const { return m_fScale; }
    // Whether every pixel of the logical rectangle can be drawn on, at scale 1.
    bool HoldsWholly(const CRect& rect) const;
    // The target's pixels under a logical rectangle the context holds wholly.
    QImage GrabPixels(const CRect& rect) const;
    // Puts pixels grabbed from a rectangle of the same size back at the logical rectangle, within the clip.
    void PutPixels(const QImage& pixels, const CRect& rect);

    // Fills a half-open rectangle and makes the colour the text background colour.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint pt) { return LineTo(pt.x, pt.y); }
    void DrawFocusRect(const CRect* rect);

    BOOL TextOut(int x, int y, const CString& text);
    // Writes text into a rectangle; returns the height of the text.
    int DrawText(const CString& text, CRect* rect, UINT format);
    // Writes text expanding tabs; returns the width and height written.
    CSize TabbedTextOut(int x, int y, const CString& text, int tabCount, const int* tabStops, int tabOrigin);
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextExtentPoint32(const char* text, int length, CSize* size) const;
    // Height of a line in the current font.
    int GetTextHeight() const;
    int GetAverageCharWidth() const;

    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);

private:
    QRect DeviceRect(int l, int t, int r, int b) const;
    QRect ClipRect() const;  // device clip intersected with the target's bounds
    void DrawTextLine(int x, int y, const QString& text, const QRect& clip);
    // Whether a device area meets clip and the clip region. Narrows clip to the area and to the one
    // rectangle of the region the area meets; region is what must still clip besides (empty when clip is
    // enough).
    bool Meets(const QRect& area, QRect& clip, QRegion& region) const;
    // Fills a device rectangle where the clip allows.
    void FillDevice(const QRect& area, const QColor& color);
    int DeviceX(int x) const;
    int DeviceY(int y) const;
    // A line width in device pixels (at least 1).
    int DeviceWidth(int width) const;
    bool IsScaled() const { return m_fScale != 1.0; }

    QImage* m_pTarget = nullptr;
    bool m_bMemory = false;
    CBitmap* m_pBitmap = nullptr;
    CFont* m_pFont = CFont::GetDefaultFont();
    CPen* m_pPen = CPen::GetDefaultPen();
    CBrush* m_pBrush = CBrush::GetDefaultBrush();
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    int m_nMapMode = MM_TEXT;
    CPoint m_ptWindowOrg;
    CPoint m_ptViewportOrg;
    double m_fRatio = 1.0;
    double m_fZoom = 1.0;
    double m_fScale = 1.0;  // m_fRatio x m_fZoom
    CPoint m_ptCurrent;
    bool m_bHasClip = false;
    CRect m_rcClip;         // device coordinates
    QRegion m_clipRegion;   // device coordinates; empty unless the clip is more than one rectangle
};

// The image's pixels as an image of ratio 1 sharing them: a picture kept for a high-density screen
// is drawn on through it, one device pixel a pixel.
QImage DevicePixels(QImage& image);
// The device pixels a logical rectangle touches at a ratio, and the logical pixels a device rectangle
// touches: both round outward, so that at a fractional ratio no pixel on an edge is left out.
QRect DeviceCover(const QRect& logical, double ratio);
QRect LogicalCover(const QRect& device, double ratio);
// The same pixels as a half-open rectangle.
inline CRect FromQRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

QColor ToQColor(COLORREF color);
COLORREF FromQRgb(QRgb rgb);
