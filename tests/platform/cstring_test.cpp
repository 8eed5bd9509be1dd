// CString: unsigned byte ordering, checked indexing, trimming, slicing and formatting.
#include <gtest/gtest.h>

#include <QString>
#include <iterator>
#include <stdexcept>

#include "platform/cstring.h"

namespace {

// Reduces a three-way comparison to -1, 0 or 1, so the cases check only the sign of Compare and
// never its magnitude.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CStringTest, OrdersByteByByteAsUnsignedBytes)
{
    struct Case {
        CString a, b;
        int sign;
    };
    // Byte values decide each order: 'Z' (0x5A) is below 'a' (0x61), and 0xE9 sorts after 'z'
    // (0x7A) only when bytes are read as unsigned; the length argument keeps the embedded zero
    // bytes.
    const Case cases[] = {
        {"abc", "abc", 0},
        {"abc", "abd", -1},
        {"ab", "abc", -1},          // a prefix sorts first
        {"", "a", -1},
        {"Z", "a", -1},             // upper case before lower case
        {"\xE9", "z", 1},           // a byte above 0x7F sorts after 'z'
        {"a\xE9", "a\x7F", 1},
        {CString("a\0b", 3), CString("a\0a", 3), 1},  // embedded zero bytes take part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.str() + " vs " + c.b.str());
        EXPECT_EQ(Sign(c.a.Compare(c.b)), c.sign);
        // Swapping the operands must flip the sign, and the operators < and == must agree with
        // Compare on every case.
        EXPECT_EQ(Sign(c.b.Compare(c.a)), -c.sign);
        EXPECT_EQ(c.a < c.b, c.sign < 0);
        EXPECT_EQ(c.a == c.b, c.sign == 0);
    }
}

TEST(CStringTest, GetAtOutsideTheStringThrows)
{
    const CString s("abc");
    EXPECT_EQ(s.GetAt(0), 'a');
    EXPECT_EQ(s[2], 'c');
    // -1, the length 3 and a far index all lie outside "abc" and must throw; an empty string has
    // no valid index, so even 0 throws.
    for (int index : {-1, 3, 100})
        EXPECT_THROW(s.GetAt(index), std::invalid_argument) << index;
    EXPECT_THROW(CString().GetAt(0), std::invalid_argument);
}

TEST(CStringTest, TrimRemovesTheSixWhiteSpaceBytesOnly)
{
    struct Case {
        const char* in;
        const char* both;
        const char* left;
        const char* right;
    };
    // The trimmed set is space, tab, newline, vertical tab, form feed and carriage return; byte
    // 0xA0 and backspace are outside it and survive every trim.
    const Case cases[] = {
        {" \t\n\v\f\rab c\r\f\v\n\t ", "ab c", "ab c\r\f\v\n\t ", " \t\n\v\f\rab c"},
        {"x", "x", "x", "x"},
        {" \t ", "", "", ""},
        {"", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // a non-breaking space byte stays
        {"\bx\b", "\bx\b", "\bx\b", "\bx\b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Each trim works on its own copy of the input, so one result cannot affect another.
        CString both(c.in), left(c.in), right(c.in);
        EXPECT_EQ(both.Trim(), c.both);
        EXPECT_EQ(left.TrimLeft(), c.left);
        EXPECT_EQ(right.TrimRight(), c.right);
    }
}

TEST(CStringTest, SlicesClampToTheString)
{
    const CString s("abcdef");
    struct Case {
        CString got;
        const char* want;
    };
    // Counts and starts clamp: a negative count gives an empty result, a count past the end stops
    // at the end, a negative Mid start counts from 0, and a start past the end gives an empty
    // string.
    const Case cases[] = {
        {s.Left(2), "ab"},   {s.Left(0), ""},     {s.Left(-1), ""},   {s.Left(99), "abcdef"},
        {s.Right(2), "ef"},  {s.Right(0), ""},    {s.Right(99), "abcdef"},
        {s.Mid(4), "ef"},    {s.Mid(6), ""},      {s.Mid(-3), "abcdef"},
        {s.Mid(1, 3), "bcd"}, {s.Mid(4, 99), "ef"}, {s.Mid(2, 0), ""},  {s.Mid(9, 2), ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(CStringTest, FindFromAStartIndex)
{
    const CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    // The search begins at the given index: from 2 the next '.' is at 3, and from 4 none remains.
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 4), -1);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find(".c", 4), -1);
    EXPECT_EQ(s.Find("a", 99), -1);
}

TEST(CStringTest, ConcatenationAndFormat)
{
    CString s("ab");
    s += 'c';
    s += "de";
    EXPECT_EQ(s, "abcde");
    EXPECT_EQ("<" + s + '>', "<abcde>");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', 0), "");

    CString f;
    // Uses printf conventions: %08X pads the hex value to eight digits and %-3s left-aligns "ab"
    // in three columns.
    f.Format("%08X|%-3s|%d", 0x411A35u, "ab", -5);
    EXPECT_EQ(f, "00411A35|ab |-5");
    const std::string longText(300, 'q');
    // 300 bytes plus '!' must give 301 characters, so a long result is not truncated.
    f.Format("%s!", longText.c_str());
    EXPECT_EQ(f.GetLength(), 301);
}

TEST(CStringTest, QStringRoundTripKeepsUtf8Bytes)
{
    const CString s("caf\xC3\xA9");
    // Five bytes decode as UTF-8 into four QString characters, and converting back gives the same
    // bytes.
    EXPECT_EQ(s.ToQString().size(), 4);
    EXPECT_EQ(CString::FromQString(s.ToQString()), s);
}

} // namespace
