// Builds each lesson in a scratch case and measures what every operation added or changed.
#include "authoring/lesson_check.h"

#include <QImage>
#include <algorithm>
#include <memory>

#include "authoring/lesson_player.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"

namespace {

// Operations that create a new drawing object; each one is checked both for overflow and for its
// place on the canvas.
bool AddsObject(COpKind kind)
{
    return kind == COpKind::TEXT || kind == COpKind::RECT || kind == COpKind::ELLIPSE || kind == COpKind::LINE ||
           kind == COpKind::BITMAP || kind == COpKind::VAR || kind == COpKind::OUTPUT;
}

// Operations that change an existing object's text; these are checked only for overflow.
bool ChangesText(COpKind kind)
{
    return kind == COpKind::SET || kind == COpKind::SETTEXT || kind == COpKind::WRITE;
}

// Why the object's text does not fit it in the fonts it is drawn with, or an empty string.
std::string Overflow(CDrawObject& object)
{
    // The 1x1 image only gives the device context something to measure against; nothing is drawn
    // on it.
    QImage image(1, 1, QImage::Format_RGB32);
    CDC dc(&image);
    if (object.GetKind() == KIND_TEXT) {
        auto& text = static_cast<CDrawText&>(object);
        if (!text.m_bUseDcFont)
            dc.SelectObject(&text.m_font);
        CRect box = text.GetRect();
        // The margin comes off every side, so a 100x40 box with margin 2 leaves 96x36 for the
        // text.
        box.DeflateRect(text.m_nMargin, text.m_nMargin);
        CRect needed = box;
        // With DT_CALCRECT the call only measures: it sets needed to the size the word-wrapped
        // text takes, starting from the box's top-left corner.
        dc.DrawText(text.m_strText, &needed, DT_WORDBREAK | DT_CALCRECT);
        if (needed.Width() > box.Width() || needed.Height() > box.Height())
            return "the text needs " + std::to_string(needed.Width()) + "x" + std::to_string(needed.Height()) +
                   " pixels and its box holds " + std::to_string(box.Width()) + "x" + std::to_string(box.Height());
        return std::string();
    }
    // A shape's label is measured on a single line in the context's current font, and only against
    // the shape's width.
    if ((object.GetKind() == KIND_RECTANGLE || object.GetKind() == KIND_CIRCLE) && !object.m_strText.IsEmpty()) {
        CSize size;
        dc.GetTextExtentPoint32(object.m_strText.GetString(), object.m_strText.GetLength(), &size);
        if (size.cx > object.GetRect().Width())
            return "the label needs " + std::to_string(size.cx) + " pixels and its shape is " +
                   std::to_string(object.GetRect().Width()) + " wide";
    }
    return std::string();
}

bool OutsideCanvas(const CDrawObject& object)
{
    const CRect& r = object.GetRect();
    // Corners may come in either order; sorting them judges a rectangle drawn right to left the
    // same way as one drawn left to right.
    const int left = std::min(r.left, r.right), right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
    return left < 0 || top < 0 || right > kCheckCanvasWidth || bottom > kCheckCanvasHeight;
}

} // namespace

void AddLessonWarnings(CLessonScript& script)
{
    if (script.HasErrors())
        return;
    static const char* const kEmptyCase[] = {"BEGIN_CASE", nullptr};
    std::vector<CDiagnostic> warnings;
    // Building scenes changes these globals. They are saved here and restored once every lesson is
    // built, so the check leaves the build state as it found it.
    CStoryboard* const previous = g_pBuildCase;
    const int counter = g_nLessonCounter;
    for (const CLessonDef& lesson : script.m_lessons) {
        // A scratch case with one empty step per lesson step gives the player somewhere to build
        // into.
        auto scratch = std::make_unique<CUseCase>(kEmptyCase, 0);
        for (size_t i = 0; i < lesson.m_steps.size(); ++i)
            scratch->m_steps.emplace_back(CString());
        auto warn = [&](const COp& op, const std::string& message) {
            warnings.push_back({op.m_loc, message, true});
        };
        scratch->BuildScenesWith([&] {
            const COp* stopped = PlayLesson(lesson, [&](const COp& op) {
                if (!AddsObject(op.m_kind) && !ChangesText(op.m_kind))
                    return;
                // The object is looked up by its index in the first frame of the step being built.
                CDrawObject* object = CurrentBuildStep().m_frames.front().GetAt(op.m_nObject);
                const std::string overflow = Overflow(*object);
                if (!overflow.empty())
                    warn(op, overflow);
                if (AddsObject(op.m_kind) && OutsideCanvas(*object))
                    warn(op, "the object lies outside the " + std::to_string(kCheckCanvasWidth) + "x" +
                                 std::to_string(kCheckCanvasHeight) + " canvas");
            });
            // The third field marks a diagnostic as a warning; the frame-limit diagnostic is not
            // marked as one.
            if (stopped)
                warnings.push_back({stopped->m_loc,
                                    "the lesson has more than " + std::to_string(kMaxLessonFrames) +
                                        " frames: it stops here",
                                    false});
        });
    }
    g_pBuildCase = previous;
    g_nLessonCounter = counter;
    // Warnings are collected separately and appended only after all lessons are built, after the
    // diagnostics the parser already gave.
    script.m_diagnostics.insert(script.m_diagnostics.end(), warnings.begin(), warnings.end());
}
