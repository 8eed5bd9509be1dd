// The lesson files that re-express built-in lessons give the same storyboard, object for object, and
// every example lesson file parses, checks and builds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "course/course_list.h"
#include "course/storyboard_json.h"
#include "course/use_case.h"

namespace {

// Builds the case's scenes, then reads the storyboard back as JSON so that two cases can be
// compared field by field.
QJsonObject Storyboard(CUseCase& c)
{
    c.BuildScenes();
    return QJsonDocument::fromJson(QByteArray::fromStdString(UseCaseToJson(c))).object();
}

} // namespace

TEST(LessonRoundTrip, FilesGiveTheBuiltInStoryboards)
{
    const struct {
        const char* m_pszFile;
        const char* m_pszName;
    } kCases[] = {{"simple-math.lesson", "Simple math"},
                  {"global-variable.lesson", "Global variable"},
                  {"stack-frames.lesson", "Stack Frames"}};
    // The built-in cases, looked up below by name.
    auto builtIn = ParseCourseCases();
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.m_pszFile);
        auto script = std::make_shared<CLessonScript>(ParseLessonFile(QStringLiteral(KEMO_LESSONS_DIR "/") + k.m_pszFile));
        ASSERT_FALSE(script->HasErrors()) << FormatDiagnostics(*script);
        auto cases = MakeLessonCases(script);
        ASSERT_EQ(cases.size(), 1u);
        // Each built-in with the matching name is taken; if two share a name, the later one wins.
        CUseCase* original = nullptr;
        for (auto& c : builtIn) {
            if (c->m_strName == k.m_pszName)
                original = c.get();
        }
        ASSERT_NE(original, nullptr);
        const QJsonObject expected = Storyboard(*original);
        const QJsonObject actual = Storyboard(*cases[0]);
        EXPECT_EQ(actual["name"], expected["name"]);
        EXPECT_EQ(actual["title"], expected["title"]);
        EXPECT_EQ(actual["background"], expected["background"]);
        // The step counts must match before the steps are walked side by side.
        const QJsonArray steps = actual["steps"].toArray(), wanted = expected["steps"].toArray();
        ASSERT_EQ(steps.size(), wanted.size());
        for (int s = 0; s < steps.size(); ++s) {
            const QJsonArray frames = steps[s]["frames"].toArray(), wantedFrames = wanted[s]["frames"].toArray();
            EXPECT_EQ(steps[s]["lines"], wanted[s]["lines"]) << "step " << s;
            ASSERT_EQ(frames.size(), wantedFrames.size()) << "step " << s;
            // The first frame that differs stops the case and prints both frames as JSON.
            for (int f = 0; f < frames.size(); ++f)
                ASSERT_EQ(frames[f], wantedFrames[f]) << "step " << s << " frame " << f << "\n"
                                                      << QJsonDocument(frames[f].toArray()).toJson().toStdString()
                                                      << "\nwanted\n"
                                                      << QJsonDocument(wantedFrames[f].toArray()).toJson().toStdString();
        }
    }
}

TEST(LessonRoundTrip, EveryExampleFileChecksAndBuilds)
{
    // Every .lesson file in the lessons folder, of which at least four must be present.
    const QStringList files = QDir(QStringLiteral(KEMO_LESSONS_DIR)).entryList({QStringLiteral("*.lesson")});
    ASSERT_GE(files.size(), 4);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        auto script = std::make_shared<CLessonScript>(ParseLessonFile(QStringLiteral(KEMO_LESSONS_DIR "/") + file));
        // Warnings are added before the check because AddLessonWarnings can also add errors, such
        // as the frame limit.
        AddLessonWarnings(*script);
        ASSERT_FALSE(script->HasErrors()) << FormatDiagnostics(*script);
        // Every case a file gives must build.
        for (auto& c : MakeLessonCases(script)) {
            c->BuildScenes();
            EXPECT_TRUE(c->IsBuilt());
        }
    }
}

