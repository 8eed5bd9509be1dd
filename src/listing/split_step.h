// Cutting the code lines of one step into coloured chunks.
#pragma once

#include <vector>

#include "listing/text_chunk.h"

// Returns the chunk list of one step: the chunks of its first line, then for every further line a
// separator chunk (a single backslash) followed by that line's chunks. A line is cut into its table
// words, its "//" comment (green) and the plain text between them (black); an empty line gives no chunk.
std::vector<CTextChunk> SplitStep(const std::vector<CString>& lines, const std::vector<CTextChunk>& table);

// True when the chunk's whole text is one backslash, whichever way it was made.
bool IsSeparatorChunk(const CTextChunk& chunk);

// The number of separator chunks in a chunk list: the number of rows it takes, less one.
int CountSeparators(const std::vector<CTextChunk>& chunks);
