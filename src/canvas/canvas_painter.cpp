// The canvas's paint.
#include "canvas/canvas_painter.h"

#include <algorithm>
#include <cstring>

#include "course/use_case.h"
#include "lessons/maker.h"
#include "scene/scene_background.h"

namespace {
void MakeFont(CFont& font, int tenths, int weight)
{
    LOGFONT lf;
    lf.lfHeight = tenths;
    lf.lfWeight = weight;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    font.CreatePointFontIndirect(&lf);
}
} // namespace

CCanvasPainter::CCanvasPainter()
{
    MakeFont(m_fontTitle, 220, 700);
    MakeFont(m_fontText, 110, 0);
}

CCanvasPainter::~CCanvasPainter()
{
    m_fontTitle.DeleteObject();
    m_fontText.DeleteObject();
}

void CCanvasPainter::OnDraw(CDC* pDC, CUseCase* current)
{
    // Every target is already an off-screen picture that reaches the screen in one piece, so the paint
    // goes straight into it; the context's own settings are put back afterwards.
    CFont* oldFont = pDC->GetCurrentFont();
    const COLORREF oldText = pDC->GetTextColor();
    const COLORREF oldBk = pDC->GetBkColor();
    PaintScene(pDC, current);
    pDC->SelectObject(oldFont);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBk);
}

void CCanvasPainter::PaintScene(CDC* pDC, CUseCase* current)
{
    const COLORREF bk = pDC->GetBkColor();
    PaintBackground(pDC, current);
    // Texts start from the target's background colour.
    pDC->SetBkColor(bk);
    CFont* oldFont = pDC->SelectObject(&m_fontTitle);
    if (!current) {
        PaintIntroduction(pDC);
        return;
    }
    pDC->SetBkColor(GetCaseBackgroundColor());
    CRect clip, title(CPoint(25, 3), pDC->GetTextExtent(current->m_strTitle));
    pDC->GetClipBox(&clip);
    if (CRect().IntersectRect(clip, title))
        pDC->TextOut(25, 3, current->m_strTitle);
    if (current->m_nCurrentStep == -1)
        return;
    // Scene objects find the context's default font, pen and brush.
    pDC->SelectObject(oldFont);
    m_reveal.PaintSteps(pDC, *current);
}

void CCanvasPainter::PaintBackground(CDC* pDC, CUseCase* current)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    if (!current) {
        CBrush brush(GetSysColor(COLOR_WINDOW));
        CBrush* old = pDC->SelectObject(&brush);
        pDC->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
        pDC->SelectObject(old);
        return;
    }
    CDrawBitmap& bg = current->m_background;
    CBrush brush(bg.m_crColor);
    CBrush* old = pDC->SelectObject(&brush);
    if (bg.m_nBitmapId != 0) {
        bg.Draw(pDC);
        const CRect& r = bg.GetRect();
        // The bands of the clip box around the picture; a band that lies inside the picture is empty.
        auto band = [&](int l, int t, int rr, int b) {
            if (rr > l && b > t)
                pDC->PatBlt(l, t, rr - l, b - t, PATCOPY);
        };
        band(clip.left, clip.top, std::min(r.left, clip.right), clip.bottom);
        band(std::max(r.right, clip.left), clip.top, clip.right, clip.bottom);
        band(std::max(r.left, clip.left), clip.top, std::min(r.right, clip.right), std::min(r.top, clip.bottom));
        band(std::max(r.left, clip.left), std::max(r.bottom, clip.top), std::min(r.right, clip.right), clip.bottom);
    } else {
        pDC->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
    }
    pDC->SelectObject(old);
    brush.DeleteObject();
}

void CCanvasPainter::PaintIntroduction(CDC* pDC)
{
    // The title font is selected on entry.
    pDC->TextOut(50, 3, "Introduction to C++ Programming");
    pDC->SelectObject(CFont::GetDefaultFont());
    pDC->SetTextColor(RGB(0, 0, 255));
    pDC->TextOut(50, 50, "Instructions:");
    pDC->SelectObject(&m_fontText);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOut(50, 80, "1. Select topic from the tree.");
    pDC->TextOut(50, 100, "2. Click inside the demo window to view the animation.");
    pDC->TextOut(50, 120, "3. If necessary, resize frames for best fit on your screen.");
    pDC->TextOut(50, 150, "");
    pDC->SelectObject(CFont::GetDefaultFont());
    pDC->TextOut(50, 170, "For more information, visit us on the web:");
    pDC->SelectObject(&m_fontText);
    pDC->SetTextColor(RGB(0, 0, 255));
    pDC->TextOut(50, 190, kMakerWebAddress);
}
