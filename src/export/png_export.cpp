// PNG export: one folder of pictures per lesson, written by the canvas's lesson export.
#include "export/png_export.h"

#include <QDir>

#include "canvas/lesson_export.h"
#include "course/use_case.h"

bool CPngExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                         QString* error)
{
    for (CUseCase* c : request.lessons) {
        const QString dir = request.perLessonFolders ? QDir(folder).filePath(LessonStem(*c)) : folder;
        if (!ExportLesson(*c, dir, request.canvasSize, error))
            return false;
        for (size_t s = 0; s < c->m_steps.size(); ++s) {
            if (!progress.Advance())
                return false;
        }
    }
    return true;
}
