// Finds, checks and decodes the pictures of lesson files.
#include "authoring/lesson_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <map>
#include <sys/stat.h>

#include "platform/gdi.h"
#include "platform/safe_files.h"

namespace {
// Pictures of lesson files get numbers far above the built-in ones; a file that changed gets a new
// number, so that a reloaded lesson shows its pictures as they are now.
UINT g_nNextLessonPicture = 100000;

// Decoded pictures by file and version, while any lesson holds them.
std::map<std::string, std::weak_ptr<const CLessonPicture>>& Decoded()
{
    // A function-local static, built on first use; holding weak pointers means the map never keeps
    // a picture alive by itself, so an entry outlives its picture only until the next prune.
    static std::map<std::string, std::weak_ptr<const CLessonPicture>> decoded;
    return decoded;
}

// The key joins the canonical path, device and inode, size and modification time to the
// nanosecond, so any rewrite, replacement or touch of the file gives a new key and therefore a
// fresh decode under a new number.
std::string VersionKey(const QString& canonical, const struct stat& info)
{
    return canonical.toStdString() + '|' + std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + '|' +
           std::to_string(info.st_size) + '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec);
}

// Why the path is no picture file, or an empty text.
std::string KindProblem(const QByteArray& path)
{
    // stat follows symbolic links, so a link is judged by what it finally points to, and a cycle
    // of links shows up as ELOOP.
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ELOOP)
            return "it is a loop of symbolic links";
        if (errno == ENOENT || errno == ENOTDIR)
            return "no such file";
        return qt_error_string(errno).toStdString();
    }
    // Only a regular file passes; folders, pipes and devices are named separately so the message
    // says what was found instead of failing later in the reader.
    if (S_ISDIR(info.st_mode))
        return "it is a folder, not a picture";
    if (S_ISFIFO(info.st_mode))
        return "it is a named pipe (FIFO), not a picture";
    if (!S_ISREG(info.st_mode))
        return "it is a device or socket, not a picture";
    return std::string();
}
} // namespace

// When the last holder lets go, the number stops being drawable.
CLessonPicture::~CLessonPicture() { RemoveBitmapPicture(m_nId); }

// A number counts as built in only below the range given to lesson pictures and only if its
// resource file is present.
bool IsBuiltInPicture(UINT id) { return id < 100000 && QFile::exists(BitmapResourcePath(id)); }

// Works byte by byte, so bytes of 128 and above, such as UTF-8 sequences, pass through unchanged;
// byte 0x1f becomes the four characters \x1f.
std::string PrintableName(const std::string& name)
{
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : name) {
        if (c < 32 || c == 127) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        } else {
            shown += char(c);
        }
    }
    return shown;
}

std::shared_ptr<const CLessonPicture> LoadLessonPicture(const QString& folder, const QString& relativePath,
                                                        std::string* error)
{
    // Made before any check so that every refusal below names the picture the same way.
    const std::string quoted = "\"" + PrintableName(relativePath.toStdString()) + "\"";
    if (relativePath.isEmpty()) {
        *error = "a picture needs a file name";
        return nullptr;
    }
    // Checked before anything touches the file system, on each UTF-16 unit of the name.
    for (const QChar c : relativePath) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            *error = "picture " + quoted + " has a control character in its name";
            return nullptr;
        }
    }
    // A leading "~" is refused as well as absolute paths, and backslashes are refused outright, so
    // only '/' can separate parts.
    if (QDir::isAbsolutePath(relativePath) || relativePath.startsWith(QLatin1Char('~')) ||
        relativePath.contains(QLatin1Char('\\'))) {
        *error = "picture " + quoted + " must be a relative path inside the lesson file's folder";
        return nullptr;
    }
    // Whole parts are compared, so "a/../b" is refused while a name like "a..b" is accepted.
    for (const QString& part : relativePath.split(QLatin1Char('/'))) {
        if (part == QLatin1String("..")) {
            *error = "picture " + quoted + " must not use \"..\": pictures stay inside the lesson file's folder";
            return nullptr;
        }
    }
    const QString path = QDir(folder).filePath(relativePath);
    // Asked before canonicalizing, because canonicalFilePath only yields an empty text for a
    // missing target, and this gives the precise reason instead.
    const std::string kind = KindProblem(QFile::encodeName(path));
    if (!kind.empty()) {
        *error = "picture " + quoted + " cannot be read: " + kind;
        return nullptr;
    }
    // Both paths have every symbolic link resolved; either is empty when it does not exist.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty()) {
        *error = "picture " + quoted + " cannot be read: no such file";
        return nullptr;
    }
    // The '/' is appended so that a sibling such as "/x/lessons2" does not count as inside
    // "/x/lessons", and the folder itself never counts as a picture.
    if (!target.startsWith(base + QLatin1Char('/'))) {
        *error = "picture " + quoted + " leads out of the lesson file's folder through a symbolic link";
        return nullptr;
    }
    struct stat info;
    // The canonical target is stat'ed again so that the version key describes the file actually
    // read, not the link named.
    if (::stat(QFile::encodeName(target).constData(), &info) != 0) {
        *error = "picture " + quoted + " cannot be read: " + qt_error_string(errno).toStdString();
        return nullptr;
    }
    const std::string key = VersionKey(target, info);
    // operator[] inserts an empty weak pointer when the key is new; locking that yields null, and
    // the decode below fills the entry.
    if (auto known = Decoded()[key].lock())
        return known;
    // Read through the same bounded reader as documents: what changed since the look is refused, not waited on.
    QByteArray bytes;
    QString readError;
    if (!ReadDocumentBytes(QFile::encodeName(target), &bytes, &readError, kMaxLessonPictureBytes)) {
        *error = "picture " + quoted + " cannot be read: " + readError.toStdString();
        return nullptr;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // size() reads only the header; when the format does not state a size, it is invalid and the
    // same bound is checked again after decoding.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxLessonPictureSide || size.height() > kMaxLessonPictureSide)) {
        *error = "picture " + quoted + " is larger than " + std::to_string(kMaxLessonPictureSide) + " pixels each way";
        return nullptr;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = "picture " + quoted + " cannot be read: " + reader.errorString().toStdString();
        return nullptr;
    }
    if (image.width() > kMaxLessonPictureSide || image.height() > kMaxLessonPictureSide) {
        *error = "picture " + quoted + " is larger than " + std::to_string(kMaxLessonPictureSide) + " pixels each way";
        return nullptr;
    }
    // A number is taken only once the picture decoded and passed every check, so refused files use
    // up none; the pixel count is multiplied in 64 bits.
    auto picture = std::make_shared<const CLessonPicture>(g_nNextLessonPicture++, qint64(image.width()) * image.height());
    SetBitmapPicture(picture->m_nId, image);
    // Forget versions nobody holds any more.
    for (auto it = Decoded().begin(); it != Decoded().end();)
        it = it->second.expired() ? Decoded().erase(it) : std::next(it);
    // Stored after the pruning pass, so the new entry is never among those erased.
    Decoded()[key] = picture;
    return picture;
}
