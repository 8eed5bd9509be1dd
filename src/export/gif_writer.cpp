// GIF writer: palette indexing of frames and the giflib encoder over a QSaveFile.
#include "export/gif_writer.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <gif_lib.h>

namespace {

// giflib's output callback: UserData is the QSaveFile handed to EGifOpen, and the byte count
// returned lets giflib see a short write.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length)
{
    return int(static_cast<QSaveFile*>(gif->UserData)->write(reinterpret_cast<const char*>(data), length));
}

// Squared RGB distance; at most 3 × 255² = 195075, well inside int.
int Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

unsigned char CGifWriter::IndexOf(QRgb color)
{
    // Alpha is forced opaque so colours that differ only in alpha share one entry.
    color |= 0xff000000u;
    const int found = int(m_palette.indexOf(color));
    if (found >= 0)
        return static_cast<unsigned char>(found);
    // Exact colours are added while there is room; from the 257th distinct colour on, the nearest
    // entry is used and the palette stays at 256.
    if (m_palette.size() < 256) {
        m_palette.append(color);
        return static_cast<unsigned char>(m_palette.size() - 1);
    }
    // Only a strictly smaller distance replaces best, so a tie keeps the lower index.
    int best = 0;
    for (int i = 1; i < m_palette.size(); ++i) {
        if (Distance(m_palette[i], color) < Distance(m_palette[best], color))
            best = i;
    }
    return static_cast<unsigned char>(best);
}

void CGifWriter::AddFrame(const QImage& picture, QRect rect, int delay)
{
    // The first frame fixes the animation's size and covers the whole picture, whatever rect was
    // passed.
    if (m_frames.empty()) {
        m_size = picture.size();
        rect = picture.rect();
    }
    rect &= QRect(QPoint(0, 0), m_size);
    if (rect.isEmpty()) {
        // An empty rect (nothing changed) lengthens the previous frame by its delay instead of
        // adding a frame.
        m_frames.back().delay += delay;
        return;
    }
    // RGB32 lets each scan line be read as QRgb values.
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    Frame frame{rect, delay, {}};
    frame.pixels.reserve(size_t(rect.width()) * size_t(rect.height()));
    QRgb lastColor = 0;
    unsigned char lastIndex = 0;
    bool any = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Neighbouring pixels of one colour reuse the last index, skipping IndexOf's linear
            // search of the palette.
            if (!any || line[x] != lastColor) {
                lastColor = line[x];
                lastIndex = IndexOf(lastColor);
                any = true;
            }
            frame.pixels.push_back(lastIndex);
        }
    }
    m_frames.push_back(std::move(frame));
}

bool CGifWriter::Save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("Export", "cannot write %1: %2").arg(path, why);
        file.cancelWriting();
        return false;
    };
    if (m_frames.empty())
        return fail(QCoreApplication::translate("Export", "no pictures"));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    // giflib's colour map takes a power-of-two size, at least 2 here: 5 colours give 8 entries,
    // the last three black.
    int colours = 2;
    while (colours < m_palette.size())
        colours *= 2;
    std::vector<GifColorType> table(size_t(colours), GifColorType{0, 0, 0});
    for (int i = 0; i < m_palette.size(); ++i)
        table[size_t(i)] = GifColorType{GifByteType(qRed(m_palette[i])), GifByteType(qGreen(m_palette[i])),
                                        GifByteType(qBlue(m_palette[i]))};
    int code = 0;
    GifFileType* gif = EGifOpen(&file, WriteToDevice, &code);
    if (!gif)
        return fail(QString::fromLatin1(GifErrorString(code)));
    ColorMapObject* map = GifMakeMapObject(colours, table.data());
    // GIF89a is needed for the graphics control and application extensions written below.
    EGifSetGifVersion(gif, true);
    // Colour resolution 8 bits and background index 0, with the palette as the global colour
    // table.
    bool ok = map && EGifPutScreenDesc(gif, m_size.width(), m_size.height(), 8, 0, map) == GIF_OK;
    // The application extension that makes viewers loop the animation for ever.
    static const unsigned char loop[3] = {1, 0, 0};
    // The NETSCAPE2.0 block with sub-block 1 and loop count 0 makes viewers loop for ever.
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
    for (const Frame& f : m_frames) {
        if (!ok)
            break;
        // Frames are not disposed, so each partial rectangle is drawn over what the frames before
        // it left.
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, f.delay, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // No local colour map, so every frame uses the global table.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
             EGifPutImageDesc(gif, f.rect.left(), f.rect.top(), f.rect.width(), f.rect.height(), false, nullptr) ==
                 GIF_OK;
        for (int y = 0; ok && y < f.rect.height(); ++y) {
            auto* row = const_cast<GifPixelType*>(f.pixels.data() + size_t(y) * size_t(f.rect.width()));
            ok = EGifPutLine(gif, row, f.rect.width()) == GIF_OK;
        }
    }
    // giflib keeps the code of its last error in gif->Error.
    if (!ok)
        code = gif->Error;
    GifFreeMapObject(map);
    int closeCode = 0;
    // A close error is taken only when everything before succeeded, so the first error is the one
    // reported.
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    // The file's own error, such as a full disk, is preferred to giflib's code.
    if (!ok)
        return fail(file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLatin1(GifErrorString(code)));
    // Only commit puts the file at path; a failure before it leaves any existing file there as it
    // was.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
