// A step's code as the code listing shows it: rows of coloured runs (keywords blue, library names red,
// comments green), for the web page and the handout.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

class CStep;

struct CCodeRun {
    QString text;
    QColor color;
};
using CCodeRow = std::vector<CCodeRun>;

// The rows of one step, coloured with the listing's own keyword table.
std::vector<CCodeRow> StepCodeRows(const CStep& step);

// The background of the current step in the listing.
QColor CurrentStepBackground();
