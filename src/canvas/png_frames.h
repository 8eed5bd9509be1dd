// Writing canvas frames as PNG files: a palette PNG when the frame holds 256 colours or fewer, which
// decodes to exactly the frame's pixels and is written many times faster than a true-colour one.
#pragma once

#include <QImage>
#include <QString>

// The frame as an 8-bit palette picture with exactly its colours, or a null image when it has more
// than 256 of them.
QImage PaletteImage(const QImage& frame);

// Writes the frame to path through a temporary file renamed into place. Returns false with a message
// naming the file and the reason when it cannot be written.
bool WritePng(const QImage& frame, const QString& path, QString* error);
