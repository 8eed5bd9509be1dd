// The course's lessons are real: each program compiles with g++ -std=c++17 -Wall -Wextra -Werror, runs
// with its lesson's input, and the lesson follows it (the run check of kemo --check --run), and the
// built storyboard's output box shows at the end exactly what the lesson's model says it does.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <future>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "authoring/lesson_run.h"
#include "course/use_case.h"

namespace {

// The text of the last output box in the step's picture that is still shown, without its title and cursor.
std::string OutputShown(const CUseCase& c)
{
    const CFrame& picture = c.m_steps.back().m_frames.front();
    const std::string title = "> Program Output:\n";
    std::string shown = "(no output box)";
    for (int k = 0; k < picture.GetSize(); ++k) {
        const std::string text = picture[k]->m_strText.str();
        if (picture[k]->m_nVisible == 1 && text.rfind(title, 0) == 0 && text.back() == '_')
            shown = text.substr(title.size(), text.size() - title.size() - 1);
    }
    return shown;
}

} // namespace

TEST(CourseLessons, EveryProgramRunsAsItsLessonShows)
{
    const QDir dir(QStringLiteral(KEMO_LESSONS_DIR "/course"));
    const QStringList files = dir.entryList({QStringLiteral("*.lesson")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    std::vector<std::shared_ptr<CLessonScript>> scripts;
    for (const QString& name : files) {
        scripts.push_back(std::make_shared<CLessonScript>(ParseLessonFile(dir.filePath(name))));
        AddLessonWarnings(*scripts.back());
        EXPECT_TRUE(scripts.back()->m_diagnostics.empty()) << FormatDiagnostics(*scripts.back());
    }
    // The programs are compiled and traced two files at a time: each run touches only its own script.
    std::vector<std::string> missing(scripts.size());
    std::vector<char> ran(scripts.size(), 0);
    for (size_t first = 0; first < scripts.size(); first += 2) {
        std::vector<std::future<void>> runs;
        for (size_t i = first; i < std::min(first + 2, scripts.size()); ++i)
            runs.push_back(std::async(std::launch::async, [&, i] { ran[i] = RunLessonPrograms(*scripts[i], &missing[i]); }));
    }
    for (size_t f = 0; f < scripts.size(); ++f) {
        SCOPED_TRACE(files[int(f)].toStdString());
        const auto& script = scripts[f];
        ASSERT_TRUE(ran[f]) << missing[f];
        EXPECT_FALSE(script->HasErrors()) << FormatDiagnostics(*script);
        for (const CLessonDef& lesson : script->m_lessons) {
            EXPECT_FALSE(lesson.m_program.empty()) << "every lesson of the course gives its program";
            EXPECT_GE(lesson.m_steps.size(), 5u);
            EXPECT_LE(lesson.m_steps.size(), 30u);
            EXPECT_FALSE(lesson.m_strOutput.empty());
        }
        auto cases = MakeLessonCases(script);
        for (size_t i = 0; i < cases.size(); ++i) {
            cases[i]->BuildScenes();
            EXPECT_EQ(OutputShown(*cases[i]), script->m_lessons[i].m_strOutput) << "lesson " << i;
        }
    }
}
