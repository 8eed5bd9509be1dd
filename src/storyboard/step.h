// Steps and frames of a storyboard. Frame 0 of a step is its picture (the step's final state);
// frames 1 to n are painted one per timer tick while the step is revealed.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "scene/draw_object.h"

// A new object of the source's class, made with that class's copy constructor; null for an unknown kind.
CDrawObject* CloneDrawObject(const CDrawObject* source);

// An ordered list of scene objects that it owns.
class CFrame {
public:
    CFrame() = default;
    CFrame(CFrame&&) noexcept = default;
    CFrame& operator=(CFrame&&) noexcept = default;
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;

    int GetSize() const { return int(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    CDrawObject* GetAt(int index) const { return m_objects[size_t(index)].get(); }
    CDrawObject* operator[](int index) const { return GetAt(index); }
    // Takes ownership of the object.
    void Add(CDrawObject* object) { m_objects.emplace_back(object); }
    // Takes ownership of the object, painted before the objects at index and after.
    void InsertAt(int index, CDrawObject* object) { m_objects.emplace(m_objects.begin() + index, object); }
    // Deletes the object at index and closes the gap.
    void RemoveAt(int index) { m_objects.erase(m_objects.begin() + index); }
    void RemoveAll() { m_objects.clear(); }
    // Deletes the objects whose index is marked (marked has one entry per object) and closes the gaps.
    void RemoveMarked(const std::vector<char>& marked)
    {
        size_t kept = 0;
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (!marked[i])
                m_objects[kept++] = std::move(m_objects[i]);
        }
        m_objects.resize(kept);
    }

private:
    std::vector<std::unique_ptr<CDrawObject>> m_objects;
};

class CStep {
public:
    explicit CStep(const CString& firstLine) { m_lines.push_back(firstLine); }
    // A copy has the same lines and only the step picture.
    CStep(const CStep& other);
    CStep& operator=(const CStep& other);
    CStep(CStep&&) noexcept = default;
    CStep& operator=(CStep&&) noexcept = default;
    ~CStep() { ClearFrames(); }

    // Deletes every object of every frame and empties the frame list.
    void ClearFrames();
    // Replaces the frames with clones of the source's; pictureOnly 1 copies frame 0 only.
    void CopyFramesFrom(const CStep& source, int pictureOnly);
    // The frame at index; past the end, one empty frame is appended and returned instead.
    CFrame& GetFrameForWrite(int index);
    int GetFrameCount() const { return int(m_frames.size()); }

    std::vector<CString> m_lines;
    std::vector<CFrame> m_frames;
    int m_nLine = 0;  // the line of the lesson's program this step executes (1-based), or 0
    // Whether the step starts from a copy of the step before's picture, its objects at the same indices.
    bool m_bContinued = false;
    // While the step is built: what its first reveal frame is to paint once it has one (a picture added
    // while the step has none yet). Not copied.
    CFrame m_pending;
};
