// Cutting code lines into keyword, comment, plain and separator chunks.
#include <gtest/gtest.h>

#include <string>

#include "listing/keywords.h"
#include "listing/split_step.h"

namespace {

// Colour letters: b blue (keywords, directives), r red (library names), g green (comments), k black
// (plain text); '|' marks a separator chunk, whose colour is never shown.
struct ExpectedChunk {
    const char* text;
    char color;
};

// One case: the lines of a step, split together, and the chunks expected from them in order,
// separators included.
struct SplitCase {
    const char* name;
    std::vector<const char*> lines;
    std::vector<ExpectedChunk> chunks;
};

// Turns a colour letter into the colour a chunk must carry; any letter other than 'b', 'r' or 'g',
// 'k' included, means black.
COLORREF ColorOf(char letter)
{
    switch (letter) {
    case 'b': return RGB(0, 0, 255);
    case 'r': return RGB(255, 0, 0);
    case 'g': return RGB(0, 130, 0);
    default: return RGB(0, 0, 0);
    }
}

// Brackets each chunk's text, so a failure message shows where the chunks were cut, e.g. "[int][
// x]".
std::string Describe(const std::vector<CTextChunk>& chunks)
{
    std::string out;
    for (const CTextChunk& chunk : chunks)
        out += "[" + chunk.str() + "]";
    return out;
}

class SplitStepTest : public ::testing::Test {
protected:
    // Each test builds a fresh keyword table, the same one the program gets from InitKeywords.
    void SetUp() override { InitKeywords(m_table); }

    std::vector<CTextChunk> Split(const std::vector<const char*>& lines) const
    {
        // The lines become the step's CStrings in their order and are split as one step.
        std::vector<CString> step(lines.begin(), lines.end());
        return SplitStep(step, m_table);
    }

    // All chunks, separators included, spell the lines joined by backslashes: no text lost or doubled.
    static void ExpectSpellsLines(const std::vector<const char*>& lines, const std::vector<CTextChunk>& chunks)
    {
        // For {"int main()", "{"} the joined text is int main() followed by one backslash and then
        // {, which the separator chunk between them must supply.
        std::string joined, spelled;
        for (size_t i = 0; i < lines.size(); ++i)
            joined += (i ? "\\" : "") + std::string(lines[i]);
        for (const CTextChunk& chunk : chunks)
            spelled += chunk.str();
        EXPECT_EQ(spelled, joined) << Describe(chunks);
    }

