// The code listing's list: one item per storyboard step, the step's code lines drawn row under row in
// coloured chunks; the selected item (the current step) on a light-yellow background.
#pragma once

#include <QString>
#include <vector>

#include "listing/text_chunk.h"
#include "platform/gdi.h"
#include "platform/ui/list_box.h"

class CStep;

class CTextListCtrl : public CListBox {
public:
    CTextListCtrl();
    ~CTextListCtrl() override;

    // Appends one item for the step (which has at least one code line); its height follows from the
    // number of rows the step's chunks take.
    void AddStep(const CStep& step);
    // Appends one row of a lesson's whole program: its number (grey, right-aligned to digits places,
    // two spaces after it) and the line's chunks.
    void AddProgramLine(int number, int digits, const CString& line);
    // Empties the list and forgets the widest row. The horizontal extent stays.
    void ResetList();

    // The item's code lines, one per line of the text.
    QString GetItemText(int nIndex) const;
    // Sizes the font and the rows by the factor (1: 10 point); the caller adds the items again.
    void SetZoom(double factor);
    double GetZoom() const { return m_fZoom; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    int m_nMaxWidth;                                    // widest row drawn since the list was last emptied
    std::vector<CTextChunk> m_keywords;                 // the coloured words
    CFont m_listFont;                                   // "Courier New", 10 point
    std::vector<std::vector<CTextChunk>> m_itemChunks;  // entry i: the chunks of item i
    float m_fLineSpacing;                               // row height in points of the first keyword

private:
    void CreateListFont();

    double m_fZoom = 1.0;
};
