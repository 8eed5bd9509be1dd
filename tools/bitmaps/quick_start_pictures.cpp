// Pictures of the "Quick Start" lesson: the welcome screen (144), the pages' pictures
// (145, 148, 149, 150) and the maker's logo (151). All but 144 are drawn with SRCAND
// on a white page, so their white parts let the page show through.
#include <QHash>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures.h"

namespace {

// A raised silver panel: black outline, white top-left edge, grey bottom-right edge.
void raisedPanel(PixelCanvas& c, int x, int y, int w, int h, QRgb face = Pal::Silver)
{
    c.box(x, y, w, h, Pal::Black, face);
    c.hLine(x + 1, x + w - 2, y + 1, Pal::White);
    c.vLine(x + 1, y + 1, y + h - 2, Pal::White);
    c.hLine(x + 1, x + w - 2, y + h - 2, Pal::Grey);
    c.vLine(x + w - 2, y + 1, y + h - 2, Pal::Grey);
}

// A sunken area: grey top-left edge, white bottom-right edge.
void sunkenPanel(PixelCanvas& c, int x, int y, int w, int h, QRgb face)
{
    c.fillRect(x, y, w, h, face);
    c.hLine(x, x + w - 1, y, Pal::Grey);
    c.vLine(x, y, y + h - 1, Pal::Grey);
    c.hLine(x, x + w - 1, y + h - 1, Pal::White);
    c.vLine(x + w - 1, y, y + h - 1, Pal::White);
}

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), rx, ry);
    return path;
}

// A classic arrow cursor with its tip at (x, y).
void arrowCursor(PixelCanvas& c, int x, int y)
{
    c.pattern(x, y,
              {
                  "K",
                  "KK",
                  "KWK",
                  "KWWK",
                  "KWWWK",
                  "KWWWWK",
                  "KWWWWWK",
                  "KWWWWWWK",
                  "KWWWWWWWK",
                  "KWWWWWWWWK",
                  "KWWWWWKKKKK",
                  "KWWKWWK",
                  "KWK.KWWK",
                  "KK..KWWK",
                  "K....KWWK",
                  ".....KWWK",
                  "......KK",
              },
              {{'K', Pal::Black}, {'W', Pal::White}});
}

}  // namespace

void drawPexaMark(PixelCanvas& c, int cx, int top, int size)
{
    const double halfWidth = size * std::sqrt(3.0) / 4.0;
    const QPointF t(cx, top), ur(cx + halfWidth, top + size / 4.0),
        lr(cx + halfWidth, top + size * 3 / 4.0), b(cx, top + size),
        ll(cx - halfWidth, top + size * 3 / 4.0), ul(cx - halfWidth, top + size / 4.0),
        m(cx, top + size / 2.0);
    c.fillPolygon(QPolygonF({t, ur, lr, b, ll, ul}), Pal::Black);
    // The faces, inset by one pixel so that a black rim and black seams remain.
    const auto inset = [&](QPolygonF face) {
        QPainterPath path;
        path.addPolygon(face);
        path.closeSubpath();
        QPainterPathStroker stroker;
        stroker.setWidth(2.0);
        return path.subtracted(stroker.createStroke(path));
    };
    c.fillPath(inset(QPolygonF({t, ur, m, ul})), Pal::Yellow);
    c.fillPath(inset(QPolygonF({ul, m, b, ll})), Pal::Blue);
    c.fillPath(inset(QPolygonF({m, ur, lr, b})), Pal::Navy);
}

