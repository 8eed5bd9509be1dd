// Exporting every lesson of the course at once: one program run per lesson, as many at a time as the
// machine has cores, with progress on standard error when it is a terminal.
#pragma once

#include <QSize>
#include <QString>

class CUseCase;

// The folder under dir that a lesson of an all-lessons export goes to: "<lesson>-<name in lower case>".
QString LessonExportFolder(const QString& dir, const CUseCase& useCase);

// Exports every lesson into its folder under dir by running program (this program) with
// "--export FOLDER NAME --size WxH" for each (without --size when canvasSize is empty). Messages go to standard error; returns the exit status.
int ExportAllLessons(const QString& program, const QString& dir, QSize canvasSize);
