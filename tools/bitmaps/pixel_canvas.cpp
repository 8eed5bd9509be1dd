// PixelCanvas: aliased drawing helpers and the indexed PNG writer.
#include "pixel_canvas.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSaveFile>
#include <cmath>
#include <limits>

// The order of this list is the PNG palette order: saveIndexedPng writes each pixel as its
// position here, so index i of the PNG colour table is colors[i]. The function-local static is
// built once, on the first call.
const QList<QRgb>& Pal::table()
{
    static const QList<QRgb> colors = {Black, Maroon, Green, Olive, Navy,   Purple,  Teal, Silver,
                                       Grey,  Red,    Lime,  Yellow, Blue, Fuchsia, Aqua, White};
    return colors;
}

bool registerPictureFonts()
{
    static const char* const files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
    const QDir dir(QStringLiteral("/usr/share/fonts/truetype/liberation2"));
    bool any = false;
    // addApplicationFont returns -1 for a file it cannot load, so any becomes true when at least
    // one of the two files registers; a missing file simply does not count.
    for (const char* file : files)
        any |= QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(file))) >= 0;
    return any;
}

QFont pictureFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Glyphs drawn without antialiasing use only the pen colour, so text adds no blended edge
    // pixels that saveIndexedPng would count as strays. Kerning off keeps advances equal to the
    // plain sum of glyph widths.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

PixelCanvas::PixelCanvas(int width, int height, QRgb background)
    : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(background);
}

void PixelCanvas::setPixel(int x, int y, QRgb color)
{
    // Silently clips anything outside the image. Every helper except thinLine and text goes
    // through here, so shapes may start at negative coordinates or run past the edges.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        m_image.setPixel(x, y, color);
}

void PixelCanvas::fillRect(int x, int y, int w, int h, QRgb color)
{
    // A zero or negative w or h draws nothing, because the loops never run.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            setPixel(xx, yy, color);
}

void PixelCanvas::frameRect(int x, int y, int w, int h, QRgb color, int thickness)
{
    // The four strips overlap at the corners, which are painted more than once in the same colour.
    // When thickness is at least half of w or h, the strips cover the whole rectangle.
    fillRect(x, y, w, thickness, color);
    fillRect(x, y + h - thickness, w, thickness, color);
    fillRect(x, y, thickness, h, color);
    fillRect(x + w - thickness, y, thickness, h, color);
}

void PixelCanvas::box(int x, int y, int w, int h, QRgb line, QRgb fill)
{
    // The fill goes first so that the one-pixel outline stays on top; the visible inside is (w -
    // 2) x (h - 2).
    fillRect(x, y, w, h, fill);
    frameRect(x, y, w, h, line);
}

void PixelCanvas::hLine(int x0, int x1, int y, QRgb color)
{
    if (x1 < x0)
        std::swap(x0, x1);
    // The end points are inclusive: hLine(5, 2, y) swaps them to 2..5 and fills 4 pixels.
    fillRect(x0, y, x1 - x0 + 1, 1, color);
}

void PixelCanvas::vLine(int x, int y0, int y1, QRgb color)
{
    if (y1 < y0)
        std::swap(y0, y1);
    fillRect(x, y0, 1, y1 - y0 + 1, color);
}

void PixelCanvas::hDash(int x0, int x1, int y, int thickness, int on, int off, QRgb color)
{
    // The dash phase is counted from x0, not from the left end. Example: x0 = 10, x1 = 4, on = 2,
    // off = 1 gives length 7, with pixels drawn at i = 0, 1, 3, 4, 6, that is x = 10, 9, 7, 6, 4.
    // Thickness grows downward from y.
    const int dir = x1 >= x0 ? 1 : -1;
    const int length = std::abs(x1 - x0) + 1;
    for (int i = 0; i < length; ++i)
        if (i % (on + off) < on)
            fillRect(x0 + dir * i, y, 1, thickness, color);
}

void PixelCanvas::vDash(int x, int y0, int y1, int thickness, int on, int off, QRgb color)
{
    // Same phase rule as hDash; here thickness grows rightward from x.
    const int dir = y1 >= y0 ? 1 : -1;
    const int length = std::abs(y1 - y0) + 1;
    for (int i = 0; i < length; ++i)
        if (i % (on + off) < on)
            fillRect(x, y0 + dir * i, thickness, 1, color);
}

void PixelCanvas::fillPath(const QPainterPath& path, QRgb color)
{
    // toAlignedRect rounds outward, and the extra pixel on each side keeps every pixel whose
    // centre might lie inside within the scan. A pixel is set only when its centre (x + 0.5, y +
    // 0.5) is inside the path.
    const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (path.contains(QPointF(x + 0.5, y + 0.5)))
                setPixel(x, y, color);
}

void PixelCanvas::strokePath(const QPainterPath& path, qreal width, QRgb color,
                             Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker returns the outline of the stroke as a path to fill; simplified merges its
    // overlapping pieces into a single non-overlapping outline before the pixel-centre fill.
    fillPath(stroker.createStroke(path).simplified(), color);
}

void PixelCanvas::fillEllipse(const QRectF& bounds, QRgb color)
{
    const double cx = bounds.center().x(), cy = bounds.center().y();
    const double rx = bounds.width() / 2, ry = bounds.height() / 2;
    // Scans from floor to ceil of the bounds and keeps pixels whose centres satisfy the normalised
    // ellipse equation. Example: bounds (1, 1, 22, 22) give a centre of 12 and a radius of 11;
    // pixel (1, 11) has dx = -10.5 / 11 and dy = -0.5 / 11, which sum to about 0.91 when squared,
    // so it is set.
    for (int y = int(std::floor(bounds.top())); y < int(std::ceil(bounds.bottom())); ++y)
        for (int x = int(std::floor(bounds.left())); x < int(std::ceil(bounds.right())); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                setPixel(x, y, color);
        }
}

