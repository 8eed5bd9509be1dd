// Scene builder operations: every added object exists twice, once alone in a new reveal frame and once
// in the step picture; later changes are made to the picture copy and repainted through clones.
#include "storyboard/scene_builder.h"

#include <cmath>

#include "storyboard/build_state.h"
#include "storyboard/storyboard.h"

namespace {

CFrame& Picture() { return CurrentBuildStep().m_frames.front(); }

CFrame& LastFrame() { return CurrentBuildStep().m_frames.back(); }

void AppendFrame()
{
    CStep& step = CurrentBuildStep();
    step.m_frames.emplace_back();
    // The first reveal frame also paints the pictures added before it.
    if (step.m_frames.size() == 2) {
        step.m_frames.back() = std::move(step.m_pending);
        step.m_pending = CFrame();
    }
}

// Paints the object in the reveal with the step's latest change, or in its first frame when it has none yet.
void Reveal(CDrawObject* object)
{
    CStep& step = CurrentBuildStep();
    if (step.GetFrameCount() >= 2)
        step.m_frames.back().Add(object);
    else
        step.m_pending.Add(object);
}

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
    revealCopy->m_nPictureIndex = pictureCopy->m_nPictureIndex = Picture().GetSize() - 1;
    return Picture().GetSize() - 1;
}

CDrawObject* Target(int index) { return Picture().GetAt(index); }

// Where a picture stands once its motions so far have played.
CPoint Standing(const CDrawObject* object)
{
    if (object->GetKind() == KIND_BITMAP) {
        const auto* bitmap = static_cast<const CDrawBitmap*>(object);
        if (bitmap->HasPath())
            return bitmap->m_path.back();
    }
    return object->GetRect().TopLeft();
}

// A copy of the picture's object for a reveal frame, showing that object as it is now.
CDrawObject* CloneOf(int index)
{
    const CDrawObject* target = Target(index);
    CDrawObject* clone = CloneDrawObject(target);
    clone->m_nPictureIndex = index;
    if (target->GetKind() == KIND_BITMAP)
        static_cast<CDrawBitmap*>(clone)->PlaceAt(Standing(target));
    if (target->GetKind() == KIND_TEXT) {
        // A copy makes its frame in the text's colour; the picture's box keeps the pen it was made with.
        const CPen& pen = static_cast<const CDrawText*>(target)->m_pen;
        CPen& copied = static_cast<CDrawText*>(clone)->m_pen;
        copied.DeleteObject();
        copied.CreatePen(pen.GetStyle(), pen.GetWidth(), pen.GetColor());
    }
    return clone;
}

int IndexOf(const CDrawObject* object)
{
    const CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i)
        if (picture.GetAt(i) == object)
            return i;
    return -1;
}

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

void Move(int index, CPoint start, const CPlacement& to, double hops)
{
    CDrawObject* target = Target(index);
    const CPoint end = to.GetPoint();
    const Hops h(start, end, hops);
    CPoint p = start;
    std::vector<CPoint> points;
    for (int k = 0; k < h.count; ++k) {
        points.push_back(p);
        h.Advance(p, end);
    }
    points.push_back(end);
    for (const CPoint& point : points)
        target->MoveTo(CPlacement(point));
    if (target->GetKind() != KIND_BITMAP)
        return;
    // The reveal plays this motion after the step's latest change.
    auto* motion = static_cast<CDrawBitmap*>(CloneOf(index));
    motion->m_path = points;
    motion->PlaceAt(points.front());
    Reveal(motion);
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
    auto* bitmap = new CDrawBitmap(CRect(at.m_x, at.m_y, at.m_x, at.m_y), bitmapId, rop, RGB(0, 255, 0));
    Picture().Add(bitmap);
    const int index = Picture().GetSize() - 1;
    bitmap->m_nPictureIndex = index;
    Reveal(CloneOf(index));
    return index;
}

void SetObjectText(int index, const CString& text, int newFrame)
{
    if (newFrame == 1 || CurrentBuildStep().GetFrameCount() == 1)
        AppendFrame();
    Target(index)->m_strText = text;
    LastFrame().Add(CloneOf(index));
}

