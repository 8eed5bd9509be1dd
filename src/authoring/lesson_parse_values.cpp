// The lesson parser's token cursor: names, texts, numbers, colours, cells, positions, values, pictures.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "authoring/lesson_parser_impl.h"
#include "authoring/lesson_pictures.h"

namespace {

// A colour name as written in a lesson, paired with its RGB value.
struct CNamedColor {
    const char* m_pszName;
    COLORREF m_color;
};

// Searched in order by ExpectColor; the unknown-colour message there lists these same names.
const CNamedColor kColors[] = {
    {"black", RGB(0, 0, 0)},       {"white", RGB(255, 255, 255)}, {"blue", RGB(0, 0, 255)},
    {"red", RGB(255, 0, 0)},       {"yellow", RGB(255, 255, 0)},  {"green", RGB(0, 255, 0)},
    {"grey", RGB(200, 200, 200)},  {"panel", RGB(240, 240, 240)},
};

// The first character must be an ASCII letter or '_', and later characters may also be digits. An
// empty string is not an identifier.
bool IsIdentifier(const std::string& s)
{
    if (s.empty() || !((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z') || s[0] == '_'))
        return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

// Whether s is written as a whole number (a sign, then digits), however many digits.
bool LooksLikeInteger(const std::string& s)
{
    // One leading sign is skipped, so "-" or "+" alone, like "", leaves no digits and is refused.
    const size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i == s.size())
        return false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9')
            return false;
    }
    return true;
}

// Whether s is two values run together by an operator, as in "a+b" or "2*3".
bool IsOperatorWithoutSpaces(const std::string& s)
{
    // Only inner characters are checked, so a sign at the start ("-5") or an operator at the end
    // ("a-") does not count, while "a+b" and "2*3" do.
    for (size_t k = 1; k + 1 < s.size(); ++k) {
        if (s[k] == '+' || s[k] == '-' || s[k] == '*')
            return true;
    }
    return false;
}

// The 12-character limit keeps strtoll far from overflow; "-99999999999" just fits. Callers test
// LooksLikeInteger without ParseInteger to tell a number that is too long from something that is
// not a number.
bool ParseInteger(const std::string& s, long long* value)
{
    if (s.size() > 12 || !LooksLikeInteger(s))
        return false;
    *value = std::strtoll(s.c_str(), nullptr, 10);
    return true;
}

// Returns -1 for any character that is not a hexadecimal digit.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// The error is placed at the current line and the token's column. The CFail it throws is caught in
// ParseLine, which abandons the rest of the statement.
void CLessonParser::Fail(const CLessonToken& at, const std::string& message)
{
    m_pScript->m_diagnostics.push_back({{m_nLine, at.m_nColumn}, message, false});
    throw CFail();
}

// At the end of the line, the column is just past the last token's text: a last token at column 10
// whose text is "ab" gives column 12.
void CLessonParser::FailHere(const std::string& message)
{
    if (AtEnd()) {
        const int column = m_tokens.empty() ? 1 : m_tokens.back().m_nColumn + int(m_tokens.back().m_str.size());
        m_pScript->m_diagnostics.push_back({{m_nLine, column}, message + " at the end of the line", false});
        throw CFail();
    }
    Fail(Peek(), message);
}

// Has no bounds check, so callers test AtEnd first.
const CLessonToken& CLessonParser::Peek() const { return m_tokens[m_nPos]; }

// Reports "something is missing" instead of reading past the last token.
const CLessonToken& CLessonParser::Next()
{
    if (AtEnd())
        FailHere("something is missing");
    return m_tokens[m_nPos++];
}

// The cursor moves only on a match, so callers can try several words in turn.
bool CLessonParser::TakeWord(const char* word)
{
    if (!AtEnd() && Peek().m_kind == CLessonToken::WORD && Peek().m_str == word) {
        ++m_nPos;
        return true;
    }
    return false;
}

bool CLessonParser::TakePunct(char c)
{
    if (!AtEnd() && Peek().m_kind == CLessonToken::PUNCT && Peek().m_str[0] == c) {
        ++m_nPos;
        return true;
    }
    return false;
}

void CLessonParser::ExpectPunct(char c)
{
    if (!TakePunct(c))
        FailHere(std::string("expected '") + c + "'");
}

std::string CLessonParser::ExpectName()
{
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD || !IsIdentifier(Peek().m_str))
        FailHere("expected a name (letters, digits and _)");
    return Next().m_str;
}

std::string CLessonParser::ExpectText()
{
    if (AtEnd() || Peek().m_kind != CLessonToken::TEXT)
        FailHere("expected a text in double quotes");
    return Next().m_str;
}

// The first test catches a token that looks numeric but is over 12 characters and reports it as
// too large. The second catches any other non-number. With the range 1 to 100, "250" is out of
// range and "9999999999999" is too large. The cursor advances only when the number is accepted.
int CLessonParser::ExpectInt(int low, int high, const char* what)
{
    long long value = 0;
    if (!AtEnd() && Peek().m_kind == CLessonToken::WORD && LooksLikeInteger(Peek().m_str) &&
        !ParseInteger(Peek().m_str, &value))
        Fail(Peek(), std::string("the number ") + Peek().m_str + " is too large for the " + what + " (" +
                         std::to_string(low) + " to " + std::to_string(high) + ")");
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD || !ParseInteger(Peek().m_str, &value))
        FailHere(std::string("expected a whole number for the ") + what);
    if (value < low || value > high) {
        Fail(Peek(), std::string("the ") + what + " " + Peek().m_str + " is out of range (" + std::to_string(low) +
                         " to " + std::to_string(high) + ")");
    }
    ++m_nPos;
    return int(value);
}

COLORREF CLessonParser::ExpectColor()
{
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD)
        FailHere("expected a colour (a name or #rrggbb)");
    const std::string& s = Peek().m_str;
    // Each pair of hex digits is one component: "#ff8000" gives RGB(255, 128, 0). A
    // seven-character word with a bad digit falls through to the named colours and then to the
    // unknown-colour message.
    if (s.size() == 7 && s[0] == '#') {
        int v[6];
        bool ok = true;
        for (int k = 0; k < 6; ++k)
            ok = ok && (v[k] = HexDigit(s[size_t(k) + 1])) >= 0;
        if (ok) {
            ++m_nPos;
            return RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
        }
    }
    for (const CNamedColor& c : kColors) {
        if (s == c.m_pszName) {
            ++m_nPos;
            return c.m_color;
        }
    }
    FailHere("unknown colour \"" + s + "\" (black, white, blue, red, yellow, green, grey, panel or #rrggbb)");
}

