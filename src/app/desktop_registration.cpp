// Per-user desktop registration of the document type.
#include "app/desktop_registration.h"

#include <QCoreApplication>
#include <QDir>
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

void WriteIfMissing(const QString& path, const QByteArray& content)
{
    if (QFile::exists(path) || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
        file.commit();
    }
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
    WriteIfMissing(data + QStringLiteral("/mime/packages/pexa-document.xml"), mime);
    const QByteArray desktop = "[Desktop Entry]\nType=Application\nName=Pexa Intro to C++ Programming\n"
                               "Comment=An animated tutorial of C++\nExec=" +
                               QuotedExec(QCoreApplication::applicationFilePath()) +
                               " %f\nIcon=kemo\nTerminal=false\nCategories=Education;Development;\n"
                               "MimeType=application/x-pexa-document;\n";
    WriteIfMissing(data + QStringLiteral("/applications/kemo.desktop"), desktop);
}
