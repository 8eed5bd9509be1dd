// PNG export: one folder of pictures per lesson, as the lesson plays.
#include "export/png_export.h"

#include <QCoreApplication>
#include <QDir>

#include "canvas/lesson_playback.h"
#include "course/use_case.h"
#include "export/png_writer.h"

bool ExportLesson(CUseCase& c, const QString& dir, QSize canvasSize, QString* error, const PictureWriter& write)
{
    // mkpath creates every missing parent folder and also succeeds when the folder already exists.
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QCoreApplication::translate("Export", "cannot create the folder %1").arg(dir);
        return false;
    }
    auto save = [&](const QImage& picture, const QString& name) {
        const QString path = QDir(dir).filePath(name);
        // A given writer replaces WritePng for every picture of the lesson.
        return write ? write(picture, path, error) : WritePng(picture, path, error);
    };
    // Zero-pads to at least two digits: 7 gives "07", while 123 stays "123".
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return PlayLesson(c, canvasSize, [&](const CPlayedPicture& p) {
        switch (p.kind) {
        case CPlayedPicture::Title:
            return save(*p.image, QStringLiteral("title.png"));
        case CPlayedPicture::Tick:
            // For example, step index 3 at tick 12 is saved as "step03-tick12.png".
            return save(*p.image, QStringLiteral("step%1-tick%2.png").arg(two(p.step), two(p.tick)));
        case CPlayedPicture::Picture:
            return save(*p.image, QStringLiteral("step%1.png").arg(two(p.step)));
        }
        // An unknown kind returns false, which stops the playback.
        return false;
    }, error, false);
}

bool CPngExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        // A lesson's hundreds of pictures go into a folder named after it, unless the caller named the folder.
        const bool own = request.perLessonFolders || request.stemNames;
        const QString dir = own ? QDir(folder).filePath(LessonStem(*c)) : folder;
        if (!ExportLesson(*c, dir, request.canvasSize, error))
            return false;
        // Progress moves one unit per step, and only after the whole lesson's pictures are
        // written; Advance returning false cancels the export.
        for (size_t s = 0; s < c->m_steps.size(); ++s) {
            if (!progress.Advance())
                return false;
        }
    }
    return true;
}
