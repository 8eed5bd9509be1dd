// The built-in keyword table that colours the code listing.
#pragma once

#include <vector>

#include "listing/text_chunk.h"

// Appends the 247 coloured words, block by block: 68 C++ keywords (10 point, blue), 13 preprocessor
// directives (12 point, blue) and 166 standard-library names (10 point, red).
void InitKeywords(std::vector<CTextChunk>& table);
