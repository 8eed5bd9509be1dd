// The program's entry point and its command-line tools for lesson authors.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "app/kemo_app.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "platform/runtime_env.h"
#include "storyboard/storyboard_json.h"
#include "export/export_command.h"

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

bool HasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The one application object.
CKemoApp theApp;

} // namespace

int main(int argc, char** argv)
{
    const bool tool = HasOption(argc, argv, "--list") || HasOption(argc, argv, "--dump-storyboard") ||
                      HasOption(argc, argv, "--export") ||
                      HasOption(argc, argv, "--help") || HasOption(argc, argv, "-h") ||
                      HasOption(argc, argv, "--version") || HasOption(argc, argv, "-v");
    PrepareRuntimeEnvironment(tool);
    if (!tool) {
        if (!HasDisplay()) {
            std::fprintf(stderr, "kemo: no display to show the window on (DISPLAY is not set).\n"
                                 "Run it in a desktop session, or see kemo --help for what works without one.\n");
            return 1;
        }
        return AfxWinMain(argc, argv);
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pexa Intro to C++ Programming: an animated tutorial of C++."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("Print the course: chapter, lesson, title and steps, one lesson per line, tab-separated."));
    const QCommandLineOption dumpOption(
        QStringLiteral("dump-storyboard"),
        QStringLiteral("Print the built storyboard of the lesson NAME (all lessons when no NAME is given) as JSON."));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Render the lesson NAME (all lessons when no NAME is given) as the canvas shows it, step by "
                       "step and tick by tick, into files under DIR in the --format chosen."),
        QStringLiteral("DIR"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Canvas size for --export, WIDTHxHEIGHT (default 800x466)."),
                                        QStringLiteral("WxH"), QStringLiteral("800x466"));
    parser.addOption(listOption);
    parser.addOption(dumpOption);
    parser.addOption(exportOption);
    const QCommandLineOption formatOption(QStringLiteral("format"), ExportFormatHelp(), QStringLiteral("FORMAT"),
                                          QStringLiteral("png"));
    parser.addOption(sizeOption);
    parser.addOption(formatOption);
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("Lesson name for --dump-storyboard."),
                                 QStringLiteral("[NAME]"));
    parser.process(app);

    if (parser.isSet(exportOption)) {
        const QStringList wh = parser.value(sizeOption).split(QLatin1Char('x'));
        const int w = wh.size() == 2 ? wh[0].toInt() : 0;
        const int h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (w <= 0 || h <= 0 || w > 10000 || h > 10000) {
            std::fprintf(stderr, "kemo: --size wants WIDTHxHEIGHT, for example 800x466\n");
            return 2;
        }
        return RunExportCommand(parser.value(exportOption), parser.positionalArguments(), parser.value(formatOption),
                                QSize(w, h));
    }
    if (parser.isSet(dumpOption))
        return DumpStoryboard(parser.positionalArguments());
    return ListCourse();
}
