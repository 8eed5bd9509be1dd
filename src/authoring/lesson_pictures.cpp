// Finds, checks and decodes the pictures of lesson files.
#include "authoring/lesson_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/gdi.h"

namespace {
// Pictures of lesson files get numbers far above the built-in ones; each load takes a new number, so
// that a reloaded file shows its pictures as they are now.
UINT g_nNextLessonPicture = 100000;
} // namespace

bool IsBuiltInPicture(UINT id) { return id < 100000 && QFile::exists(BitmapResourcePath(id)); }

UINT LoadLessonPicture(const QString& folder, const QString& relativePath, std::string* error)
{
    const std::string quoted = "\"" + relativePath.toStdString() + "\"";
    if (relativePath.isEmpty()) {
        *error = "a picture needs a file name";
        return 0;
    }
    if (QDir::isAbsolutePath(relativePath) || relativePath.startsWith(QLatin1Char('~')) ||
        relativePath.contains(QLatin1Char('\\'))) {
        *error = "picture " + quoted + " must be a relative path inside the lesson file's folder";
        return 0;
    }
    for (const QString& part : relativePath.split(QLatin1Char('/'))) {
        if (part == QLatin1String("..")) {
            *error = "picture " + quoted + " must not use \"..\": pictures stay inside the lesson file's folder";
            return 0;
        }
    }
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(relativePath));
    const QString target = file.canonicalFilePath();
    if (base.isEmpty() || target.isEmpty() || !file.isFile()) {
        *error = "picture " + quoted + " cannot be read: no such file";
        return 0;
    }
    if (!target.startsWith(base + QLatin1Char('/'))) {
        *error = "picture " + quoted + " leads out of the lesson file's folder through a symbolic link";
        return 0;
    }
    QImageReader reader(target);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxLessonPictureSide || size.height() > kMaxLessonPictureSide)) {
        *error = "picture " + quoted + " is larger than " + std::to_string(kMaxLessonPictureSide) + " pixels each way";
        return 0;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = "picture " + quoted + " cannot be read: " + reader.errorString().toStdString();
        return 0;
    }
    const UINT id = g_nNextLessonPicture++;
    SetBitmapPicture(id, image);
    return id;
}
