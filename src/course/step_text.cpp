// Step text: what a step says in words.
#include "course/step_text.h"

#include <algorithm>

#include "course/use_case.h"

namespace {

// Whether the object writes its text on the canvas when it is drawn.
bool WritesText(const CDrawObject& object)
{
    // Only m_nVisible equal to 1 counts as visible, and an object with no text writes nothing.
    if (object.m_nVisible != 1 || object.m_strText.IsEmpty())
        return false;
    switch (object.GetKind()) {
    case KIND_CIRCLE:
    case KIND_RECTANGLE:
    case KIND_TEXT:
        return true;
    // A plain object writes its text only when it erases its box.
    case KIND_OBJECT:
        return object.m_nErase == 1;
    default:
        return false;
    }
}

// Whether the object paints its whole rectangle over, hiding what was drawn there before.
bool CoversItsBox(const CDrawObject& object)
{
    // A circle writes text but does not count as covering, so a text that lies under a later
    // circle stays in the list.
    if (object.m_nVisible != 1)
        return false;
    const int kind = object.GetKind();
    return kind == KIND_RECTANGLE || kind == KIND_TEXT || (kind == KIND_OBJECT && object.m_nErase == 1);
}

// Edges count as inside, so two equal rectangles contain each other.
bool Contains(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// simplified() turns every run of whitespace, line feeds included, into one space and trims the
// ends, so a label on several lines becomes one line.
QString OneLine(const CString& text) { return text.ToQString().simplified(); }

} // namespace

QStringList StepPictureTexts(const CUseCase& useCase, int step)
{
    QStringList texts;
    if (step < 0 || step >= int(useCase.m_steps.size()) || useCase.m_steps[size_t(step)].m_frames.empty())
        return texts;
    // The step's first frame is its finished picture.
    const CFrame& picture = useCase.m_steps[size_t(step)].m_frames.front();
    struct Item {
        CRect rect;
        QString text;
    };
    std::vector<Item> items;
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject& object = *picture.GetAt(i);
        if (!WritesText(object))
            continue;
        bool hidden = false;
        // Only objects later in the frame paint over this one. A text is dropped when a later
        // covering object's box holds the whole of its box, and a partial overlap keeps it.
        for (int j = i + 1; j < picture.GetSize() && !hidden; ++j)
            hidden = CoversItsBox(*picture.GetAt(j)) && Contains(picture.GetAt(j)->GetRect(), object.GetRect());
        const QString text = OneLine(object.m_strText);
        // A text made only of whitespace is empty after OneLine and is dropped.
        if (!hidden && !text.isEmpty())
            items.push_back({object.GetRect(), text});
    }
    // Texts with tops 40 and 10 come out as 10 first. With the same top, lefts 50 and 20 give 20
    // first, and a full tie keeps the painting order because the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
    });
    for (const Item& item : items)
        texts << item.text;
    return texts;
}

QStringList StepTextLines(const CUseCase& useCase, int step)
{
    QStringList lines;
    const int count = int(useCase.m_steps.size());
    if (step < 0 || step >= count)
        return lines;
    // The title line is added even when it is empty.
    lines << OneLine(useCase.m_strTitle);
    // Steps are counted from 1, so index 0 of a three-step lesson reads "Step 1 of 3".
    lines << QStringLiteral("Step %1 of %2").arg(step + 1).arg(count);
    for (const CString& code : useCase.m_steps[size_t(step)].m_lines) {
        // Code lines are only trimmed, so their inner spacing stays, and blank lines are skipped.
        const QString line = code.ToQString().trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    // This adds nothing while the case has no frames.
    lines << StepPictureTexts(useCase, step);
    return lines;
}

QString StepText(const CUseCase& useCase, int step) { return StepTextLines(useCase, step).join(QLatin1Char('\n')); }
