// A pictured program variable: a box on the canvas whose text shows the value; an assignment greys the
// text, sends a dot from the source object to the box and then shows the new value.
#pragma once

#include <cstdio>

#include "scene/placement.h"
#include "storyboard/scene_builder.h"

// The outline of a variable's box.
enum class CBoxShape { Ellipse = 1, Rectangle = 2 };

// The text colour of a box while a new value travels to it.
constexpr COLORREF kHighlightGrey = RGB(200, 200, 200);

template <typename T>
class CVarBox {
public:
    explicit CVarBox(const T& value) : m_value(value), m_place(CPoint()) {}
    // The copy takes the value and the source link, and is not shown.
    CVarBox(const CVarBox& other) : m_value(other.m_value), m_nSource(other.m_nSource), m_place(CPoint()) {}
    // A shown box is hidden when its variable goes out of scope, unless m_nBox was set to -1.
    virtual ~CVarBox()
    {
        if (m_nBox != -1)
            HideObject(m_nBox);
    }

    // Adds the box with the given outline. When the placement names a source object, the box appears
    // empty, a dot travels to it, and then the box shows its text.
    int Show(const CPlacement& place, CBoxShape shape)
    {
        m_place = place;
        m_strLabel = place.m_strText;
        auto add = [&](const CString& text) {
            return shape == CBoxShape::Rectangle ? AddRectangle(place, place.m_nWidth, text, place.m_crText)
                              : AddCircle(place, place.m_nWidth, text, place.m_crText);
        };
        if (place.m_nSource == -1) {
            m_nBox = add(BoxText());
            return m_nBox;
        }
        m_nBox = add(CString());
        m_nSource = place.m_nSource;
        SendDot();
        SetObjectText(m_nBox, BoxText(), 0);
        return m_nBox;
    }

    // Assignment: takes the other's value and animates the change on a shown box.
    CVarBox& operator=(const CVarBox& other)
    {
        if (&other == this)
            return *this;
        m_value = other.m_value;
        if (m_nBox == -1)
            return *this;
        const COLORREF kept = SetObjectColor(m_nBox, kHighlightGrey);
        if (m_nSource != -1)
            SendDot();
        SetObjectColor(m_nBox, kept);
        SetObjectText(m_nBox, BoxText(), 0);
        return *this;
    }
    CVarBox& Assign(const CVarBox& other) { return *this = other; }

    CString ValueText() const;
    CString BoxText() const { return m_strLabel.IsEmpty() ? ValueText() : m_strLabel + " == " + ValueText(); }

    T m_value;
    int m_nSource = -1;  // picture index of the object a new value comes from, or -1
    CPlacement m_place;
    int m_nBox = -1;     // picture index of the box, or -1 while not shown
    CString m_strLabel;

private:
    // A dot from the source's side facing the box to the box's side facing the source.
    void SendDot()
    {
        const CPlacement center = GetObjectCenter(m_nBox);
        const CPlacement from = GetObjectSide(m_nSource, center);
        const CPlacement to = GetObjectSide(m_nBox, from);
        AnimateDot(from, to, 3);
    }
};

template <>
inline CString CVarBox<int>::ValueText() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", m_value);
    return CString(buf);
}

template <>
inline CString CVarBox<CString>::ValueText() const
{
    return m_value;
}

typedef CVarBox<int> CIntVar;
typedef CVarBox<CString> CStringVar;
