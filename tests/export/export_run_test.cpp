// Export runs for every format: progress to the end, and a cancelled export leaves the folder as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "canvas/lesson_playback.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "export/exporter.h"

namespace {

// Runs once for each format name given at the bottom of this file.
class ExportRun : public ::testing::TestWithParam<const char*> {
protected:
    // Builds the scenes of "Simple math" only; seven steps are expected for it, matching the
    // progress total checked below.
    void SetUp() override
    {
        m_cases = ParseCourseCases();
        for (auto& c : m_cases) {
            if (c->m_strName == CString("Simple math")) {
                c->BuildScenes();
                m_request.lessons.push_back(c.get());
            }
        }
        // Exactly one parsed case must carry that name.
        ASSERT_EQ(m_request.lessons.size(), 1u);
        ASSERT_TRUE(m_work.isValid());
        m_exporter = MakeExporter(QString::fromLatin1(GetParam()));
        ASSERT_TRUE(m_exporter);
    }
    QStringList Listing(const QString& dir) const
    {
        // Hidden entries are listed and sorted by name, so leftover dot-files show up and two
        // listings compare in a stable order.
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    std::vector<std::unique_ptr<CUseCase>> m_cases;
    CExportRequest m_request;
    QTemporaryDir m_work;
    std::unique_ptr<CExporter> m_exporter;
};

TEST_P(ExportRun, ReportsEveryStepAndMovesTheFilesIn)
{
    m_request.dir = m_work.filePath(QStringLiteral("out"));
    std::vector<int> seen;
    int total = 0;
    QString error;
    EXPECT_EQ(RunExport(*m_exporter, m_request,
                        [&](int done, int of) {
                            seen.push_back(done);
                            total = of;
                            return true;
                        },
                        &error),
              ExportResult::Done)
        << error.toStdString();
    EXPECT_EQ(total, 7);
    // Progress must report each step once, in order, ending at the total.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    const QStringList files = Listing(m_request.dir);
    EXPECT_FALSE(files.isEmpty());
    for (const QString& f : files)
        EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}

TEST_P(ExportRun, CancelledLeavesNothingBehind)
{
    // Into a folder that did not exist: it is gone again.
    m_request.dir = m_work.filePath(QStringLiteral("new"));
    QString error;
    // Returns false once two steps are done, which cancels the export.
    auto cancelAtTwo = [](int done, int) { return done < 2; };
    EXPECT_EQ(RunExport(*m_exporter, m_request, cancelAtTwo, &error), ExportResult::Cancelled);
    EXPECT_EQ(error, QStringLiteral("the export was cancelled"));
    // A folder the export itself created is removed again on cancel.
    EXPECT_FALSE(QFileInfo::exists(m_request.dir));

    // Into a folder with files, one named as the export's own: they stay as they were.
    m_request.dir = m_work.filePath(QStringLiteral("old"));
    ASSERT_TRUE(QDir().mkpath(m_request.dir));
    // A null progress callback is accepted and runs the export to the end.
    ASSERT_EQ(RunExport(*m_exporter, m_request, nullptr, &error), ExportResult::Done);
    const QStringList made = Listing(m_request.dir);
    ASSERT_FALSE(made.isEmpty());
    const QStringList madeFiles = QDir(m_request.dir).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(madeFiles.isEmpty());
    QFile first(QDir(m_request.dir).filePath(madeFiles.first()));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    // Rewriting one of the export's own files makes it visible whether a cancelled run replaces
    // it.
    first.write("earlier");
    first.close();
    EXPECT_EQ(RunExport(*m_exporter, m_request, cancelAtTwo, &error), ExportResult::Cancelled);
    // After the cancel, the same entries remain and the rewritten file keeps its content.
    EXPECT_EQ(Listing(m_request.dir), made);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("earlier"));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportRun, ::testing::Values("png", "html", "gif", "pdf"));

} // namespace

TEST(ExportFormats, UnknownNameHasNoExporter)
{
    // The formats come in this order, and names match case-sensitively, so "PNG" has no exporter.
    EXPECT_EQ(ExportFormats(), (QStringList{"png", "html", "gif", "pdf"}));
    EXPECT_FALSE(MakeExporter(QStringLiteral("bmp")));
    EXPECT_FALSE(MakeExporter(QStringLiteral("PNG")));
}

// Printing draws text for the printer; the canvas's pictures after it stay exactly as before.
TEST(ExportHandout, LeavesLaterCanvasPicturesAlone)
{
    auto cases = ParseCourseCases();
    CUseCase& lesson = *cases[2];
    lesson.BuildScenes();
    auto pictures = [&] {
        std::vector<QImage> shown;
        PlayLesson(lesson, QSize(800, 466), [&](const CPlayedPicture& f) {
            if (f.kind == CPlayedPicture::Picture)
                shown.push_back(f.image->copy());
            return true;
        });
        return shown;
    };
    const std::vector<QImage> before = pictures();
    QTemporaryDir work;
    CExportRequest request;
    request.dir = work.path();
    request.lessons = {&lesson};
    QString error;
    // The PDF export draws for the printer between the two playbacks.
    ASSERT_EQ(RunExport(*MakeExporter(QStringLiteral("pdf")), request, nullptr, &error), ExportResult::Done);
    const std::vector<QImage> after = pictures();
    ASSERT_EQ(after.size(), before.size());
    // Each played picture after the export must equal the one from before it.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]) << "step " << i;
}
