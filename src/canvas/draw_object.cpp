// Geometry and painting of the plain object, the ellipse and the rectangle.
#include "canvas/draw_object.h"

#include "storyboard/build_state.h"

CDrawObject::CDrawObject(const CRect& rect, const CString& text, COLORREF color)
    : m_rect(rect), m_strText(text), m_crColor(color)
{
}

CPlacement CDrawObject::GetCenter() const { return CPlacement(m_rect.CenterPoint()); }

CPlacement CDrawObject::GetOrigin() const { return CPlacement(m_rect.TopLeft()); }

CPlacement CDrawObject::GetSideFacing(const CPlacement& toward) const
{
    const CPoint c = m_rect.CenterPoint();
    // The right edge is taken when toward lies right of the centre, else the left edge, equal x
    // included. Rect 10..50 (centre 30), toward x 100 gives (50, centre y).
    return CPlacement(CPoint(c.x < toward.m_x ? m_rect.right : m_rect.left, c.y));
}

void CDrawObject::MoveTo(const CPlacement& to)
{
    // Offsets by the difference from the top-left, so the size is kept.
    m_rect.OffsetRect(to.m_x - m_rect.left, to.m_y - m_rect.top);
}

void CDrawObject::SetVisible(int value) { m_nVisible = value; }

// The plain object never animates.
bool CDrawObject::Animate(int) { return false; }

void CDrawObject::DrawLabel(CDC* pDC, COLORREF background)
{
    // No label for empty text, or unless m_nVisible is exactly 1.
    if (m_strText.IsEmpty() || m_nVisible != 1)
        return;
    pDC->SetTextColor(m_crColor);
    pDC->SetBkColor(background);
    CSize size;
    pDC->GetTextExtentPoint32(m_strText.GetString(), m_strText.GetLength(), &size);
    const CPoint c = m_rect.CenterPoint();
    // Centres the text box on the object: text 40x16 at centre (100,50) gives (80,42)-(120,58).
    CRect rc(c.x - size.cx / 2, c.y - size.cy / 2, 0, 0);
    rc.right = rc.left + size.cx;
    rc.bottom = rc.top + size.cy;
    pDC->DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER);
}

void CDrawObject::Draw(CDC* pDC)
{
    // A plain object paints only as a visible eraser (m_nErase 1), filling its rectangle with the
    // case background.
    if (m_nErase != 1 || m_nVisible != 1)
        return;
    pDC->FillSolidRect(m_rect, GetCaseBackgroundColor());
    DrawLabel(pDC, RGB(255, 255, 255));
}

void CDrawCircle::Draw(CDC* pDC)
{
    if (m_nVisible != 1)
        return;
    pDC->Ellipse(m_rect);
    DrawLabel(pDC, RGB(255, 255, 255));
}

void CDrawRectangle::Draw(CDC* pDC)
{
    if (m_nVisible != 1)
        return;
    pDC->Rectangle(m_rect);
    DrawLabel(pDC, RGB(255, 255, 255));
}
