// Copying, clearing and growing steps.
#include "storyboard/step.h"

// The concrete type's copy constructor is chosen by kind; the caller owns the new object, and an
// unknown kind gives null.
CDrawObject* CloneDrawObject(const CDrawObject* source)
{
    switch (source->GetKind()) {
    case KIND_OBJECT:
        return new CDrawObject(*source);
    case KIND_CIRCLE:
        return new CDrawCircle(static_cast<const CDrawCircle&>(*source));
    case KIND_RECTANGLE:
        return new CDrawRectangle(static_cast<const CDrawRectangle&>(*source));
    case KIND_LINE:
        return new CDrawLine(static_cast<const CDrawLine&>(*source));
    case KIND_TEXT:
        return new CDrawText(static_cast<const CDrawText&>(*source));
    case KIND_BITMAP:
        return new CDrawBitmap(static_cast<const CDrawBitmap&>(*source));
    default:
        return nullptr;
    }
}

// Only frame 0, the picture, is copied; the source's reveal frames are not.
CStep::CStep(const CStep& other) : m_lines(other.m_lines), m_nLine(other.m_nLine), m_bContinued(other.m_bContinued)
{
    CopyFramesFrom(other, 1);
}

CStep& CStep::operator=(const CStep& other)
{
    if (this != &other) {
        m_lines = other.m_lines;
        m_nLine = other.m_nLine;
        m_bContinued = other.m_bContinued;
        CopyFramesFrom(other, 1);
    }
    return *this;
}

void CStep::ClearFrames() { m_frames.clear(); }

void CStep::CopyFramesFrom(const CStep& source, int pictureOnly)
{
    // Without this check, ClearFrames would empty the source before it is read.
    if (&source == this)
        return;
    ClearFrames();
    for (size_t i = 0; i < source.m_frames.size(); ++i) {
        // A pictureOnly of 1 stops after frame 0; any other value copies every frame.
        if (pictureOnly == 1 && i >= 1)
            break;
        CFrame copy;
        const CFrame& from = source.m_frames[i];
        for (int k = 0; k < from.GetSize(); ++k) {
            if (CDrawObject* clone = CloneDrawObject(from.GetAt(k)))
                copy.Add(clone);
        }
        m_frames.push_back(std::move(copy));
    }
}

// An index outside the frames appends one empty frame and returns it: with three frames, asking
// for 7 returns the new frame 3.
CFrame& CStep::GetFrameForWrite(int index)
{
    if (index >= 0 && index < GetFrameCount())
        return m_frames[size_t(index)];
    m_frames.emplace_back();
    return m_frames.back();
}
