// Points, sizes and half-open rectangles in pixels.
#pragma once

#include "platform/types.h"

// A width and height, or an offset between points; either may be negative.
struct CSize {
    int cx = 0;
    int cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int x, int y) : cx(x), cy(y) {}
    constexpr bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0;
    int y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const CPoint&) const = default;
    constexpr CPoint operator+(CSize s) const { return CPoint(x + s.cx, y + s.cy); }
    constexpr CPoint operator-(CSize s) const { return CPoint(x - s.cx, y - s.cy); }
    // A point minus a point gives the offset between them, so p1 + (p2 - p1) == p2.
    constexpr CSize operator-(CPoint p) const { return CSize(x - p.x, y - p.y); }
    void Offset(int dx, int dy) { x += dx; y += dy; }
};

// A rectangle covers x in [left, right) and y in [top, bottom).
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // The size is added to the corner: CPoint(2,3) with CSize(4,5) gives (2,3,6,8), a rectangle 4
    // wide and 5 high whose (6,8) corner lies outside it.
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}

    // Negative when the rectangle is not normalized.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Centre, each coordinate halved with truncation toward zero.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // A zero or negative width or height counts as empty, so a rectangle with its sides swapped is
    // empty until NormalizeRect.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Compares all four fields, so two empty rectangles at different places are unequal.
    constexpr bool operator==(const CRect&) const = default;

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(CSize s) { OffsetRect(s.cx, s.cy); }
    // Each side moves out by the amount, so the width grows by 2 * dx: (10,10,20,20) inflated by
    // (2,3) becomes (8,7,22,23).
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Shrinks by the same rule with the signs negated; deflating by more than half the width
    // leaves right below left.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect();
    // Stores the intersection of a and b; an empty result becomes (0,0,0,0). Returns whether it is non-empty.
    BOOL IntersectRect(const CRect& a, const CRect& b);
    // Stores the smallest rectangle holding both; empty operands are ignored.
    BOOL UnionRect(const CRect& a, const CRect& b);
};

// Pointer forms that forward to the members; the inflate and offset forms always return TRUE.
BOOL IntersectRect(CRect* dst, const CRect* a, const CRect* b);
BOOL EqualRect(const CRect* a, const CRect* b);
BOOL InflateRect(CRect* r, int dx, int dy);
BOOL OffsetRect(CRect* r, int dx, int dy);
