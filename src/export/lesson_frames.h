// Plays a lesson as the canvas shows it (title, then every step's reveal tick by tick, then the step's
// finished picture) and hands each picture to the caller, with the rectangle that changed since the last.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class CUseCase;

struct CLessonFrame {
    enum Kind { Title, Tick, Picture };
    Kind kind = Title;
    int step = -1;       // -1 for the title
    int tick = 0;        // for Tick: 0 is the first full paint of the step
    const QImage* image = nullptr;
    QRect changed;       // the part that differs from the picture handed before (all of it for the title)
};

// Plays every step of the built case in order at canvasSize (empty: the lesson's whole picture, see
// ExportPictureSize); shown returns false to stop. Returns whether it ran to the end;
// when a picture of the size cannot be made (too little memory), error says so.
bool PlayLesson(CUseCase& useCase, QSize canvasSize, const std::function<bool(const CLessonFrame&)>& shown,
                QString* error = nullptr);

// The smallest rectangle holding every pixel that differs between two pictures of one size.
QRect ChangedRect(const QImage& before, const QImage& after);
