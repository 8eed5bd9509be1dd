// The lesson player: each operation of a lesson file becomes the scene builder calls a built-in lesson
// makes for the same effect (variable boxes and the output box behave as their classes do).
#include "authoring/lesson_player.h"

#include <algorithm>
#include <cmath>

#include "course/use_case.h"
#include "scene/placement.h"
#include "scene/scene_background.h"
#include "storyboard/scene_builder.h"

namespace {

constexpr COLORREF kGrey = RGB(200, 200, 200);  // a variable box's text while a new value travels to it

// Resolves a position recursively: RIGHT, OFFSET and SIDE first evaluate their argument, so
// "right(origin(a), 1)" is the origin of a moved one cell right.
CPlacement Evaluate(const CPosExpr& pos)
{
    switch (pos.m_kind) {
    case CPosExpr::CENTER:
        return GetObjectCenter(pos.m_nObject);
    case CPosExpr::ORIGIN:
        return GetObjectOrigin(pos.m_nObject);
    case CPosExpr::SIDE:
        return GetObjectSide(pos.m_nObject, Evaluate(*pos.m_arg));
    case CPosExpr::END:
        return GetLineEnd(pos.m_nObject);
    case CPosExpr::RIGHT:
        return Evaluate(*pos.m_arg).ShiftedRight(pos.m_nCells);
    case CPosExpr::OFFSET: {
        CPlacement p = Evaluate(*pos.m_arg);
        p.m_x += pos.m_nCells;
        p.m_y += pos.m_nDown;
        return p;
    }
    case CPosExpr::CELL:
        break;
    }
    // Reached for CELL, whose text is parsed as a cell placement.
    return CPlacement(CString(pos.m_strCell.c_str()));
}

CString Text(const std::string& s) { return CString(s.c_str()); }

// A dot from the source's side facing the box to the box's side facing the source.
void SendDotToBox(int source, int box)
{
    // The source's side is chosen facing the box's centre, then the box's side facing that point,
    // so the dot crosses only the gap between them.
    const CPlacement from = GetObjectSide(source, GetObjectCenter(box));
    AnimateDot(from, GetObjectSide(box, from), 3);
}

// The object as a picture with a motion in the current step, or null.
const CDrawBitmap* MovingBitmap(int index)
{
    // Looks at the first frame of the current build step; a picture counts as moving when its path
    // has any points.
    const CDrawObject* object = CurrentBuildStep().m_frames.front().GetAt(index);
    if (object->GetKind() != KIND_BITMAP)
        return nullptr;
    const auto* bitmap = static_cast<const CDrawBitmap*>(object);
    return bitmap->m_path.empty() ? nullptr : bitmap;
}

void AddVariable(const COp& op)
{
    CPlacement place = Evaluate(op.m_at);
    place.m_nWidth = op.m_nWidth;
    place.m_crText = op.m_crText;
    // With a source, the box first appears empty and gets its text only after the dot from the
    // source has arrived; without one, the text is drawn at once.
    const CString text = op.m_nSource == -1 ? Text(op.m_strText) : CString();
    const int box = op.m_bShapeBox ? AddRectangle(place, op.m_nWidth, text, op.m_crText)
                                   : AddCircle(place, op.m_nWidth, text, op.m_crText);
    if (op.m_nSource != -1) {
        SendDotToBox(op.m_nSource, box);
        SetObjectText(box, Text(op.m_strText), 0);
    }
}

// A line from the first object's edge to the second's, and two strokes of a head at the second.
void AddArrow(const COp& op)
{
    // Each end sits on its object's edge facing the other object, so the line never runs into
    // either box.
    const CPlacement from = GetObjectSide(op.m_nSource, GetObjectCenter(op.m_nTarget));
    const CPlacement to = GetObjectSide(op.m_nTarget, from);
    AddLine(from, to, CString(), op.m_crText);
    const double dx = from.m_x - to.m_x, dy = from.m_y - to.m_y;
    // Floored at 1 so that coinciding ends give no division by zero.
    const double length = std::max(1.0, std::hypot(dx, dy));
    const double ux = dx / length, uy = dy / length;
    const double c = std::cos(0.45), s = std::sin(0.45), size = 9.0;
    for (const double sign : {1.0, -1.0}) {
        CPlacement tip = to;
        // The unit vector points from the head back to the tail and is turned by plus and minus
        // 0.45 radians, then scaled to 9 pixels; from (0,0) to (100,0), ux is -1 and uy is 0,
        // giving strokes to (92,-4) and (92,4).
        tip.m_x = to.m_x + int(std::lround(size * (ux * c - sign * uy * s)));
        tip.m_y = to.m_y + int(std::lround(size * (sign * ux * s + uy * c)));
        AddLine(to, tip, CString(), op.m_crText);
    }
}

// Paints again, in the reveal, every shown object that the hidden line crossed, and in their order every
// shown object drawn after them over any of them.
void RepaintUnder(int line)
{
    const CFrame& picture = CurrentBuildStep().m_frames.front();
    // Lines may have right less than left, so the rectangle is normalized first, then grown by 2
    // pixels to take in the pen width.
    const auto bounds = [](const CRect& r) {
        CRect b(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
        b.InflateRect(2, 2);
        return b;
    };
    std::vector<CRect> painted{bounds(picture[line]->GetRect())};
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject* object = picture[i];
        // Skips the hidden line itself and objects not shown; a line is skipped only while nothing
        // but the hidden line's box has been painted, so a line merely crossing it stays, but one
        // over a repainted object is painted again.
        if (i == line || object->m_nVisible != 1 || (object->GetKind() == KIND_LINE && painted.size() == 1))
            continue;
        const CRect rect = bounds(object->GetRect());
        CRect common;
        // Objects go in picture order and every repainted rectangle joins the list, so anything
        // drawn later over a repainted object is repainted in turn.
        if (std::any_of(painted.begin(), painted.end(), [&](const CRect& r) { return common.IntersectRect(r, rect); })) {
            RepeatObject(i);
            painted.push_back(rect);
        }
    }
}

void Play(const COp& op)
{
    switch (op.m_kind) {
    case COpKind::BACKGROUND: {
        CPlacement at = Evaluate(op.m_at);
        at.m_nWidth = op.m_nWidth;
        at.m_nHeight = op.m_nHeight;
        SetCaseBackground(at, UINT(op.m_nPicture), op.m_crFill, op.m_dwRop);
        break;
    }
    case COpKind::CELLSIZE:
        // A global setting; PlayLesson puts it back to 24 whenever it returns.
        g_nCellSize = op.m_nCellSize;
        break;
    case COpKind::TEXT:
    case COpKind::OUTPUT: {
        CPlacement place = Evaluate(op.m_at);
        place.m_nWidth = op.m_nWidth;
        place.m_nHeight = op.m_nHeight;
        place.m_strText = Text(op.m_strText);
        if (op.m_kind == COpKind::OUTPUT) {
            // The output box always has white text on blue with fixed frame, font and margin,
            // whatever the operation's own colours are.
            place.m_crText = RGB(255, 255, 255);
            place.m_crFill = RGB(0, 0, 255);
            AddText(place, 1, 1, 3);
            break;
        }
        place.m_crText = op.m_crText;
        // Without a given fill, the placement keeps its default fill.
        if (op.m_bFillGiven)
            place.m_crFill = op.m_crFill;
        AddText(place, op.m_nFramed, op.m_nCanvasFont, op.m_nMargin);
        break;
    }
    case COpKind::RECT:
        AddRectangle(Evaluate(op.m_at), op.m_nWidth, Text(op.m_strText), op.m_crText);
        break;
    case COpKind::ELLIPSE:
        AddCircle(Evaluate(op.m_at), op.m_nWidth, Text(op.m_strText), op.m_crText);
        break;
    case COpKind::LINE:
        AddLine(Evaluate(op.m_at), Evaluate(op.m_to), Text(op.m_strText), op.m_crText);
        break;
    case COpKind::BITMAP:
        AddBitmap(Evaluate(op.m_at), UINT(op.m_nPicture), op.m_dwRop);
        break;
    case COpKind::VAR:
        AddVariable(op);
        break;
    case COpKind::SET: {
        // SetObjectColor hands back the previous colour, so the box shows grey only while the dot
        // travels and then gets its own colour back before the new text appears.
        const COLORREF kept = SetObjectColor(op.m_nObject, kGrey);
        if (op.m_nSource != -1)
            SendDotToBox(op.m_nSource, op.m_nObject);
        SetObjectColor(op.m_nObject, kept);
        SetObjectText(op.m_nObject, Text(op.m_strText), 0);
        break;
    }
    case COpKind::WRITE:
        if (op.m_nSource != -1) {
            const CPlacement from = GetObjectSide(op.m_nSource, GetObjectCenter(op.m_nObject));
            CPlacement to = GetObjectOrigin(op.m_nObject);
            // The dot ends half a cell left of and half a cell below the output box's origin.
            to.m_x -= g_nCellSize / 2;
            to.m_y += g_nCellSize / 2;
            AnimateDot(from, to, 3);
        }
        SetObjectText(op.m_nObject, Text(op.m_strText), 0);
        break;
    case COpKind::SETTEXT:
        SetObjectText(op.m_nObject, Text(op.m_strText), op.m_bNewFrame ? 1 : 0);
        break;
    case COpKind::SETCOLOR:
        SetObjectColor(op.m_nObject, op.m_crText);
        break;
    case COpKind::REPEAT:
        RepeatObject(op.m_nObject);
        break;
    case COpKind::REPEAT_ALL:
        RepeatAllObjects();
        break;
    case COpKind::HIDE:
        HideObject(op.m_nObject);
        break;
    case COpKind::MOVE:
        // A picture already moving in this step goes on from where its motion ends.
        if (const CDrawBitmap* bitmap = MovingBitmap(op.m_nObject))
            MoveObjectAlong(op.m_nObject, CPlacement(bitmap->m_path.back()), Evaluate(op.m_to), op.m_nHops);
        else
            MoveObjectTo(op.m_nObject, Evaluate(op.m_to), op.m_nHops);
        break;
    case COpKind::MOVE_ALONG:
        MoveObjectAlong(op.m_nObject, Evaluate(op.m_at), Evaluate(op.m_to), op.m_nHops);
        break;
    case COpKind::DOT:
        AnimateDot(Evaluate(op.m_at), Evaluate(op.m_to), op.m_nLag);
        break;
    case COpKind::ARROW:
        AddArrow(op);
        break;
    case COpKind::REPAINT_UNDER:
        RepaintUnder(op.m_nObject);
        break;
    }
}

// The points a picture's motion has: each is painted on a tick of its own.
size_t MotionPoints(const COp& op)
{
    // Only moves of a picture count; any other object or operation adds no ticks.
    if (op.m_kind != COpKind::MOVE && op.m_kind != COpKind::MOVE_ALONG)
        return 0;
    const CDrawBitmap* bitmap = MovingBitmap(op.m_nObject);
    return bitmap ? bitmap->m_path.size() : 0;
}

} // namespace

