// kemo --export: the command-line front of the exports.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "export/exporter.h"

class CUseCase;

// Exports the lesson of cases named first in names (as FindLesson finds it; all lessons when names is
// empty) in the given format into dir; every built-in lesson in a format that ExportsInParallel runs one
// program per lesson. builtInOnly says that cases is the built-in course alone. Returns the exit status:
// 0 done, 1 when a file cannot be written, 2 for an unknown format or lesson. A progress line goes to
// standard error when it is a terminal. colors are those of the PDF handout's pictures.
int RunExportCommand(const QString& dir, const QStringList& names, const QString& format, QSize size,
                     std::vector<std::unique_ptr<CUseCase>> cases, bool builtInOnly,
                     HandoutColors colors = HandoutColors::Original);

// The --format help text: the formats and what each writes.
QString ExportFormatHelp();
