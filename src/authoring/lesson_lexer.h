// Splits one line of a lesson file into words, quoted texts and punctuation, each with its column.
#pragma once

#include <string>
#include <vector>

struct CLessonToken {
    enum Kind { WORD, TEXT, PUNCT } m_kind = WORD;
    std::string m_str;  // a word as written, a text with its escapes resolved, or one punctuation mark
    int m_nColumn = 1;  // 1-based byte column of the token's first character
};

// Tokens of the line up to its comment. A "#" starts a comment at the line's first non-blank character
// or when a space or the line's end follows it; "#rrggbb" is a word. Texts are in double quotes with the
// escapes \n, \" and \\. A word may end in an index in brackets, "a[2]", naming an array's element.
// Returns false with a message and its column when the line cannot be split.
bool TokenizeLessonLine(const std::string& line, std::vector<CLessonToken>* tokens, std::string* error,
                        int* errorColumn);
