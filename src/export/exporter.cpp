// Export runs: staging folder, progress, moving the finished files into place; the format table.
#include "export/exporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

#include "course/use_case.h"
#include "export/gif_export.h"
#include "export/html_export.h"
#include "export/pdf_export.h"
#include "export/png_export.h"

namespace {

// The leading dot hides the staging folder inside the target folder; RemoveStaleStaging finds
// leftovers by this prefix.
const QString kStagingPrefix = QStringLiteral(".kemo-export-");

// Every file under dir, as paths relative to it.
QStringList FilesUnder(const QString& dir)
{
    QStringList files;
    // Hidden files count too, and only files are listed, so an empty folder in the staging tree is
    // never moved.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    // Sorting fixes the order of the moves, which a rollback then undoes in reverse.
    files.sort();
    return files;
}

// Moves every file under from into the same place under to, all of them or none: a file it replaces is
// first moved aside (under aside), and on any failure the new files go back and the old ones return.
bool MoveTree(const QString& from, const QString& to, const QString& aside, QString* error)
{
    struct Move {
        QString from, to;
    };
    // Each rename that succeeded, so a failure can undo them in reverse.
    std::vector<Move> done;
    QStringList madeDirs;
    auto makeDir = [&](const QString& dir) {
        QStringList missing;
        // Collects every folder that does not yet exist, outermost first: for a/b/c with only a
        // present it is [a/b, a/b/c].
        for (QString d = dir; !QFileInfo::exists(d); d = QFileInfo(d).path())
            missing.prepend(d);
        if (!QDir().mkpath(dir))
            return false;
        // Recorded only after mkpath succeeds, so a rollback removes just the folders this call
        // made.
        madeDirs << missing;
        return true;
    };
    auto move = [&](const QString& source, const QString& target) {
        if (!makeDir(QFileInfo(target).path())) {
            *error = QCoreApplication::translate("Export", "cannot create the folder %1").arg(QFileInfo(target).path());
            return false;
        }
        if (!QFile::rename(source, target)) {
            *error = QCoreApplication::translate("Export", "cannot replace %1").arg(target);
            return false;
        }
        done.push_back({source, target});
        return true;
    };
    bool ok = true;
    for (const QString& file : FilesUnder(from)) {
        const QString target = QDir(to).filePath(file);
        const QFileInfo existing(target);
        // exists() follows links, so a dangling link reads as missing; isSymLink catches it so it
        // is moved aside like a file.
        if (existing.exists() || existing.isSymLink()) {
            if (existing.isDir() && !existing.isSymLink()) {
                *error = QCoreApplication::translate("Export", "cannot replace %1: it is a folder").arg(target);
                ok = false;
                break;
            }
            // The old file goes to the same relative path under aside before the new one takes its
            // place.
            if (!move(target, QDir(aside).filePath(file))) {
                ok = false;
                break;
            }
        }
        if (!move(QDir(from).filePath(file), target)) {
            ok = false;
            break;
        }
    }
    if (ok)
        return true;
    // New files go back to staging and set-aside files return to their places, each rename undone
    // in reverse order.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        QFile::rename(it->to, it->from);
    // Deepest folders first, and rmdir removes only empty ones.
    for (auto it = madeDirs.crbegin(); it != madeDirs.crend(); ++it)
        QDir().rmdir(*it);
    return false;
}

// Removes the staging folders of exports that were killed: their process is gone.
void RemoveStaleStaging(const QString& dir)
{
    for (const QFileInfo& entry :
         QDir(dir).entryInfoList({kStagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        bool number = false;
        // A staging name is the prefix, the pid and a random tail, so the text after the prefix up
        // to the first '-' is the pid.
        const pid_t pid = pid_t(entry.fileName().mid(kStagingPrefix.size()).section(QLatin1Char('-'), 0, 0).toLong(&number));
        // kill with signal 0 sends nothing; success, or any error other than ESRCH, means a
        // process with that pid exists. A name without a number there is removed.
        if (number && pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH))
            continue;  // its export may still run
        QDir(entry.filePath()).removeRecursively();
    }
}

} // namespace

bool CExportProgress::Advance()
{
    // m_done keeps counting after a cancel, but the callback is not called again; a null callback
    // never cancels.
    ++m_done;
    if (!m_cancelled && m_fn && !m_fn(m_done, m_total))
        m_cancelled = true;
    return !m_cancelled;
}

int CExporter::CountWork(const CExportRequest& request) const
{
    int steps = 0;
    // One unit per step, summed over the requested lessons only, not the whole course.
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
    // Read before mkpath, so a failed export removes the folder only when this call made it.
    const bool made = !QFileInfo::exists(request.dir);
    auto fail = [&](ExportResult result) {
        if (made)
            QDir().rmdir(request.dir);  // only when nothing else is in it
        if (error)
            *error = message;
        return result;
    };
    if (request.lessons.empty()) {
        message = QCoreApplication::translate("Export", "there is no lesson to export");
        if (error)
            *error = message;
        return ExportResult::Failed;
    }
    if (!QDir().mkpath(request.dir)) {
        message = QCoreApplication::translate("Export", "cannot create the folder %1").arg(request.dir);
        return fail(ExportResult::Failed);
    }
    // Runs once the folder surely exists and before this export's own staging folder is made.
    RemoveStaleStaging(request.dir);
    // The staging folder names the process, so that a later export knows it as stale once this one is gone.
    QTemporaryDir staging(
        QDir(request.dir).filePath(kStagingPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
    if (!staging.isValid()) {
        message = QCoreApplication::translate("Export", "cannot write in the folder %1: %2")
                      .arg(request.dir, staging.errorString());
        return fail(ExportResult::Failed);
    }
    // The total comes from the exporter, so a format may count units other than steps.
    CExportProgress progress(exporter.CountWork(request), progressFn);
    const QString files = QDir(staging.path()).filePath(QStringLiteral("files"));
    const QString aside = QDir(staging.path()).filePath(QStringLiteral("replaced"));
    if (!QDir().mkpath(files)) {
        message = QCoreApplication::translate("Export", "cannot write in the folder %1").arg(request.dir);
        return fail(ExportResult::Failed);
    }
    // The exporter writes under staging/files; the target folder itself is untouched until
    // MoveTree.
    const bool written = exporter.Write(request, files, progress, &message);
    // Cancel is checked first, so a Write that returned false because progress was cancelled
    // reports Cancelled rather than Failed.
    if (progress.Cancelled()) {
        message = QCoreApplication::translate("Export", "the export was cancelled");
        staging.remove();
        return fail(ExportResult::Cancelled);
    }
    if (!written || !MoveTree(files, request.dir, aside, &message)) {
        staging.remove();
        return fail(ExportResult::Failed);
    }
    // The staging folder, with the old files under replaced, is deleted when staging goes out of
    // scope.
    return ExportResult::Done;
}

QString LessonStem(const CUseCase& c)
{
    QString slug = c.m_strName.ToQString().toLower();
    // Each run of characters outside a-z and 0-9 becomes one hyphen: lesson 3 named "Simple Math"
    // gives "3-simple-math".
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return QStringLiteral("%1-%2").arg(c.m_nLesson).arg(slug);
}
