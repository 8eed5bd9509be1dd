// The reveal's scene: each frame's objects take their places in the step picture's order, erasers and
// hidden lines empty their places, and markers take away the dots they cover.
#include "canvas/reveal_scene.h"

#include <algorithm>

#include "scene/draw_object.h"
#include "scene/scene_background.h"
#include "storyboard/step.h"

namespace {
bool IsMarker(const CDrawObject& o) { return o.GetKind() == KIND_OBJECT && o.m_nErase != 1; }

// A line in the canvas colour that only wipes a travelling dot's path.
bool IsWipe(const CDrawObject& o)
{
    return o.GetKind() == KIND_LINE && (o.m_nVisible != 1 || o.m_crColor == GetCaseBackgroundColor());
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

} // namespace

CDrawBitmap* MovingPicture(CDrawObject* object)
{
    if (object->GetKind() != KIND_BITMAP)
        return nullptr;
    auto* bitmap = static_cast<CDrawBitmap*>(object);
    return bitmap->HasPath() ? bitmap : nullptr;
}

CRevealScene::CRevealScene() = default;
CRevealScene::~CRevealScene() = default;

void CRevealScene::Reset()
{
    m_pStep = nullptr;
    m_pPrevious = nullptr;
    m_nFrame = 0;
    m_pUnder = nullptr;
    m_shown.clear();
    m_over.clear();
    m_motions.clear();
}

CRect CRevealScene::Area(const CDrawObject& object) const
{
    CRect area = object.GetRect();
    area.NormalizeRect();
    // A line's first point may lie on the right or bottom edge of its rectangle.
    if (object.GetKind() == KIND_LINE)
        area.InflateRect(0, 0, 1, 1);
    if (object.HasLabel()) {
        const CRect label = object.LabelRect(&m_measure);
        area.UnionRect(area, label);
    }
    return area;
}

void CRevealScene::Reach(const CStep* previous, const CStep& step, unsigned frameIndex)
{
    frameIndex = std::min<unsigned>(frameIndex, unsigned(step.m_frames.size()) - 1);
    if (m_pStep != &step || m_pPrevious != previous || m_nFrame > frameIndex) {
        Reset();
        m_pStep = &step;
        m_pPrevious = previous;
        const CFrame* before = previous && !previous->m_frames.empty() ? &previous->m_frames.front() : nullptr;
        if (step.m_bContinued && before) {
            // The step goes on from the picture before: its objects keep their places.
            for (int i = 0; i < before->GetSize(); ++i) {
                CDrawObject* o = before->GetAt(i);
                if (o->m_nPictureIndex < 0)
                    continue;
                if (size_t(o->m_nPictureIndex) >= m_shown.size())
                    m_shown.resize(size_t(o->m_nPictureIndex) + 1, nullptr);
                m_shown[size_t(o->m_nPictureIndex)] = o;
            }
        } else {
            m_pUnder = before;
        }
    }
    while (m_nFrame < frameIndex) {
        ++m_nFrame;
        Apply(step.m_frames[m_nFrame], nullptr);
        // A motion of a frame gone by is over.
        if (m_nFrame < frameIndex)
            for (CDrawBitmap* motion : m_motions)
                motion->JumpToEnd();
    }
}

std::vector<CRect> CRevealScene::Changes(const CStep* previous, const CStep& step, unsigned frameIndex)
{
    std::vector<CRect> changes;
    if (frameIndex == 0 || frameIndex >= step.m_frames.size())
        return changes;
    Reach(previous, step, frameIndex - 1);
    ++m_nFrame;
    Apply(step.m_frames[frameIndex], &changes);
    return changes;
}

void CRevealScene::Apply(const CFrame& frame, std::vector<CRect>* changes)
{
    m_motions.clear();
    auto changed = [&](const CDrawObject& o) {
        if (changes)
            changes->push_back(Area(o));
    };
    for (int i = 0; i < frame.GetSize(); ++i) {
        CDrawObject* o = frame.GetAt(i);
        if (CDrawBitmap* motion = MovingPicture(o)) {
            m_motions.push_back(motion);
            if (changes)
                motion->StartMotion();
        }
        if (o->GetKind() == KIND_BITMAP)
            static_cast<CDrawBitmap*>(o)->FitPicture();
        const int place = o->m_nPictureIndex;
        if (place >= 0) {
            if (size_t(place) >= m_shown.size())
                m_shown.resize(size_t(place) + 1, nullptr);
            if (m_shown[size_t(place)])
                changed(*m_shown[size_t(place)]);
            changed(*o);
            // An eraser empties the place; a hidden line is painted as hidden, that is not at all.
            m_shown[size_t(place)] = o->GetKind() == KIND_OBJECT ? nullptr : o;
            continue;
        }
        changed(*o);
        if (IsMarker(*o)) {
            // The dots under the marker are gone.
            auto gone = [&](CDrawObject* dot) {
                if (!Inside(dot->GetRect(), o->GetRect()))
                    return false;
                changed(*dot);
                return true;
            };
            m_over.erase(std::remove_if(m_over.begin(), m_over.end(), gone), m_over.end());
        } else if (!IsWipe(*o)) {
            m_over.push_back(o);
        }
    }
}

void CRevealScene::Draw(CDC* pDC) const
{
    CRect clip;
    pDC->GetClipBox(&clip);
    auto draw = [&](CDrawObject* o) {
        if (o && o->IsPainted() && o->MeetsClip(pDC, clip))
            o->Draw(pDC);
    };
    for (int i = 0; m_pUnder && i < m_pUnder->GetSize(); ++i)
        draw(m_pUnder->GetAt(i));
    for (CDrawObject* o : m_shown)
        draw(o);
    for (CDrawObject* o : m_over)
        draw(o);
}
