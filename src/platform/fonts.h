// The fonts the program draws with: embedded Liberation faces standing in for the classic names.
#pragma once

#include <QFont>
#include <QString>
#include <utility>
#include <vector>

constexpr int kDefaultFontPixelSize = 14;  // Liberation Sans Bold at 14 px has a 16-pixel line
inline constexpr const char* kDefaultFontFace = "MS Sans Serif";

// Registers the embedded faces with Qt once; safe to call often. A font made here calls it first.
void EnsureFontsLoaded();
// For a window's start, before any font is loaded: has Qt read the system's font list, so that embedded
// faces registered after it stand in front of installed faces of the same names, then registers the given
// faces (family, bold) only. Until EnsureFontsLoaded, a font made registers its own face alone.
void RegisterFacesOverSystemFonts(const std::vector<std::pair<QString, bool>>& faces);
// The family that stands in for a face name ("Times New Roman" -> "Liberation Serif", ...).
QString MapFaceName(const QString& face);
// An aliased, unkerned font with the given character height in pixels and weight (0 = normal).
QFont MakeFont(const QString& face, int pixelHeight, int weight);
