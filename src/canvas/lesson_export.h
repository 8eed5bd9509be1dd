// Renders a lesson as the canvas shows it, step by step and tick by tick, into PNG files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class CCanvasPainter;
class CPictureCache;
class CUseCase;

// Plays the case's current step as the canvas does: a full paint that starts the reveal, then timer
// ticks until the canvas is still or maxTicks have passed. shown(tick) runs after the paint (tick 0) and
// after each tick; returning false stops the play. Returns the number of ticks.
int PlayStep(CCanvasPainter& painter, CPictureCache& picture, CUseCase& useCase, int maxTicks,
             const std::function<bool(int tick)>& shown);

// The message for a picture of the size that could not be made (too little memory).
QString NoMemoryForPicture(QSize size);

// Writes one frame to a file; returns false with a message when it cannot.
using FrameWriter = std::function<bool(const QImage& frame, const QString& path, QString* error)>;

// Writes <dir>/title.png, and for every step NN: stepNN-tickMM.png for the reveal as it appears on screen
// at each timer tick (tick00 is the first full paint), and stepNN.png, a full repaint of the step.
// The case must be built. Frames are written as palette PNG files where they can be, or by write when
// it is given. Returns false with a message when a file cannot be written.
bool ExportLesson(CUseCase& useCase, const QString& dir, QSize canvasSize, QString* error,
                  const FrameWriter& write = nullptr);
