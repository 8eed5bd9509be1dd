// kemo --trace: traces a program for the command-line tools, as the lesson text the other tools then read.
#include "app/trace_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "authoring/lesson_parser.h"
#include "trace/trace_lesson.h"
#include "trace/trace_run.h"

namespace {

void Complain(const QString& message)
{
    std::fprintf(stderr, "kemo: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int TraceForTools(const QString& source, const QString& inputPath, const QString& toLesson, bool printText,
                  CLessonScripts* files, QStringList* names)
{
    QByteArray input;
    if (!inputPath.isEmpty()) {
        QFile f(inputPath);
        if (!f.open(QIODevice::ReadOnly)) {
            Complain(
                QCoreApplication::translate("Tools", "%1: cannot read the input: %2").arg(inputPath, f.errorString()));
            return 1;
        }
        // At most 16 MiB of input is read; anything beyond that is not passed to the traced
        // program.
        input = f.read(16 * 1024 * 1024);
    }
    const trace::Result result = trace::TraceProgram(source, input);
    switch (result.status) {
    case trace::Result::Status::Traced:
        break;
    // Compile errors go to standard error as the compiler wrote them; any other failure is
    // prefixed with "kemo: ".
    case trace::Result::Status::CompileError:
        std::fputs(result.message.toLocal8Bit().constData(), stderr);
        return 1;
    default:
        Complain(result.message);
        return 1;
    }
    const QString text = trace::LessonText(result.record);
    // A target file takes precedence over printing, and printing over handing the lesson to the
    // other tools.
    if (!toLesson.isEmpty()) {
        QFile out(toLesson);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
            Complain(QCoreApplication::translate("Tools", "%1: cannot write the lesson: %2")
                         .arg(toLesson, out.errorString()));
            return 1;
        }
        return 0;
    }
    if (printText) {
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    // The lesson is read as if from a file beside the program, so it plays exactly as a saved one would.
    const QFileInfo info(source);
    // The text is parsed as if it were saved beside the source: /src/prog.cpp reads as
    // /src/prog.lesson with /src as its folder, and completeBaseName keeps inner dots, so a.b.cpp
    // gives a.b.lesson.
    auto script = std::make_shared<CLessonScript>(ParseLessonText(
        text.toStdString(), info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".lesson"),
        info.absolutePath()));
    // Only the first diagnostic is reported.
    if (script->HasErrors()) {
        Complain(QCoreApplication::translate("Tools", "the traced lesson does not read back: ") +
                 QString::fromStdString(FormatDiagnostic(*script, script->m_diagnostics.front())));
        return 1;
    }
    files->push_back(script);
    *names = QStringList{result.record.fileName};
    // -1 tells main to go on to --dump-storyboard or --export with the traced lesson as the only
    // name.
    return -1;
}
