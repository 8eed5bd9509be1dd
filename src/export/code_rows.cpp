// Code rows: the listing's keyword table and step splitter, turned into plain text runs.
#include "export/code_rows.h"

#include "listing/keywords.h"
#include "listing/split_step.h"
#include "storyboard/step.h"

std::vector<CCodeRow> StepCodeRows(const CStep& step)
{
    static const std::vector<CTextChunk> table = [] {
        std::vector<CTextChunk> t;
        InitKeywords(t);
        return t;
    }();
    std::vector<CCodeRow> rows(1);
    for (const CTextChunk& chunk : SplitStep(step.m_lines, table)) {
        if (IsSeparatorChunk(chunk)) {
            rows.emplace_back();
            continue;
        }
        const COLORREF c = chunk.m_crColor;
        rows.back().push_back({chunk.ToQString(), QColor(GetRValue(c), GetGValue(c), GetBValue(c))});
    }
    return rows;
}

QColor CurrentStepBackground() { return QColor(255, 255, 180); }
