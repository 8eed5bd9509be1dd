// Scene objects: what the demo canvas paints. Every object knows its kind, its rectangle and how to draw.
#pragma once

#include <vector>

#include "platform/dc.h"
#include "platform/gdi.h"
#include "scene/placement.h"

// Kind codes reported by GetKind.
enum {
    KIND_OBJECT = 0,  // invisible repaint marker, or an eraser
    KIND_CIRCLE = 1,
    KIND_RECTANGLE = 2,
    KIND_LINE = 3,
    KIND_TEXT = 4,
    KIND_BITMAP = 5,
};

class CDrawObject {
public:
    CDrawObject(const CRect& rect, const CString& text, COLORREF color);
    // Copies the five common fields; the copy is a plain object of kind 0 whatever the source.
    CDrawObject(const CDrawObject& other) = default;
    CDrawObject& operator=(const CDrawObject&) = delete;
    virtual ~CDrawObject() = default;

    virtual CPlacement GetCenter() const;
    virtual CPlacement GetOrigin() const;
    // The middle of the left or right edge, whichever faces the given placement.
    virtual CPlacement GetSideFacing(const CPlacement& toward) const;
    virtual void MoveTo(const CPlacement& to);
    virtual void SetVisible(int value);
    virtual int GetVisible() const { return m_nVisible; }
    virtual void Draw(CDC* pDC);
    virtual int GetKind() const { return KIND_OBJECT; }
    // Moves a motion on by one point before a paint; true while the object is still moving.
    virtual bool Animate(int direction);

    const CRect& GetRect() const { return m_rect; }
    // Writes the label centred on the object over a patch of the background colour.
    void DrawLabel(CDC* pDC, COLORREF background);
    // Where the label goes in the context's current font: centred on the object, as wide as the text.
    // The text's extent is measured once per text and font.
    CRect LabelRect(const CDC* pDC) const;
    // Whether a label is painted centred on the object, where it may reach past the object's rectangle
    // (text boxes hold their text, and lines carry none).
    bool HasLabel() const
    {
        return !m_strText.IsEmpty() && m_nVisible == 1 && GetKind() != KIND_TEXT && GetKind() != KIND_LINE;
    }
    // Whether a scene paints the object: a hidden line is not painted, so that what lies beneath it shows.
    bool IsPainted() const { return !(GetKind() == KIND_LINE && m_nVisible != 1); }
    // Whether the other object paints the same thing in the same place.
    bool LooksLike(const CDrawObject& other) const
    {
        return GetKind() == other.GetKind() && m_rect == other.m_rect && m_nVisible == other.m_nVisible &&
               m_nErase == other.m_nErase && m_crColor == other.m_crColor && m_strText == other.m_strText;
    }
    // Whether drawing the object can change a pixel of the clip box (a label may be wider than the object).
    virtual bool MeetsClip(const CDC* pDC, const CRect& clip) const;

    int m_nVisible = 1;  // 1 shown, anything else hidden
    CRect m_rect;
    CString m_strText;
    COLORREF m_crColor;
    int m_nErase = 0;  // 1 turns a plain object into an eraser
    // Which place of the step picture the object is or shows: the index the picture's object was added at
    // (it keeps it when the build pass drops duplicate lines, and in the copies of later steps). In a reveal
    // frame an eraser hides that place; -1 for what belongs to no place, such as a travelling dot.
    int m_nPictureIndex = -1;

private:
    // The label's extent as last measured, and the text and font it was measured for.
    mutable CSize m_labelSize;
    mutable CString m_labelMeasured;
    mutable const CFont* m_pLabelFont = nullptr;
    mutable unsigned m_nLabelFontSerial = 0;
};

class CDrawCircle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    CDrawCircle(const CDrawCircle& other) = default;
    void Draw(CDC* pDC) override;
    int GetKind() const override { return KIND_CIRCLE; }
};

class CDrawRectangle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    CDrawRectangle(const CDrawRectangle& other) = default;
    void Draw(CDC* pDC) override;
    int GetKind() const override { return KIND_RECTANGLE; }
};

class CDrawLine : public CDrawObject {
public:
    CDrawLine(const CPlacement& from, const CPlacement& to, const CString& text, COLORREF color);
    CDrawLine(const CDrawLine& other);

    CPlacement GetOrigin() const override { return m_from; }
    // A hidden line paints itself in the background colour; shown again it is black.
    void SetVisible(int value) override;
    void Draw(CDC* pDC) override;
    int GetKind() const override { return KIND_LINE; }

    CPlacement m_from;
    CPlacement m_to;
};

class CDrawText : public CDrawObject {
public:
    CDrawText(const CRect& rect, const CString& text, COLORREF textColor, COLORREF fillColor, BYTE framed,
              BYTE useDcFont, int margin);
    CDrawText(const CDrawText& other);
    ~CDrawText() override;

    void Draw(CDC* pDC) override;
    int GetKind() const override { return KIND_TEXT; }

    CFont m_font;
    COLORREF m_crFill;
    BYTE m_bFramed;
    BYTE m_bUseDcFont;
    CBrush m_brush;
    CPen m_pen;
    int m_nMargin;

private:
    void CreateFont();
};

class CDrawBitmap : public CDrawObject {
public:
    CDrawBitmap(const CRect& rect, UINT bitmapId, DWORD rop, COLORREF color);
    // A copy does not inherit the motion: its path is empty.
    CDrawBitmap(const CDrawBitmap& other);
    // Copies the picture and its position in the path, and empties this object's path.
    CDrawBitmap& operator=(const CDrawBitmap& other);

    // Appends the point to the path; the rectangle is not moved now.
    void MoveTo(const CPlacement& to) override;
    // Draws the picture where the object is now; its rectangle takes the picture's size.
    void Draw(CDC* pDC) override;
    int GetKind() const override { return KIND_BITMAP; }
    // Forward: moves to the next point of the path, true until the path is used up (the object then stays
    // at its end). Backward: jumps to the end of the path.
    bool Animate(int direction) override;
    // Its rectangle is known only once it is drawn.
    bool MeetsClip(const CDC*, const CRect&) const override { return true; }
    bool HasPath() const { return !m_path.empty(); }
    // Back to the first point, so that the motion plays again.
    void Rewind();
    void JumpToEnd();
    // At the first point of the path, the next move taking it to the second.
    void StartMotion()
    {
        Rewind();
        m_nPathPos = HasPath() ? 1 : 0;
    }
    // Gives an empty rectangle the picture's own size, as a paint at full size would.
    void FitPicture();
    // Puts the picture's top-left corner at the point (its path stays as it is).
    void PlaceAt(CPoint pt) { MoveCornerTo(pt); }

    UINT m_nBitmapId;
    DWORD m_dwRop;
    int m_nPathPos = 0;
    std::vector<CPoint> m_path;

private:
    void MoveCornerTo(CPoint pt);
};
