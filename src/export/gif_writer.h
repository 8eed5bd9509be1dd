// An animated GIF built frame by frame: each frame is the changed rectangle of a picture, coded with the
// file's one colour table of the exact colours seen (no dithering), and written with giflib at the end.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <vector>

class CGifWriter {
public:
    // Adds the part rect of picture, shown for delay hundredths of a second. An empty rect lengthens the
    // frame before instead (the first frame is always the whole picture).
    void AddFrame(const QImage& picture, QRect rect, int delay);
    int FrameCount() const { return int(m_frames.size()); }
    // Writes a looping GIF through a temporary file renamed at the end. False with the file's error.
    bool Save(const QString& path, QString* error) const;

private:
    struct Frame {
        QRect rect;
        int delay = 0;
        std::vector<unsigned char> pixels;  // palette indexes, row by row
    };
    unsigned char IndexOf(QRgb color);

    QSize m_size;
    QVector<QRgb> m_palette;  // at most 256 colours; later ones take the nearest
    std::vector<Frame> m_frames;
};
