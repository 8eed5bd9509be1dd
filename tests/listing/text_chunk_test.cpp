// Text chunks: default attributes, the full constructor and deep copies.
#include <gtest/gtest.h>

#include "listing/text_chunk.h"

namespace {

// Checks the attribute values that each constructor taking no attributes is expected to fill in;
// the colour is compared as its packed integer, not through RGB.
void ExpectDefaults(const CTextChunk& chunk)
{
    EXPECT_EQ(chunk.m_strFace, "Courier New");
    EXPECT_EQ(chunk.m_bFlag1, 0);
    EXPECT_EQ(chunk.m_bFlag2, 0);
    EXPECT_EQ(chunk.m_nWeight, 400);
    EXPECT_EQ(chunk.m_nPointSize, 10);
    EXPECT_EQ(chunk.m_crColor, 0x00FF0000u);
}

TEST(TextChunk, ConstructorsWithoutAttributesUseTheDefaults)
{
    CTextChunk empty;
    EXPECT_TRUE(empty.IsEmpty());
    ExpectDefaults(empty);

    CTextChunk fromC("int");
    EXPECT_EQ(fromC, "int");
    ExpectDefaults(fromC);

    CTextChunk fromString(CString("while"));
    EXPECT_EQ(fromString, "while");
    ExpectDefaults(fromString);
}

TEST(TextChunk, FullConstructorFillsEveryField)
{
    // RGB puts red in the lowest byte, so RGB(255, 0, 0) reads back below as 0x000000FF.
    CTextChunk chunk(CString("vector"), CString("Times New Roman"), 1, 2, 700, 12, RGB(255, 0, 0));
    EXPECT_EQ(chunk, "vector");
    EXPECT_EQ(chunk.m_strFace, "Times New Roman");
    EXPECT_EQ(chunk.m_bFlag1, 1);
    EXPECT_EQ(chunk.m_bFlag2, 2);
    EXPECT_EQ(chunk.m_nWeight, 700);
    EXPECT_EQ(chunk.m_nPointSize, 12);
    EXPECT_EQ(chunk.m_crColor, 0x000000FFu);
}

TEST(TextChunk, CopiesCarryTextAndAllAttributesAndAreIndependent)
{
    CTextChunk original(CString("#if"), CString("Arial"), 3, 4, 300, 14, RGB(0, 130, 0));

    CTextChunk copy(original);
    CTextChunk assigned;
    assigned = original;
    // The copy constructor and the assignment operator must give identical results, so one loop
    // over pointers to both applies the same expectations to each.
    for (const CTextChunk* chunk : {&copy, &assigned}) {
        EXPECT_EQ(*chunk, "#if");
        EXPECT_EQ(chunk->m_strFace, "Arial");
        EXPECT_EQ(chunk->m_bFlag1, 3);
        EXPECT_EQ(chunk->m_bFlag2, 4);
        EXPECT_EQ(chunk->m_nWeight, 300);
        EXPECT_EQ(chunk->m_nPointSize, 14);
        EXPECT_EQ(chunk->m_crColor, 0x00008200u);
    }

    // Changing the copy's text and face afterwards must leave the original as it was, which shows
    // the two do not share their strings.
    copy += "def";
    copy.m_strFace = "Courier New";
    EXPECT_EQ(original, "#if");
    EXPECT_EQ(original.m_strFace, "Arial");
}

TEST(TextChunk, DestroysThroughTheStringBase)
{
    // Held through a CString pointer so that the delete below goes through the base class.
    CString* p = new CTextChunk(CString("text"), CString("face"), 0, 0, 400, 10, 0);
    EXPECT_EQ(*p, "text");
    delete p; // the sanitizer build reports a leak of the face if the destructor is not virtual
}

} // namespace
