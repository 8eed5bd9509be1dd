// The course's lessons are real: each program compiles with g++ -std=c++17 -Wall -Wextra -Werror, runs
// with its lesson's input, and the lesson follows it (the run check of kemo --check --run), and the
// built storyboard's output box shows at the end exactly what the lesson's model says it does.
#include <gtest/gtest.h>

#include <QDir>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "authoring/lesson_run.h"
#include "course/use_case.h"

namespace {

std::string Messages(const CLessonScript& script)
{
    std::string all;
    for (const CDiagnostic& d : script.m_diagnostics)
        all += FormatDiagnostic(script, d) + "\n";
    return all;
}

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
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        auto script = std::make_shared<CLessonScript>(ParseLessonFile(dir.filePath(name)));
        AddLessonWarnings(*script);
        EXPECT_TRUE(script->m_diagnostics.empty()) << Messages(*script);
        std::string missing;
        ASSERT_TRUE(RunLessonPrograms(*script, &missing)) << missing;
        EXPECT_FALSE(script->HasErrors()) << Messages(*script);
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
