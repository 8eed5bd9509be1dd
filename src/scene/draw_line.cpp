// Lines between two placements.
#include "scene/draw_object.h"
#include "scene/scene_background.h"

CDrawLine::CDrawLine(const CPlacement& from, const CPlacement& to, const CString& text, COLORREF color)
    : CDrawObject(CRect(from.m_x, from.m_y, to.m_x, to.m_y), text, color), m_from(from), m_to(to)
{
    m_rect.NormalizeRect();
    // No line has an empty rectangle.
    if (m_rect.Height() == 0)
        m_rect.InflateRect(0, 1);
    if (m_rect.Width() == 0)
        m_rect.InflateRect(1, 0);
}

CDrawLine::CDrawLine(const CDrawLine& other) : CDrawObject(other), m_from(other.m_from), m_to(other.m_to)
{
    m_rect.NormalizeRect();
}

void CDrawLine::SetVisible(int value)
{
    m_nVisible = value;
    m_crColor = value == 1 ? RGB(0, 0, 0) : GetCaseBackgroundColor();
}

void CDrawLine::Draw(CDC* pDC)
{
    // Always painted: a hidden line paints in the background colour and wipes itself.
    CPen pen(PS_SOLID, 1, m_crColor);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(m_from.GetPoint());
    pDC->LineTo(m_to.GetPoint());
    pDC->SelectObject(old);
    pen.DeleteObject();
}
