// Bitmaps from the program's resources, optionally moving along a path one point per paint.
#include "scene/draw_object.h"

CDrawBitmap::CDrawBitmap(const CRect& rect, UINT bitmapId, DWORD rop, COLORREF color)
    : CDrawObject(rect, CString(), color), m_nBitmapId(bitmapId), m_dwRop(rop)
{
}

CDrawBitmap::CDrawBitmap(const CDrawBitmap& other)
    : CDrawObject(other), m_nBitmapId(other.m_nBitmapId), m_dwRop(other.m_dwRop)
{
}

CDrawBitmap& CDrawBitmap::operator=(const CDrawBitmap& other)
{
    if (this == &other)
        return *this;
    // The fields are assigned one by one because the base class deletes assignment.
    m_nVisible = other.m_nVisible;
    m_rect = other.m_rect;
    m_strText = other.m_strText;
    m_crColor = other.m_crColor;
    m_nErase = other.m_nErase;
    m_nPictureIndex = other.m_nPictureIndex;
    m_nBitmapId = other.m_nBitmapId;
    m_dwRop = other.m_dwRop;
    m_nPathPos = other.m_nPathPos;
    m_path.clear();
    return *this;
}

void CDrawBitmap::MoveTo(const CPlacement& to) { m_path.push_back(to.GetPoint()); }

// The corner moves by the difference, so the size stays the same: a corner at (10,10) sent to
// (40,25) is offset by (30,15).
void CDrawBitmap::MoveCornerTo(CPoint pt) { m_rect.OffsetRect(pt.x - m_rect.left, pt.y - m_rect.top); }

void CDrawBitmap::Draw(CDC* pDC)
{
    if (m_nVisible != 1 || m_nBitmapId == 0)
        return;

    CBitmap bitmap;
    if (!bitmap.LoadBitmap(m_nBitmapId)) {
        // Nothing to paint: the rectangle collapses to its top-left point.
        m_rect.right = m_rect.left;
        m_rect.bottom = m_rect.top;
        return;
    }
    BITMAP info;
    bitmap.GetBitmap(&info);
    CSize size(info.bmWidth, info.bmHeight);
    // The bitmap's size is in device pixels; converting it to the target's logical units makes the
    // rectangle set below match the context's mapping mode.
    pDC->DPtoLP(&size);

    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    // The memory context uses the target's mapping mode, so the source origin is worked out in the
    // same units.
    memDC.SetMapMode(pDC->GetMapMode());
    // The picture's origin in the memory context's own logical units.
    CPoint origin(0, 0);
    memDC.DPtoLP(&origin);
    CBitmap* oldBitmap = memDC.SelectObject(&bitmap);
    // The copy is not scaled, and the raster operation decides how the picture combines with what
    // is already there.
    pDC->BitBlt(m_rect.left, m_rect.top, size.cx, size.cy, &memDC, origin.x, origin.y, m_dwRop);
    memDC.SelectObject(oldBitmap);
    memDC.DeleteDC();
    bitmap.DeleteObject();
    // The rectangle learns the picture's size only here, which is why MeetsClip answers true for
    // bitmaps.
    m_rect.right = m_rect.left + size.cx;
    m_rect.bottom = m_rect.top + size.cy;
}

bool CDrawBitmap::Animate(int direction)
{
    if (direction < 0) {
        JumpToEnd();
        return false;
    }
    if (m_nPathPos >= int(m_path.size()))
        return false;
    // With a three-point path and position 1 after StartMotion, two forward calls visit the second
    // and third points; the next call returns false.
    MoveCornerTo(m_path[size_t(m_nPathPos)]);
    ++m_nPathPos;
    return true;
}

void CDrawBitmap::Rewind()
{
    m_nPathPos = 0;
    if (!m_path.empty())
        MoveCornerTo(m_path.front());
}

void CDrawBitmap::JumpToEnd()
{
    m_nPathPos = int(m_path.size());
    if (!m_path.empty())
        MoveCornerTo(m_path.back());
}

void CDrawBitmap::FitPicture()
{
    // A rectangle that already has a size is kept; only an empty one takes the bitmap's own pixel
    // size.
    if (!m_rect.IsRectEmpty() || m_nBitmapId == 0)
        return;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(m_nBitmapId))
        return;
    BITMAP info;
    bitmap.GetBitmap(&info);
    bitmap.DeleteObject();
    m_rect.right = m_rect.left + info.bmWidth;
    m_rect.bottom = m_rect.top + info.bmHeight;
}
