// Per-user desktop registration: what is written, the caches rebuilt, and the record that lets it be undone.
#include "app/desktop_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace {

const QString kMimeType = QStringLiteral("application/x-pexa-document");
const QString kAppIdText = QString::fromLatin1(kAppId);
// Every path (relative to the data folder) the registration created, one per line, in creation order.
const QString kRecord = QStringLiteral("kemo/desktop-registration");
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QByteArray Resource(const QString& name)
{
    QFile file(QStringLiteral(":/desktop/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path quoted for the Exec key of a desktop entry.
QByteArray QuotedExec(const QString& path)
{
    QByteArray out = "\"";
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += "\\\\";
        out += QString(c).toUtf8();
    }
    return out + "\"";
}

// The program an entry's Exec key runs: its first word, unquoted as the desktop entry rules quote it.
QString ExecProgram(const QString& entry)
{
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption).match(entry);
    if (!line.hasMatch())
        return {};
    const QString value = line.captured(1).trimmed();
    if (!value.startsWith(QLatin1Char('"')))
        return value.section(QLatin1Char(' '), 0, 0);
    QString program;
    for (int i = 1; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('"'))
            return program;
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            ++i;
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size())
                ++i;  // a quoted character is written with two backslashes: the key's escape and the quote's
        }
        program += value[i];
    }
    return program;
}

struct File {
    QString path;  // relative to the data folder
    QByteArray content;
};

// The user's registration: the installed entry (run by this very binary), the type and the icons.
QList<File> RegistrationFiles()
{
    QString entry = QString::fromUtf8(Resource(kAppIdText + QStringLiteral(".desktop")));
    entry.replace(QRegularExpression(QStringLiteral("^Exec=\\S+"), QRegularExpression::MultilineOption),
                  QStringLiteral("Exec=") + QString::fromUtf8(QuotedExec(QCoreApplication::applicationFilePath())));
    QList<File> files = {
        {QStringLiteral("mime/packages/%1.xml").arg(kAppIdText), Resource(kAppIdText + QStringLiteral(".xml"))},
        {QStringLiteral("applications/%1.desktop").arg(kAppIdText), entry.toUtf8()},
    };
    for (const int size : kIconSizes) {
        const QString icon = QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppIdText);
        files.append({icon, Resource(icon)});
        // The documents' own icon, named after their type as the desktop looks it up.
        const QString document = QStringLiteral("icons/hicolor/%1x%1/mimetypes/%2.png")
                                     .arg(size)
                                     .arg(QString(kMimeType).replace(QLatin1Char('/'), QLatin1Char('-')));
        files.append({document, Resource(document)});
    }
    return files;
}

QStringList ReadRecord(const QDir& data)
{
    QFile file(data.filePath(kRecord));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Notes, before a path is made, which parts of it do not exist yet.
void NoteNew(const QDir& data, const QString& path, QStringList* created)
{
    QStringList missing;
    for (QString p = path; !p.isEmpty() && p != QLatin1String("."); p = QFileInfo(p).path()) {
        if (QFileInfo::exists(data.filePath(p)))
            break;
        missing.prepend(p);
    }
    for (const QString& p : missing) {
        if (!created->contains(p))
            created->append(p);
    }
}

// Everything below a folder of the data folder, relative to the data folder.
QSet<QString> Listing(const QDir& data, const QString& folder)
{
    QSet<QString> paths;
    QDirIterator it(data.filePath(folder), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.insert(data.relativeFilePath(it.next()));
    return paths;
}

// Runs a database tool on a folder of the data folder, noting what it creates; a missing or stuck tool is
// passed over.
void RunTool(const QString& name, const QDir& data, const QString& folder, QStringList* created)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return;
    const QSet<QString> before = Listing(data, folder);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, {data.filePath(folder)});
    if (process.waitForStarted(1000) && !process.waitForFinished(5000))
        process.kill();  // a stuck tool must not hold up the start
    process.waitForFinished(1000);
    if (created) {
        QStringList made = (Listing(data, folder) - before).values();
        std::sort(made.begin(), made.end());  // folders before what is in them
        for (const QString& p : made) {
            if (!created->contains(p))
                created->append(p);
        }
    }
}

bool WriteFile(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

// Whether a folder of the data folder still holds files with this suffix.
bool HasFiles(const QDir& data, const QString& folder, const QString& suffix)
{
    return !QDir(data.filePath(folder)).entryList({QStringLiteral("*") + suffix}, QDir::Files).isEmpty();
}

} // namespace

bool IsDesktopRegistrationInstalled()
{
    const QString home = DataHome();
    bool type = false;
    bool entry = false;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (dir == home)
            continue;
        // update-mime-database writes one file per type it knows.
        type = type || QFileInfo::exists(dir + QStringLiteral("/mime/") + kMimeType + QStringLiteral(".xml"));
        QFile cache(dir + QStringLiteral("/applications/mimeinfo.cache"));
        entry = entry || QFileInfo::exists(dir + QStringLiteral("/applications/") + kAppIdText +
                                           QStringLiteral(".desktop"));
        if (!entry && cache.open(QIODevice::ReadOnly))
            entry = cache.readAll().contains((QLatin1Char('\n') + kMimeType + QLatin1Char('=')).toUtf8());
    }
    return type && entry;
}