// A cell is one or two letters and then one to three digits, covering the whole token. "B2" and
// "ba10" are accepted; "B", "2", "abc1" and "B1234" are refused.
std::string CLessonParser::ExpectCell()
{
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD)
        FailHere("expected a cell such as B2");
    const std::string& s = Peek().m_str;
    size_t letters = 0;
    while (letters < s.size() && ((s[letters] >= 'a' && s[letters] <= 'z') || (s[letters] >= 'A' && s[letters] <= 'Z')))
        ++letters;
    size_t digits = letters;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9')
        ++digits;
    if (letters < 1 || letters > 2 || digits == letters || digits - letters > 3 || digits != s.size())
        FailHere("bad cell \"" + s + "\": a cell is one or two letters and a row of up to three digits, such as B2");
    // Two letters count on from z: ba is the column after z, so aa to az would only repeat a to z.
    if (letters == 2 && (s[0] == 'a' || s[0] == 'A'))
        FailHere("bad cell \"" + s + "\": a two-letter column cannot start with a (after z comes ba; \"" +
                 s.substr(1) + "\" is the column " + s.substr(1, 1) + ")");
    // The cell is returned as written, with its letter case unchanged.
    return Next().m_str;
}

// The token is consumed before the lookup, and nameToken points into m_tokens, so it stays valid
// only while this line's tokens are kept.
int CLessonParser::ExpectObject(const CLessonToken** nameToken)
{
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD)
        FailHere("expected the name of an object");
    const CLessonToken& token = Next();
    if (nameToken)
        *nameToken = &token;
    auto found = m_names.find(token.m_str);
    if (found == m_names.end())
        Fail(token, "unknown object \"" + token.m_str + "\"");
    // An object whose statement was refused: that statement's message is enough.
    if (found->second == kPoisoned)
        throw CFail();
    return found->second;
}

