// The program's entry point and its command-line tools for lesson authors.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/desktop_registration.h"
#include "app/kemo_app.h"
#include "app/runtime_env.h"
#include "app/trace_command.h"
#include "app/translations.h"
#include "authoring/installed_course.h"
#include "authoring/lesson_course.h"
#include "course/course_list.h"
#include "course/storyboard_json.h"
#include "course/use_case.h"
#include "export/export_command.h"

namespace {

// Converts the text to the locale's 8-bit encoding before writing, so translated messages reach
// the terminal in its encoding; fputs adds no newline, so each text carries its own.
void Print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

// Prints one tab-separated line per lesson (chapter, name, title, step count): the built-in course
// first, then the lesson files' entries, which are given the built-in count; always returns 0.
int ListCourse(const CLessonScripts& files)
{
    std::vector<CCourseEntry> entries = ReadCourse();
    for (const CCourseEntry& e : LessonFileEntries(files, int(entries.size())))
        entries.push_back(e);
    for (const CCourseEntry& e : entries) {
        std::printf("%s\t%s\t%s\t%d\n", e.m_strChapter.GetString(), e.m_strName.GetString(),
                    e.m_strTitle.GetString(), e.m_nSteps);
    }
    return 0;
}

// Prints the built storyboard of the named lesson, or of all lessons as an array.
int DumpStoryboard(const QStringList& names, const CLessonScripts& files)
{
    auto cases = CourseCasesWith(files);
    if (!names.isEmpty()) {
        // Only the first name counts; further names are ignored, and an unknown name exits with 2.
        CUseCase* c = FindLesson(cases, names.first());
        if (!c) {
            ReportUnknownLesson(cases, names.first());
            return 2;
        }
        // The scenes are built before the JSON is made, so the dump holds the built storyboard and
        // not the bare lesson.
        c->BuildScenes();
        std::printf("%s\n", UseCaseToJson(*c).c_str());
        return 0;
    }
    std::printf("[");
    // The first element is preceded by a newline alone, later ones by ",\n", so three lessons A,
    // B, C print as "[\nA,\nB,\nC\n]", a valid JSON array.
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i]->BuildScenes();
        std::printf("%s%s", i ? ",\n" : "\n", UseCaseToJson(*cases[i]).c_str());
    }
    std::printf("\n]\n");
    return 0;
}

