// PDF export: the handout of each lesson written with QPdfWriter through a QSaveFile.
#include "export/pdf_export.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "course/use_case.h"
#include "export/handout.h"

namespace {
constexpr int kPrintDpi = 300;
}

bool CPdfExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        const QString path = QDir(folder).filePath(LessonStem(*c) + QStringLiteral(".pdf"));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
        {
            QPdfWriter pdf(&file);
            pdf.setResolution(kPrintDpi);
            pdf.setPageSize(HandoutPageSize());
            pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
            pdf.setTitle(c->m_strTitle.ToQString().simplified());
            pdf.setCreator(QStringLiteral("kemo"));
            if (!DrawHandout(pdf, {c}, request.canvasSize, &progress, error))
                return false;
        }
        if (!file.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}
