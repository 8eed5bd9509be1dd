// PDF export: the handout of each lesson, and of the whole course when it is exported, written with
// QPdfWriter through a QSaveFile.
#include "export/pdf_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "course/use_case.h"
#include "export/handout.h"

namespace {

constexpr int kPrintDpi = 300;

// One handout file of the lessons, through a QSaveFile so that a failure leaves no file.
bool WriteHandout(const QString& path, const QString& title, const std::vector<CUseCase*>& lessons,
                  const CExportRequest& request, CExportProgress* progress, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("Export", "cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(kPrintDpi);
        pdf.setPageSize(HandoutPageSize());
        pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("kemo"));
        if (!DrawHandout(pdf, lessons, request.canvasSize, progress, error, request.handoutColors))
            return false;
    }
    if (!file.commit()) {
        *error = QCoreApplication::translate("Export", "cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool CPdfExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        if (!WriteHandout(QDir(folder).filePath(LessonStem(*c) + QStringLiteral(".pdf")), c->m_strTitle.ToQString().simplified(),
                          {c}, request, &progress, error))
            return false;
    }
    // The whole course is also one handout to print at once.
    if (request.perLessonFolders && request.lessons.size() > 1)
        return WriteHandout(QDir(folder).filePath(QStringLiteral("course.pdf")),
                            QStringLiteral("Pexa Intro to C++ Programming"), request.lessons, request, nullptr, error);
    return true;
}
