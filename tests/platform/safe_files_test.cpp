// Document files: what a path is decides whether it is read (FIFOs, devices, folders, loops, huge files are
// refused at once), reads are bounded, and a failed save leaves the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/safe_files.h"
#include "time_limit.h"

namespace {
// Content planted in target files before a save; after a failed save the file must still read back
// as exactly these bytes.
const QByteArray kOldBytes = "old bytes";

// Paths travel as raw bytes in the local 8-bit encoding, so names whose bytes are not valid text
// still reach the system calls unchanged.
QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

// If decoding and re-encoding the name gives back the same bytes, QFile can open it. Otherwise the
// POSIX open is used so that the exact bytes name the file. The ASSERTs only return from this
// helper, so callers keep running after a failure here.
void WriteFile(const QByteArray& path, const QByteArray& data)
{
    QFile file(QFile::decodeName(path));
    if (QFile::encodeName(file.fileName()) == path) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return;
    }
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
    ::close(fd);
}

// Reads through the code under test and records a non-fatal failure with the reported error if the
// read is refused; it still returns whatever was read.
QByteArray ReadRaw(const QByteArray& path)
{
    QByteArray data;
    QString error;
    EXPECT_TRUE(ReadDocumentBytes(path, &data, &error)) << error.toStdString();
    return data;
}

// A read path case; name becomes the instance's test name through the last argument of
// INSTANTIATE_TEST_SUITE_P below.
struct ReadCase {
    const char* name;
    std::function<QByteArray(const QString& dir)> make;  // returns the path to read
    QString reason;                                         // part of the error; empty: the read succeeds
};

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

// The read runs inside FinishesWithin, so a read that would wait forever (a FIFO with no writer,
// an endless device) fails the test instead of hanging it. The outcome goes through a shared_ptr
// the lambda captures by value, so the lambda holds its own reference. A refusal must both contain
// the case's reason and name the path in double quotes.
TEST_P(ReadTest, RefusesWhatIsNotADocumentAtOnce)
{
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    const QByteArray path = c.make(dir.path());
    auto result = std::make_shared<std::pair<bool, QString>>();
    ASSERT_TRUE(FinishesWithin([path, result] {
        QByteArray data;
        result->first = ReadDocumentBytes(path, &data, &result->second);
    })) << "the read blocked";
    if (c.reason.isEmpty()) {
        EXPECT_TRUE(result->first) << result->second.toStdString();
        return;
    }
    EXPECT_FALSE(result->first);
    EXPECT_TRUE(result->second.contains(c.reason)) << result->second.toStdString();
    EXPECT_TRUE(result->second.contains(QStringLiteral("\"%1\"").arg(DisplayPath(path)))) << "names the path";
}

// A freshly made FIFO has no writer, and an ordinary open of it for reading waits until one
// appears, which is why the read must judge the path before opening it.
QByteArray Fifo(const QString& dir)
{
    const QByteArray path = Bytes(dir + "/pipe.pxq");
    EXPECT_EQ(::mkfifo(path.constData(), 0644), 0);
    return path;
}

// Binding a Unix-domain socket creates a socket file at the path, which is the thing the read is
// expected to refuse.
QByteArray Socket(const QString& dir)
{
    const QByteArray path = Bytes(dir + "/socket.pxq");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return path;  // the socket stays bound until the process ends
}