// 144, 371 x 187 on the canvas green: a desktop computer (monitor showing the Pexa
// logo, system unit, keyboard) with its mouse, and a two-line blue invitation at the right.
PixelCanvas drawWelcome()
{
    PixelCanvas c(371, 187, Pal::Lime);

    // Monitor.
    raisedPanel(c, 30, 4, 156, 110);
    c.box(39, 12, 138, 90, Pal::Black, Pal::Grey);
    const QRect screen(41, 14, 134, 86);
    c.fillRect(screen.x(), screen.y(), screen.width(), screen.height(), Pal::White);
    {
        const QFont font = pictureFont(26, true);
        const QString word = QStringLiteral("Pexa");
        const int markSize = 34, markWidth = 30, gap = 6;
        const int groupWidth = markWidth + gap + c.textWidth(word, font);
        const int left = screen.x() + (screen.width() - groupWidth) / 2;
        const int top = screen.y() + (screen.height() - markSize) / 2;
        drawPexaMark(c, left + markWidth / 2, top, markSize);
        c.text(left + markWidth + gap, top + markSize / 2 + 9, word, font, Pal::Navy);
    }
    c.fillRect(168, 106, 4, 3, Pal::Lime);
    c.frameRect(167, 105, 6, 5, Pal::Black);
    c.fillRect(44, 106, 10, 3, Pal::Grey);
    raisedPanel(c, 92, 113, 32, 9);

    // System unit with a disk drive, a power button and its light.
    raisedPanel(c, 14, 121, 188, 32);
    c.box(128, 129, 62, 13, Pal::Black, Pal::Silver);
    c.hLine(133, 184, 135, Pal::Black);
    c.hLine(133, 184, 136, Pal::Grey);
    c.fillRect(178, 138, 8, 2, Pal::Grey);
    raisedPanel(c, 22, 139, 12, 8);
    c.fillRect(40, 142, 4, 3, Pal::Lime);
    c.frameRect(39, 141, 6, 5, Pal::Black);

    // Keyboard.
    raisedPanel(c, 18, 159, 180, 24);
    for (int row = 0; row < 3; ++row) {
        const int y = 163 + row * 5;
        for (int x = 23 + row * 3; x + 8 <= 192; x += 10)
            c.fillRect(x, y, 8, 3, Pal::White);
    }
    c.fillRect(26, 178, 24, 3, Pal::White);
    c.fillRect(54, 178, 100, 3, Pal::White);
    c.fillRect(158, 178, 34, 3, Pal::White);

    // Mouse and its cable to the system unit.
    QPainterPath cable(QPointF(222.5, 156));
    cable.cubicTo(QPointF(222.5, 140), QPointF(214, 146), QPointF(202, 144));
    c.thinLine(cable, Pal::Black);
    c.fillPath(roundedRect(212, 155, 22, 29, 9, 9), Pal::Black);
    c.fillPath(roundedRect(213, 156, 20, 27, 8, 8), Pal::White);
    c.hLine(213, 232, 166, Pal::Black);
    c.vLine(222, 156, 166, Pal::Black);
    c.fillPath(roundedRect(213, 156, 20, 27, 8, 8).intersected(roundedRect(213, 172, 20, 11, 0, 0)),
               Pal::Silver);

    // Invitation.
    const QFont font = pictureFont(13, true);
    const int cx = 300;
    c.textCentered(cx, 80, QStringLiteral("Click on the picture"), font, Pal::Blue);
    c.textCentered(cx, 99, QStringLiteral("to begin the tutorial"), font, Pal::Blue);
    return c;
}

// 145 and 148, 120 x 118: a round dark-blue badge with a mouse whose left (145) or
// right (148) button is highlighted yellow; white outside the badge.
PixelCanvas drawMouseBadge(bool rightButton)
{
    PixelCanvas c(120, 118, Pal::White);
    const QRectF badge(3, 2, 114, 114);
    c.fillEllipse(badge, Pal::Navy);
    c.fillEllipse(badge.adjusted(4, 4, -4, -4), Pal::Blue);
    c.fillEllipse(badge.adjusted(6, 6, -6, -6), Pal::Navy);

    // The mouse: body x 36..83, y 28..101; buttons down to row 57.
    const int mx = 36, my = 28, mw = 48, mh = 74, split = 57;

    // The cable leaves the top of the mouse and runs up to the badge's rim.
    QPainterPath cable(QPointF(60, my + 2));
    cable.cubicTo(QPointF(60, 20), QPointF(70, 21), QPointF(70, 15));
    cable.cubicTo(QPointF(70, 11), QPointF(62, 11), QPointF(62, 8));
    c.strokePath(cable, 2.0, Pal::Silver, Qt::FlatCap);

    const QPainterPath outer = roundedRect(mx, my, mw, mh, 22, 22);
    const QPainterPath body = roundedRect(mx + 2, my + 2, mw - 4, mh - 4, 20, 20);
    c.fillPath(outer, Pal::Black);
    c.fillPath(body, Pal::White);
    // Shading along the right side and the bottom of the body.
    c.fillPath(body.subtracted(roundedRect(mx + 2, my + 2, mw - 9, mh - 9, 20, 20)), Pal::Silver);

    const QRectF left(mx + 2, my + 2, 21, split - my - 2), right(61, my + 2, 21, split - my - 2);
    QPainterPath lit;
    lit.addRect(rightButton ? right : left);
    c.fillPath(body.intersected(lit), Pal::Yellow);
    c.fillRect(59, my + 2, 2, split - my, Pal::Black);
    c.fillRect(mx + 2, split, mw - 4, 2, Pal::Black);

    // Short yellow strokes that show the click.
    const double dir = rightButton ? 1.0 : -1.0;
    const QPointF from(60 + dir * 26, my + 2);
    const QPointF rays[][2] = {
        {QPointF(from.x() + dir * 2, from.y() - 4), QPointF(from.x() + dir * 8, from.y() - 12)},
        {QPointF(from.x() + dir * 5, from.y() + 2), QPointF(from.x() + dir * 14, from.y() - 1)},
        {QPointF(from.x() - dir * 4, from.y() - 7), QPointF(from.x() - dir * 3, from.y() - 16)},
    };
    for (const auto& ray : rays) {
        QPainterPath stroke(ray[0]);
        stroke.lineTo(ray[1]);
        c.strokePath(stroke, 2.0, Pal::Yellow, Qt::RoundCap);
    }
    return c;
}

