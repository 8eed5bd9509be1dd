// The reveal: paint the step before plus frame 1 in one full paint, then one frame per tick.
#include "canvas/scene_reveal.h"

#include "course/use_case.h"

namespace {
// The step the current one is revealed over: the one before it, or none for the first.
const CStep* StepBefore(const CUseCase& useCase)
{
    return useCase.m_nCurrentStep > 0 ? &useCase.m_steps[size_t(useCase.m_nCurrentStep - 1)] : nullptr;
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
        // The scene the frames revealed so far make over the step before, where this paint reaches.
        m_scene.Reach(StepBefore(useCase), step, m_nFrame);
        if (m_bStarting) {
            for (CDrawBitmap* motion : m_scene.Motions())
                motion->StartMotion();
            m_nMotion = 0;
        }
        m_scene.Draw(pDC);
        m_nPaintedFrame = m_nFrame;
    } else {
        DrawFrame(pDC, step, m_nFrame, useCase.m_nCurrentStep - useCase.m_nPreviousStep);
    }
    m_bStarting = false;
    m_bAdvance = false;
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
            if (CDrawBitmap* mover = MovingPicture(frame.GetAt(i)))
                direction < 0 ? mover->JumpToEnd() : mover->Rewind();
        }
    }
    for (int i = 0; i < frame.GetSize(); ++i) {
        CDrawObject* object = frame.GetAt(i);
        CDrawBitmap* mover = MovingPicture(object);
        if (!mover) {
            if (object->IsPainted() && object->MeetsClip(pDC, clip))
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

bool CSceneReveal::MoveOn(const Window& window)
{
    const std::vector<CDrawBitmap*> motions = m_scene.Motions();
    for (; m_nMotion < motions.size(); ++m_nMotion) {
        CDrawBitmap* motion = motions[m_nMotion];
        if (motion->m_nPathPos >= int(motion->m_path.size()))
            continue;
        window.invalidate(motion->GetRect());
        motion->Animate(1);
        window.invalidate(motion->GetRect());
        window.updateNow();
        return true;
    }
    return false;
}

void CSceneReveal::Tick(CUseCase* current, const CRect& client, const Window& window)
{
    CStep* step = nullptr;
    if (current && current->m_nCurrentStep >= 0 && current->m_nCurrentStep < int(current->m_steps.size()))
        step = &current->m_steps[size_t(current->m_nCurrentStep)];
    if (m_nFrame == m_nPaintedFrame && !(step && m_nFrame >= 1 && MoveOn(window))) {
        ++m_nFrame;
        if (step && m_nFrame < step->m_frames.size()) {
            const CFrame& frame = step->m_frames[m_nFrame];
            for (int i = 0; i < frame.GetSize(); ++i) {
                CRect visible;
                // Nothing will be painted for an object off screen: the reveal must not wait for it.
                if (!visible.IntersectRect(frame.GetAt(i)->GetRect(), client))
                    m_nPaintedFrame = m_nFrame;
            }
            m_nMotion = 0;
            for (const CRect& r : m_scene.Changes(StepBefore(*current), *step, m_nFrame))
                window.invalidate(r);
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