// Registers the program with the user's desktop, or removes that registration.
int Register(bool add)
{
    QString error;
    // When an installed package already provides the desktop entry, registering removes any stale
    // user-level registration and writes nothing; a failed removal exits with 1.
    if (add && IsDesktopRegistrationInstalled()) {
        QString notice;
        if (!RemoveStaleRegistration(&notice, &error)) {
            std::fprintf(stderr, "kemo: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
        if (!notice.isEmpty())
            std::printf("kemo: %s\n", notice.toLocal8Bit().constData());
        Print(stdout, QCoreApplication::translate("Tools", "kemo: an installed package provides the desktop entry and "
                                                           "the document type; nothing was written.\n"));
        return 0;
    }
    // Otherwise registration is added or removed directly: 0 on success, else the error on
    // standard error and 1.
    if (add ? RegisterWithDesktop(&error) : UnregisterFromDesktop(&error))
        return 0;
    std::fprintf(stderr, "kemo: %s\n", error.toLocal8Bit().constData());
    return 1;
}

// The one application object.
CKemoApp theApp;

} // namespace

int main(int argc, char** argv)
{
    // The command line speaks the user's language too, although it is read before the application object.
    BeginCommandLineTranslations(argc, argv);
    CKemoCommandLine commandLine;
    // A non-negative result means the command line is finished with (its own output or an error),
    // and that code ends the run; a negative one means go on.
    if (const int exitCode = commandLine.Read(argc, argv); exitCode >= 0) {
        EndCommandLineTranslations();
        return exitCode;
    }
    // Tool runs get the offscreen platform from PrepareRuntimeEnvironment, so only the window run
    // needs the display check below.
    const bool tool = commandLine.IsTool();
    PrepareRuntimeEnvironment(tool);
    if (!tool) {
        if (!HasDisplay()) {
            Print(stderr, QCoreApplication::translate("Tools", "kemo: no display to show the window on (DISPLAY is not "
                                                               "set).\nRun it in a desktop session, or see kemo --help "
                                                               "for what works without one.\n"));
            EndCommandLineTranslations();
            return 1;
        }
        theApp.SetStartDocument(CString(commandLine.FirstPositionalBytes().toStdString()));
        EndCommandLineTranslations();
        return AfxWinMain(argc, argv);
    }

    // The command-line application object is destroyed before the QApplication is made, as Qt
    // allows only one application object at a time.
    EndCommandLineTranslations();
    QApplication app(argc, argv);
    InstallTranslations();
    QCoreApplication::setApplicationName(QStringLiteral("kemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));

    // --check runs alone: its report goes to standard output on success and to standard error
    // otherwise, and its result is the exit code.
    if (commandLine.IsSet(commandLine.m_check)) {
        std::string report;
        const int exitCode = CheckLessonFile(commandLine.Value(commandLine.m_check), &report,
                                             commandLine.IsSet(commandLine.m_run));
        std::fputs(report.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    CLessonScripts files;
    std::string errors;
    // Any lesson file given with --lessons that fails to load ends the run with 1 before any other
    // tool runs.
    if (!LoadLessonFiles(commandLine.Values(commandLine.m_lessons), &files, &errors)) {
        std::fputs(errors.c_str(), stderr);
        return 1;
    }
    QStringList names = commandLine.Positional();
    if (commandLine.IsSet(commandLine.m_trace)) {
        // Without --dump-storyboard or --export the traced text is printed and the trace's exit
        // code ends the run; with them TraceForTools returns -1, having added the traced lesson to
        // files and names.
        const bool otherTool = commandLine.IsSet(commandLine.m_dump) || commandLine.IsSet(commandLine.m_export);
        const int exitCode = TraceForTools(commandLine.Value(commandLine.m_trace), commandLine.Value(commandLine.m_input),
                                           commandLine.Value(commandLine.m_toLesson), !otherTool, &files, &names);
        if (exitCode >= 0)
            return exitCode;
    }
    if (commandLine.IsSet(commandLine.m_register) || commandLine.IsSet(commandLine.m_unregister))
        return Register(commandLine.IsSet(commandLine.m_register));
    // The course's own lesson files come after the built-in lessons, the files given after them.
    CLessonScripts given = std::move(files);
    // The given files are moved aside so that the course's own lesson files come first and the
    // given ones follow them.
    files = CourseLessons();
    files.insert(files.end(), given.begin(), given.end());
    if (commandLine.IsSet(commandLine.m_export)) {
        const bool sized = commandLine.IsSet(commandLine.m_size);
        // "800x466" splits into two parts, giving 800 and 466; anything else, such as "800" or
        // "axb", leaves 0 and is refused below when --size was set.
        const QStringList wh = commandLine.Value(commandLine.m_size).split(QLatin1Char('x'));
        const int w = wh.size() == 2 ? wh[0].toInt() : 0;
        const int h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (sized && (w <= 0 || h <= 0 || w > 10000 || h > 10000)) {
            Print(stderr, QCoreApplication::translate("Tools", "kemo: --size wants WIDTHxHEIGHT, each from 1 to 10000, "
                                                               "for example 800x466\n"));
            return 2;
        }
        const QString colors = commandLine.Value(commandLine.m_colors);
        // Only the exact words original and light pass; any other value exits with 2.
        if (colors != QLatin1String("original") && colors != QLatin1String("light")) {
            Print(stderr, QCoreApplication::translate("Tools", "kemo: --colors wants original or light, not \"%1\"\n")
                              .arg(colors));
            return 2;
        }
        return RunExportCommand(commandLine.Value(commandLine.m_export), names,
                                commandLine.Value(commandLine.m_format), sized ? QSize(w, h) : QSize(), CourseCasesWith(files),
                                files.empty(),
                                colors == QLatin1String("light") ? HandoutColors::Light : HandoutColors::Original);
    }
    // Without --export, --dump-storyboard prints storyboards; with neither, the course is listed.
    if (commandLine.IsSet(commandLine.m_dump))
        return DumpStoryboard(names, files);
    return ListCourse(files);
}
