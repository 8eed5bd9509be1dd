// Opening a learner's C++ program in the window: its input asked for, the trace run off the window's thread
// with progress and Cancel, and the lesson text it gives.
#include "views/program_trace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "trace/trace_lesson.h"
#include "trace/trace_run.h"

namespace {

// Parent for the dialogs; null when there is no main window.
QWidget* MainWidget()
{
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

// The lesson text to show for a trace: the traced run (a cancelled one up to where it was), or the
// compiler's messages with the line marked; false with a message when there is nothing to show.
bool LessonOf(const trace::Result& result, QByteArray* lessonText, QString* error)
{
    switch (result.status) {
    case trace::Result::Status::Traced:
    case trace::Result::Status::Cancelled:
        *lessonText = trace::LessonText(result.record).toUtf8();
        return true;
    case trace::Result::Status::CompileError:
        *lessonText = trace::CompileErrorLessonText(result.record.fileName, result.record.source, result.message).toUtf8();
        return true;
    default:
        *error = result.message;
        return false;
    }
}

}  // namespace

bool IsProgramFile(const QString& path)
{
    // The suffix is lowercased first, so "Main.CPP" counts.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("cpp") || suffix == QLatin1String("cc") || suffix == QLatin1String("cxx");
}

bool AskProgramInput(const QString& path, const QByteArray& source, QByteArray* input)
{
    // The pattern matches any of these whole words anywhere in the source. With no match, no
    // dialog opens, the input is left as it was, and the result is true.
    static const QRegularExpression reads(QStringLiteral("\\b(cin|scanf|getchar|getline|fgets|gets)\\b"));
    if (!reads.match(QString::fromUtf8(source)).hasMatch()) return true;
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(
        MainWidget(), QCoreApplication::translate("Document", "Program input"),
        QCoreApplication::translate("Document",
                                    "%1 reads input. Type what it should read, as you would at the console:")
            .arg(QFileInfo(path).fileName()),
        QString::fromUtf8(*input), &ok);
    // Cancel leaves the input unchanged and gives false.
    if (!ok) return false;
    *input = text.toUtf8();
    return true;
}

bool TraceProgramForWindow(const QString& path, const QByteArray& input, QByteArray* lessonText, QString* error)
{
    // A non-empty message about a missing tool fails the call before any dialog opens.
    if (const QString missing = trace::MissingToolMessage(); !missing.isEmpty()) {
        *error = missing;
        return false;
    }
    std::atomic<int> steps{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    trace::Result result;
    QProgressDialog progress(QCoreApplication::translate("Document", "Tracing %1...").arg(QFileInfo(path).fileName()),
                             QCoreApplication::translate("Document", "Cancel"), 0, 0, MainWidget());
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the trace runs longer than 400 ms.
    progress.setMinimumDuration(400);
    // The trace runs on a thread of its own; the window's thread keeps painting and takes Cancel.
    std::thread worker([&] {
        // The trace reports its step count through this callback, and a false return asks it to
        // stop.
        result = trace::TraceProgram(path, input, {}, [&](int n) {
            steps = n;
            return !cancel.load();
        });
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done) {
            loop.quit();
            return;
        }
        // The Cancel button is polled here and passed to the worker, which stops at its next
        // progress call.
        if (progress.wasCanceled()) cancel = true;
        progress.setLabelText(QCoreApplication::translate("Document", "Tracing %1: %2 steps")
                                  .arg(QFileInfo(path).fileName())
                                  .arg(steps.load()));
    });
    poll.start(50);
    // The loop quits only once the worker has set done, so join returns at once and result is
    // complete when it is read.
    loop.exec();
    worker.join();
    progress.reset();

    return LessonOf(result, lessonText, error);
}

ProgramRetrace::ProgramRetrace(const QString& path, const QByteArray& input, Done done)
    : m_alive(std::make_shared<std::atomic<bool>>(true))
{
    // The lambda holds its own copy of the alive flag, so the posted call can still check it after
    // the object is destroyed.
    m_worker = std::thread([this, path, input, done = std::move(done), alive = m_alive] {
        const trace::Result result = trace::TraceProgram(path, input, {}, [this](int) { return !m_cancel.load(); });
        QByteArray text;
        QString error;
        // A cancelled retrace gives false with an empty message, and LessonOf is not called.
        const bool ok = result.status != trace::Result::Status::Cancelled && LessonOf(result, &text, &error);
        const auto compiled = result.compiled;
        // done runs on the application's thread through the event queue, and it is skipped if
        // Cancel ran before the queued call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [=] {
            if (alive->load()) done(ok, text, error, compiled);
        }, Qt::QueuedConnection);
        m_finished = true;
    });
}

// Clearing alive drops a result already posted; m_cancel stops the trace at its next progress
// call.
void ProgramRetrace::Cancel()
{
    *m_alive = false;
    m_cancel = true;
}

ProgramRetrace::~ProgramRetrace()
{
    // The destructor waits for the worker, so the `this` the progress callback uses stays valid
    // until the thread ends.
    Cancel();
    m_worker.join();
}
