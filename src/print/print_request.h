// What the window asks of printing: the print dialog's settings and a way to draw the pages, shared by the
// program and its print module.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

struct CPrintRequest {
    QWidget* parent = nullptr;
    QString title;  // the print dialog's title
    QString documentName;  // the print job's name, and the title of a PDF printed to a file
    QPageSize pageSize;
    QMarginsF marginsMm;
    bool offerSelection = false;  // the dialog offers "Selection" and starts with it
    // Draws the pages once the user has chosen a printer; selectionOnly when "Selection" was chosen.
    // Returns false when printing stopped, and what has been drawn is then dropped.
    std::function<bool(QPagedPaintDevice& device, bool selectionOnly)> draw;
};

// The print module's entry point, found by this name: shows the print dialog and prints. Returns false when
// the user cancelled the dialog or drawing stopped.
using PrintEntry = bool (*)(const CPrintRequest& request);
inline constexpr const char* kPrintEntryName = "kemo_print";
