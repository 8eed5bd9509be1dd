// Document files: a look at the path before reading, bounded reads, and saving by rename.
#include "platform/safe_files.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cstring.h"

namespace {
QString Refusal(const QByteArray& path, const QString& reason)
{
    return QStringLiteral("Cannot open \"%1\": %2.").arg(DisplayPath(path), reason);
}

QString SystemError(int code) { return qt_error_string(code); }

// Why a file of this mode is not read as a document; empty for a regular file.
QString KindRefusal(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a document file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe (FIFO), not a document file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a document file");
    if (S_ISCHR(mode))
        return QStringLiteral("it is a character device, not a document file");
    if (S_ISBLK(mode))
        return QStringLiteral("it is a block device, not a document file");
    return QStringLiteral("it is not a regular file");
}

QString TooLarge(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("it is too large for a document (%1 bytes; at most %2)").arg(size).arg(maxBytes);
}

// Checks what an existing file is; an empty text when it may be read or replaced.
QString CheckStat(const struct stat& info, qint64 maxBytes)
{
    const QString kind = KindRefusal(info.st_mode);
    if (!kind.isEmpty())
        return kind;
    if (info.st_size > maxBytes)
        return TooLarge(info.st_size, maxBytes);
    return {};
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Saves with a name Qt's text cannot carry: the temporary file gets a plain name in the same folder
// (reached through the folder's descriptor) and is renamed to the name's bytes.
bool WriteUndecodable(const QByteArray& path, const QByteArray& contents, QString* error)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    const QString failed = QStringLiteral("Cannot save \"%1\": %2.");
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return Fail(error, failed.arg(DisplayPath(path), SystemError(errno)));
    QTemporaryFile temp(QStringLiteral("/proc/self/fd/%1/.kemo-save-XXXXXX").arg(dirFd));
    bool ok = temp.open();
    QString reason = temp.errorString();
    if (ok) {
        struct stat existing;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode =
            ::fstatat(dirFd, name.constData(), &existing, 0) == 0 ? existing.st_mode & 07777 : 0666 & ~mask;
        for (qint64 done = 0; ok && done < contents.size();) {
            const ssize_t wrote = ::write(temp.handle(), contents.constData() + done, size_t(contents.size() - done));
            ok = wrote > 0 || (wrote < 0 && errno == EINTR);
            done += std::max<ssize_t>(wrote, 0);
        }
        ok = ok && ::fchmod(temp.handle(), mode) == 0 && ::fsync(temp.handle()) == 0;
        if (!ok)
            reason = SystemError(errno);
    }
    if (ok) {
        const QByteArray tempName = QFile::encodeName(temp.fileName().section(QLatin1Char('/'), -1));
        ok = ::renameat(dirFd, tempName.constData(), dirFd, name.constData()) == 0;
        if (ok)
            temp.setAutoRemove(false);
        else
            reason = SystemError(errno);
    }
    temp.close();
    ::close(dirFd);
    return ok || Fail(error, failed.arg(DisplayPath(path), reason));
}
} // namespace

QString DisplayPath(const QByteArray& path) { return QFile::decodeName(path); }

QString DisplayPath(const CString& path) { return DisplayPath(PathBytes(path)); }

CString PathFromText(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return CString(bytes.constData(), int(bytes.size()));
}

QByteArray PathBytes(const CString& path) { return QByteArray(path.GetString(), path.GetLength()); }

bool ReadDocumentBytes(const QByteArray& path, QByteArray* contents, QString* error, qint64 maxBytes)
{
    if (path.isEmpty() || path.contains('\0'))
        return Fail(error, Refusal(path, QStringLiteral("it is not a file name")));
    // Look before opening: a FIFO or a device would block or never end.
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return Fail(error, Refusal(path, SystemError(errno)));
    if (const QString why = CheckStat(info, maxBytes); !why.isEmpty())
        return Fail(error, Refusal(path, why));
    // The path may change between the look and the open: never block, and look again at what was opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(error, Refusal(path, SystemError(errno)));
    QString why;
    if (::fstat(fd, &info) != 0)
        why = SystemError(errno);
    else
        why = CheckStat(info, maxBytes);
    QByteArray data;
    while (why.isEmpty()) {
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = SystemError(errno);
        } else if (got == 0) {
            break;
        } else if (data.size() + got > maxBytes) {
            why = TooLarge(data.size() + got, maxBytes);
        } else {
            data.append(buffer, got);
        }
    }
    ::close(fd);
    if (!why.isEmpty())
        return Fail(error, Refusal(path, why));
    if (contents)
        *contents = data;
    return true;
}

bool WriteDocumentBytes(const QByteArray& path, const QByteArray& contents, QString* error)
{
    const QString failed = QStringLiteral("Cannot save \"%1\": %2.");
    if (path.isEmpty() || path.contains('\0'))
        return Fail(error, failed.arg(DisplayPath(path), QStringLiteral("it is not a file name")));
    // Only a regular file is replaced: a folder, FIFO or device where the file should be stays.
    struct stat info;
    if (::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        QString kind = KindRefusal(info.st_mode);
        return Fail(error, failed.arg(DisplayPath(path), kind.replace(QStringLiteral("document file"),
                                                                       QStringLiteral("file to save into"))));
    }
    const QString name = QFile::decodeName(path);
    if (QFile::encodeName(name) != path)
        return WriteUndecodable(path, contents, error);
    // Unbuffered, so that every failed write is seen before the commit: a buffered file that fills the
    // disk while it is flushed at the commit would be renamed over the target with part of its bytes.
    QSaveFile file(name);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; ok && done < contents.size();) {
        const qint64 wrote = file.write(contents.constData() + done, contents.size() - done);
        ok = wrote > 0;
        done += wrote;
    }
    if (ok && file.commit())
        return true;
    // Nothing was renamed: the temporary file is removed when file goes, the target is untouched.
    return Fail(error, failed.arg(DisplayPath(path), file.errorString()));
}
