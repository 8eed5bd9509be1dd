// Writing lesson pictures as PNG files: a palette PNG when the picture holds 256 colours or fewer, which
// decodes to exactly the picture's pixels and is written many times faster than a true-colour one.
#pragma once

#include <QImage>
#include <QString>

// How hard the PNG is packed: Fast for the hundreds of tick pictures of the PNG export, Small for the
// few pictures of a web page, which a browser loads.
enum class PngPacking { Fast, Small };

// The picture as an 8-bit palette picture with exactly its colours in the order they first appear, or a
// null image when it has more than 256 of them.
QImage PaletteImage(const QImage& picture);

// Writes the picture to path through a temporary file renamed into place. Returns false with a message
// naming the file and the reason when it cannot be written.
bool WritePng(const QImage& picture, const QString& path, QString* error, PngPacking packing = PngPacking::Fast);