    std::vector<CTextChunk> m_table;
};

// Together these cases fix the rules: a word is coloured only with no letter, digit, underscore or
// byte above 0x7F on either side, case counts, a comment starts at the first "//" and runs to the
// end of the line, a directive wins over the keyword inside it, string literals get no special
// treatment, and an empty line yields no chunk of its own.
const SplitCase SPLIT_CASES[] = {
    {"KeywordsCommentAndPlainText",
     {"int square( int x_ ); // declaration (function prototype)"},
     {{"int", 'b'}, {" square( ", 'k'}, {"int", 'b'}, {" x_ ); ", 'k'},
      {"// declaration (function prototype)", 'g'}}},
    {"Directive", {"#include <iostream>"}, {{"#include", 'b'}, {" <iostream>", 'k'}}},
    {"LeadingSpaces", {"  int a = 2;"}, {{"  ", 'k'}, {"int", 'b'}, {" a = 2;", 'k'}}},
    {"UnderscoreIsNoDelimiter",
     {"    static void set_origin( int x, int y );"},
     {{"    ", 'k'}, {"static", 'b'}, {" ", 'k'}, {"void", 'b'}, {" set_origin( ", 'k'}, {"int", 'b'},
      {" x, ", 'k'}, {"int", 'b'}, {" y );", 'k'}}},
    {"WordInsideStringLiteral",
     {"    std::cout << \"x is equal to \";"},
     {{"    std::cout << \"x is ", 'k'}, {"equal", 'r'}, {" to \";", 'k'}}},
    {"SemicolonIsNoCommentAndWordsInsideWordsStay",
     {"    __asm mov EBX, 5     ; store integer number 5 in register EBX"},
     {{"    ", 'k'}, {"__asm", 'b'}, {" mov EBX, 5     ; store integer number 5 in ", 'k'}, {"register", 'b'},
      {" EBX", 'k'}}},
    {"WholeLineComment", {"// point.h"}, {{"// point.h", 'g'}}},
    {"LibraryName",
     {" - Use keyboard to move up and down the list;"},
     {{" - Use keyboard to move up and down the ", 'k'}, {"list", 'r'}, {";", 'k'}}},
    {"NoWordsFindsNothingToColour", {"x = y + 1;"}, {{"x = y + 1;", 'k'}}},
    {"CaseSensitive", {"Int x; INT y; Vector v;"}, {{"Int x; INT y; Vector v;", 'k'}}},
    {"DigitsAndUnderscoresJoinWords", {"int2 _int int_ x"}, {{"int2 _int int_ x", 'k'}}},
    {"PunctuationAndTabsSeparate",
     {"std::vector<int>\tv;"},
     {{"std::", 'k'}, {"vector", 'r'}, {"<", 'k'}, {"int", 'b'}, {">\tv;", 'k'}}},
    {"WordsInCommentStayGreen", {"x; // int and vector"}, {{"x; ", 'k'}, {"// int and vector", 'g'}}},
    {"WordRightBeforeComment", {"return// done"}, {{"return", 'b'}, {"// done", 'g'}}},
    {"OnlyTheFirstCommentMarkerCounts", {"a // b // c"}, {{"a ", 'k'}, {"// b // c", 'g'}}},
    {"SingleSlashIsNoComment", {"x = a / int;"}, {{"x = a / ", 'k'}, {"int", 'b'}, {";", 'k'}}},
    {"TwoLinesGetASeparator", {"int main()", "{"}, {{"int", 'b'}, {" main()", 'k'}, {"\\", '|'}, {"{", 'k'}}},
    {"EmptyLineGivesNoChunk", {"", "int"}, {{"\\", '|'}, {"int", 'b'}}},
    {"EmptyLastLine", {"}", ""}, {{"}", 'k'}, {"\\", '|'}}},
    {"OneEmptyLine", {""}, {}},
    {"DirectiveBeatsTheKeywordInside",
     {"#if A #else B #endif"},
     {{"#if", 'b'}, {" A ", 'k'}, {"#else", 'b'}, {" B ", 'k'}, {"#endif", 'b'}}},
    {"ElseAndIfDirectivesBesideTheirKeywords",
     {"#else if (x) #if else"},
     {{"#else", 'b'}, {" ", 'k'}, {"if", 'b'}, {" (x) ", 'k'}, {"#if", 'b'}, {" ", 'k'}, {"else", 'b'}}},
    {"LongerDirectiveIsNotCutShort", {"#ifdef X"}, {{"#ifdef", 'b'}, {" X", 'k'}}},
    {"NonAsciiBytesAreWordCharacters",
     {"\xC3\xA9int int\xC3\xA9 list"},
     {{"\xC3\xA9int int\xC3\xA9 ", 'k'}, {"list", 'r'}}},
    {"BackslashBetweenWords", {"int\\int"}, {{"int", 'b'}, {"\\", 'k'}, {"int", 'b'}}},
};

TEST_F(SplitStepTest, SplitsLinesIntoColouredChunks)
{
    for (const SplitCase& test : SPLIT_CASES) {
        SCOPED_TRACE(test.name);
        std::vector<CTextChunk> chunks = Split(test.lines);
        // The count is checked first so that the loop below never indexes past the chunks
        // returned; an ASSERT failure ends the whole test, so the cases after it in the table are
        // not checked.
        ASSERT_EQ(chunks.size(), test.chunks.size()) << Describe(chunks);
        for (size_t i = 0; i < chunks.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(chunks[i], test.chunks[i].text);
            // A separator's colour is not compared; IsSeparatorChunk alone decides whether the
            // chunk is one.
            if (test.chunks[i].color == '|') {
                EXPECT_TRUE(IsSeparatorChunk(chunks[i]));
            } else {
                EXPECT_EQ(chunks[i].m_crColor, ColorOf(test.chunks[i].color));
            }
        }
        ExpectSpellsLines(test.lines, chunks);
    }
}

TEST_F(SplitStepTest, ChunksCarryTheirKindsAttributes)
{
    std::vector<CTextChunk> chunks = Split({"#else // if", "static int x;"});
    // The eight chunks are "#else", " ", "// if", the separator, "static", " ", "int" and " x;".
    ASSERT_EQ(chunks.size(), 8u) << Describe(chunks);

    // The directive comes from the directive block (12 point), not the 10-point "else" keyword.
    EXPECT_EQ(chunks[0], "#else");
    EXPECT_EQ(chunks[0].m_nPointSize, 12);
    EXPECT_EQ(chunks[1], " ");
    EXPECT_EQ(chunks[2], "// if");
    EXPECT_EQ(chunks[4], "static");
    EXPECT_EQ(chunks[4].m_nPointSize, 10);

    // Comment, plain and separator chunks carry the default face, flags, weight and size.
    for (size_t i : {1, 2, 3, 5}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chunks[i].m_strFace, "Courier New");
        EXPECT_EQ(chunks[i].m_bFlag1, 0);
        EXPECT_EQ(chunks[i].m_bFlag2, 0);
        EXPECT_EQ(chunks[i].m_nWeight, 400);
        EXPECT_EQ(chunks[i].m_nPointSize, 10);
    }
    EXPECT_TRUE(IsSeparatorChunk(chunks[3]));
}