const COp* PlayLesson(const CLessonDef& lesson, const LessonOpObserver& observe)
{
    // The budget is counted in ticks: each step's frames plus the extra points of picture motions;
    // for example, a step of 3 frames with one motion of 5 points adds 8.
    long long ticksBefore = 0;  // in the steps before the current one
    const COp* last = nullptr;
    for (size_t i = 0; i < lesson.m_steps.size(); ++i) {
        const CLessonStep& step = lesson.m_steps[i];
        // The first step draws into the build step already current; each later one starts blank or
        // as a copy of the step before.
        if (i > 0) {
            if (step.m_bBlank)
                NextStepBlank();
            else
                NextStepCopy();
        }
        long long motionTicks = 0;
        for (const COp& op : step.m_ops) {
            // Checked before each operation, so playback stops at the first one met once the
            // budget is already exceeded, and that operation is returned unplayed.
            if (ticksBefore + CurrentBuildStep().GetFrameCount() + motionTicks > kMaxLessonFrames) {
                g_nCellSize = 24;
                return &op;
            }
            const size_t pointsBefore = MotionPoints(op);
            Play(op);
            // Counted as a difference because a move of a picture that is already moving lengthens
            // the existing path instead of starting a new one.
            motionTicks += (long long)(MotionPoints(op) - pointsBefore);
            last = &op;
            if (observe)
                observe(op);
        }
        ticksBefore += CurrentBuildStep().GetFrameCount() + motionTicks;
    }
    g_nCellSize = 24;
    // The last operation may take the lesson past the limit too.
    return ticksBefore > kMaxLessonFrames ? last : nullptr;
}