TEST(LessonRoundTrip, TheFormatDocumentsExampleChecksAndBuilds)
{
    QFile doc(QStringLiteral(KEMO_DOCS_DIR "/lesson-format.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    // The example is the first fenced block in the document. Its opening fence must be followed
    // directly by a line end, and its text runs from the line after that fence to the next fence.
    const int start = text.indexOf(QStringLiteral("```\n"));
    const int end = text.indexOf(QStringLiteral("```"), start + 4);
    ASSERT_GT(end, start);
    auto script = std::make_shared<CLessonScript>(ParseLessonText(text.mid(start + 4, end - start - 4).toStdString(),
                                                                  QStringLiteral("example"), QStringLiteral(KEMO_LESSONS_DIR)));
    AddLessonWarnings(*script);
    // Not even a warning is allowed, and the example must build to five steps.
    ASSERT_TRUE(script->m_diagnostics.empty()) << FormatDiagnostics(*script);
    auto cases = MakeLessonCases(script);
    ASSERT_EQ(cases.size(), 1u);
    const QJsonObject built = Storyboard(*cases[0]);
    EXPECT_EQ(built["steps"].toArray().size(), 5);
}

TEST(LessonRoundTrip, AStoryboardTooLongToPlayStopsWithAnError)
{
    // Sixty dots at cellsize 4 across the whole grid parse cleanly, but together they run past the
    // frame limit.
    std::string text = "lesson \"Long\"\nstep \"a\"\n  cellsize 4\n";
    for (int i = 0; i < 60; ++i)
        text += "  dot from A0 to ZZ999\n";
    text += "step \"b\"\n  rect r at B2\n";
    auto script = std::make_shared<CLessonScript>(ParseLessonText(text, QStringLiteral("long"), QStringLiteral(".")));
    ASSERT_FALSE(script->HasErrors());
    AddLessonWarnings(*script);
    ASSERT_TRUE(script->HasErrors());
    // The frame limit is found only by AddLessonWarnings, which reports it as an error.
    EXPECT_NE(FormatDiagnostics(*script).find("frames: it stops here"), std::string::npos);
    // Built anyway (as the window would), it holds what was played before the stop.
    auto cases = MakeLessonCases(script);
    cases[0]->BuildScenes();
    int frames = 0;
    for (const CStep& step : cases[0]->m_steps)
        frames += step.GetFrameCount();
    // Frames stop being played at the limit; the test allows up to 2000 frames beyond
    // kMaxLessonFrames.
    EXPECT_LE(frames, kMaxLessonFrames + 2000);
    // Step b comes after the stop, so it gets no frames.
    EXPECT_EQ(cases[0]->m_steps[1].GetFrameCount(), 0);
}

TEST(LessonRoundTrip, AMoveGoesOnFromWhereThePicturesMotionEnds)
{
    // Two moves of two hops each give a path of six points, three per move.
    const std::string text = "lesson \"M\"\nstep \"a\"\n  bitmap p at B2 picture 177\n  move p to B9 hops 2\n"
                             "  move p to H9 hops 2\n";
    auto script = std::make_shared<CLessonScript>(ParseLessonText(text, QStringLiteral("m"), QStringLiteral(".")));
    ASSERT_FALSE(script->HasErrors()) << FormatDiagnostics(*script);
    auto cases = MakeLessonCases(script);
    cases[0]->BuildScenes();
    const auto* picture = static_cast<const CDrawBitmap*>(cases[0]->m_steps[0].m_frames[0].GetAt(0));
    ASSERT_EQ(picture->m_path.size(), 6u);
    // With 24-pixel cells, B2 is (24, 48), B9 is (24, 216) and H9 is (7 * 24, 216) = (168, 216).
    EXPECT_EQ(picture->m_path[0], CPoint(24, 48));
    EXPECT_EQ(picture->m_path[2], CPoint(24, 216));
    EXPECT_EQ(picture->m_path[3], CPoint(24, 216)) << "the second move starts again from the first place";
    EXPECT_EQ(picture->m_path[5], CPoint(168, 216));
}
