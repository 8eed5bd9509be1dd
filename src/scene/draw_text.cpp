// Text boxes: a framed or plain fill with word-wrapped text inside a margin.
#include <cstring>
#include <string>

#include "scene/draw_object.h"
#include "scene/object_pictures.h"

CDrawText::CDrawText(const CRect& rect, const CString& text, COLORREF textColor, COLORREF fillColor,
                     BYTE framed, BYTE useDcFont, int margin)
    : CDrawObject(rect, text, textColor), m_crFill(fillColor), m_bFramed(framed), m_bUseDcFont(useDcFont),
      m_nMargin(margin)
{
    // The brush fills a framed box and the one-pixel pen outlines it in the text colour; an
    // unframed box is filled with FillSolidRect and uses neither.
    m_brush.CreateSolidBrush(fillColor);
    m_pen.CreatePen(PS_SOLID, 1, textColor);
    CreateFont();
}

CDrawText::CDrawText(const CDrawText& other)
    : CDrawObject(other), m_crFill(other.m_crFill), m_bFramed(other.m_bFramed),
      m_bUseDcFont(other.m_bUseDcFont), m_nMargin(other.m_nMargin)
{
    m_brush.CreateSolidBrush(m_crFill);
    // The copy's pen takes the source's current text colour, not the colour of the source's pen,
    // so copying a recoloured box gives a frame in the new colour.
    m_pen.CreatePen(PS_SOLID, 1, other.m_crColor);
    CreateFont();
}

CDrawText::~CDrawText()
{
    // Each box owns its font, brush and pen, and a copy creates its own, so deleting them here
    // leaves other boxes' objects untouched.
    m_font.DeleteObject();
    m_brush.DeleteObject();
    m_pen.DeleteObject();
}

void CDrawText::CreateFont()
{
    LOGFONT lf;
    lf.lfHeight = 120;
    lf.lfWeight = 100;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    m_font.CreatePointFontIndirect(&lf);
}

void CDrawText::Draw(CDC* pDC)
{
    if (m_nVisible != 1)
        return;
    auto paint = [&] {
        CRect textRect = m_rect;
        textRect.DeflateRect(m_nMargin, m_nMargin);
        pDC->SetTextColor(m_crColor);
        pDC->SetBkColor(m_crFill);
        if (m_bFramed == 1) {
            CBrush* oldBrush = pDC->SelectObject(&m_brush);
            CPen* oldPen = pDC->SelectObject(&m_pen);
            pDC->Rectangle(m_rect);
            pDC->SelectObject(oldBrush);
            pDC->SelectObject(oldPen);
        } else {
            pDC->FillSolidRect(m_rect, m_crFill);
        }
        // When the DC's font is used, nothing is selected, so oldFont stays null and the restore
        // below is skipped.
        CFont* oldFont = m_bUseDcFont ? nullptr : pDC->SelectObject(&m_font);
        pDC->DrawText(m_strText, &textRect, DT_WORDBREAK | DT_VCENTER);
        if (oldFont)
            pDC->SelectObject(oldFont);
    };
    // The box fills its rectangle, and the text stays inside it unless the margin is negative.
    if (m_nMargin < 0) {
        // A negative margin widens the text rectangle past m_rect, so the paint may reach outside
        // the rectangle the cache copies; it is therefore drawn directly.
        paint();
        return;
    }
    // The frame's pen and brush keep the colours the box was made with.
    const std::string key = "text," + std::to_string(m_crColor) + ',' + std::to_string(m_crFill) + ',' +
                            std::to_string(m_bFramed) + ',' + std::to_string(m_nMargin) + ',' +
                            std::to_string(m_pen.GetColor()) + ',' + std::to_string(m_pen.GetStyle()) + ',' +
                            std::to_string(m_pen.GetWidth()) + ',' + std::to_string(m_brush.GetColor()) + ',' +
                            FontKey(m_bUseDcFont ? pDC->GetCurrentFont() : &m_font) + '|' + m_strText.str();
    // When a kept picture is copied, the lambda never runs, so the DC's colours are set afterwards
    // to leave the DC in the same state either way.
    PaintThroughCache(pDC, m_rect, key, paint);
    // The colours the paint leaves selected.
    pDC->SetTextColor(m_crColor);
    pDC->SetBkColor(m_crFill);
}
