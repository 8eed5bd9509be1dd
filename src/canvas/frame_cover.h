// What a reveal frame paints over wholly: its opaque boxes, so that objects beneath them need no paint.
#pragma once

#include <vector>

#include "platform/dc.h"

class CDrawObject;
class CFrame;

class CFrameCover {
public:
    // The boxes the frame is sure to fill when it is painted into the context, within the context's
    // clip: text boxes, rectangles and erasers, up to the first object that can move (those after it may
    // wait for a later paint).
    void Collect(const CDC* pDC, const CFrame& frame);
    void Clear() { m_boxes.clear(); }
    // Whether every pixel the object can change in the clip lies inside one of the boxes.
    bool Hides(const CDC* pDC, const CDrawObject& object) const;

private:
    bool Inside(const CRect& part) const;

    std::vector<CRect> m_boxes;
    std::vector<CRect> m_clip;  // the clip's rectangles, logical
};
