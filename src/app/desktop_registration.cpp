// Per-user desktop registration of the document type.
#include "app/desktop_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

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

// Writes the file unless it already holds exactly this; returns whether it was written.
bool WriteIfChanged(const QString& path, const QByteArray& content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

} // namespace

void RegisterDocumentTypeWithDesktop(const std::vector<CShellFileType>& types)
{
    if (types.empty() || qEnvironmentVariableIsSet("KEMO_NO_DESKTOP_REGISTRATION"))
        return;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return;
    const CShellFileType& type = types.front();
    const QString ext = type.strFilterExt.ToQString().remove(QLatin1Char('.'));
    const QByteArray mime =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-pexa-document\">\n"
        "    <comment>" + type.strFileTypeName.ToQString().toUtf8() + "</comment>\n"
        "    <glob pattern=\"*." + ext.toUtf8() + "\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    if (WriteIfChanged(data + QStringLiteral("/mime/packages/pexa-document.xml"), mime)) {
        // The desktop reads its compiled database; rebuild the user's copy if the tool is there.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!tool.isEmpty()) {
            QProcess update;
            update.start(tool, {data + QStringLiteral("/mime")});
            if (update.waitForStarted(1000) && !update.waitForFinished(3000))
                update.kill();  // a stuck tool must not hold up the start
            update.waitForFinished(1000);
        }
    }
    const QByteArray desktop = "[Desktop Entry]\nType=Application\nName=Pexa Intro to C++ Programming\n"
                               "Comment=An animated tutorial of C++\nExec=" +
                               QuotedExec(QCoreApplication::applicationFilePath()) +
                               " %f\nIcon=kemo\nTerminal=false\nCategories=Education;Development;\n"
                               "MimeType=application/x-pexa-document;\n";
    WriteIfChanged(data + QStringLiteral("/applications/kemo.desktop"), desktop);
}
