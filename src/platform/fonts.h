// The fonts the program draws with: embedded Liberation faces standing in for the classic names.
#pragma once

#include <QFont>
#include <QString>

constexpr int kDefaultFontPixelSize = 14;  // Liberation Sans Bold at 14 px has a 16-pixel line
inline constexpr const char* kDefaultFontFace = "MS Sans Serif";

// Registers the embedded fonts with Qt once; safe to call often.
void EnsureFontsLoaded();
// The family that stands in for a face name ("Times New Roman" -> "Liberation Serif", ...).
QString MapFaceName(const QString& face);
// An aliased, unkerned font with the given character height in pixels and weight (0 = normal).
QFont MakeFont(const QString& face, int pixelHeight, int weight);
