// PNG export: one folder of pictures per lesson, written by the canvas's lesson export.
#include "export/png_export.h"

#include <QDir>

#include "canvas/lesson_export.h"
#include "canvas/picture_size.h"
#include "course/use_case.h"

bool CPngExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        // A lesson's hundreds of pictures go into a folder named after it, unless the caller named the folder.
        const bool own = request.perLessonFolders || request.stemNames;
        const QString dir = own ? QDir(folder).filePath(LessonStem(*c)) : folder;
        if (!ExportLesson(*c, dir, ExportPictureSize(*c, request.canvasSize), error))
            return false;
        for (size_t s = 0; s < c->m_steps.size(); ++s) {
            if (!progress.Advance())
                return false;
        }
    }
    return true;
}