// 149, 205 x 157: the program's window in miniature (title bar, menu, topic tree,
// green demo canvas showing a page, step list with the current step on light yellow)
// and an arrow cursor on the current step. White around it.
PixelCanvas drawAppWindow()
{
    PixelCanvas c(205, 157, Pal::White);
    const int W = 197, H = 149;  // window size; a grey shadow falls to the lower right
    c.fillRect(4, 4, W, H, Pal::Grey);
    c.box(0, 0, W, H, Pal::Black, Pal::Silver);
    c.hLine(1, W - 2, 1, Pal::White);
    c.vLine(1, 1, H - 2, Pal::White);

    // Title bar: icon, title, and the three caption buttons.
    c.fillRect(3, 3, W - 6, 11, Pal::Navy);
    c.fillRect(5, 5, 7, 7, Pal::Silver);
    c.fillRect(6, 6, 5, 4, Pal::Navy);
    c.text(15, 12, QStringLiteral("Intro to C++"), pictureFont(9, true), Pal::White);
    for (int i = 0; i < 3; ++i) {
        const int x = W - 34 + i * 10;
        raisedPanel(c, x, 5, 9, 7);
    }
    c.hLine(W - 32, W - 29, 9, Pal::Black);                // minimise
    c.frameRect(W - 23, 6, 5, 4, Pal::Black);              // maximise
    for (int k = 0; k < 3; ++k) {                           // close
        c.setPixel(W - 13 + k, 7 + k, Pal::Black);
        c.setPixel(W - 11 - k, 7 + k, Pal::Black);
    }

    // Menu bar.
    const QFont menuFont = pictureFont(9);
    int mx = 6;
    for (const char* item : {"File", "Edit", "View", "Help"})
        mx += c.text(mx, 22, QString::fromLatin1(item), menuFont, Pal::Black) + 7;

    // Topic tree.
    const QRect tree(3, 25, 59, 115);
    sunkenPanel(c, tree.x(), tree.y(), tree.width(), tree.height(), Pal::White);
    struct TreeRow { int level; int picture; int textLength; };
    const TreeRow rows[] = {{0, 0, 30}, {1, 0, 22}, {1, 0, 26}, {2, 1, 20}, {1, 0, 28},
                            {2, 1, 24}, {2, 2, 22}, {1, 0, 18}, {2, 1, 16}};
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const int y = tree.y() + 4 + i * 12;
        const int x = tree.x() + 3 + rows[i].level * 8;
        if (rows[i].level > 0) {
            c.vDash(x - 5, y - 6, y + 3, 1, 1, 1, Pal::Grey);
            c.hDash(x - 5, x - 1, y + 3, 1, 1, 1, Pal::Grey);
        }
        if (rows[i].picture == 0) {
            c.box(x, y, 5, 6, Pal::Black, Pal::Yellow);
            c.box(x + 2, y + 2, 5, 6, Pal::Black, Pal::Yellow);
        } else {
            const QRgb edge = rows[i].picture == 1 ? Pal::Green : Pal::Blue;
            const QRgb page = rows[i].picture == 1 ? Pal::Lime : Pal::Yellow;
            c.box(x + 1, y, 6, 8, edge, page);
        }
        const int tx = x + 10;
        const int length = std::min(rows[i].textLength, tree.right() - 3 - tx);
        if (rows[i].picture == 2)
            c.fillRect(tx - 1, y + 1, length + 2, 6, Pal::Navy);
        c.fillRect(tx, y + 3, length, 2, rows[i].picture == 2 ? Pal::White : Pal::Black);
    }

    // Demo canvas with the title and a page of the first lesson.
    const QRect canvas(65, 25, 129, 62);
    sunkenPanel(c, canvas.x(), canvas.y(), canvas.width(), canvas.height(), Pal::Lime);
    c.fillRect(70, 29, 48, 3, Pal::Black);
    c.box(92, 38, 62, 44, Pal::Grey, Pal::Silver);
    c.box(96, 42, 62, 44 - 4, Pal::Blue, Pal::White);
    for (int i = 0; i < 3; ++i)
        c.fillRect(100, 46 + i * 4, 50 - i * 8, 2, Pal::Blue);
    c.fillEllipse(QRectF(112, 60, 18, 18), Pal::Navy);
    c.fillPath(roundedRect(118, 63, 6, 10, 3, 3), Pal::White);
    c.fillRect(118, 63, 3, 4, Pal::Yellow);

    // Step list: the current step on light yellow (yellow and white dithered).
    const QRect list(65, 90, 129, 50);
    sunkenPanel(c, list.x(), list.y(), list.width(), list.height(), Pal::White);
    const int stepLengths[] = {96, 66, 110, 80, 40};
    const int current = 2;
    for (int i = 0; i < 5; ++i) {
        const int y = list.y() + 3 + i * 9;
        if (i == current)
            for (int yy = y; yy < y + 9; ++yy)
                for (int xx = list.x() + 1; xx < list.right() - 1; ++xx)
                    c.setPixel(xx, yy, ((xx + yy) % 2) ? Pal::Yellow : Pal::White);
        c.fillRect(list.x() + 4, y + 4, 3, 1, Pal::Black);
        c.fillRect(list.x() + 10, y + 3, stepLengths[i], 2, Pal::Black);
    }

    // Status bar.
    c.hLine(3, W - 4, 141, Pal::Grey);
    c.fillRect(6, 144, 20, 2, Pal::Black);

    arrowCursor(c, 132, 112);
    return c;
}

