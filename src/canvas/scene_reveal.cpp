// The reveal: paint the step before plus frame 1 in one full paint, then one frame per tick.
#include "canvas/scene_reveal.h"

#include "course/use_case.h"

void CSceneReveal::PaintSteps(CDC* pDC, CUseCase& useCase)
{
    if (useCase.m_nCurrentStep < 0)
        return;
    // A case with a background picture is never revealed frame by frame.
    if (useCase.m_background.m_nBitmapId != 0)
        SetIdle();
    if (m_nFrame == 1 && useCase.m_nCurrentStep > 0)
        DrawFrame(pDC, useCase.m_steps[size_t(useCase.m_nCurrentStep - 1)], 0, 0);
    DrawFrame(pDC, useCase.m_steps[size_t(useCase.m_nCurrentStep)], m_nFrame,
              useCase.m_nCurrentStep - useCase.m_nPreviousStep);
    if (m_nFrame > 0)
        m_nPaintedFrame = m_nFrame;
}

void CSceneReveal::DrawFrame(CDC* pDC, CStep& step, unsigned frameIndex, int direction)
{
    if (step.m_frames.empty()) {
        SetIdle();
        return;
    }
    if (frameIndex >= step.m_frames.size()) {
        // A reveal that has run out paints the step picture.
        frameIndex = 0;
        SetIdle();
    }
    CFrame& frame = step.m_frames[frameIndex];
    for (int i = 0; i < frame.GetSize(); ++i) {
        CDrawObject* object = frame.GetAt(i);
        if (direction < 0)
            object->Animate(direction);
        object->Draw(pDC);
        if (object->Animate(direction)) {
            // The objects after a moving one wait for the next paint.
            m_pMoving = object;
            break;
        }
    }
}

void CSceneReveal::Tick(CUseCase* current, const CRect& client, const Window& window)
{
    if (m_nFrame == m_nPaintedFrame) {
        ++m_nFrame;
        CStep* step = nullptr;
        if (current && current->m_nCurrentStep >= 0 && current->m_nCurrentStep < int(current->m_steps.size()))
            step = &current->m_steps[size_t(current->m_nCurrentStep)];
        if (step && m_nFrame < step->m_frames.size()) {
            CFrame& frame = step->m_frames[m_nFrame];
            for (int i = 0; i < frame.GetSize(); ++i) {
                const CRect r = frame.GetAt(i)->GetRect();
                CRect visible;
                // Nothing will be painted for an object off screen: the reveal must not wait for it.
                if (!visible.IntersectRect(r, client))
                    m_nPaintedFrame = m_nFrame;
                window.invalidate(r);
            }
            window.updateNow();
        } else {
            // All frames revealed: the screen already shows the accumulated picture.
            SetIdle();
        }
    }
    if (m_pMoving) {
        window.invalidateAll();
        m_pMoving = nullptr;
        window.updateNow();
    }
}
