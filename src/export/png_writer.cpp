// Palette conversion and PNG writing of lesson pictures.
#include "export/png_writer.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace {
// The writer's quality per packing: 80 is zlib's fastest level (pictures of a few flat colours compress
// well at any level), 0 its smallest.
int PngQuality(PngPacking packing) { return packing == PngPacking::Fast ? 80 : 0; }
} // namespace

// Converts any other format to RGB32 and forces every pixel opaque, so colours that differ only in
// alpha share one entry. Each new colour is found by a linear search of the table, but a run of
// one colour skips the search through the cached last colour and index.
QImage PaletteImage(const QImage& picture)
{
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    // A failed allocation gives a null image, which WritePng treats like too many colours.
    if (indexed.isNull())
        return QImage();
    QList<QRgb> colors;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool haveLast = false;
    const size_t rowBytes = size_t(source.width()) * sizeof(QRgb);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Most rows of a lesson picture repeat the row above.
        if (y > 0 && std::memcmp(in, source.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(out, indexed.constScanLine(y - 1), size_t(source.width()));
            continue;
        }
        for (int x = 0; x < source.width(); ++x) {
            const QRgb color = in[x] | 0xff000000u;
            if (!haveLast || color != last) {
                const auto it = std::find(colors.cbegin(), colors.cend(), color);
                if (it != colors.cend()) {
                    lastIndex = uchar(it - colors.cbegin());
                } else {
                    // The index is one byte, so a 257th distinct colour makes the picture
                    // unsuitable and the result null.
                    if (colors.size() == 256)
                        return QImage();
                    lastIndex = uchar(colors.size());
                    colors.append(color);
                }
                last = color;
                haveLast = true;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(colors);
    return indexed;
}

bool WritePng(const QImage& picture, const QString& path, QString* error, PngPacking packing)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("Export", "cannot write %1: %2").arg(path, reason);
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // When no palette picture can be made, the true-colour picture is written instead.
    const QImage palette = PaletteImage(picture);
    QImageWriter writer(&file, "png");
    writer.setQuality(PngQuality(packing));
    if (!writer.write(palette.isNull() ? picture : palette)) {
        // cancelWriting ensures that no later commit puts a partial file in place; an error of the
        // file is reported in preference to the writer's.
        file.cancelWriting();
        return fail(file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString());
    }
    // commit renames the temporary file over path only now, after the whole PNG is written.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