COLORREF SetObjectColor(int index, COLORREF color)
{
    EnsureRevealFrame();
    CDrawObject* target = Target(index);
    const COLORREF old = target->m_crColor;
    target->m_crColor = color;
    LastFrame().Add(CloneOf(index));
    return old;
}

void RepeatObject(int index)
{
    EnsureRevealFrame();
    LastFrame().Add(CloneOf(index));
}

void RepeatAllObjects()
{
    AppendFrame();
    CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i)
        LastFrame().Add(CloneOf(i));
}

void AddOverlapsToLastFrame(const CDrawObject* object)
{
    CFrame& picture = Picture();
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject* x = picture.GetAt(i);
        CRect common;
        if (common.IntersectRect(x->GetRect(), object->GetRect()) ||
            (x->GetKind() == KIND_LINE && x->m_nVisible == 1))
            LastFrame().Add(CloneOf(i));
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
    const int index = IndexOf(target);
    if (target->GetKind() == KIND_LINE) {
        AddOverlapsToLastFrame(target);
        CDrawObject* clone = CloneDrawObject(target);
        clone->m_nPictureIndex = index;
        LastFrame().Add(clone);
        // Wipes the line unless two other visible lines lie exactly on it.
        clone->SetVisible(CountCoincidentLines(target));
        return;
    }
    auto* eraser = new CDrawObject(*target);
    if (target->GetKind() == KIND_BITMAP) {
        // A picture's rectangle takes its size only when painted: the eraser covers the whole picture.
        CDrawBitmap fitted(*static_cast<const CDrawBitmap*>(target));
        fitted.PlaceAt(Standing(target));
        fitted.FitPicture();
        eraser->m_rect = fitted.GetRect();
    }
    eraser->m_strText = "";
    eraser->m_nErase = 1;
    eraser->SetVisible(1);
    eraser->m_nPictureIndex = index;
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

void NextStepBlank()
{
    FinishBuildStep();
    ++g_pBuildCase->m_nCurrentStep;
}

void NextStepCopy()
{
    FinishBuildStep();
    ++g_pBuildCase->m_nCurrentStep;
    const size_t cur = size_t(g_pBuildCase->m_nCurrentStep);
    CStep& step = g_pBuildCase->m_steps[cur];
    const CStep& previous = g_pBuildCase->m_steps[cur - 1];
    step.CopyFramesFrom(previous, 1);
    step.m_bContinued = true;
    // A picture that moved in the step before stands where its motion ended.
    for (int k = 0; !step.m_frames.empty() && k < Picture().GetSize(); ++k)
        if (Target(k)->GetKind() == KIND_BITMAP)
            static_cast<CDrawBitmap*>(Target(k))->PlaceAt(Standing(previous.m_frames.front().GetAt(k)));
}

void FinishBuildStep()
{
    const int cur = g_pBuildCase->m_nCurrentStep;
    if (cur < 1 || cur >= int(g_pBuildCase->m_steps.size()))
        return;
    CStep& step = g_pBuildCase->m_steps[size_t(cur)];
    const CStep& previous = g_pBuildCase->m_steps[size_t(cur - 1)];
    if (!step.m_bContinued || step.GetFrameCount() < 2 || previous.m_frames.empty())
        return;
    // A text box recoloured in the step before was copied with a frame of its new colour: the reveal's
    // last frame paints it so, first.
    const CFrame& before = previous.m_frames.front();
    int added = 0;
    for (int i = 0; i < before.GetSize() && i < Picture().GetSize(); ++i) {
        if (before.GetAt(i)->GetKind() != KIND_TEXT || Target(i)->GetKind() != KIND_TEXT)
            continue;
        const auto* was = static_cast<const CDrawText*>(before.GetAt(i));
        const auto* now = static_cast<const CDrawText*>(Target(i));
        if (was->m_pen.GetColor() != now->m_pen.GetColor())
            LastFrame().InsertAt(added++, CloneOf(i));
    }
}

void MoveObjectTo(int index, const CPlacement& to, double hops)
{
    Move(index, Standing(Target(index)), to, hops);
}

void MoveObjectAlong(int index, const CPlacement& from, const CPlacement& to, double hops)
{
    Move(index, from.GetPoint(), to, hops);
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
