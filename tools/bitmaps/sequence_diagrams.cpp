// Sequence diagrams (176, 179, 180) and the yellow marker (177) that travels over them.
//
// Conventions of the diagrams: a lifeline's centre cx is the boundary between
// pixel columns cx - 1 and cx; its activation bar is 12 pixels wide (columns
// cx - 6 .. cx + 5) and an arrow at height y is 2 pixels thick (rows y - 1 and y).
// The marker is a 24 x 24 picture whose disc is centred on the boundary 12
// pixels from its top-left corner, so a marker at top-left (x, y) on the canvas
// is centred exactly on a bar at cx = x + 12 or an arrow at height y + 12.
#include <QHash>
#include <algorithm>

#include "pictures.h"

namespace {

constexpr int kBarHalf = 6;
constexpr int kHeaderTop = 4;
constexpr int kHeaderHeight = 22;
constexpr int kHeadLength = 10;  // arrow head, along the arrow
constexpr int kHeadHalf = 5;     // arrow head, half its height

class SequenceDiagram {
public:
    SequenceDiagram(int width, int height) : m_canvas(width, height, Pal::Lime) {}

    // A lifeline: a yellow header box over a dashed line down to the bottom edge.
    void lifeline(int cx, const QString& name)
    {
        const QFont font = pictureFont(12, true);
        const int w = (m_canvas.textWidth(name, font) + 20 + 1) / 2 * 2;
        const int bottom = kHeaderTop + kHeaderHeight;
        m_canvas.vDash(cx - 1, bottom, m_canvas.height() - 1, 1, 4, 3, Pal::Black);
        m_canvas.box(cx - w / 2, kHeaderTop, w, kHeaderHeight, Pal::Black, Pal::Yellow);
        m_canvas.textCentered(cx, kHeaderTop + kHeaderHeight / 2, name, font, Pal::Black);
    }

    // An activation bar on the lifeline at cx, rows top..bottom inclusive.
    void activation(int cx, int top, int bottom)
    {
        m_canvas.box(cx - kBarHalf, top, 2 * kBarHalf, bottom - top + 1, Pal::Black, Pal::Blue);
    }

    // A call: solid arrow with a filled head, from the bar at cxFrom to the bar at cxTo.
    void call(int cxFrom, int cxTo, int y, const QString& label)
    {
        arrow(cxFrom, cxTo, y, false, label);
    }

    // A return: dashed arrow with an open head.
    void reply(int cxFrom, int cxTo, int y, const QString& label)
    {
        arrow(cxFrom, cxTo, y, true, label);
    }

    PixelCanvas& canvas() { return m_canvas; }

private:
    // First column of an arrow leaving the bar at cx in direction dir.
    static int edgeColumn(int cx, int dir) { return dir > 0 ? cx + kBarHalf : cx - kBarHalf - 1; }

    // Arrow heads pointing right, rows y - 5 .. y + 4, the tip in the last column.
    static const QStringList& head(bool open)
    {
        static const QStringList filled = {
            "KK........", "KKKK......", "KKKKKK....", "KKKKKKKK..", "KKKKKKKKKK",
            "KKKKKKKKKK", "KKKKKKKK..", "KKKKKK....", "KKKK......", "KK........",
        };
        static const QStringList chevron = {
            "KK........", "KKKK......", "..KKKK....", "....KKKK..", "KKKKKKKKKK",
            "KKKKKKKKKK", "....KKKK..", "..KKKK....", "KKKK......", "KK........",
        };
        return open ? chevron : filled;
    }

    void arrow(int cxFrom, int cxTo, int y, bool dashed, const QString& label)
    {
        const int dir = cxTo > cxFrom ? 1 : -1;
        const int start = edgeColumn(cxFrom, dir);
        const int tip = edgeColumn(cxTo, -dir);  // column next to the target bar
        const int headStart = tip - dir * (kHeadLength - 1);
        const int shaftEnd = headStart - dir;
        if (dashed)
            m_canvas.hDash(start, shaftEnd, y - 1, 2, 6, 4, Pal::Black);
        else
            m_canvas.fillRect(std::min(start, shaftEnd), y - 1, std::abs(shaftEnd - start) + 1, 2,
                              Pal::Black);
        QStringList rows = head(dashed);
        if (dir < 0)
            for (QString& row : rows)
                std::reverse(row.begin(), row.end());
        m_canvas.pattern(std::min(tip, headStart), y - kHeadHalf, rows, QHash<QChar, QRgb>{{QChar('K'), Pal::Black}});
        if (!label.isEmpty())
            arrowLabel(start, tip, y, label);
    }