TEST_F(SplitStepTest, OverlappingAndRepeatedWordsSpellTheLineOnce)
{
    const char* const lines[] = {
        "#if#else#if",       "#else#else",         "##if", "#if_x #if", "else#else#elif#endif#ifndef#ifdef",
        "int int int",       "intint int",         "#",    "//",        "/",
        "#include//#include", "count_if(find_if)", " \t ", "\\",       "a\\\\b",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::vector<CTextChunk> chunks = Split({line});
        ExpectSpellsLines({line}, chunks);
        for (const CTextChunk& chunk : chunks)
            EXPECT_FALSE(chunk.IsEmpty());
    }
}

TEST_F(SplitStepTest, CountsSeparators)
{
    EXPECT_EQ(CountSeparators(Split({"int main()"})), 0);
    EXPECT_EQ(CountSeparators(Split({"int main()", "{"})), 1);
    // Five lines give four separators, one between each pair of lines, even when the last line is
    // empty.
    EXPECT_EQ(CountSeparators(Split({"int square( int x )", "{", "    return x * x;", "}", ""})), 4);
    EXPECT_EQ(CountSeparators(Split({""})), 0);
    // A line's own lone backslash is taken for a separator too; two backslashes together are not.
    EXPECT_EQ(CountSeparators(Split({"\\"})), 1);
    // The backslash inside the first line counts as one separator, and the break between the two
    // lines adds the second.
    EXPECT_EQ(CountSeparators(Split({"int\\int", "x"})), 2);
    EXPECT_EQ(CountSeparators(Split({"a\\\\b"})), 0);
    // An empty chunk list has no separators.
    EXPECT_EQ(CountSeparators({}), 0);
}

TEST(SplitStepTable, EqualPositionsSortByTextNotTableOrder)
{
    // Both words start at 0 and both are accepted; the shorter text sorts first, so it is written and
    // the longer one, starting inside it, is dropped whatever the table order.
    for (bool bLongFirst : {true, false}) {
        std::vector<CTextChunk> table;
        CTextChunk longWord(CString("a-b"), CString("Courier New"), 0, 0, 400, 10, RGB(255, 0, 0));
        CTextChunk shortWord(CString("a"), CString("Courier New"), 0, 0, 400, 10, RGB(0, 0, 255));
        table.push_back(bLongFirst ? longWord : shortWord);
        table.push_back(bLongFirst ? shortWord : longWord);

        // The expected result is "a" in the short word's blue, then the rest "-b" as black plain
        // text.
        std::vector<CTextChunk> chunks = SplitStep({CString("a-b")}, table);
        ASSERT_EQ(chunks.size(), 2u) << Describe(chunks);
        EXPECT_EQ(chunks[0], "a");
        EXPECT_EQ(chunks[0].m_crColor, RGB(0, 0, 255));
        EXPECT_EQ(chunks[1], "-b");
        EXPECT_EQ(chunks[1].m_crColor, RGB(0, 0, 0));
    }
}

TEST(SplitStepTable, EmptyTableLeavesLinesPlain)
{
    // With no words to look for, the line is still cut at "//", and the comment chunk stays green;
    // the text before it becomes a single plain chunk.
    std::vector<CTextChunk> chunks = SplitStep({CString("int x; // c")}, {});
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], "int x; ");
    EXPECT_EQ(chunks[1], "// c");
    EXPECT_EQ(chunks[1].m_crColor, RGB(0, 130, 0));
}

} // namespace
