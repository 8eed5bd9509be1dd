// Embedded font registration and face mapping.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

void EnsureFontsLoaded()
{
    static bool loaded = false;
    if (loaded || !QGuiApplication::instance())
        return;
    loaded = true;
    const char* files[] = {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSerif-Regular",
                           "LiberationSerif-Bold",   "LiberationMono-Regular", "LiberationMono-Bold"};
    for (const char* name : files) {
        // The faces are stored uncompressed in the program: Qt and FreeType read them where they lie,
        // without a copy on the heap.
        const QResource face(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(name)));
        const QByteArray data =
            face.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), qsizetype(face.size()))
                : face.uncompressedData();
        QFontDatabase::addApplicationFontFromData(data);
    }
}

QString MapFaceName(const QString& face)
{
    const QString f = face.trimmed();
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Times"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (f.startsWith(QLatin1String("Liberation")))
        return f;
    return QStringLiteral("Liberation Sans");
}

QFont MakeFont(const QString& face, int pixelHeight, int weight)
{
    EnsureFontsLoaded();
    QFont font(MapFaceName(face));
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 16);
    // Weights below normal fall back to the face's regular weight.
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}
