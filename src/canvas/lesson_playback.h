// Playing a step and a whole lesson as the canvas shows them, over a picture cache: the title, then
// every step's reveal tick by tick, then the step's finished picture. The exports write what it hands them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class CCanvasPainter;
class CPictureCache;
class CUseCase;

// A reveal or a motion that never ends is cut off after this many ticks of a step.
constexpr int kMaxTicksPerStep = 5000;

// Plays the case's current step as the canvas does: a full paint that starts the reveal, then timer
// ticks until the canvas is still or maxTicks have passed. shown(tick) runs after the paint (tick 0) and
// after each tick; returning false stops the play. Returns the number of ticks.
int PlayStep(CCanvasPainter& painter, CPictureCache& picture, CUseCase& useCase, int maxTicks,
             const std::function<bool(int tick)>& shown);

// One picture of a lesson's playback, as the canvas shows it at that moment.
struct CPlayedPicture {
    enum Kind { Title, Tick, Picture };
    Kind kind = Title;
    int step = -1;       // -1 for the title
    int tick = 0;        // for Tick: 0 is the first full paint of the step
    const QImage* image = nullptr;
    QRect changed;       // the part that differs from the picture handed before (all of it for the title, or
                         // when the play was asked not to find changes)
};

// Plays every step of the built case in order at canvasSize (empty: the lesson's whole picture, see
// ExportPictureSize), each step for at most kMaxTicksPerStep ticks; shown returns false to stop. Returns
// whether it ran to the end; when a picture of the size cannot be made (too little memory), error says so.
// Finding what changed keeps a copy of every picture; a writer of whole pictures asks not to.
bool PlayLesson(CUseCase& useCase, QSize canvasSize, const std::function<bool(const CPlayedPicture&)>& shown,
                QString* error = nullptr, bool findChanges = true);

// The smallest rectangle holding every pixel that differs between two pictures of one size.
QRect ChangedRect(const QImage& before, const QImage& after);

// The message for a picture of the size that could not be made (too little memory).
QString NoMemoryForPicture(QSize size);
