// The program's entry point and its command-line tools for lesson authors.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/kemo_app.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "platform/runtime_env.h"
#include "storyboard/storyboard_json.h"
#include "canvas/export_all.h"
#include "canvas/lesson_export.h"

namespace {

int ListCourse()
{
    for (const CCourseEntry& e : ReadCourse()) {
        std::printf("%s\t%s\t%s\t%d\n", e.m_strChapter.GetString(), e.m_strName.GetString(),
                    e.m_strTitle.GetString(), e.m_nSteps);
    }
    return 0;
}

// Prints the built storyboard of the named lesson, or of all lessons as an array.
int DumpStoryboard(const QStringList& names)
{
    auto cases = ParseCourseCases();
    if (!names.isEmpty()) {
        const CString wanted = CString::FromQString(names.first());
        for (auto& c : cases) {
            if (c->m_strName == wanted) {
                c->BuildScenes();
                std::printf("%s\n", UseCaseToJson(*c).c_str());
                return 0;
            }
        }
        std::fprintf(stderr, "kemo: no lesson is named \"%s\". Known lessons:\n", wanted.GetString());
        for (auto& c : cases)
            std::fprintf(stderr, "  %s\n", c->m_strName.GetString());
        return 2;
    }
    std::printf("[");
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i]->BuildScenes();
        std::printf("%s%s", i ? ",\n" : "\n", UseCaseToJson(*cases[i]).c_str());
    }
    std::printf("\n]\n");
    return 0;
}

// Renders the named lesson (all lessons when no name is given) into PNG files under dir.
int ExportLessons(const QString& dir, const QStringList& names, QSize size)
{
    if (names.isEmpty())
        return ExportAllLessons(QCoreApplication::applicationFilePath(), dir, size);
    auto cases = ParseCourseCases();
    const CString wanted = names.isEmpty() ? CString() : CString::FromQString(names.first());
    bool found = false;
    for (auto& c : cases) {
        if (!wanted.IsEmpty() && !(c->m_strName == wanted))
            continue;
        found = true;
        c->BuildScenes();
        QString error;
        if (!ExportLesson(*c, dir, size, &error)) {
            std::fprintf(stderr, "kemo: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
    }
    if (!found) {
        std::fprintf(stderr, "kemo: no lesson is named \"%s\". Known lessons:\n", wanted.GetString());
        for (auto& c : cases)
            std::fprintf(stderr, "  %s\n", c->m_strName.GetString());
        return 2;
    }
    return 0;
}

// The one application object.
CKemoApp theApp;

} // namespace

int main(int argc, char** argv)
{
    CKemoCommandLine commandLine;
    if (const int exitCode = commandLine.Read(argc, argv); exitCode >= 0)
        return exitCode;
    const bool tool = commandLine.IsTool();
    PrepareRuntimeEnvironment(tool);
    if (!tool) {
        if (!HasDisplay()) {
            std::fprintf(stderr, "kemo: no display to show the window on (DISPLAY is not set).\n"
                                 "Run it in a desktop session, or see kemo --help for what works without one.\n");
            return 1;
        }
        theApp.SetStartDocument(CString::FromQString(commandLine.Positional().value(0)));
        return AfxWinMain(argc, argv);
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));

    if (commandLine.IsSet(commandLine.m_export)) {
        const QStringList wh = commandLine.Value(commandLine.m_size).split(QLatin1Char('x'));
        const int w = wh.size() == 2 ? wh[0].toInt() : 0;
        const int h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (w <= 0 || h <= 0 || w > 10000 || h > 10000) {
            std::fprintf(stderr, "kemo: --size wants WIDTHxHEIGHT, for example 800x466\n");
            return 2;
        }
        return ExportLessons(commandLine.Value(commandLine.m_export), commandLine.Positional(), QSize(w, h));
    }
    if (commandLine.IsSet(commandLine.m_dump))
        return DumpStoryboard(commandLine.Positional());
    return ListCourse();
}
