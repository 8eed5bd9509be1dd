// The command-line export: choosing the lessons, the exporter and reporting progress.
#include "export/export_command.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

#include "authoring/lesson_course.h"
#include "course/use_case.h"
#include "export/export_pool.h"
#include "export/exporter.h"

QString ExportFormatHelp()
{
    return QCoreApplication::translate(
        "Export",
        "Format of --export: png (default) writes every tick of every step as a picture; html writes "
        "DIR/index.html and one web page per lesson that plays the lessons; gif writes one looping animation "
        "per step and one per lesson; pdf writes one printable handout per lesson, and course.pdf for the "
        "whole course. While it works, a progress line goes to standard error when that is a terminal.");
}

int RunExportCommand(const QString& dir, const QStringList& names, const QString& format, QSize size,
                     std::vector<std::unique_ptr<CUseCase>> cases, bool builtInOnly, HandoutColors colors)
{
    // An unknown format stops before any lesson is built, with status 2 and the names from
    // ExportFormats joined by commas.
    std::unique_ptr<CExporter> exporter = MakeExporter(format);
    if (!exporter) {
        std::fputs(QCoreApplication::translate("Tools", "kemo: unknown export format \"%1\"; use one of: %2\n")
                       .arg(format, ExportFormats().join(QStringLiteral(", ")))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    // Every built-in lesson, in a format that allows it: a program run per lesson on every core.
    if (names.isEmpty() && builtInOnly && ExportsInParallel(format))
        return ExportLessonsInParallel(QCoreApplication::applicationFilePath(), dir, format, size);
    CExportRequest request;
    request.dir = dir;
    request.canvasSize = size;
    request.handoutColors = colors;
    // An empty name asks for every lesson too.
    const bool all = names.isEmpty() || names.first().isEmpty();
    // With one named lesson perLessonFolders stays false and its files go straight into dir; with
    // all lessons, formats that write many files per lesson give each lesson a folder of its own.
    request.perLessonFolders = all;
    if (all) {
        // Walking backwards while inserting at the front leaves request.lessons in the same order
        // as cases.
        for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
            (*it)->BuildScenes();
            request.lessons.insert(request.lessons.begin(), it->get());
        }
    } else if (CUseCase* c = FindLesson(cases, names.first())) {
        c->BuildScenes();
        request.lessons.push_back(c);
    } else {
        ReportUnknownLesson(cases, names.first());
        return 2;
    }
    // course lists every case, chosen or not; these pointers stay valid because cases lives until
    // this function returns.
    for (const auto& c : cases)
        request.course.push_back(c.get());
    // In a parallel export each child's standard error is read through a pipe, so this is false
    // there and only the parent prints progress.
    const bool terminal = isatty(STDERR_FILENO);
    // The callback always returns true, so a command-line export is never cancelled; the leading
    // carriage return rewrites one line per step.
    auto progress = [&](int done, int total) {
        if (terminal)
            std::fputs(QCoreApplication::translate("Tools", "\rkemo: exporting %1, step %2 of %3")
                           .arg(format)
                           .arg(done)
                           .arg(total)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        return true;
    };
    QString error;
    const ExportResult result = RunExport(*exporter, request, progress, &error);
    // Ends the progress line so the error message, or whatever follows, starts on a line of its
    // own.
    if (terminal)
        std::fprintf(stderr, "\n");
    // Any result but Done, a failed write included, gives status 1 with the message RunExport left
    // in error.
    if (result != ExportResult::Done) {
        std::fprintf(stderr, "kemo: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
