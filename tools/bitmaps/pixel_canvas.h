// PixelCanvas: a small aliased drawing surface for the program's 16-colour pictures.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>

// The 16 standard colours, in the classic 4-bit palette order.
namespace Pal {
constexpr QRgb Black = 0xff000000;
constexpr QRgb Maroon = 0xff800000;
constexpr QRgb Green = 0xff008000;
constexpr QRgb Olive = 0xff808000;
constexpr QRgb Navy = 0xff000080;
constexpr QRgb Purple = 0xff800080;
constexpr QRgb Teal = 0xff008080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Lime = 0xff00ff00;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Fuchsia = 0xffff00ff;
constexpr QRgb Aqua = 0xff00ffff;
constexpr QRgb White = 0xffffffff;

const QList<QRgb>& table();
}  // namespace Pal

// Fonts used inside the pictures: Liberation Sans, never antialiased.
QFont pictureFont(int pixelSize, bool bold = false);

// Registers the Liberation fonts; false when none could be loaded.
bool registerPictureFonts();

// All coordinates are whole pixels; x grows to the right, y downwards.
// Shapes given as paths are filled by testing each pixel's centre, so
// every edge is hard and symmetric shapes stay symmetric.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, QRgb background);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void setPixel(int x, int y, QRgb color);
    void fillRect(int x, int y, int w, int h, QRgb color);
    void frameRect(int x, int y, int w, int h, QRgb color, int thickness = 1);
    // A framed box: outline in `line`, inside filled with `fill`.
    void box(int x, int y, int w, int h, QRgb line, QRgb fill);
    void hLine(int x0, int x1, int y, QRgb color);  // x0..x1 inclusive
    void vLine(int x, int y0, int y1, QRgb color);  // y0..y1 inclusive
    // Dashed lines: `on` pixels drawn, `off` skipped, starting with a dash at the first end.
    void hDash(int x0, int x1, int y, int thickness, int on, int off, QRgb color);
    void vDash(int x, int y0, int y1, int thickness, int on, int off, QRgb color);

    void fillPath(const QPainterPath& path, QRgb color);
    void strokePath(const QPainterPath& path, qreal width, QRgb color,
                    Qt::PenCapStyle cap = Qt::RoundCap);
    void fillEllipse(const QRectF& bounds, QRgb color);
    void fillPolygon(const QPolygonF& polygon, QRgb color);
    // A 1-pixel line along the path, without gaps (for thin curves such as cables).
    void thinLine(const QPainterPath& path, QRgb color);

    // Pixel art: one string per row; each character is looked up in `colors`
    // (a character missing from it, such as '.', leaves the pixel alone).
    void pattern(int x, int y, const QStringList& rows, const QHash<QChar, QRgb>& colors);

    // Text whose baseline sits at y; returns the advance width.
    int text(int x, int baselineY, const QString& s, const QFont& font, QRgb color);
    int textWidth(const QString& s, const QFont& font) const;
    // Text centred horizontally on cx, its line box (ascent + descent) centred on cy.
    void textCentered(int cx, int cy, const QString& s, const QFont& font, QRgb color);

    // Copies every pixel of `other` that differs from `transparent` to (x, y).
    void overlay(int x, int y, const PixelCanvas& other, QRgb transparent);

    // Every pixel as a factor x factor block: pixel art enlarged without smoothing.
    PixelCanvas scaled(int factor) const;

    const QImage& image() const { return m_image; }

    // Maps every pixel to the nearest palette colour and writes an indexed PNG.
    // Returns the number of pixels that were not palette colours before mapping.
    int saveIndexedPng(const QString& path, QString* error) const;
    // Writes the picture as an SVG of square pixels (runs of one colour per row) that stays sharp at any
    // size; false with *error set on failure.
    bool saveSvg(const QString& path, QString* error) const;

private:
    QImage m_image;
};
