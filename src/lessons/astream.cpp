// The program-output box.
#include "lessons/astream.h"

#include <algorithm>

CStringVar g_endl(CString("\n"));

namespace {
const char kDefaultTitle[] = "> Program Output:\n";
constexpr int kMaxNewlines = 5;
} // namespace

// The prefix comes from the placement's text. An empty text gets the default title, and the box
// shows it with a trailing "_" as a cursor.
astream::astream(CPlacement& place) : m_nSourceObject(place.m_nSource), m_strPrefix(place.m_strText)
{
    if (place.m_strText.IsEmpty()) {
        m_strPrefix = kDefaultTitle;
        place.m_strText = CString(kDefaultTitle) + "_";
    }
    // A width of 2 is taken as the default and widened to 7 cells.
    if (place.m_nWidth == 2)
        place.m_nWidth = 7;
    place.m_crText = RGB(255, 255, 255);
    place.m_crFill = RGB(0, 0, 255);
    m_nTextBox = AddText(place, 1, 1, 3);
}

astream::~astream() { HideObject(m_nTextBox); }

astream& astream::ValueToStream(const CStringVar& value)
{
    const CString text = value.m_value;
    m_strBuffer += text.str();
    // Animates only while animating is on, for any value other than g_endl, and only when a source
    // object is set. The dot runs from the source's side facing the box centre to half a cell left
    // of and below the box origin.
    if (m_bAnimate == 1 && !(text == g_endl.m_value) && m_nSourceObject != -1) {
        const CPlacement center = GetObjectCenter(m_nTextBox);
        const CPlacement from = GetObjectSide(m_nSourceObject, center);
        CPlacement to = GetObjectOrigin(m_nTextBox);
        to.m_x -= g_nCellSize / 2;
        to.m_y += g_nCellSize / 2;
        AnimateDot(from, to, 3);
    }
    // Keep at most five line breaks: the oldest line scrolls away.
    if (std::count(m_strBuffer.begin(), m_strBuffer.end(), '\n') > kMaxNewlines)
        m_strBuffer.erase(0, m_strBuffer.find('\n') + 1);
    // Every write redraws the whole box: prefix, kept lines, then the "_" cursor.
    SetObjectText(m_nTextBox, m_strPrefix + CString(m_strBuffer) + "_", 0);
    return *this;
}

astream& astream::WriteText(const char* text)
{
    // Animation is off for this one write and afterwards set back to 1.
    m_bAnimate = 0;
    {
        const CStringVar temporary{CString(text)};
        ValueToStream(temporary);
    }
    m_bAnimate = 1;
    return *this;
}