// Recursive for nested positions; the depth limit stops at nine levels.
CPosExpr CLessonParser::ExpectPos(int depth)
{
    if (depth > 8)
        FailHere("positions are nested too deeply");
    CPosExpr pos;
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD)
        FailHere("expected a position: a cell, center(x), origin(x), side(x, position), end(x), right(position, n) or offset(position, dx, dy)");
    static const struct {
        const char* m_pszWord;
        CPosExpr::Kind m_kind;
    } kFunctions[] = {{"center", CPosExpr::CENTER}, {"origin", CPosExpr::ORIGIN}, {"side", CPosExpr::SIDE},
                      {"end", CPosExpr::END},       {"right", CPosExpr::RIGHT},
                      {"offset", CPosExpr::OFFSET}};
    for (const auto& f : kFunctions) {
        // A function form needs its word followed by a "(" token. "center" alone is read as a cell
        // below and refused as a bad cell.
        if (Peek().m_str != f.m_pszWord || m_nPos + 1 >= m_tokens.size() || m_tokens[m_nPos + 1].m_str != "(")
            continue;
        m_nPos += 2;
        pos.m_kind = f.m_kind;
        // right(position, n) shifts by -100 to 100 cells; offset(position, dx, dy) shifts by -2000
        // to 2000 pixels each way. The other forms take an object, and side(x, position) also
        // takes a position.
        if (f.m_kind == CPosExpr::RIGHT) {
            pos.m_arg = std::make_shared<CPosExpr>(ExpectPos(depth + 1));
            ExpectPunct(',');
            pos.m_nCells = ExpectInt(-100, 100, "shift in cells");
        } else if (f.m_kind == CPosExpr::OFFSET) {
            pos.m_arg = std::make_shared<CPosExpr>(ExpectPos(depth + 1));
            ExpectPunct(',');
            pos.m_nCells = ExpectInt(-2000, 2000, "offset in pixels");
            ExpectPunct(',');
            pos.m_nDown = ExpectInt(-2000, 2000, "offset in pixels");
        } else {
            const CLessonToken* name = nullptr;
            pos.m_nObject = ExpectObject(&name);
            // The line check is made only for a non-negative object index.
            if (f.m_kind == CPosExpr::END && pos.m_nObject >= 0 && Model(pos.m_nObject)->m_kind != COpKind::LINE)
                Fail(*name, "end( ) needs a line, and \"" + name->m_str + "\" is not one");
            if (f.m_kind == CPosExpr::SIDE) {
                ExpectPunct(',');
                pos.m_arg = std::make_shared<CPosExpr>(ExpectPos(depth + 1));
            }
        }
        ExpectPunct(')');
        return pos;
    }
    pos.m_strCell = ExpectCell();
    return pos;
}

// "3x1" gives width 3 and height 1. Each part goes through ParseInteger, so a sign is allowed, and
// "3x-1" then fails the range of 0 to 100.
void CLessonParser::ExpectSize(COp& op)
{
    if (AtEnd() || Peek().m_kind != CLessonToken::WORD)
        FailHere("expected a size such as 3x1");
    const std::string& s = Peek().m_str;
    const size_t x = s.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !ParseInteger(s.substr(0, x), &w) || !ParseInteger(s.substr(x + 1), &h))
        FailHere("bad size \"" + s + "\": write WIDTHxHEIGHT in cells, such as 3x1");
    if (w < 0 || w > 100 || h < 0 || h > 100)
        FailHere("the size " + s + " is out of range (0 to 100 cells each way)");
    ++m_nPos;
    op.m_nWidth = int(w);
    op.m_nHeight = int(h);
    op.m_bSizeGiven = true;
}