std::vector<std::unique_ptr<CUseCase>> MakeLessonCases(const std::shared_ptr<const CLessonScript>& script)
{
    // A script holding only BEGIN_CASE gives an empty case; its steps and program are filled from
    // the lesson instead.
    static const char* const kEmptyCase[] = {"BEGIN_CASE", nullptr};
    std::vector<std::unique_ptr<CUseCase>> cases;
    for (size_t i = 0; i < script->m_lessons.size(); ++i) {
        const CLessonDef& lesson = script->m_lessons[i];
        auto c = std::make_unique<CUseCase>(kEmptyCase, 0);
        c->m_strName = Text(lesson.m_strName);
        c->m_strTitle = Text(lesson.m_strTitle);
        for (const CLessonStep& step : lesson.m_steps) {
            // Each step must have at least one line; the first creates the case's step and the
            // rest are added to it.
            c->m_steps.emplace_back(Text(step.m_lines.front()));
            for (size_t k = 1; k < step.m_lines.size(); ++k)
                c->m_steps.back().m_lines.push_back(Text(step.m_lines[k]));
            c->m_steps.back().m_nLine = step.m_nLine;
        }
        for (const std::string& line : lesson.m_program)
            c->m_program.push_back(Text(line));
        c->m_strInput = Text(lesson.m_strInput);
        c->m_bInputGiven = lesson.m_bInputGiven;
        // The lambda holds the script's shared pointer and the index, so the lesson data lives as
        // long as any case that can build it.
        c->m_builder = [script, i] { PlayLesson(script->m_lessons[i]); };
        cases.push_back(std::move(c));
    }
    return cases;
}
