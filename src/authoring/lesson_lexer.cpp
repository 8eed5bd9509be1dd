// The lesson file's tokenizer.
#include "authoring/lesson_lexer.h"

namespace {

// A carriage return counts as blank, so a line from a file with CRLF endings tokenizes like its LF
// form.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsWordChar(char c)
{
    // Besides letters, digits and _, the characters - + * . # also make up words, so "#rrggbb" and
    // "x+1" each stay one word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '+' || c == '*' || c == '.' || c == '#';
}

} // namespace

bool TokenizeLessonLine(const std::string& line, std::vector<CLessonToken>* tokens, std::string* error,
                        int* errorColumn)
{
    tokens->clear();
    const size_t n = line.size();
    size_t i = 0;
    while (i < n) {
        const char c = line[i];
        if (IsSpace(c)) {
            ++i;
            continue;
        }
        // The column is 1-based and counts bytes.
        const int column = int(i) + 1;
        // At the line's first token a # always starts a comment. Later in the line it does so only
        // when a blank or the line's end follows, so "#ff0000" after a word is read as a word.
        if (c == '#' && (tokens->empty() || i + 1 == n || IsSpace(line[i + 1])))
            break;
        if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < n) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    text += d;
                    continue;
                }
                // A backslash as the line's last character ends the loop without a closing quote,
                // which gives the missing-quote error.
                if (i >= n)
                    break;
                // After e is read, i is past it, so int(i) - 1 is the 1-based column of the
                // backslash.
                const char e = line[i++];
                if (e == 'n') {
                    text += '\n';
                } else if (e == '"' || e == '\\') {
                    text += e;
                } else {
                    *error = std::string("unknown escape \\") + e + " in a text (use \\n, \\\" or \\\\)";
                    *errorColumn = int(i) - 1;
                    return false;
                }
            }
            if (!closed) {
                *error = "text has no closing quote";
                *errorColumn = column;
                return false;
            }
            tokens->push_back({CLessonToken::TEXT, text, column});
            continue;
        }
        if (c == '(' || c == ')' || c == ',' || c == '=') {
            tokens->push_back({CLessonToken::PUNCT, std::string(1, c), column});
            ++i;
            continue;
        }
        if (IsWordChar(c)) {
            const size_t start = i;
            while (i < n && IsWordChar(line[i]))
                ++i;
            // An element of an array: the index in brackets belongs to the word ("a[2]").
            if (i < n && line[i] == '[') {
                size_t close = i + 1;
                while (close < n && line[close] >= '0' && line[close] <= '9')
                    ++close;
                // The index must be 1 to 5 digits followed directly by ]. For "a[12]" close stops
                // at the ] three places after [, while "a[]", "a[x]" or six digits fail.
                if (close == i + 1 || close - i > 6 || close >= n || line[close] != ']') {
                    *error = "an element is written NAME[INDEX] with a whole number as the index";
                    *errorColumn = int(i) + 1;
                    return false;
                }
                i = close + 1;
            }
            tokens->push_back({CLessonToken::WORD, line.substr(start, i - start), column});
            continue;
        }
        const unsigned char u = (unsigned char)c;
        *error = "unexpected character '" + std::string(1, c) + "'";
        // The bytes 0xC2 to 0xF4 are UTF-8 lead bytes; up to three continuation bytes after one
        // join the character shown in the message.
        if (u >= 0xC2 && u <= 0xF4) {
            // A letter from outside ASCII, shown whole (its UTF-8 bytes).
            size_t end = i + 1;
            while (end < n && end < i + 4 && ((unsigned char)line[end] & 0xC0) == 0x80)
                ++end;
            *error = "unexpected character \"" + line.substr(i, end - i) +
                     "\": names and words use the letters a to z, digits and _; other characters belong in a text "
                     "in double quotes";
        } else if (u < 32 || u >= 127) {
            *error = "unexpected character (code " + std::to_string(u) + ")";
        }
        *errorColumn = column;
        return false;
    }
    return true;
}
