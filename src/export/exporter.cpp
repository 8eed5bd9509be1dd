// Export runs: staging folder, progress, moving the finished files into place; the format table.
#include "export/exporter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "canvas/export_all.h"
#include "course/use_case.h"
#include "export/gif_export.h"
#include "export/html_export.h"
#include "export/pdf_export.h"
#include "export/png_export.h"

namespace {

// Moves every file under from into the same place under to, replacing files of the same name.
bool MoveTree(const QString& from, const QString& to, QString* error)
{
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            if (!QDir().mkpath(target)) {
                *error = QStringLiteral("cannot create the folder %1").arg(target);
                return false;
            }
            if (!MoveTree(entry.filePath(), target, error))
                return false;
            continue;
        }
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            *error = QStringLiteral("cannot replace %1").arg(target);
            return false;
        }
        QFile file(entry.filePath());
        if (!file.rename(target)) {
            *error = QStringLiteral("cannot move %1 into place: %2").arg(target, file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace

bool CExportProgress::Advance()
{
    ++m_done;
    if (!m_cancelled && m_fn && !m_fn(m_done, m_total))
        m_cancelled = true;
    return !m_cancelled;
}

int CExporter::CountWork(const CExportRequest& request) const
{
    int steps = 0;
    for (const CUseCase* c : request.lessons)
        steps += int(c->m_steps.size());
    return steps;
}

QStringList ExportFormats()
{
    return {QStringLiteral("png"), QStringLiteral("html"), QStringLiteral("gif"), QStringLiteral("pdf")};
}

std::unique_ptr<CExporter> MakeExporter(const QString& format)
{
    if (format == QLatin1String("png"))
        return std::make_unique<CPngExporter>();
    if (format == QLatin1String("html"))
        return std::make_unique<CHtmlExporter>();
    if (format == QLatin1String("gif"))
        return std::make_unique<CGifExporter>();
    if (format == QLatin1String("pdf"))
        return std::make_unique<CPdfExporter>();
    return nullptr;
}

ExportResult RunExport(CExporter& exporter, const CExportRequest& request, const ExportProgressFn& progressFn,
                       QString* error)
{
    QString message;
    const bool made = !QFileInfo::exists(request.dir);
    auto fail = [&](ExportResult result) {
        if (made)
            QDir().rmdir(request.dir);  // only when nothing else is in it
        if (error)
            *error = message;
        return result;
    };
    if (!QDir().mkpath(request.dir)) {
        message = QStringLiteral("cannot create the folder %1").arg(request.dir);
        return fail(ExportResult::Failed);
    }
    QTemporaryDir staging(QDir(request.dir).filePath(QStringLiteral(".kemo-export-XXXXXX")));
    if (!staging.isValid()) {
        message = QStringLiteral("cannot write in the folder %1: %2").arg(request.dir, staging.errorString());
        return fail(ExportResult::Failed);
    }
    CExportProgress progress(exporter.CountWork(request), progressFn);
    const bool written = exporter.Write(request, staging.path(), progress, &message);
    if (progress.Cancelled()) {
        message = QStringLiteral("the export was cancelled");
        staging.remove();
        return fail(ExportResult::Cancelled);
    }
    if (!written || !MoveTree(staging.path(), request.dir, &message)) {
        staging.remove();
        return fail(ExportResult::Failed);
    }
    return ExportResult::Done;
}

QString LessonStem(const CUseCase& c)
{
    return LessonExportFolder(QString(), c).mid(1);  // the folder's own name, without the leading "/"
}
