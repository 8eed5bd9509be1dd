// Rectangle helpers.
#include "platform/geometry.h"

#include <algorithm>
#include <utility>

void CRect::NormalizeRect()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

BOOL CRect::IntersectRect(const CRect& a, const CRect& b)
{
    // Edges are half-open, so rectangles that only touch do not intersect: (0,0,10,10) and
    // (10,0,20,10) give width 0, and the result is (0,0,0,0). r is built first, so this may be a
    // or b.
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = r;
    return TRUE;
}

BOOL CRect::UnionRect(const CRect& a, const CRect& b)
{
    // (0,0,5,5) and (10,10,12,12) give (0,0,12,12); an empty operand adds nothing, wherever it
    // lies.
    if (a.IsRectEmpty() && b.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    if (a.IsRectEmpty()) {
        *this = b;
        return TRUE;
    }
    if (b.IsRectEmpty()) {
        *this = a;
        return TRUE;
    }
    *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
    return TRUE;
}

BOOL IntersectRect(CRect* dst, const CRect* a, const CRect* b) { return dst->IntersectRect(*a, *b); }
BOOL EqualRect(const CRect* a, const CRect* b) { return *a == *b; }
BOOL InflateRect(CRect* r, int dx, int dy)
{
    r->InflateRect(dx, dy);
    return TRUE;
}
BOOL OffsetRect(CRect* r, int dx, int dy)
{
    r->OffsetRect(dx, dy);
    return TRUE;
}
