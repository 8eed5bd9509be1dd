// The text of one lesson step, as a screen reader speaks it and as the web page and the handout give it
// beside the picture: the lesson title, "Step n of N", the step's code lines, then the texts that are
// visible in the step's finished picture in reading order (top to bottom, then left to right).
#pragma once

#include <QString>
#include <QStringList>

class CUseCase;

// One entry per line as described above; empty for a step index outside the lesson. The case must be built
// for the picture's texts to be there.
QStringList StepTextLines(const CUseCase& useCase, int step);
// The same lines joined with line feeds.
QString StepText(const CUseCase& useCase, int step);
// Only the texts visible in the step's finished picture, in reading order.
QStringList StepPictureTexts(const CUseCase& useCase, int step);
