// Exporting every lesson of the course at once in parallel: one program run per lesson, as many at a
// time as the machine has cores, with progress on standard error when it is a terminal.
#pragma once

#include <QSize>
#include <QString>

// Whether an export of every built-in lesson in the format runs as one program run per lesson: PNG and
// GIF do, since each lesson's files are a folder of its own, which a run per lesson makes just as one run
// for the course would. The HTML and PDF exports of the course also write files of all its lessons
// (index.html, course.pdf), so they run once.
bool ExportsInParallel(const QString& format);

// Exports every built-in lesson into its folder under dir, named by LessonStem, by running program (this
// program) with "--export FOLDER NAME --format FORMAT --size WxH" for each (without --size when
// canvasSize is empty). Messages go to standard error; returns the exit status.
int ExportLessonsInParallel(const QString& program, const QString& dir, const QString& format, QSize canvasSize);
