// The parallel export: a queue of lessons, a few program runs at a time.
#include "export/export_pool.h"

#include <QProcess>
#include <QThread>
#include <cstdio>
#include <deque>
#include <memory>
#include <unistd.h>
#include <vector>

#include "course/course_list.h"
#include "course/use_case.h"
#include "export/exporter.h"

namespace {

// One lesson to export: its name as given on a run's command line and the folder that run writes
// into.
struct Job {
    QString name;
    QString folder;
};

// A started run kept with its job, so that a failure can name its lesson.
struct Running {
    Job job;
    std::unique_ptr<QProcess> process;
};

void Progress(bool terminal, int done, int total, const QString& name)
{
    if (!terminal)
        return;
    // The carriage return rewrites the line, and padding the name to 40 columns blanks out a
    // longer name left from before; at 0 there is no name yet, so no colon.
    std::fprintf(stderr, "\rkemo: exported %d of %d lessons%s%-40s", done, total, done ? ": " : "",
                 name.toLocal8Bit().constData());
    // The last lesson ends the line so later output starts fresh.
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

bool ExportsInParallel(const QString& format)
{
    return format == QLatin1String("png") || format == QLatin1String("gif");
}

int ExportLessonsInParallel(const QString& program, const QString& dir, const QString& format, QSize canvasSize)
{
    std::deque<Job> queue;
    for (const auto& c : ParseCourseCases())
        queue.push_back({c->m_strName.ToQString(), dir + QLatin1Char('/') + LessonStem(*c)});
    const int total = int(queue.size());
    // At least one run at a time, whatever idealThreadCount reports.
    const int parallel = std::max(1, QThread::idealThreadCount());
    const bool terminal = isatty(fileno(stderr)) != 0;
    const QString size = QStringLiteral("%1x%2").arg(canvasSize.width()).arg(canvasSize.height());

    std::vector<Running> running;
    int done = 0;
    int status = 0;
    Progress(terminal, 0, total, QString());
    while (!queue.empty() || !running.empty()) {
        // After a failure no new run starts; those already running are left to finish.
        while (status == 0 && !queue.empty() && int(running.size()) < parallel) {
            Running r{queue.front(), std::make_unique<QProcess>()};
            queue.pop_front();
            // Standard output passes through to this program's, while standard error is captured
            // and printed only for a run that failed.
            r.process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
            // Passing the lesson's name sends the child down the one-lesson path of
            // RunExportCommand, so it starts no pool of its own and writes straight into the
            // folder.
            QStringList arguments{QStringLiteral("--export"), r.job.folder, r.job.name, QStringLiteral("--format"), format};
            if (canvasSize.isValid())
                arguments << QStringLiteral("--size") << size;
            r.process->start(program, arguments);
            running.push_back(std::move(r));
        }
        if (status != 0)
            queue.clear();
        // Waits for whichever run ends first, looking at each in turn.
        for (auto it = running.begin(); it != running.end();) {
            QProcess& p = *it->process;
            // Each running process gets up to 50 ms; with four running, one pass waits at most
            // about 200 ms before more runs can start.
            if (p.state() != QProcess::NotRunning && !p.waitForFinished(50)) {
                ++it;
                continue;
            }
            const QByteArray messages = p.readAllStandardError();
            // A wait that timed out leaves its error behind: only a run that did not start or crashed counts.
            const bool ok = p.error() != QProcess::FailedToStart && p.exitStatus() == QProcess::NormalExit &&
                            p.exitCode() == 0;
            if (!ok) {
                if (terminal)
                    std::fputc('\n', stderr);
                std::fprintf(stderr, "%s", messages.constData());
                if (messages.isEmpty())
                    std::fprintf(stderr, "kemo: exporting \"%s\" failed: %s\n", it->job.name.toLocal8Bit().constData(),
                                 p.errorString().toLocal8Bit().constData());
                status = 1;
            } else {
                // done counts only finished lessons, so a failed one never shows in the count.
                Progress(terminal, ++done, total, it->job.name);
            }
            // erase returns the next element, so the walk goes on without skipping one.
            it = running.erase(it);
        }
    }
    // 0 when every lesson succeeded, 1 after any failure.
    return status;
}
