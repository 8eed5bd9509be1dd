// The built-in keyword table: size, block order and attributes, and its words.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "listing/keywords.h"

namespace {

TEST(Keywords, TableHoldsThreeBlocksWithTheirAttributes)
{
    // The three blocks must fill the table end to end: 68 keywords from index 0, 13 directives
    // from index 68 and 166 library names from index 81, so 68 + 13 + 166 = 247 entries.
    std::vector<CTextChunk> table;
    InitKeywords(table);
    ASSERT_EQ(table.size(), 247u);

    // One block's expected index range (first index and count), the words at its two ends, and the
    // point size and colour every entry in it shares.
    struct Block {
        size_t first, count;
        const char *firstWord, *lastWord;
        int pointSize;
        COLORREF color;
    };
    const Block blocks[] = {
        {0, 68, "__asm", "xalloc", 10, RGB(0, 0, 255)},
        {68, 13, "#define", "#pragma", 12, RGB(0, 0, 255)},
        {81, 166, "accumulate", "vector", 10, RGB(255, 0, 0)},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.firstWord);
        EXPECT_EQ(table[block.first], block.firstWord);
        EXPECT_EQ(table[block.first + block.count - 1], block.lastWord);
        // Every entry, not only the two ends, is checked, so a single entry with a stray attribute
        // inside a block fails here.
        for (size_t i = block.first; i < block.first + block.count; ++i) {
            const CTextChunk& entry = table[i];
            SCOPED_TRACE(entry.GetString());
            EXPECT_EQ(entry.m_strFace, "Courier New");
            EXPECT_EQ(entry.m_bFlag1, 0);
            EXPECT_EQ(entry.m_bFlag2, 0);
            EXPECT_EQ(entry.m_nWeight, 400);
            EXPECT_EQ(entry.m_nPointSize, block.pointSize);
            EXPECT_EQ(entry.m_crColor, block.color);
        }
    }
}

TEST(Keywords, WordsAreUniqueAndSpelledAsListed)
{
    std::vector<CTextChunk> table;
    InitKeywords(table);

    // Each word goes into a set of its text; a false second from insert means the same word was
    // already met earlier in the table.
    std::set<std::string> words;
    for (const CTextChunk& entry : table) {
        EXPECT_FALSE(entry.IsEmpty());
        EXPECT_TRUE(words.insert(entry.str()).second) << "twice: " << entry.str();
    }

    // The directives keep their own (non-alphabetical) order; the sample words around the block edges
    // and the easily mistyped ones are where a slip in the table would show.
    const char* const directives[] = {"#define", "#error", "#import", "#undef", "#elif",  "#if",     "#include",
                                      "#else",   "#ifdef", "#line",   "#endif", "#ifndef", "#pragma"};
    // The directives fill indexes 68 to 80, in this order.
    for (size_t i = 0; i < std::size(directives); ++i)
        EXPECT_EQ(table[68 + i], directives[i]);
    EXPECT_EQ(table[1], "asm1");
    EXPECT_EQ(table[67], "xalloc");
    EXPECT_EQ(table[82], "adjacent_difference");
    EXPECT_EQ(table[245], "value_type");
    for (const char* word : {"lexicographical_compare_3way", "mem_fun1_ref_t", "reverse_bidirectional_iterator",
                             "subtractive_rng", "type_info", "reinterpret_cast", "bind2nd", "project1st"})
        EXPECT_TRUE(words.count(word)) << word;
}

TEST(Keywords, InitKeywordsAppends)
{
    // A table that already holds one entry shows that InitKeywords adds after what is there: 1 +
    // 247 = 248 entries, with "mine" kept at index 0 and "__asm" following it.
    std::vector<CTextChunk> table{CTextChunk("mine")};
    InitKeywords(table);
    ASSERT_EQ(table.size(), 248u);
    EXPECT_EQ(table[0], "mine");
    EXPECT_EQ(table[1], "__asm");
}

} // namespace
