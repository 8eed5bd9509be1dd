// What a lesson file may cost: files that are not regular files, pictures named many times or reloaded,
// the pixels of a file's pictures and the frames of its moves all have bounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_pictures.h"
#include "platform/gdi.h"

namespace {

// Gives the formatted first diagnostic, or an empty string when there is none, so a failure
// message can be streamed without indexing an empty list.
std::string FirstMessage(const CLessonScript& s)
{
    return s.m_diagnostics.empty() ? std::string() : FormatDiagnostic(s, s.m_diagnostics[0]);
}

} // namespace

TEST(LessonLimits, OnlyRegularFilesOfAtMost4MBAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.lesson"));
    // A named pipe opened for reading would wait for a writer, so this case expects the file to be
    // turned away by its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.lesson"));
    // The link leads to a device whose reads never run out; because the expected message names a
    // character device, the link is judged by what it points at.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString large = dir.filePath(QStringLiteral("large.lesson"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is one byte past kMaxLessonFileBytes, the smallest size that this case expects
        // to be refused.
        ASSERT_TRUE(file.resize(kMaxLessonFileBytes + 1));
    }
    const struct {
        QString m_strPath;
        const char* m_pszMessage;
    } kCases[] = {
        {fifo, "named pipe"},
        {zero, "character device"},
        {large, "too large"},
        {dir.path(), "folder"},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.m_strPath.toStdString());
        const CLessonScript s = ParseLessonFile(k.m_strPath);
        // Exactly one diagnostic: a refused file adds no further complaint, such as one about
        // holding no lessons.
        ASSERT_EQ(s.m_diagnostics.size(), 1u);
        EXPECT_NE(FirstMessage(s).find(k.m_pszMessage), std::string::npos) << FirstMessage(s);
    }
}

TEST(LessonLimits, APictureIsDecodedOnceAndFreedWithItsLastLesson)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("p.png"))));
    std::string text = "lesson \"L\"\nstep \"a\"\n";
    // All 200 operations name the same file.
    for (int i = 0; i < 200; ++i)
        text += "  bitmap b" + std::to_string(i) + " at B2 picture \"p.png\"\n";
    auto first = std::make_unique<CLessonScript>(ParseLessonText(text, QStringLiteral("t.lesson"), dir.path()));
    ASSERT_FALSE(first->HasErrors()) << FirstMessage(*first);
    // However many times it is named, the picture is decoded into a single entry.
    ASSERT_EQ(first->m_pictures.size(), 1u);
    const UINT id = first->m_pictures[0]->m_nId;
    for (const COp& op : first->m_lessons[0].m_steps[0].m_ops)
        ASSERT_EQ(UINT(op.m_nPicture), id);
    // A reload of the unchanged file shares the decoded picture.
    auto second = std::make_unique<CLessonScript>(ParseLessonText(text, QStringLiteral("t.lesson"), dir.path()));
    EXPECT_EQ(second->m_pictures[0]->m_nId, id);
    // Dropping the first script must not free the picture, because the second still names it.
    first.reset();
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(id));
    // Once the last script naming it is gone, the id no longer loads.
    second.reset();
    CBitmap gone;
    EXPECT_FALSE(gone.LoadBitmap(id)) << "the picture outlived every lesson that named it";
}

TEST(LessonLimits, AFilesPicturesHaveAPixelBudget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three pictures of 13.6 million pixels each: the third goes past the budget.
    // One bit a pixel keeps the files small and quick to write.
    QImage picture(4000, 3400, QImage::Format_Mono);
    for (int i = 0; i < 3; ++i) {
        // The alternating fills and one flipped pixel at x = i make the three files differ;
        // without the flip, p0 and p2 would both be all zeros.
        picture.fill(i % 2);
        picture.setPixel(i, 0, 1 - i % 2);
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("p%1.png").arg(i))));
    }
    const std::string text = "lesson \"L\"\nstep \"a\"\n  bitmap a at B2 picture \"p0.png\"\n"
                             "  bitmap b at B2 picture \"p1.png\"\n  bitmap c at B2 picture \"p0.png\"\n"
                             "  bitmap d at B2 picture \"p2.png\"\n";
    const CLessonScript s = ParseLessonText(text, QStringLiteral("t.lesson"), dir.path());
    ASSERT_EQ(s.m_diagnostics.size(), 1u);
    // rfind from position 0 checks that the text starts with this prefix.
    EXPECT_EQ(FirstMessage(s).rfind("t.lesson:6:26: the pictures of this file would hold more than", 0), 0u)
        << FirstMessage(s);
}

TEST(LessonLimits, EveryPointOfAMoveCountsAsAFrame)
{
    QFile file(QStringLiteral(KEMO_REGRESSIONS_DIR "/move-past-frame-limit.lesson"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CLessonScript s = ParseLessonText(file.readAll().toStdString(), QStringLiteral("t.lesson"), QDir::tempPath());
    // The file parses cleanly: the frame count is checked only by AddLessonWarnings, which reports
    // it as an error.
    ASSERT_FALSE(s.HasErrors()) << FirstMessage(s);
    AddLessonWarnings(s);
    ASSERT_TRUE(s.HasErrors());
    EXPECT_NE(FirstMessage(s).find("more than 50000 frames"), std::string::npos) << FirstMessage(s);
}
