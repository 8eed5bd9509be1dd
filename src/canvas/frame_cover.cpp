// Opaque boxes of a reveal frame, and whether an object beneath lies wholly under them.
#include "canvas/frame_cover.h"

#include "canvas/draw_object.h"
#include "storyboard/step.h"

namespace {
// The box the object is sure to fill, or an empty one.
CRect OpaqueBox(const CDC* pDC, const CDrawObject& object)
{
    if (object.m_nVisible != 1 || object.GetRect().IsRectEmpty())
        return CRect();
    switch (object.GetKind()) {
    case KIND_TEXT:  // a framed box or a fill, the text inside
        return object.GetRect();
    case KIND_RECTANGLE:
        return pDC->GetCurrentPen()->GetStyle() != PS_NULL ? object.GetRect() : CRect();
    case KIND_OBJECT:  // an eraser fills its rectangle
        return object.m_nErase == 1 ? object.GetRect() : CRect();
    default:
        return CRect();
    }
}
} // namespace

void CFrameCover::Collect(const CDC* pDC, const CFrame& frame)
{
    m_boxes.clear();
    // At a scale a shape's pixels are rounded: nothing counts as covered.
    if (pDC->GetScale() != 1.0)
        return;
    for (int i = 0; i < frame.GetSize(); ++i) {
        const CDrawObject& object = *frame.GetAt(i);
        if (object.GetKind() == KIND_BITMAP && static_cast<const CDrawBitmap&>(object).HasPath())
            break;
        const CRect box = OpaqueBox(pDC, object);
        if (!box.IsRectEmpty())
            m_boxes.push_back(box);
    }
    if (!m_boxes.empty())
        m_clip = pDC->GetClipRects();
}

bool CFrameCover::Inside(const CRect& part) const
{
    // Most often one box holds the whole part; otherwise each rectangle of the clip is looked at.
    for (const CRect& box : m_boxes) {
        if (part.left >= box.left && part.right <= box.right && part.top >= box.top && part.bottom <= box.bottom)
            return true;
    }
    for (const CRect& c : m_clip) {
        CRect visible;
        if (!visible.IntersectRect(part, c))
            continue;
        bool covered = false;
        for (const CRect& box : m_boxes) {
            CRect common;
            if (common.IntersectRect(visible, box) && common == visible) {
                covered = true;
                break;
            }
        }
        if (!covered)
            return false;
    }
    return true;
}

bool CFrameCover::Hides(const CDC* pDC, const CDrawObject& object) const
{
    if (m_boxes.empty())
        return false;
    // Where each kind can paint: a line on the pixels between its points, a shape in its rectangle, and
    // a label.
    CRect area;
    switch (object.GetKind()) {
    case KIND_BITMAP:
        return false;  // its rectangle is known only once it is drawn
    case KIND_LINE: {
        const auto& line = static_cast<const CDrawLine&>(object);
        area = CRect(line.m_from.GetPoint(), line.m_to.GetPoint());
        area.NormalizeRect();
        area.InflateRect(0, 0, 1, 1);
        break;
    }
    default:
        area = object.GetRect();
        area.NormalizeRect();
        break;
    }
    if (!Inside(area))
        return false;
    return !object.HasLabel() || Inside(object.LabelRect(pDC));
}