namespace {

struct Key {
    int x, y, w, h;
    QString label;
    bool lit = false;
    int arrow = -1;  // 0 up, 1 left, 2 down, 3 right
};

void drawKey(PixelCanvas& c, const Key& k)
{
    const QRgb side = k.lit ? Pal::Olive : Pal::Silver;
    const QRgb face = k.lit ? Pal::Yellow : Pal::White;
    c.fillPath(roundedRect(k.x, k.y, k.w, k.h, 3, 3), Pal::Black);
    c.fillPath(roundedRect(k.x + 1, k.y + 1, k.w - 2, k.h - 2, 2, 2), side);
    c.fillRect(k.x + 2, k.y + 2, k.w - 4, k.h - 7, face);
    c.hLine(k.x + 2, k.x + k.w - 3, k.y + k.h - 5, k.lit ? Pal::Olive : Pal::Grey);
    // Labels of keys cut off at an edge are centred on the part that shows.
    const int visibleLeft = std::max(k.x, 0), visibleRight = std::min(k.x + k.w, c.width());
    const int cx = (visibleLeft + visibleRight) / 2, cy = k.y + 2 + (k.h - 7) / 2;
    if (k.arrow >= 0) {
        // A filled triangle pointing the key's way, 11 pixels across.
        const double a = 5.5, l = 6.0;
        QPolygonF tri;
        const double fx = cx, fy = cy + 0.5;
        switch (k.arrow) {
        case 0: tri = {QPointF(fx, fy - l / 2 - 1), QPointF(fx + a, fy + l / 2), QPointF(fx - a, fy + l / 2)}; break;
        case 2: tri = {QPointF(fx, fy + l / 2 + 1), QPointF(fx + a, fy - l / 2), QPointF(fx - a, fy - l / 2)}; break;
        case 1: tri = {QPointF(fx - l / 2 - 1, fy), QPointF(fx + l / 2, fy - a), QPointF(fx + l / 2, fy + a)}; break;
        default: tri = {QPointF(fx + l / 2 + 1, fy), QPointF(fx - l / 2, fy - a), QPointF(fx - l / 2, fy + a)}; break;
        }
        c.fillPolygon(tri, Pal::Black);
    } else if (!k.label.isEmpty()) {
        c.textCentered(cx, cy, k.label, pictureFont(11), Pal::Black);
    }
}

}  // namespace

