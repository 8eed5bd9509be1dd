// How the demo canvas reveals a step: frame by frame, one per timer tick, painting only the rectangles of
// each new frame's objects over what is already on screen. Free of window calls, so it can be driven
// and checked without a display; the canvas supplies invalidation and immediate painting.
#pragma once

#include <functional>
#include <vector>

#include "canvas/reveal_scene.h"
#include "platform/dc.h"

class CDrawObject;
class CStep;
class CUseCase;

class CSceneReveal {
public:
    // The window operations a tick needs.
    struct Window {
        std::function<void(const CRect&)> invalidate;  // collect a rectangle to repaint
        std::function<void()> invalidateAll;           // collect the whole client area
        std::function<void()> updateNow;               // paint what was collected, before returning
    };

    // Idle: no reveal runs and every paint shows the step picture.
    void SetIdle()
    {
        m_nFrame = 0;
        m_nPaintedFrame = 1;
        m_scene.Reset();
    }
    // A new current step: the next full paint shows the step before and the first reveal frame, and
    // starts the step's motions from their beginning.
    void Start()
    {
        m_nPaintedFrame = 0;
        m_nFrame = 1;
        m_bStarting = true;
        m_pMoving = nullptr;
        m_scene.Reset();
        m_nMotion = 0;
    }
    bool IsIdle() const { return m_nFrame == 0; }
    bool IsRevealing() const { return m_nFrame != 0; }

    // Paints the current case's steps (after background and title): during a reveal the scene the frames
    // revealed so far make over the step before; otherwise the step picture.
    void PaintSteps(CDC* pDC, CUseCase& useCase);
    // Paints the objects of one frame of a step that meet the clip box. A moving bitmap moves one point
    // on the step's first paint and on each paint a tick asks for (direction < 0 jumps to the end).
    void DrawFrame(CDC* pDC, CStep& step, unsigned frameIndex, int direction);
    // One timer tick: the places the next reveal frame changes are repainted, or a moving picture's next
    // point.
    void Tick(CUseCase* current, const CRect& client, const Window& window);

    CDrawObject* m_pMoving = nullptr;
    unsigned m_nFrame = 0;
    unsigned m_nPaintedFrame = 1;
    bool m_bStarting = false;  // the next paint is the step's first
    bool m_bAdvance = false;   // the next paint is the one a tick asked for to move the moving bitmap on

private:
    // Moves the reveal frame's current motion on by a point; false when the frame has none left.
    bool MoveOn(const Window& window);

    CRevealScene m_scene;
    size_t m_nMotion = 0;  // which of the revealed frame's motions plays
};
