// Embedded font registration and face mapping.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace {

// The embedded faces. Registering one costs a reading of the whole face.
struct CFace {
    const char* family;
    bool bold;
    const char* file;
    bool registered;
};
CFace g_faces[] = {
    {"Liberation Sans", false, "LiberationSans-Regular", false},
    {"Liberation Sans", true, "LiberationSans-Bold", false},
    {"Liberation Serif", false, "LiberationSerif-Regular", false},
    {"Liberation Serif", true, "LiberationSerif-Bold", false},
    {"Liberation Mono", false, "LiberationMono-Regular", false},
    {"Liberation Mono", true, "LiberationMono-Bold", false},
};
bool g_onlyOwnFace = false;  // a font made registers its own face alone, not all of them

void Register(CFace& face)
{
    if (face.registered || !QGuiApplication::instance())
        return;
    face.registered = true;
    // The faces are stored uncompressed in the program: Qt and FreeType read them where they lie,
    // without a copy on the heap.
    const QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face.file)));
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

void RegisterFace(const QString& family, bool bold)
{
    for (CFace& face : g_faces) {
        if (face.bold == bold && family.compare(QLatin1String(face.family), Qt::CaseInsensitive) == 0)
            Register(face);
    }
}

} // namespace

void EnsureFontsLoaded()
{
    for (CFace& face : g_faces)
        Register(face);
}

void RegisterFacesOverSystemFonts(const std::vector<std::pair<QString, bool>>& faces)
{
    if (!QGuiApplication::instance())
        return;
    QFontDatabase::families();  // reads the system's font list, loading no font
    for (const auto& [family, bold] : faces)
        RegisterFace(family, bold);
    g_onlyOwnFace = true;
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
    const QString family = MapFaceName(face);
    if (g_onlyOwnFace)
        RegisterFace(family, weight >= 600);
    else
        EnsureFontsLoaded();
    QFont font(family);
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 16);
    // Weights below normal fall back to the face's regular weight.
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}
