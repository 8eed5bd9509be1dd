// Scene builder operations: every added object exists twice, once alone in a new reveal frame and once
// in the step picture; later changes are made to the picture copy and repainted through clones.
#include "storyboard/scene_builder.h"

#include <cmath>

#include "course/use_case.h"
#include "storyboard/build_state.h"

namespace {

CFrame& Picture() { return CurrentBuildStep().m_frames.front(); }

CFrame& LastFrame() { return CurrentBuildStep().m_frames.back(); }

void AppendFrame() { CurrentBuildStep().m_frames.emplace_back(); }

// The picture on demand: a step without frames gets an empty one.
void EnsurePicture()
{
    if (CurrentBuildStep().m_frames.empty())
        AppendFrame();
}

// A change is painted in the last frame, unless only the picture exists.
void EnsureRevealFrame()
{
    if (CurrentBuildStep().GetFrameCount() == 1)
        AppendFrame();
}

int AddTwice(CDrawObject* revealCopy, CDrawObject* pictureCopy)
{
    EnsurePicture();
    AppendFrame();
    LastFrame().Add(revealCopy);
    Picture().Add(pictureCopy);
    return Picture().GetSize() - 1;
}

CDrawObject* Target(int index) { return Picture().GetAt(index); }

// Straight hops from start to end as the movers and the travelling dot make them.
struct Hops {
    int dx, dy;
    double length;
    double count;
    int stepX = 0, stepY = 0;

    Hops(CPoint start, CPoint end, double hops)
        : dx(end.x - start.x), dy(end.y - start.y), length(std::sqrt(double(dx) * dx + double(dy) * dy)),
          count(hops)
    {
        if (count == 0) {
            const double cell = g_nCellSize;
            count = length / std::sqrt(2.0 * cell * cell);
        }
        if (count > 0) {
            stepX = int(dx / count);
            stepY = int(dy / count);
        }
    }

    // Advances p by one hop and pulls it back onto the straight line.
    void Advance(CPoint& p, CPoint end) const
    {
        p.x += stepX;
        p.y += stepY;
        if (dx != 0 && dy != 0) {
            const double ex = end.x - p.x;
            const double ey = end.y - p.y;
            p.y += int(ey - ex * length / dx * dy / length);
        }
    }
};

void Move(CDrawObject* target, CPoint start, const CPlacement& to, double hops)
{
    const CPoint end = to.GetPoint();
    const Hops h(start, end, hops);
    CPoint p = start;
    for (int k = 0; k < h.count; ++k) {
        target->MoveTo(CPlacement(p));
        h.Advance(p, end);
    }
    target->MoveTo(to);
}

CRect DotRect(CPoint p, int r) { return CRect(p.x - r, p.y - r, p.x + r, p.y + r); }

} // namespace

CStep& CurrentBuildStep() { return g_pBuildCase->m_steps[size_t(g_pBuildCase->m_nCurrentStep)]; }

int AddText(const CPlacement& at, int framed, int useDcFont, int margin)
{
    const int cell = g_nCellSize;
    const CRect rect(at.m_x, at.m_y, at.m_x + cell * at.m_nWidth, at.m_y + cell * at.m_nHeight);
    auto make = [&] {
        return new CDrawText(rect, at.m_strText, at.m_crText, at.m_crFill, BYTE(framed), BYTE(useDcFont), margin);
    };
    return AddTwice(make(), make());
}

int AddRectangle(const CPlacement& at, int widthCells, const CString& label, COLORREF color)
{
    const CRect rect(at.m_x, at.m_y, at.m_x + g_nCellSize * widthCells, at.m_y + g_nCellSize);
    return AddTwice(new CDrawRectangle(rect, label, color), new CDrawRectangle(rect, label, color));
}

int AddCircle(const CPlacement& at, int widthCells, const CString& label, COLORREF color)
{
    const CRect rect(at.m_x, at.m_y, at.m_x + g_nCellSize * widthCells, at.m_y + g_nCellSize);
    return AddTwice(new CDrawCircle(rect, label, color), new CDrawCircle(rect, label, color));
}

int AddLine(const CPlacement& from, const CPlacement& to, const CString& label, COLORREF color)
{
    return AddTwice(new CDrawLine(from, to, label, color), new CDrawLine(from, to, label, color));
}

int AddBitmap(const CPlacement& at, UINT bitmapId, DWORD rop)
{
    EnsurePicture();
    Picture().Add(new CDrawBitmap(CRect(at.m_x, at.m_y, at.m_x, at.m_y), bitmapId, rop, RGB(0, 255, 0)));
    return Picture().GetSize() - 1;
}

void SetObjectText(int index, const CString& text, int newFrame)
{
    if (newFrame == 1 || CurrentBuildStep().GetFrameCount() == 1)
        AppendFrame();
    CDrawObject* target = Target(index);
    target->m_strText = text;
    LastFrame().Add(CloneDrawObject(target));
}

COLORREF SetObjectColor(int index, COLORREF color)
{
    EnsureRevealFrame();
    CDrawObject* target = Target(index);
    const COLORREF old = target->m_crColor;
    target->m_crColor = color;
    LastFrame().Add(CloneDrawObject(target));
    return old;
}