void PixelCanvas::fillPolygon(const QPolygonF& polygon, QRgb color)
{
    QPainterPath path;
    path.addPolygon(polygon);
    // Joins the last vertex to the first even when the polygon does not repeat its first point.
    path.closeSubpath();
    fillPath(path, color);
}

void PixelCanvas::thinLine(const QPainterPath& path, QRgb color)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is cosmetic, so with antialiasing off it draws a connected one-pixel line.
    // Pixel-centre filling of a thin stroke could drop pixels instead.
    painter.setPen(QPen(QColor::fromRgb(color), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void PixelCanvas::pattern(int x, int y, const QStringList& rows, const QHash<QChar, QRgb>& colors)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            // Characters that have no entry in colors leave the canvas untouched, and short rows
            // simply draw fewer pixels.
            const auto it = colors.constFind(rows[r][c]);
            if (it != colors.constEnd())
                setPixel(x + c, y + r, it.value());
        }
}

int PixelCanvas::text(int x, int baselineY, const QString& s, const QFont& font, QRgb color)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(color));
    painter.drawText(QPoint(x, baselineY), s);
    // Callers can chain words by adding the returned advance to x.
    return QFontMetrics(font).horizontalAdvance(s);
}

int PixelCanvas::textWidth(const QString& s, const QFont& font) const
{
    return QFontMetrics(font).horizontalAdvance(s);
}

void PixelCanvas::textCentered(int cx, int cy, const QString& s, const QFont& font, QRgb color)
{
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(s);
    const int lineHeight = metrics.ascent() + metrics.descent();
    // Example: ascent 11, descent 3, cy = 50 gives a line height of 14 and a baseline of 50 - 7 +
    // 11 = 54. Integer halving rounds toward zero.
    text(cx - w / 2, cy - lineHeight / 2 + metrics.ascent(), s, font, color);
}

void PixelCanvas::overlay(int x, int y, const PixelCanvas& other, QRgb transparent)
{
    for (int yy = 0; yy < other.height(); ++yy)
        for (int xx = 0; xx < other.width(); ++xx) {
            const QRgb c = other.m_image.pixel(xx, yy);
            // Compares the full ARGB value; RGB32 pixels always have an alpha of 0xff.
            if (c != transparent)
                setPixel(x + xx, y + yy, c);
        }
}

static int nearestIndex(QRgb c)
{
    const QList<QRgb>& table = Pal::table();
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(c) - qRed(table[i]);
        const int dg = qGreen(c) - qGreen(table[i]);
        const int db = qBlue(c) - qBlue(table[i]);
        // Squared RGB distance, at most 3 * 255² = 195075, which fits in an int. Because the test
        // is a strict less-than, ties go to the lower index: 0xff404040 is 12288 from both Black
        // and Grey and maps to Black.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int PixelCanvas::saveIndexedPng(const QString& path, QString* error) const
{
    QImage indexed(m_image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(Pal::table());
    int strays = 0;
    for (int y = 0; y < height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        uchar* target = indexed.scanLine(y);
        for (int x = 0; x < width(); ++x) {
            // Forces the alpha byte to 0xff so that exact palette colours compare equal to the
            // table entries.
            const QRgb c = source[x] | 0xff000000;
            const int index = nearestIndex(c);
            // A stray is still written, as the nearest palette colour; it is only counted.
            if (Pal::table()[index] != c)
                ++strays;
            target[x] = uchar(index);
        }
    }

    // QSaveFile replaces the target only on commit, so a failure leaves any earlier file in place.
    // error is dereferenced on every failure path, so it must not be null.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return -1;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(indexed)) {
        *error = writer.errorString();
        file.cancelWriting();
        return -1;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return -1;
    }
    // Success returns a count of 0 or more, which keeps it distinct from the -1 failure value.
    return strays;
}

PixelCanvas PixelCanvas::scaled(int factor) const
{
    // The black background never shows, because every output pixel lies in some factor x factor
    // block.
    PixelCanvas out(width() * factor, height() * factor, Pal::Black);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            out.fillRect(x * factor, y * factor, factor, factor, m_image.pixel(x, y));
    return out;
}

bool PixelCanvas::saveSvg(const QString& path, QString* error) const
{
    // QString::arg replaces every occurrence of the lowest marker, so %1 and %2 each fill two
    // places.
    QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                    "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                         .arg(width())
                         .arg(height())
                         .toUtf8();
    for (int y = 0; y < height(); ++y) {
        // Run-length encoding per row: x jumps to the end of each run of identical colour. A row
        // of 4 Lime pixels followed by 6 Black pixels becomes two rects, of widths 4 and 6.
        for (int x = 0; x < width();) {
            const QRgb c = m_image.pixel(x, y);
            int end = x + 1;
            while (end < width() && m_image.pixel(end, y) == c)
                ++end;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(QColor(c).name())
                       .toUtf8();
            x = end;
        }
    }
    svg += "</svg>\n";
    QSaveFile file(path);
    // Short-circuits on the first failing step, and the error text always comes from the file. An
    // uncommitted QSaveFile discards its temporary file.
    if (file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
