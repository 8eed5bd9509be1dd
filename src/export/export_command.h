// kemo --export: the command-line front of the exports.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Exports the lesson named first in names (all lessons when names is empty) in the given format into dir.
// Returns the exit status: 0 done, 1 when a file cannot be written, 2 for an unknown format or lesson.
// A progress line goes to standard error when it is a terminal.
int RunExportCommand(const QString& dir, const QStringList& names, const QString& format, QSize size);

// The --format help text: the formats and what each writes.
QString ExportFormatHelp();
