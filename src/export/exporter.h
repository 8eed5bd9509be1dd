// Exports of lessons out of the window: the formats behind one interface, with progress and cancellation.
// Every export writes into a hidden staging folder inside the target folder and moves the files into
// place only at the end, all of them or none, so a cancelled or failed export leaves the folder as it was.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CUseCase;

// The handout's pictures: the lessons' own colours, or light for printing (the picture's background white,
// everything else as it is).
enum class HandoutColors { Original, Light };

struct CExportRequest {
    QString dir;                       // the target folder; made when missing
    std::vector<CUseCase*> lessons;    // built cases, in course order
    std::vector<const CUseCase*> course;  // every lesson of the course, for an index that keeps the
                                          // lessons exported into the folder before; empty: only these
    bool stemNames = false;            // one lesson's files in the folder itself carry the lesson's name
    bool perLessonFolders = false;     // formats with many files per lesson put each lesson in its own folder
    QSize canvasSize;                  // empty: each lesson's whole picture (ExportPictureSize)
    HandoutColors handoutColors = HandoutColors::Original;  // the PDF handout's pictures
};

// Told after each unit of work (done of total); returning false cancels the export.
using ExportProgressFn = std::function<bool(int done, int total)>;

class CExportProgress {
public:
    CExportProgress(int total, ExportProgressFn fn) : m_total(total), m_fn(std::move(fn)) {}
    // One more unit done; false once the export is cancelled.
    bool Advance();
    bool Cancelled() const { return m_cancelled; }
    int Total() const { return m_total; }

private:
    int m_total;
    int m_done = 0;
    bool m_cancelled = false;
    ExportProgressFn m_fn;
};

class CExporter {
public:
    virtual ~CExporter() = default;
    // Units of work the export reports progress in; by default one per step.
    virtual int CountWork(const CExportRequest& request) const;
    // Writes the files into folder (an empty staging folder). False with a message on failure or cancel.
    virtual bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                       QString* error) = 0;
};

// The known format names, the default first.
QStringList ExportFormats();
// The exporter of a format; null for an unknown name.
std::unique_ptr<CExporter> MakeExporter(const QString& format);

enum class ExportResult { Done, Failed, Cancelled };
// Runs the export into a staging folder inside request.dir and moves its files into request.dir; staging
// folders that killed exports left there are removed first. Fails when the request holds no lesson.
ExportResult RunExport(CExporter& exporter, const CExportRequest& request, const ExportProgressFn& progress,
                       QString* error);

// "3-simple-math": the lesson number and its name in lower case, for file and folder names.
QString LessonStem(const CUseCase& useCase);