// 150, 220 x 141: the middle of a keyboard: the end of the main keys at the left,
// the editing keys and the arrow keys (highlighted yellow), part of the number pad.
PixelCanvas drawArrowKeys()
{
    PixelCanvas c(220, 141, Pal::White);
    // The keyboard's case runs out of the picture on both sides.
    c.fillRect(0, 2, 220, 137, Pal::Silver);
    c.hLine(0, 219, 2, Pal::Black);
    c.hLine(0, 219, 3, Pal::White);
    c.hLine(0, 219, 137, Pal::Grey);
    c.hLine(0, 219, 138, Pal::Black);

    const int rowY[] = {7, 33, 59, 85, 111};
    const int kh = 24;
    const int nav[] = {43, 81, 119};
    const int pad[] = {163, 200};
    const int kw = 37;  // editing and arrow keys
    const int pw = 35;  // number pad
    std::vector<Key> keys = {
        // main keys, cut off at the left edge
        {-24, rowY[0], 60, kh, QStringLiteral("Bksp")},
        {1, rowY[1], 35, kh, QStringLiteral("\\")},
        {-18, rowY[2], 54, kh, QStringLiteral("Enter")},
        {-28, rowY[3], 64, kh, QStringLiteral("Shift")},
        {-2, rowY[4], 38, kh, QStringLiteral("Ctrl")},
        // editing keys
        {nav[0], rowY[0], kw, kh, QStringLiteral("Ins")},
        {nav[1], rowY[0], kw, kh, QStringLiteral("Home")},
        {nav[2], rowY[0], kw, kh, QStringLiteral("PgUp")},
        {nav[0], rowY[1], kw, kh, QStringLiteral("Del")},
        {nav[1], rowY[1], kw, kh, QStringLiteral("End")},
        {nav[2], rowY[1], kw, kh, QStringLiteral("PgDn")},
        // arrow keys
        {nav[1], rowY[3], kw, kh, QString(), true, 0},
        {nav[0], rowY[4], kw, kh, QString(), true, 1},
        {nav[1], rowY[4], kw, kh, QString(), true, 2},
        {nav[2], rowY[4], kw, kh, QString(), true, 3},
        // number pad, cut off at the right edge
        {pad[0], rowY[0], pw, kh, QStringLiteral("Num")},
        {pad[1], rowY[0], pw, kh, QStringLiteral("/")},
        {pad[0], rowY[1], pw, kh, QStringLiteral("7")},
        {pad[1], rowY[1], pw, kh, QStringLiteral("8")},
        {pad[0], rowY[2], pw, kh, QStringLiteral("4")},
        {pad[1], rowY[2], pw, kh, QStringLiteral("5")},
        {pad[0], rowY[3], pw, kh, QStringLiteral("1")},
        {pad[1], rowY[3], pw, kh, QStringLiteral("2")},
        {pad[0], rowY[4], 2 * pw + 2, kh, QStringLiteral("0")},
    };
    for (const Key& k : keys)
        drawKey(c, k);
    return c;
}

// 151, 150 x 100: the Pexa logo: the cube mark, the word "Pexa" and a red rule.
PixelCanvas drawMakerLogo()
{
    PixelCanvas c(150, 100, Pal::White);
    const QFont wordFont = pictureFont(36, true);
    const QFont tagFont = pictureFont(12);
    const QString word = QStringLiteral("Pexa");
    const QString tag = QStringLiteral("software for learning");
    const int markSize = 44, markWidth = 38, gap = 8;
    const int wordWidth = c.textWidth(word, wordFont);
    const int groupWidth = markWidth + gap + wordWidth;
    const int left = (c.width() - groupWidth) / 2;
    const int top = 16;
    drawPexaMark(c, left + markWidth / 2, top, markSize);
    const int wordX = left + markWidth + gap;
    c.text(wordX, top + markSize / 2 + 13, word, wordFont, Pal::Navy);
    c.fillRect(wordX + 2, top + markSize / 2 + 18, wordWidth - 4, 2, Pal::Red);
    c.textCentered(c.width() / 2, top + markSize + 18, tag, tagFont, Pal::Grey);
    return c;
}