void RepeatObject(int index)
{
    EnsureRevealFrame();
    LastFrame().Add(CloneDrawObject(Target(index)));
}

void RepeatAllObjects()
{
    AppendFrame();
    CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i)
        LastFrame().Add(CloneDrawObject(picture.GetAt(i)));
}

void AddOverlapsToLastFrame(const CDrawObject* object)
{
    CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject* x = picture.GetAt(i);
        CRect common;
        if (common.IntersectRect(x->GetRect(), object->GetRect()) ||
            (x->GetKind() == KIND_LINE && x->m_nVisible == 1))
            LastFrame().Add(CloneDrawObject(x));
    }
}

int CountCoincidentLines(const CDrawObject* line)
{
    int count = 0;
    CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject* x = picture.GetAt(i);
        if (x->GetKind() == KIND_LINE && x->m_nVisible == 1 && x->GetRect() == line->GetRect()) {
            if (++count >= 2)
                return 1;
        }
    }
    return 0;
}

void HideInLastFrame(CDrawObject* target)
{
    if (target->GetKind() == KIND_LINE) {
        AddOverlapsToLastFrame(target);
        CDrawObject* clone = CloneDrawObject(target);
        LastFrame().Add(clone);
        // Wipes the line unless two other visible lines lie exactly on it.
        clone->SetVisible(CountCoincidentLines(target));
        return;
    }
    auto* eraser = new CDrawObject(*target);
    eraser->m_strText = "";
    eraser->m_nErase = 1;
    eraser->SetVisible(1);
    AddOverlapsToLastFrame(eraser);
    LastFrame().Add(eraser);
}

void HideObject(int index)
{
    CDrawObject* target = Target(index);
    target->SetVisible(0);
    AppendFrame();
    HideInLastFrame(target);
}

void NextStepBlank() { ++g_pBuildCase->m_nCurrentStep; }

void NextStepCopy()
{
    ++g_pBuildCase->m_nCurrentStep;
    const size_t cur = size_t(g_pBuildCase->m_nCurrentStep);
    g_pBuildCase->m_steps[cur].CopyFramesFrom(g_pBuildCase->m_steps[cur - 1], 1);
}

void MoveObjectTo(int index, const CPlacement& to, double hops)
{
    CDrawObject* target = Target(index);
    Move(target, target->GetOrigin().GetPoint(), to, hops);
}

void MoveObjectAlong(int index, const CPlacement& from, const CPlacement& to, double hops)
{
    Move(Target(index), from.GetPoint(), to, hops);
}

void AnimateDot(CPlacement from, CPlacement to, int lag)
{
    CStep& step = CurrentBuildStep();
    const int framesOnEntry = step.GetFrameCount();
    const int r = g_nCellSize / 3;
    const CPoint start = from.GetPoint();
    const CPoint end = to.GetPoint();
    const Hops h(start, end, 0);

    // The dot, one hop per frame, and once more at the end point.
    CPoint p = start;
    for (int k = 0; k < h.count; ++k) {
        AppendFrame();
        LastFrame().Add(new CDrawCircle(DotRect(p, r), "", RGB(0, 0, 0)));
        h.Advance(p, end);
    }
    AppendFrame();
    LastFrame().Add(new CDrawCircle(DotRect(end, r), "", RGB(0, 0, 0)));

    // The trail: markers that repaint where the dot was, lag + 1 frames behind it.
    int wipeFrame = framesOnEntry + lag;
    p = start;
    CDrawObject* firstMarker = nullptr;
    for (int k = 0; k < h.count; ++k) {
        auto* marker = new CDrawObject(DotRect(p, r), "", RGB(0, 0, 0));
        step.GetFrameForWrite(++wipeFrame).Add(marker);
        if (!firstMarker)
            firstMarker = marker;
        h.Advance(p, end);
    }

    // The end: a line in the background colour over the path, the last wipe, and whatever lies under both ends.
    CFrame& endFrame = step.GetFrameForWrite(++wipeFrame);
    endFrame.Add(new CDrawLine(from, to, "", GetCaseBackgroundColor()));
    auto* endMarker = new CDrawObject(DotRect(end, r), "", RGB(0, 0, 0));
    endFrame.Add(endMarker);
    AddOverlapsToLastFrame(endMarker);
    if (firstMarker)
        AddOverlapsToLastFrame(firstMarker);
}

CPlacement GetObjectCenter(int index) { return Target(index)->GetCenter(); }

CPlacement GetObjectOrigin(int index) { return Target(index)->GetOrigin(); }

CPlacement GetObjectSide(int index, const CPlacement& toward) { return Target(index)->GetSideFacing(toward); }

CPlacement GetLineEnd(int index) { return static_cast<const CDrawLine*>(Target(index))->m_to; }

void SetCaseBackground(const CPlacement& at, UINT bitmapId, COLORREF background, DWORD rop)
{
    const int cell = g_nCellSize;
    const CRect rect(at.m_x, at.m_y, at.m_x + cell * at.m_nWidth, at.m_y + cell * at.m_nHeight);
    g_pBuildCase->m_background = CDrawBitmap(rect, bitmapId, rop, background);
}
