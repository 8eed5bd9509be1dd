// Geometry and painting of the plain object, the ellipse and the rectangle.
#include "scene/draw_object.h"

#include "scene/object_pictures.h"
#include "scene/scene_background.h"

CDrawObject::CDrawObject(const CRect& rect, const CString& text, COLORREF color)
    : m_rect(rect), m_strText(text), m_crColor(color)
{
}

CPlacement CDrawObject::GetCenter() const { return CPlacement(m_rect.CenterPoint()); }

CPlacement CDrawObject::GetOrigin() const { return CPlacement(m_rect.TopLeft()); }

CPlacement CDrawObject::GetSideFacing(const CPlacement& toward) const
{
    const CPoint c = m_rect.CenterPoint();
    // Only x decides the side: a placement strictly right of the centre gets the right edge, and
    // one at or left of it gets the left edge; y stays the centre's.
    return CPlacement(CPoint(c.x < toward.m_x ? m_rect.right : m_rect.left, c.y));
}

void CDrawObject::MoveTo(const CPlacement& to)
{
    m_rect.OffsetRect(to.m_x - m_rect.left, to.m_y - m_rect.top);
}

void CDrawObject::SetVisible(int value) { m_nVisible = value; }

bool CDrawObject::Animate(int) { return false; }

CRect CDrawObject::LabelRect(const CDC* pDC) const
{
    const CFont* font = pDC->GetCurrentFont();
    // The stored extent is reused only when the font pointer, its serial and the text all match; a
    // font at the same address that reports a new serial is measured again.
    if (font != m_pLabelFont || font->Serial() != m_nLabelFontSerial || !(m_strText == m_labelMeasured)) {
        m_labelSize = pDC->GetTextExtent(m_strText);
        m_labelMeasured = m_strText;
        m_pLabelFont = font;
        m_nLabelFontSerial = font->Serial();
    }
    const CPoint c = m_rect.CenterPoint();
    // Centred by integer halves: a 41x13 label around the centre (100,50) starts at (80,44).
    const CPoint topLeft(c.x - m_labelSize.cx / 2, c.y - m_labelSize.cy / 2);
    return CRect(topLeft, m_labelSize);
}

bool CDrawObject::MeetsClip(const CDC* pDC, const CRect& clip) const
{
    CRect area = m_rect;
    area.NormalizeRect();
    // A line's first point may lie on the right or bottom edge of its rectangle.
    area.InflateRect(1, 1);
    // The clip box first, then the context's own test, which knows the rectangles a region clip is made of.
    CRect common;
    if (common.IntersectRect(area, clip) && pDC->RectVisible(area))
        return true;
    // The object's own rectangle misses the clip, but a label can still reach past it into the
    // clip.
    if (!HasLabel())
        return false;
    const CRect label = LabelRect(pDC);
    return common.IntersectRect(label, clip) && pDC->RectVisible(label);
}

void CDrawObject::DrawLabel(CDC* pDC, COLORREF background)
{
    if (m_strText.IsEmpty() || m_nVisible != 1)
        return;
    pDC->SetTextColor(m_crColor);
    pDC->SetBkColor(background);
    CRect rc = LabelRect(pDC);
    pDC->DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER);
}

void CDrawObject::Draw(CDC* pDC)
{
    // A plain object draws only as an eraser; as a repaint marker it draws nothing.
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
    auto paint = [&] {
        pDC->Rectangle(m_rect);
        DrawLabel(pDC, RGB(255, 255, 255));
    };
    const CPen* pen = pDC->GetCurrentPen();
    // Without text, the rectangle stands in for the label, so the test that the label lies inside
    // passes.
    CRect label = m_strText.IsEmpty() ? m_rect : LabelRect(pDC), inside;
    // With an outline and a label inside it, the rectangle covers everything it paints.
    if (pen->GetStyle() == PS_NULL || !inside.IntersectRect(label, m_rect) || !(inside == label)) {
        paint();
        return;
    }
    // The key gathers the pen colour and width, the brush colour, the text colour, the font and
    // the text; together with the rectangle passed alongside, these decide the pixels.
    const std::string key = "rectangle," + std::to_string(pen->GetColor()) + ',' + std::to_string(pen->GetWidth()) +
                            ',' + std::to_string(pDC->GetCurrentBrush()->GetColor()) + ',' +
                            std::to_string(m_crColor) + ',' + FontKey(pDC->GetCurrentFont()) + '|' + m_strText.str();
    PaintThroughCache(pDC, m_rect, key, paint);
    // In case cached pixels are used and paint does not run, the colours DrawLabel would have
    // selected are set here, so the context is left in the same state either way.
    if (!m_strText.IsEmpty()) {
        // The colours the label leaves selected.
        pDC->SetTextColor(m_crColor);
        pDC->SetBkColor(RGB(255, 255, 255));
    }
}
