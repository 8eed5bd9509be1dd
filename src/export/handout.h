// The printable handout: a title page, then one page per step with the step number, the lesson's code
// with the step's lines highlighted, the step's finished picture at print resolution and the step text.
// Drawn on any paged device: a PDF file or a printer.
#pragma once

#include <QPageSize>
#include <QSize>
#include <QString>
#include <vector>

#include "export/exporter.h"

class CExportProgress;
class CUseCase;
class QPagedPaintDevice;

// Letter where the locale measures in inches (the United States), A4 elsewhere.
QPageSize HandoutPageSize();

// Draws the handout of the built lessons; progress advances once per step. False when cancelled or when
// the device cannot be painted on.
bool DrawHandout(QPagedPaintDevice& device, const std::vector<CUseCase*>& lessons, QSize canvasSize,
                 CExportProgress* progress, QString* error, HandoutColors colors = HandoutColors::Original);
