// Code rows: the listing's keyword table and step splitter, turned into plain text runs.
#include "export/code_rows.h"

#include "course/use_case.h"
#include "listing/keywords.h"
#include "listing/split_step.h"
#include "storyboard/step.h"

namespace {

std::vector<CCodeRow> Rows(const std::vector<CString>& lines)
{
    // The keyword table is built on the first call and shared by every later call.
    static const std::vector<CTextChunk> table = [] {
        std::vector<CTextChunk> t;
        InitKeywords(t);
        return t;
    }();
    // Starts with one empty row so chunks before any separator have a row to join. Each separator
    // opens a new row, so N separators give N+1 rows, some of which may be empty.
    std::vector<CCodeRow> rows(1);
    for (const CTextChunk& chunk : SplitStep(lines, table)) {
        if (IsSeparatorChunk(chunk)) {
            rows.emplace_back();
            continue;
        }
        const COLORREF c = chunk.m_crColor;
        // The COLORREF is taken apart channel by channel to make the QColor.
        rows.back().push_back({chunk.ToQString(), QColor(GetRValue(c), GetGValue(c), GetBValue(c))});
    }
    return rows;
}

} // namespace

std::vector<CCodeRow> StepCodeRows(const CStep& step) { return Rows(step.m_lines); }

std::vector<CCodeRow> ProgramRows(const CUseCase& useCase)
{
    std::vector<CCodeRow> rows;
    const int digits = int(QString::number(useCase.m_program.size()).size());
    for (size_t i = 0; i < useCase.m_program.size(); ++i) {
        // Each row starts with its grey line number, and the line's coloured code runs follow it.
        CCodeRow row{{QStringLiteral("%1  ").arg(int(i + 1), digits), QColor(128, 128, 128)}};
        // Each program line is split on its own, and only the first row of the result is used.
        const CCodeRow code = Rows({useCase.m_program[i]}).front();
        row.insert(row.end(), code.begin(), code.end());
        rows.push_back(row);
    }
    return rows;
}

int StepProgramRow(const CUseCase& useCase, int step)
{
    if (useCase.m_program.empty() || step < 0 || step >= int(useCase.m_steps.size()))
        return -1;
    const int line = useCase.m_steps[size_t(step)].m_nLine;
    // m_nLine counts from 1. A line outside the program gives -1, the same as a lesson with no
    // program or a step index outside the lesson.
    return line >= 1 && line <= int(useCase.m_program.size()) ? line - 1 : -1;
}

QColor CurrentStepBackground() { return QColor(255, 255, 180); }
