// A piece of code text together with the attributes it is shown with.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

// The chunk's text is the string itself; the fields carry its display attributes. Only the text and
// the colour reach the screen; the face, flags, weight and point size travel along with it.
class CTextChunk : public CString {
public:
    // Empty text, default attributes: "Courier New", flags 0, weight 400, 10 point, blue.
    CTextChunk();
    CTextChunk(const char* text);
    CTextChunk(const CString& text);
    CTextChunk(const CString& text, const CString& face, BYTE flag1, BYTE flag2, int weight, int pointSize,
               COLORREF color);
    CTextChunk(const CTextChunk&) = default;
    CTextChunk& operator=(const CTextChunk&) = default;
    CTextChunk(CTextChunk&&) noexcept = default;
    CTextChunk& operator=(CTextChunk&&) noexcept = default;
    ~CTextChunk() override = default;

    CString m_strFace;
    BYTE m_bFlag1;
    BYTE m_bFlag2;
    int m_nWeight;
    int m_nPointSize;
    COLORREF m_crColor;
};
