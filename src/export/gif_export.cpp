// GIF export: the lesson played once, every picture fed to a step animation and to the lesson animation.
#include "export/gif_export.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

#include "canvas/lesson_playback.h"
#include "course/use_case.h"
#include "export/gif_writer.h"

namespace {
constexpr int kTickDelay = 10;     // hundredths of a second: the canvas's 100 ms timer
constexpr int kPictureHold = 200;  // the finished picture stays two seconds
}

bool CGifExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        const QString dir = request.perLessonFolders ? QDir(folder).filePath(LessonStem(*c)) : folder;
        if (!QDir().mkpath(dir)) {
            *error = QCoreApplication::translate("Export", "cannot create the folder %1").arg(dir);
            return false;
        }
        // One lesson's animations in the folder itself carry its name when asked, so that lessons never mix.
        const QString prefix = request.stemNames && !request.perLessonFolders ? LessonStem(*c) + QLatin1Char('-') : QString();
        CGifWriter lesson;
        std::optional<CGifWriter> step;
        bool saved = true;
        const bool played = PlayLesson(*c, request.canvasSize, [&](const CPlayedPicture& f) {
            if (f.kind == CPlayedPicture::Title)
                return true;
            if (f.kind == CPlayedPicture::Tick && f.tick == 0)
                step.emplace();
            const int delay = f.kind == CPlayedPicture::Picture ? kPictureHold : kTickDelay;
            step->AddFrame(*f.image, f.changed, delay);
            lesson.AddFrame(*f.image, f.changed, delay);
            if (f.kind != CPlayedPicture::Picture)
                return true;
            const QString name = prefix + QStringLiteral("step%1.gif").arg(f.step, 2, 10, QLatin1Char('0'));
            saved = step->Save(QDir(dir).filePath(name), error);
            return saved && progress.Advance();
        }, error);
        if (!played)
            return false;
        const QString lessonName = prefix.isEmpty() ? QStringLiteral("lesson.gif") : LessonStem(*c) + QStringLiteral(".gif");
        if (!lesson.Save(QDir(dir).filePath(lessonName), error))
            return false;
    }
    return true;
}
