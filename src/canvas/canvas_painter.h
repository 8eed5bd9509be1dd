// What the demo canvas paints: the introduction screen while no lesson is current, otherwise the
// lesson's background, title and steps, revealed frame by frame. Free of window calls.
#pragma once

#include "canvas/scene_reveal.h"
#include "platform/gdi.h"

class CUseCase;

class CCanvasPainter {
public:
    CCanvasPainter();
    ~CCanvasPainter();

    // A whole paint of pDC's clip box; the context's font and colours are left as they were.
    void OnDraw(CDC* pDC, CUseCase* current);
    void PaintBackground(CDC* pDC, CUseCase* current);
    void PaintIntroduction(CDC* pDC);
    void PaintScene(CDC* pDC, CUseCase* current);

    CSceneReveal m_reveal;
    CFont m_fontTitle;  // Times New Roman, 22 point, bold
    CFont m_fontText;   // Times New Roman, 11 point
};