bool RemoveStaleRegistration(QString* notice, QString* error)
{
    const QString home = DataHome();
    if (home.isEmpty())
        return true;
    const QDir data(home);
    const QString entryPath = data.filePath(QStringLiteral("applications/%1.desktop").arg(kAppIdText));
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly))
        return true;
    const bool ours = ReadRecord(data).contains(data.relativeFilePath(entryPath));
    const QString exec = ExecProgram(QString::fromUtf8(entry.readAll()));
    entry.close();
    const bool runs = QFileInfo(exec).isAbsolute() ? QFileInfo(exec).isFile()
                                                   : !QStandardPaths::findExecutable(exec).isEmpty();
    if (!ours && (exec.isEmpty() || runs))
        return true;  // the user's own entry, or one that still runs a program: not ours to remove
    if (!UnregisterFromDesktop(error))
        return false;
    if (notice) {
        *notice = QCoreApplication::translate("Desktop", "Removed the desktop entry %1 (it ran %2): the installed "
                                                         "package provides the entry and the document type.")
                      .arg(entryPath, exec.isEmpty() ? QCoreApplication::translate("Desktop", "nothing") : exec);
    }
    return true;
}

bool RegisterWithDesktop(QString* error, QString* notice)
{
    if (qEnvironmentVariableIsSet("KEMO_NO_DESKTOP_REGISTRATION"))
        return true;
    if (IsDesktopRegistrationInstalled())
        return RemoveStaleRegistration(notice, error);
    const QString home = DataHome();
    if (home.isEmpty())
        return true;
    const QDir data(home);
    QStringList created = ReadRecord(data);
    const int known = created.size();
    bool mimeChanged = false;
    bool entryChanged = false;
    QStringList failed;
    for (const File& file : RegistrationFiles()) {
        QFile current(data.filePath(file.path));
        if (file.content.isEmpty() || (current.open(QIODevice::ReadOnly) && current.readAll() == file.content))
            continue;
        current.close();
        NoteNew(data, file.path, &created);
        QString why;
        if (!QDir().mkpath(QFileInfo(current).absolutePath()))
            why = QStringLiteral("%1: the folder cannot be made").arg(QFileInfo(current).absolutePath());
        if (!why.isEmpty() || !WriteFile(current.fileName(), file.content, &why)) {
            failed << why;
            continue;
        }
        mimeChanged = mimeChanged || file.path.startsWith(QLatin1String("mime/"));
        entryChanged = entryChanged || file.path.startsWith(QLatin1String("applications/"));
    }
    // The desktop reads the compiled databases, not the files: rebuild them when they changed or are gone.
    if (mimeChanged || !QFileInfo::exists(data.filePath(QStringLiteral("mime/mime.cache"))))
        RunTool(QStringLiteral("update-mime-database"), data, QStringLiteral("mime"), &created);
    if (entryChanged || !QFileInfo::exists(data.filePath(QStringLiteral("applications/mimeinfo.cache"))))
        RunTool(QStringLiteral("update-desktop-database"), data, QStringLiteral("applications"), &created);
    if (created.size() > known) {
        NoteNew(data, kRecord, &created);
        QDir().mkpath(QFileInfo(data.filePath(kRecord)).absolutePath());
        QString why;
        if (!WriteFile(data.filePath(kRecord), created.join(QLatin1Char('\n')).toUtf8() + '\n', &why))
            failed << why;
    }
    if (!failed.isEmpty() && error)
        *error = failed.join(QLatin1Char('\n'));
    return failed.isEmpty();
}

bool UnregisterFromDesktop(QString* error)
{
    const QString home = DataHome();
    if (home.isEmpty())
        return true;
    const QDir data(home);
    QStringList created = ReadRecord(data);
    QStringList failed;
    for (const File& file : RegistrationFiles()) {
        QFile current(data.filePath(file.path));
        if (current.exists() && !current.remove())
            failed << QStringLiteral("%1: %2").arg(current.fileName(), current.errorString());
    }
    // A database still in use (by other types or entries) is brought up to date; the caches we made for
    // a folder that only served us go.
    const struct {
        const char* tool;
        QString folder;
        QString inputs;
        QString suffix;
        QString cache;
    } databases[] = {{"update-mime-database", QStringLiteral("mime"), QStringLiteral("mime/packages"),
                      QStringLiteral(".xml"), QStringLiteral("mime/mime.cache")},
                     {"update-desktop-database", QStringLiteral("applications"), QStringLiteral("applications"),
                      QStringLiteral(".desktop"), QStringLiteral("applications/mimeinfo.cache")}};
    for (const auto& db : databases) {
        const bool inUse = HasFiles(data, db.inputs, db.suffix);
        if (inUse || (!created.contains(db.cache) && QFileInfo::exists(data.filePath(db.cache))))
            RunTool(QString::fromLatin1(db.tool), data, db.folder, nullptr);
        if (inUse) {
            created.erase(std::remove_if(created.begin(), created.end(), [&](const QString& p) {
                              return p.startsWith(db.folder + QLatin1Char('/')) &&
                                     !QFileInfo(data.filePath(p)).isDir();
                          }),
                          created.end());
        }
    }
    created.removeAll(kRecord);
    QFile record(data.filePath(kRecord));
    if (record.exists() && !record.remove())
        failed << QStringLiteral("%1: %2").arg(record.fileName(), record.errorString());
    // What we made, last made first: files go, folders go when nothing else is left in them.
    for (auto it = created.crbegin(); it != created.crend(); ++it) {
        const QFileInfo info(data.filePath(*it));
        if (info.isDir() && !info.isSymLink())
            QDir().rmdir(info.filePath());
        else if (info.exists() || info.isSymLink())
            QFile::remove(info.filePath());
    }
    if (!failed.isEmpty() && error)
        *error = failed.join(QLatin1Char('\n'));
    return failed.isEmpty();
}