    void arrowLabel(int from, int to, int y, const QString& label)
    {
        const QFont font = pictureFont(12);
        const int lineHeight = 14;  // ascent + descent of Liberation Sans at 12 px
        // Above the arrow, clear of a marker travelling along it (its rim is 11 pixels
        // from its centre line).
        const int gap = 10;
        m_canvas.textCentered((from + to) / 2, y - 1 - gap - lineHeight / 2, label, font,
                              Pal::Black);
    }

    PixelCanvas m_canvas;
};

}  // namespace

// 176, 259 x 186, placed at canvas (24, 48) in the "Simple math" lesson.
// Nothing moves over it; the geometry only has to read well:
//   "operating system" lifeline at x 64 (canvas 88), bar rows 36..178 (canvas 84..226);
//   "main" lifeline at x 202 (canvas 226), bar rows 52..158 (canvas 100..206);
//   call "main( )" at y 60 (canvas 108), return at y 150 (canvas 198).
PixelCanvas drawMainCallDiagram()
{
    SequenceDiagram d(259, 186);
    const int os = 64, main = 202;
    d.lifeline(os, QStringLiteral("operating system"));
    d.lifeline(main, QStringLiteral("main"));
    d.activation(os, 36, 178);
    d.activation(main, 52, 158);
    d.call(os, main, 60, QStringLiteral("main( )"));
    d.reply(main, os, 150, QStringLiteral("return"));
    return d.canvas();
}

// 179, 237 x 274, the case background of the "Static Members" lesson at canvas (24, 48).
//   "main" lifeline at x 30 (canvas 54), bar rows 36..266 (canvas 84..314); the
//     pt1/pt2 member boxes (canvas x 48..168, from y 192) are drawn over it later;
//   "Point" lifeline at x 180 (canvas 204), bar rows 72..145 (canvas 120..193),
//     just left of the parameter ellipses x and y (canvas x 216..288, y 144..192);
//   call "Point::set_origin( 5, 10 )" at y 80 (canvas 128), return at y 138
//     (canvas 186), above the first member box (canvas y 192).
// The markers of this lesson run from the parameters to the static members at the
// right and from there to pt1.m_x; they leave the diagram's bars and arrows alone.
PixelCanvas drawStaticCallDiagram()
{
    SequenceDiagram d(237, 274);
    const int main = 30, point = 180;
    d.lifeline(main, QStringLiteral("main"));
    d.lifeline(point, QStringLiteral("Point"));
    d.activation(main, 36, 266);
    d.activation(point, 72, 145);
    d.call(main, point, 80, QStringLiteral("Point::set_origin( 5, 10 )"));
    d.reply(point, main, 138, QString());
    return d.canvas();
}

// 180, 234 x 255, the case background of the "square( )" lesson at canvas (24, 48).
// The markers' centres (top-left + 12) run along its bars and arrows:
//   "main( )" lifeline at x 36 (canvas 60), first bar rows 36..146 (canvas 84..194),
//     second bar rows 192..243 (canvas 240..291);
//   "square( )" lifeline at x 180 (canvas 204), bar rows 120..216 (canvas 168..264);
//   call "square( value )" at y 132 (canvas 180), columns 42..173 (canvas 66..197);
//   return "result" at y 204 (canvas 252), columns 173..42, head at the left.
// First marker, canvas centres: value (120, 132) -> (60, 132) -> down main's bar
//   to (60, 180) -> along the call to (204, 180) -> down square's bar to (204, 204)
//   -> into x (288, 204).
// Second marker: (204, 204) -> down square's bar to (204, 252) -> along the return
//   to (60, 252) -> down main's second bar to (60, 276) -> into result (156, 276).
PixelCanvas drawSquareCallDiagram()
{
    SequenceDiagram d(234, 255);
    const int main = 36, square = 180;
    d.lifeline(main, QStringLiteral("main( )"));
    d.lifeline(square, QStringLiteral("square( )"));
    d.activation(main, 36, 146);
    d.activation(square, 120, 216);
    d.activation(main, 192, 243);
    d.call(main, square, 132, QStringLiteral("square( value )"));
    d.reply(square, main, 204, QStringLiteral("result"));
    return d.canvas();
}

// 177, 24 x 24: a yellow disc with a black rim on white. It is drawn with SRCAND,
// so the white corners leave the canvas unchanged and the rim shows on any colour.
PixelCanvas drawMarker()
{
    PixelCanvas c(24, 24, Pal::White);
    c.fillEllipse(QRectF(1, 1, 22, 22), Pal::Black);
    c.fillEllipse(QRectF(3, 3, 18, 18), Pal::Yellow);
    return c;
}
