// Text chunk constructors.
#include "listing/text_chunk.h"

namespace {
// Defaults for chunks made from text alone: 10-point blue "Courier New", the same face the keyword
// table uses.
const char* const DEFAULT_FACE = "Courier New";
constexpr int DEFAULT_POINT_SIZE = 10;
constexpr COLORREF DEFAULT_COLOR = RGB(0, 0, 255);
} // namespace

// Every constructor ends in the full one below, so all fields are always set.
CTextChunk::CTextChunk() : CTextChunk(CString()) {}

// A null pointer gives an empty chunk, since CString turns null into "".
CTextChunk::CTextChunk(const char* text) : CTextChunk(CString(text)) {}

CTextChunk::CTextChunk(const CString& text)
    : CTextChunk(text, DEFAULT_FACE, 0, 0, FW_NORMAL, DEFAULT_POINT_SIZE, DEFAULT_COLOR)
{
}

CTextChunk::CTextChunk(const CString& text, const CString& face, BYTE flag1, BYTE flag2, int weight,
                       int pointSize, COLORREF color)
    : CString(text),
      m_strFace(face),
      m_bFlag1(flag1),
      m_bFlag2(flag2),
      m_nWeight(weight),
      m_nPointSize(pointSize),
      m_crColor(color)
{
}
