// Measuring and painting the steps of the code listing.
#include "views/text_list_ctrl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "listing/keywords.h"
#include "listing/split_step.h"
#include "platform/dc.h"
#include "storyboard/step.h"

namespace {
// Selected items get a light-yellow background; line numbers are drawn grey.
constexpr COLORREF kSelectedBack = RGB(255, 255, 180);
constexpr COLORREF kLineNumber = RGB(128, 128, 128);
} // namespace

CTextListCtrl::CTextListCtrl() : m_nMaxWidth(0), m_fLineSpacing(1.5f)
{
    InitKeywords(m_keywords);
    CreateListFont();
}

void CTextListCtrl::CreateListFont()
{
    LOGFONT lf;
    // CreatePointFontIndirect takes tenths of a point: 100 gives 10 point at zoom 1, and zoom 1.5
    // gives 150, which is 15 point.
    lf.lfHeight = int(std::lround(100 * m_fZoom));
    lf.lfWeight = FW_NORMAL;
    // The copy stops one byte short of the array, and strncpy pads the rest of the face name with
    // zeros.
    std::strncpy(lf.lfFaceName, "Courier New", sizeof lf.lfFaceName - 1);
    m_listFont.CreatePointFontIndirect(&lf, nullptr);
}

void CTextListCtrl::SetZoom(double factor)
{
    // The same factor keeps the font and the row widths.
    if (factor == m_fZoom)
        return;
    m_fZoom = factor;
    // The rows are measured anew at the new size as they are drawn: a wider zoom's extent would leave a
    // scroll bar over the last row.
    m_nMaxWidth = 0;
    // The extent is zeroed so that the rows drawn at the new size set it again.
    SetHorizontalExtent(0);
    m_listFont.DeleteObject();
    CreateListFont();
    SetFont(&m_listFont, TRUE);
}

QString CTextListCtrl::GetItemText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_itemChunks.size()))
        return QString();
    QString text;
    for (const CTextChunk& chunk : m_itemChunks[size_t(nIndex)])
        text += IsSeparatorChunk(chunk) ? QStringLiteral("\n") : chunk.ToQString();
    return text;
}

CTextListCtrl::~CTextListCtrl() { m_listFont.DeleteObject(); }

void CTextListCtrl::AddStep(const CStep& step)
{
    // MeasureItem runs inside AddString and reads the new item's chunks, so they go in first.
    m_itemChunks.push_back(SplitStep(step.m_lines, m_keywords));
    AddString(step.m_lines.front());
}

void CTextListCtrl::AddProgramLine(int number, int digits, const CString& line)
{
    std::string label = std::to_string(number);
    // Number 7 with 3 digits gives "  7  "; a number wider than digits gets no padding.
    label.insert(0, size_t(std::max(0, digits - int(label.size()))), ' ');
    label += "  ";
    CTextChunk numberChunk{CString(label.c_str())};
    numberChunk.m_crColor = kLineNumber;
    std::vector<CTextChunk> chunks{numberChunk};
    for (CTextChunk& chunk : SplitStep({line}, m_keywords))
        chunks.push_back(std::move(chunk));
    m_itemChunks.push_back(std::move(chunks));
    // The list's own string is the raw line, and the chunks are pushed first so MeasureItem finds
    // them.
    AddString(line);
}

void CTextListCtrl::ResetList()
{
    m_nMaxWidth = 0;
    m_itemChunks.clear();
    ResetContent();
}

void CTextListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // An item has one row more than it has separators. With a first-keyword size of 10 and spacing
    // 1.5, a row is 10 × 1.5 + 3 = 18; zoom 2 makes it 36, and two rows give 72, truncated to an
    // integer.
    const int separators = CountSeparators(m_itemChunks[lpMeasureItemStruct->itemID]);
    double rowHeight = m_keywords.front().m_nPointSize * m_fLineSpacing + 3.0;
    if (m_fZoom != 1.0)
        rowHeight *= m_fZoom;
    lpMeasureItemStruct->itemHeight = UINT(int(rowHeight * (separators + 1)));
}

void CTextListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->hDC;
    const CRect rcItem = lpDrawItemStruct->rcItem;
    const UINT state = lpDrawItemStruct->itemState;

    // The background is filled before the index check, so an empty list that has the focus is
    // still painted.
    pDC->FillSolidRect(rcItem, (state & ODS_SELECTED) ? kSelectedBack : GetSysColor(COLOR_WINDOW));
    if (lpDrawItemStruct->itemID < 0)
        return;  // an empty list with the focus
    if (state & ODS_FOCUS)
        pDC->DrawFocusRect(&rcItem);
    pDC->SetMapMode(MM_TEXT);

    // Rows start one pixel in; every chunk is followed by one blank pixel column.
    int x = 1;
    int y = 1;
    int h = 0;
    // Chunks are drawn left to right; a separator moves down by the last chunk's height plus one
    // and returns to x = 1.
    for (const CTextChunk& chunk : m_itemChunks[size_t(lpDrawItemStruct->itemID)]) {
        if (IsSeparatorChunk(chunk)) {
            // The row's width is recorded before the next row starts.
            m_nMaxWidth = std::max(m_nMaxWidth, x);
            y += h + 1;
            x = 1;
            continue;
        }
        pDC->SetTextColor(chunk.m_crColor);
        const CSize written = pDC->TabbedTextOut(rcItem.left + x, rcItem.top + y, chunk, 0, nullptr, 0);
        x += written.cx + 1;
        h = written.cy;
    }
    m_nMaxWidth = std::max(m_nMaxWidth, x);
    // The extent only grows, so the scroll range covers the widest row drawn since the list was
    // last emptied.
    if (GetHorizontalExtent() < m_nMaxWidth)
        SetHorizontalExtent(m_nMaxWidth);
}
