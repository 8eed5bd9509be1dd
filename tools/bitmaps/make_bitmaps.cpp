// make_bitmaps: draws every picture of the program and writes them as 16-colour PNGs.
//
// Usage: make_bitmaps <source-root>
// Writes <source-root>/res/bitmaps/<number>.png, <source-root>/res/icons/128.png, 128_16.png and
// the desktop icons under res/icons/hicolor (PNGs and a scalable SVG). The output depends only on this program and the Liberation fonts.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>

#include "pictures.h"

namespace {

struct Output {
    const char* path;  // relative to the source root
    std::function<PixelCanvas()> draw;
};

const Output kOutputs[] = {
    {"res/bitmaps/130.png", drawTreeImages},
    {"res/bitmaps/144.png", drawWelcome},
    {"res/bitmaps/145.png", [] { return drawMouseBadge(false); }},
    {"res/bitmaps/148.png", [] { return drawMouseBadge(true); }},
    {"res/bitmaps/149.png", drawAppWindow},
    {"res/bitmaps/150.png", drawArrowKeys},
    {"res/bitmaps/151.png", drawMakerLogo},
    {"res/bitmaps/176.png", drawMainCallDiagram},
    {"res/bitmaps/177.png", drawMarker},
    {"res/bitmaps/179.png", drawStaticCallDiagram},
    {"res/bitmaps/180.png", drawSquareCallDiagram},
    {"res/icons/128.png", [] { return drawAppIcon(32); }},
    {"res/icons/128_16.png", [] { return drawAppIcon(16); }},
    // The desktop's icon sizes: the 16 and 32 pixel drawings enlarged by whole factors, never smoothed.
    {"res/icons/hicolor/16x16/apps/example.pexa.kemo.png", [] { return drawAppIcon(16); }},
    {"res/icons/hicolor/32x32/apps/example.pexa.kemo.png", [] { return drawAppIcon(32); }},
    {"res/icons/hicolor/48x48/apps/example.pexa.kemo.png", [] { return drawAppIcon(16).scaled(3); }},
    {"res/icons/hicolor/64x64/apps/example.pexa.kemo.png", [] { return drawAppIcon(32).scaled(2); }},
    {"res/icons/hicolor/128x128/apps/example.pexa.kemo.png", [] { return drawAppIcon(32).scaled(4); }},
    {"res/icons/hicolor/256x256/apps/example.pexa.kemo.png", [] { return drawAppIcon(32).scaled(8); }},
    {"res/icons/hicolor/scalable/apps/example.pexa.kemo.svg", [] { return drawAppIcon(32); }},
};

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_bitmaps <source-root>\n";
        return 2;
    }
    if (!registerPictureFonts()) {
        err << "make_bitmaps: the Liberation fonts could not be loaded\n";
        return 1;
    }

    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const Output& output : kOutputs) {
        const QString path = root.filePath(QString::fromLatin1(output.path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        const PixelCanvas picture = output.draw();
        QString error;
        if (path.endsWith(QLatin1String(".svg"))) {
            if (!picture.saveSvg(path, &error)) {
                err << "make_bitmaps: " << path << ": " << error << "\n";
                ++failures;
            }
            continue;
        }
        const int strays = picture.saveIndexedPng(path, &error);
        if (strays < 0) {
            err << "make_bitmaps: " << path << ": " << error << "\n";
            ++failures;
        } else if (strays > 0) {
            // Every drawing call uses palette colours; a stray means something was smoothed.
            err << "make_bitmaps: " << path << ": " << strays << " pixels were not palette colours\n";
            ++failures;
        } else {
            QTextStream(stdout) << path << " " << picture.width() << "x" << picture.height() << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
