// Lesson pictures written as PNG files: palette files that decode to exactly the picture at either
// packing, true colour past 256 colours, and a clear message when the file cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include "canvas/canvas_painter.h"
#include "canvas/lesson_playback.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "export/png_writer.h"
#include "platform/picture_cache.h"

namespace {

// Writes the frame, reads it back: the format it was stored in and its pixels as the frame holds them.
QImage RoundTrip(const QImage& frame, const QString& path, QImage::Format* stored,
                 PngPacking packing = PngPacking::Fast)
{
    QString error;
    EXPECT_TRUE(WritePng(frame, path, &error, packing)) << error.toStdString();
    QImageReader reader(path);
    const QImage read = reader.read();
    *stored = read.format();
    return read.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(PngFrames, LessonFramesDecodeToTheirPixelsFromAPalette)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto cases = ParseCourseCases();
    // A lesson over a background picture, and one revealed frame by frame with dots.
    for (const char* name : {"Quick Start", "Global variable"}) {
        CUseCase* c = nullptr;
        for (auto& each : cases)
            if (each->m_strName == name)
                c = each.get();
        ASSERT_NE(c, nullptr) << name;
        c->BuildScenes();
        CCanvasPainter painter;
        CPictureCache picture(QSize(800, 466));
        for (int s = 0; s < int(c->m_steps.size()); ++s) {
            c->m_nPreviousStep = s - 1;
            c->m_nCurrentStep = s;
            PlayStep(painter, picture, *c, 2000, [&](int tick) {
                if (tick % 4 != 0)
                    return true;
                QImage::Format stored;
                const QImage read = RoundTrip(picture.Image(), dir.filePath("frame.png"), &stored);
                EXPECT_EQ(stored, QImage::Format_Indexed8) << name << " step " << s << " tick " << tick;
                EXPECT_TRUE(read == picture.Image()) << name << " step " << s << " tick " << tick;
                return true;
            });
        }
    }
}

TEST(PngFrames, ManyColoursStayTrueColourAndExact)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        int colours;
        QImage::Format stored;
    } rows[] = {{1, QImage::Format_Indexed8}, {256, QImage::Format_Indexed8}, {257, QImage::Format_RGB32}};
    for (const Row& r : rows) {
        QImage frame(40, 20, QImage::Format_RGB32);
        for (int i = 0; i < 40 * 20; ++i)
            frame.setPixel(i % 40, i / 40, qRgb((i % r.colours) & 0xff, (i % r.colours) >> 8, 7));
        EXPECT_EQ(PaletteImage(frame).isNull(), r.colours > 256) << r.colours;
        for (const PngPacking packing : {PngPacking::Fast, PngPacking::Small}) {
            QImage::Format stored;
            const QImage read = RoundTrip(frame, dir.filePath("many.png"), &stored, packing);
            EXPECT_EQ(stored, r.stored) << r.colours;
            EXPECT_TRUE(read == frame) << r.colours;
        }
    }
}

TEST(PngFrames, AFileThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage frame(10, 10, QImage::Format_RGB32);
    frame.fill(Qt::green);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));  // a folder where the file should go
    const struct {
        QString path;
    } rows[] = {{dir.filePath("missing/frame.png")}, {dir.filePath("taken.png")}};
    for (const auto& r : rows) {
        QString error;
        EXPECT_FALSE(WritePng(frame, r.path, &error));
        EXPECT_TRUE(error.contains(r.path)) << error.toStdString();
        EXPECT_GT(error.size(), r.path.size() + 20) << error.toStdString();  // the reason follows the path
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}