// Texts are returned unchanged. Whole numbers are rewritten by to_string, so "+007" becomes "7". A
// variable name gives its value at this point of the parse, which later set statements change.
std::string CLessonParser::ValueOf(const CLessonToken& token)
{
    long long number = 0;
    if (token.m_kind == CLessonToken::TEXT)
        return token.m_str;
    if (token.m_kind == CLessonToken::WORD && LooksLikeInteger(token.m_str) && !ParseInteger(token.m_str, &number))
        Fail(token, "the number " + token.m_str + " is too large (whole numbers go from -2147483647 to 2147483647)");
    if (token.m_kind == CLessonToken::WORD && ParseInteger(token.m_str, &number)) {
        if (number < -2147483647LL || number > 2147483647LL)
            Fail(token, "the number " + token.m_str + " is out of range");
        return std::to_string(number);
    }
    const size_t bracket = token.m_str.find('[');
    // The identifier test uses only the part before any '[', but m_names is searched with the
    // whole token, so "a[0]" must itself be a defined name.
    if (token.m_kind == CLessonToken::WORD && IsIdentifier(token.m_str.substr(0, bracket))) {
        auto found = m_names.find(token.m_str);
        if (found == m_names.end())
            Fail(token, "unknown variable \"" + token.m_str + "\"");
        if (found->second == kPoisoned)
            throw CFail();
        if (Model(found->second)->m_kind != COpKind::VAR)
            Fail(token, "\"" + token.m_str + "\" is not a variable");
        return Model(found->second)->m_strValue;
    }
    if (token.m_kind == CLessonToken::WORD && IsOperatorWithoutSpaces(token.m_str))
        Fail(token, "expected a value: an operator needs spaces around it, as in \"a + b\"");
    // Fail throws, so control never falls off the end of this function.
    Fail(token, "expected a value: a text in quotes, a whole number or a variable");
}

// Operators are applied left to right with no precedence: "2 + 3 * 4" gives 5 and then 20. Each
// operator must be a separate word, and its operands must be whole numbers.
std::string CLessonParser::ExpectValue()
{
    const CLessonToken& first = Next();
    std::string value = ValueOf(first);
    while (!AtEnd() && Peek().m_kind == CLessonToken::WORD &&
           (Peek().m_str == "+" || Peek().m_str == "-" || Peek().m_str == "*")) {
        const char op = Next().m_str[0];
        const CLessonToken& operand = Next();
        const std::string right = ValueOf(operand);
        long long a = 0, b = 0;
        if (!ParseInteger(value, &a) || !ParseInteger(right, &b))
            Fail(operand, std::string("'") + op + "' needs whole numbers on both sides");
        // Both operands are within ±2147483647, so even the product fits in long long before the
        // range check.
        const long long r = op == '+' ? a + b : op == '-' ? a - b : a * b;
        if (r < -2147483647LL || r > 2147483647LL)
            Fail(operand, "the result is out of range");
        value = std::to_string(r);
    }
    return value;
}

// A quoted file name is loaded from the lesson's folder and kept once per script. Otherwise the
// number must be a built-in picture, and that error is placed at the token passed in.
UINT CLessonParser::ExpectPicture(const CLessonToken& at)
{
    if (!AtEnd() && Peek().m_kind == CLessonToken::TEXT) {
        std::string error;
        const auto picture = LoadLessonPicture(m_strFolder, QString::fromStdString(Peek().m_str), &error);
        if (!picture)
            FailHere(error);
        std::vector<std::shared_ptr<const CLessonPicture>>& held = m_pScript->m_pictures;
        // find compares the shared pointers, so a picture already held is neither added nor
        // counted toward the pixel total again.
        if (std::find(held.begin(), held.end(), picture) == held.end()) {
            qint64 pixels = picture->m_nPixels;
            for (const auto& p : held)
                pixels += p->m_nPixels;
            // The total covers every picture this script holds plus the new one.
            if (pixels > kMaxLessonFilePixels)
                FailHere("the pictures of this file would hold more than " +
                         std::to_string(kMaxLessonFilePixels / 1000000) + " million pixels together");
            held.push_back(picture);
        }
        ++m_nPos;
        return picture->m_nId;
    }
    const int id = ExpectInt(1, 65535, "picture number");
    if (!IsBuiltInPicture(UINT(id)))
        Fail(at, "there is no built-in picture " + std::to_string(id) + " (see the list of built-in pictures)");
    return UINT(id);
}

// Ends nearly every statement; any token left over is reported by its text.
void CLessonParser::ExpectEnd()
{
    if (!AtEnd())
        FailHere("unexpected \"" + Peek().m_str + "\"");
}
