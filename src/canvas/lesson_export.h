// Renders a lesson as the canvas shows it, step by step and tick by tick, into PNG files.
#pragma once

#include <QSize>
#include <QString>

class CUseCase;

// Writes <dir>/title.png, and for every step NN: stepNN-tickMM.png for the reveal as it appears on screen
// at each timer tick (tick00 is the first full paint), and stepNN.png, a full repaint of the step.
// The case must be built. Returns false with a message when a file cannot be written.
bool ExportLesson(CUseCase& useCase, const QString& dir, QSize canvasSize, QString* error);
