// The reveal: paint the step before plus frame 1 in one full paint, then one frame per tick.
#include "canvas/scene_reveal.h"

#include "course/use_case.h"

namespace {
CDrawBitmap* Mover(CDrawObject* object)
{
    if (object->GetKind() != KIND_BITMAP)
        return nullptr;
    auto* bitmap = static_cast<CDrawBitmap*>(object);
    return bitmap->HasPath() ? bitmap : nullptr;
}

// Whether an object a reveal frame painted is still on screen later in the reveal: what the step keeps
// (it is in the step picture) and what wipes something away (an eraser, a line). Dots on their way and
// values shown for a moment are not.
bool Lasting(const CDrawObject* object, const CFrame& picture)
{
    if (object->m_nErase == 1 || object->GetKind() == KIND_LINE)
        return true;
    if (object->GetKind() == KIND_OBJECT)
        return false;  // a marker paints nothing
    for (int i = 0; i < picture.GetSize(); ++i) {
        if (object->LooksLike(*picture.GetAt(i)))
            return true;
    }
    return false;
}
} // namespace

void CSceneReveal::PaintSteps(CDC* pDC, CUseCase& useCase)
{
    if (useCase.m_nCurrentStep < 0)
        return;
    // A case with a background picture is never revealed frame by frame.
    if (useCase.m_background.m_nBitmapId != 0)
        SetIdle();
    CStep& step = useCase.m_steps[size_t(useCase.m_nCurrentStep)];
    if (m_nFrame >= 1 && m_nFrame < step.m_frames.size()) {
        // Beneath the frame: what the reveal has shown so far, where this paint reaches and the frame
        // does not paint over.
        m_cover.Collect(pDC, step.m_frames[m_nFrame]);
        if (useCase.m_nCurrentStep > 0)
            DrawStill(pDC, useCase.m_steps[size_t(useCase.m_nCurrentStep - 1)], 0);
        DrawRevealed(pDC, step, m_nFrame);
        m_cover.Clear();
    }
    DrawFrame(pDC, step, m_nFrame, useCase.m_nCurrentStep - useCase.m_nPreviousStep);
    if (m_nFrame > 0)
        m_nPaintedFrame = m_nFrame;
    m_bStarting = false;
    m_bAdvance = false;
}

void CSceneReveal::DrawStill(CDC* pDC, CStep& step, unsigned frameIndex)
{
    if (frameIndex >= step.m_frames.size())
        return;
    CRect clip;
    pDC->GetClipBox(&clip);
    CFrame& frame = step.m_frames[frameIndex];
    for (int i = 0; i < frame.GetSize(); ++i) {
        CDrawObject* object = frame.GetAt(i);
        if (!m_cover.Hides(pDC, *object) && object->MeetsClip(pDC, clip))
            object->Draw(pDC);
    }
}

void CSceneReveal::DrawRevealed(CDC* pDC, CStep& step, unsigned frameIndex)
{
    if (m_pLastingStep != &step) {
        // Which objects of the step's frames last is worked out once per step.
        m_pLastingStep = &step;
        m_lasting.assign(step.m_frames.size(), {});
        for (size_t f = 1; f < step.m_frames.size(); ++f) {
            const CFrame& frame = step.m_frames[f];
            for (int i = 0; i < frame.GetSize(); ++i)
                m_lasting[f].push_back(Lasting(frame.GetAt(i), step.m_frames[0]));
        }
    }
    CRect clip;
    pDC->GetClipBox(&clip);
    for (unsigned f = 1; f < frameIndex && f < step.m_frames.size(); ++f) {
        CFrame& frame = step.m_frames[f];
        for (int i = 0; i < frame.GetSize(); ++i) {
            CDrawObject* object = frame.GetAt(i);
            if (m_lasting[f][size_t(i)] && !m_cover.Hides(pDC, *object) && object->MeetsClip(pDC, clip))
                object->Draw(pDC);
        }
    }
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
    CRect clip;
    pDC->GetClipBox(&clip);
    CFrame& frame = step.m_frames[frameIndex];
    // Motions start on the step's first paint and move on only on the paints their ticks ask for;
    // any other paint shows them where they are.
    const bool advance = m_bStarting || m_bAdvance;
    if (m_bStarting) {
        for (int i = 0; i < frame.GetSize(); ++i) {
            if (CDrawBitmap* mover = Mover(frame.GetAt(i)))
                direction < 0 ? mover->JumpToEnd() : mover->Rewind();
        }
    }
    for (int i = 0; i < frame.GetSize(); ++i) {
        CDrawObject* object = frame.GetAt(i);
        CDrawBitmap* mover = Mover(object);
        if (!mover) {
            if (object->MeetsClip(pDC, clip))
                object->Draw(pDC);
            continue;
        }
        bool moving = mover == m_pMoving;
        if (advance)
            moving = mover->Animate(direction);
        else if (!moving && mover->m_nPathPos == 0)
            mover->JumpToEnd();  // a motion that has not played: the step shows its end
        mover->Draw(pDC);
        if (moving) {
            // The objects after a moving one wait for the next paint.
            m_pMoving = mover;
            break;
        }
        if (m_pMoving == mover)
            m_pMoving = nullptr;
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
        m_bAdvance = true;
        window.invalidateAll();
        m_pMoving = nullptr;
        window.updateNow();
    }
}
