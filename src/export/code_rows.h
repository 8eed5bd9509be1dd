// A step's code as the code listing shows it: rows of coloured runs (keywords blue, library names red,
// comments green), for the web page and the handout; and a lesson's whole program, numbered.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

class CStep;
class CUseCase;

struct CCodeRun {
    QString text;
    QColor color;
};
using CCodeRow = std::vector<CCodeRun>;

// The rows of one step, coloured with the listing's own keyword table.
std::vector<CCodeRow> StepCodeRows(const CStep& step);

// The lesson's whole program, one row per line, each row starting with its number in grey right-aligned
// to the widest number and two spaces, as the code list shows it; empty when the lesson gives no program.
std::vector<CCodeRow> ProgramRows(const CUseCase& useCase);

// The program line (0-based row of ProgramRows) the step executes, or -1 when it gives none.
int StepProgramRow(const CUseCase& useCase, int step);

// The background of the current step in the listing.
QColor CurrentStepBackground();