// ftruncate extends the empty file to size without writing data, so a 2 GiB file costs almost no
// disk space while stat still reports the full size.
QByteArray Sparse(const QString& dir, qint64 size)
{
    const QByteArray path = Bytes(dir + "/huge.pxq");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

// Two symlinks pointing at each other: resolving either one fails with ELOOP.
QByteArray Loop(const QString& dir)
{
    const QByteArray a = Bytes(dir + "/a.pxq"), b = Bytes(dir + "/b.pxq");
    EXPECT_EQ(::symlink(b.constData(), a.constData()), 0);
    EXPECT_EQ(::symlink(a.constData(), b.constData()), 0);
    return a;
}

// The file is written and then unlinked, so the path names nothing and the read must report
// ENOENT.
QByteArray Vanished(const QString& dir)
{
    const QByteArray path = Bytes(dir + "/gone.pxq");
    WriteFile(path, kOldBytes);
    ::unlink(path.constData());
    return path;
}

// AtTheLimit has an empty reason and so must succeed, while JustOverTheLimit fails, so a file of
// exactly kMaxDocumentBytes is allowed. Reasons built with qt_error_string tie the expected text
// to the system's own wording for that errno.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReadTest,
    ::testing::Values(
        ReadCase{"Fifo", Fifo, "named pipe (FIFO)"},
        ReadCase{"LinkToAFifo",
                 [](const QString& dir) {
                     // A link to a FIFO gets the FIFO reason, so the kind of file is judged after
                     // following symlinks.
                     const QByteArray link = Bytes(dir + "/link.pxq");
                     EXPECT_EQ(::symlink(Fifo(dir).constData(), link.constData()), 0);
                     return link;
                 },
                 "named pipe (FIFO)"},
        ReadCase{"Socket", Socket, "socket"},
        ReadCase{"DevZero", [](const QString&) { return QByteArray("/dev/zero"); }, "character device"},
        ReadCase{"DevUrandom", [](const QString&) { return QByteArray("/dev/urandom"); }, "character device"},
        ReadCase{"Folder", [](const QString& dir) { return Bytes(dir); }, "folder"},
        ReadCase{"SparseTwoGigabytes", [](const QString& dir) { return Sparse(dir, 2LL << 30); }, "too large"},
        ReadCase{"JustOverTheLimit", [](const QString& dir) { return Sparse(dir, kMaxDocumentBytes + 1); },
                 "too large"},
        ReadCase{"AtTheLimit", [](const QString& dir) { return Sparse(dir, kMaxDocumentBytes); }, ""},
        ReadCase{"SymlinkLoop", Loop, qt_error_string(ELOOP)},
        ReadCase{"Vanished", Vanished, qt_error_string(ENOENT)},
        ReadCase{"EmptyName", [](const QString&) { return QByteArray(); }, "not a file name"},
        // A regular file whose read fails: the system's own words for it.
        ReadCase{"ReadError", [](const QString&) { return QByteArray("/proc/self/mem"); }, qt_error_string(EIO)}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The name contains bytes that are not text. The file is created and read back through the raw
// byte path. For a missing sibling, the error shows each such byte as U+FFFD, so the message stays
// readable. A null data pointer is accepted when the read fails.
TEST(ReadDocumentBytes, ReadsTheWholeFileUnderANameThatIsNotText)
{
    QTemporaryDir dir;
    const QByteArray path = Bytes(dir.path()) + "/bad\xff\xfe.pxq";
    const CRemoveOnExit remove{path.toStdString()};
    WriteFile(path, kOldBytes);
    EXPECT_EQ(ReadRaw(path), kOldBytes);
    QString error;
    EXPECT_FALSE(ReadDocumentBytes(path + "x", nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("bad\uFFFD\uFFFD.pxqx"))) << "the name reads as text";
}

// Works as an unprivileged user for the scope (permissions do not stop the superuser).
struct AsNobody {
    // Drops only the effective uid to 65534, and only when running as root. The real uid stays 0,
    // which is why the destructor tests getuid() to decide whether to switch back.
    AsNobody()
    {
        if (::geteuid() == 0) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~AsNobody()
    {
        if (::getuid() == 0) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
};

// The folder is opened to 0755 so an unprivileged user can reach the file, and mode 0 then denies
// the read itself. Root would read it anyway, hence AsNobody. The error is captured inside the
// scope and checked after privileges are restored.
TEST(ReadDocumentBytes, UnreadableFileSaysSoWithTheSystemText)
{
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QByteArray path = Bytes(dir.filePath("locked.pxq"));
    WriteFile(path, kOldBytes);
    ::chmod(path.constData(), 0);
    QString error;
    {
        const AsNobody user;
        EXPECT_FALSE(ReadDocumentBytes(path, nullptr, &error));
    }
    EXPECT_TRUE(error.contains(qt_error_string(EACCES))) << error.toStdString();
}

// A file size limit stands for a full disk: the write fails part way with the system's error.
struct FullDisk {
    rlimit old{};
    // SIGXFSZ is ignored so that exceeding the limit makes write fail with EFBIG instead of
    // killing the process. A soft limit of 4 bytes makes the 1000-byte save fail after a few
    // bytes. The destructor restores the old limit but not the signal disposition.
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        tiny.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &old); }
};

// A save failure case: target names the file under the temporary folder, and reason must appear in
// the error text.
struct SaveCase {
    const char* name;
    const char* target;                                    // relative to the folder
    std::function<void(const QString& dir)> prepare;       // makes the hostile state
    QString reason;                                          // part of the error
    bool bNobody = false;                                   // saves as an unprivileged user
    bool bFullDisk = false;
};

class SaveTest : public ::testing::TestWithParam<SaveCase> {};

// The folder is made 0777 so that a save running as nobody can still create files there. wasFile
// is taken before the save, because only a target that was already a regular file must still hold
// kOldBytes afterwards. Any top-level entry containing ".pxq." counts as a leftover temporary
// file.
TEST_P(SaveTest, FailedSaveLeavesTheFileAsItWas)
{
    const SaveCase& c = GetParam();
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    c.prepare(dir.path());
    const QByteArray path = Bytes(dir.path() + "/" + c.target);
    const QFileInfo before(QFile::decodeName(path));
    const bool wasFile = before.isFile();
    auto result = std::make_shared<std::pair<bool, QString>>();
    // The guards are created inside the lambda, so the privilege drop and the size limit apply
    // where the save runs and are undone when it returns. That is before ReadRaw rechecks the old
    // content.
    ASSERT_TRUE(FinishesWithin([path, result, nobody = c.bNobody, full = c.bFullDisk] {
        std::optional<AsNobody> user;
        std::optional<FullDisk> disk;
        if (nobody)
            user.emplace();
        if (full)
            disk.emplace();
        result->first = WriteDocumentBytes(path, QByteArray(1000, 'x'), &result->second);
    })) << "the save blocked";
    EXPECT_FALSE(result->first) << "a failed save is never a success";
    EXPECT_TRUE(result->second.contains(c.reason)) << result->second.toStdString();
    EXPECT_TRUE(result->second.contains(DisplayPath(path))) << result->second.toStdString();
    if (wasFile) {
        EXPECT_EQ(ReadRaw(path), kOldBytes);
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : left)
        EXPECT_FALSE(name.contains(QLatin1String(".pxq."))) << "temporary file left: " << name.toStdString();
}

void OldFile(const QString& dir, const char* name) { WriteFile(Bytes(dir + "/" + name), kOldBytes); }

// ReadOnlyFolder saves as nobody because the superuser ignores the 0555 mode. FullDisk starts from
// an existing old file so its content can be checked after the EFBIG failure. Calling .size() only
// discards the path returned by Fifo.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveTest,
    ::testing::Values(
        SaveCase{"ReadOnlyFolder", "ro/doc.pxq",
                 [](const QString& dir) {
                     QDir(dir).mkdir("ro");
                     OldFile(dir, "ro/doc.pxq");
                     ::chmod(Bytes(dir + "/ro").constData(), 0555);
                 },
                 qt_error_string(EACCES), true},
        SaveCase{"FolderWhereTheFileShouldBe", "doc.pxq", [](const QString& dir) { QDir(dir).mkdir("doc.pxq"); },
                 "folder"},
        SaveCase{"MissingFolder", "no/such/doc.pxq", [](const QString&) {}, qt_error_string(ENOENT)},
        SaveCase{"FifoWhereTheFileShouldBe", "pipe.pxq", [](const QString& dir) { Fifo(dir).size(); }, "named pipe"},
        SaveCase{"FullDisk", "doc.pxq", [](const QString& dir) { OldFile(dir, "doc.pxq"); }, qt_error_string(EFBIG),
                 false, true}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The file is given mode 0640 rather than the 0644 WriteFile uses, so the check after the save
// shows whether the replacement keeps the original mode instead of taking a default.
TEST(WriteDocumentBytes, ReplacesTheFileUnderANameThatIsNotTextKeepingItsMode)
{
    QTemporaryDir dir;
    const QByteArray path = Bytes(dir.path()) + "/bad\xff\xfe.pxq";
    const CRemoveOnExit remove{path.toStdString()};
    WriteFile(path, kOldBytes);
    ::chmod(path.constData(), 0640);
    QString error;
    ASSERT_TRUE(WriteDocumentBytes(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(ReadRaw(path), "new");
    struct stat info;
    ASSERT_EQ(::stat(path.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file is left"
                                                                                  " (the name itself is not listed)";
}
} // namespace
