// JSON writer for storyboards; keys keep the order in which they are documented.
#include "course/storyboard_json.h"

#include <cstdio>

#include "course/use_case.h"

namespace {

// Escapes byte by byte. Bytes from 0x80 upward pass through unchanged, so multibyte text keeps its
// encoding.
std::string Quote(const CString& s)
{
    std::string out = "\"";
    for (unsigned char c : s.str()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string Color(COLORREF c)
{
    char buf[16];
    // Each channel is written as two lowercase hex digits, so RGB(0, 255, 0) gives "#00ff00" with
    // its quotes. That is ten bytes with the terminator, well inside the buffer.
    std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

std::string Point(CPoint p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; }

std::string Rect(const CRect& r)
{
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "]";
}

} // namespace

std::string DrawObjectToJson(const CDrawObject& o)
{
    // Every kind writes these common fields first, in this order, with the kind as its number.
    // Only text, line and bitmap objects add fields after them.
    std::string s = "{\"kind\": " + std::to_string(o.GetKind()) + ", \"rect\": " + Rect(o.GetRect()) +
                    ", \"text\": " + Quote(o.m_strText) + ", \"color\": " + Color(o.m_crColor) +
                    ", \"visible\": " + std::to_string(o.m_nVisible) + ", \"erase\": " + std::to_string(o.m_nErase);
    switch (o.GetKind()) {
    case KIND_TEXT: {
        // The cast relies on GetKind matching the object's actual class.
        const auto& t = static_cast<const CDrawText&>(o);
        // The flags are written as numbers through to_string.
        s += ", \"fill\": " + Color(t.m_crFill) + ", \"framed\": " + std::to_string(t.m_bFramed) +
             ", \"dcfont\": " + std::to_string(t.m_bUseDcFont) + ", \"margin\": " + std::to_string(t.m_nMargin);
        break;
    }
    case KIND_LINE: {
        const auto& l = static_cast<const CDrawLine&>(o);
        // A line's ends are written as the points they give now.
        s += ", \"from\": " + Point(l.m_from.GetPoint()) + ", \"to\": " + Point(l.m_to.GetPoint());
        break;
    }
    case KIND_BITMAP: {
        const auto& b = static_cast<const CDrawBitmap&>(o);
        s += ", \"bitmap\": " + std::to_string(b.m_nBitmapId) + ", \"rop\": " + std::to_string(b.m_dwRop) +
             ", \"path\": [";
        // The path's points are separated by ", ", and an empty path gives [].
        for (size_t i = 0; i < b.m_path.size(); ++i)
            s += (i ? ", " : "") + Point(b.m_path[i]);
        s += "]";
        break;
    }
    default:
        break;
    }
    return s + "}";
}

std::string UseCaseToJson(const CUseCase& c)
{
    std::string s = "{\"name\": " + Quote(c.m_strName) + ", \"title\": " + Quote(c.m_strTitle) +
                    ", \"lesson\": " + std::to_string(c.m_nLesson);
    // "program", and each step's "line", are written only when the lesson has a program. "input"
    // is written only when it was given, so a given empty input still appears as "".
    if (!c.m_program.empty()) {
        s += ",\n \"program\": [";
        for (size_t k = 0; k < c.m_program.size(); ++k)
            s += (k ? ", " : "") + Quote(c.m_program[k]);
        s += "]";
    }
    if (c.m_bInputGiven)
        s += ", \"input\": " + Quote(c.m_strInput);
    // The background is always written, as a full object with the fields of its kind.
    s += ",\n \"background\": " + DrawObjectToJson(c.m_background) + ",\n \"steps\": [";
    for (size_t i = 0; i < c.m_steps.size(); ++i) {
        const CStep& step = c.m_steps[i];
        // The separators add line breaks only for reading. JSON ignores them.
        s += i ? ",\n  {" : "\n  {";
        if (!c.m_program.empty())
            s += "\"line\": " + std::to_string(step.m_nLine) + ", ";
        s += "\"lines\": [";
        for (size_t k = 0; k < step.m_lines.size(); ++k)
            s += (k ? ", " : "") + Quote(step.m_lines[k]);
        s += "], \"frames\": [";
        for (size_t f = 0; f < step.m_frames.size(); ++f) {
            const CFrame& frame = step.m_frames[f];
            s += f ? ",\n    [" : "\n    [";
            // A frame's objects are written in their painting order.
            for (int k = 0; k < frame.GetSize(); ++k)
                s += (k ? ",\n     " : "") + DrawObjectToJson(*frame.GetAt(k));
            s += "]";
        }
        s += "]}";
    }
    return s + "]}";
}
