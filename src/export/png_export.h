// The PNG export: every tick of every step as its own picture file.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "export/exporter.h"

class CUseCase;

class CPngExporter : public CExporter {
public:
    bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
               QString* error) override;
};

// Writes one picture to a file; returns false with a message when it cannot.
using PictureWriter = std::function<bool(const QImage& picture, const QString& path, QString* error)>;

// Writes <dir>/title.png, and for every step NN: stepNN-tickMM.png for the reveal as it appears on screen
// at each timer tick (tick00 is the first full paint), and stepNN.png, a full repaint of the step.
// The case must be built; canvasSize as PlayLesson takes it. Pictures are written by WritePng, or by
// write when it is given. Returns false with a message when a file cannot be written.
bool ExportLesson(CUseCase& useCase, const QString& dir, QSize canvasSize, QString* error,
                  const PictureWriter& write = nullptr);
