// What the canvas shows at each frame of a step's reveal, as a whole scene: the objects on screen in the
// order the step picture paints them, with the travelling dots over them. A tick repaints the places its
// frame changes from this scene, so whatever it erases or hides shows what lies beneath.
#pragma once

#include <vector>

#include "platform/dc.h"

class CDrawObject;
class CDrawBitmap;
class CFrame;
class CStep;

// The object as a picture with a path to move along, or null.
CDrawBitmap* MovingPicture(CDrawObject* object);

class CRevealScene {
public:
    CRevealScene();
    ~CRevealScene();
    CRevealScene(const CRevealScene&) = delete;
    CRevealScene& operator=(const CRevealScene&) = delete;

    // The scene once frames 1 to frameIndex of the step are painted, coming from the step before (null
    // for none). Goes on from the scene it holds when that is the same step's frame before.
    void Reach(const CStep* previous, const CStep& step, unsigned frameIndex);
    // Forgets the scene (its step may be gone).
    void Reset();
    // Paints the scene's objects that meet the context's clip box.
    void Draw(CDC* pDC) const;
    // The places frameIndex changes: where its objects and the looks they replace paint. Reaches the
    // frame on the way.
    std::vector<CRect> Changes(const CStep* previous, const CStep& step, unsigned frameIndex);

    // The pictures the last frame reached starts moving, in order; each stays on its path's first point
    // until moved on.
    std::vector<CDrawBitmap*> Motions() const { return m_motions; }

private:
    void Apply(const CFrame& frame, std::vector<CRect>* changes);
    CRect Area(const CDrawObject& object) const;

    const CStep* m_pStep = nullptr;
    const CStep* m_pPrevious = nullptr;
    unsigned m_nFrame = 0;
    const CFrame* m_pUnder = nullptr;     // the step before, when this step does not go on from it
    std::vector<CDrawObject*> m_shown;    // by place in the step picture: the look on screen, or null
    std::vector<CDrawObject*> m_over;     // dots on their way, and objects that belong to no picture place
    std::vector<CDrawBitmap*> m_motions;  // started by the frame reached last
    CDC m_measure;                        // the canvas's default font, which labels are written in
};
