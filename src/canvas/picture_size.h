// How large a lesson's picture is: the room its background and every step's objects take, with a margin.
#pragma once

#include <QSize>

#include "platform/geometry.h"

class CUseCase;

// The built case's picture at its own size, with the margin the canvas keeps right of and below it; at least
// minimum.
CSize LessonPictureSize(const CUseCase& useCase, CSize minimum);

// The picture size an export draws a lesson at: the size asked for, or when that is empty the lesson's whole
// picture, and never smaller than the canvas's first size of 800 x 466.
QSize ExportPictureSize(const CUseCase& useCase, QSize asked);
