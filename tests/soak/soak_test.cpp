// A seeded random soak of the real main window: a long random mix of clicks, keys, selections, commands
// and resizes, with the program's invariants checked after every event. A failure prints the seed and
// the shortest event list found that still fails, and writes it to a case file that replays it:
//   KEMO_SOAK_REPLAY=file  replays one case file;  KEMO_SOAK_SEED=n  runs one seed;
//   KEMO_SOAK_EVENTS=n  events per seed (20,000);  KEMO_SOAK_LONG=1  100,000 events per seed.
// The case files in cases/ are failures found before, replayed in every run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>

#include "soak_actions.h"
#include "views/data_view.h"
#include "views/kemo_doc.h"

namespace {
struct SoakEvent {
    const SoakAction* action;
    int a;
    int b;
};

struct Failure {
    size_t index;  // the event after which an invariant failed
    std::string what;
};

std::vector<std::string> g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Every Qt warning is a failure of the event that caused it; the offscreen platform's notices that it
// has no window system to pass a request on to are not warnings about the program.
void CaptureWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        !message.startsWith(QLatin1String("This plugin does not support ")))
        g_warnings.push_back(message.toStdString());
    if (type != QtWarningMsg && type != QtCriticalMsg && g_previousHandler)
        g_previousHandler(type, context, message);
}

// Answers each modal dialog (the About box) and closes each popup menu as soon as it shows.
class CDialogCloser : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        else if (widget->windowType() == Qt::Popup)
            QTimer::singleShot(0, widget, [widget] { widget->close(); });
        return false;
    }
};

std::vector<SoakEvent> Draw(unsigned seed, size_t count)
{
    std::mt19937 random(seed);
    std::vector<int> weights;
    for (const SoakAction& action : Actions())
        weights.push_back(action.weight);
    std::discrete_distribution<size_t> which(weights.begin(), weights.end());
    std::uniform_int_distribution<int> arg(0, kArgRange - 1);
    std::vector<SoakEvent> events;
    events.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const SoakAction* action = &Actions()[which(random)];
        const int a = arg(random);
        events.push_back({action, a, arg(random)});
    }
    return events;
}

// What a run reached, printed so that a soak that stopped exercising the window shows in the log.
struct Coverage {
    size_t nWithLesson = 0;   // events after which a lesson was current
    size_t nStepChanges = 0;  // events after which the current step differed from before
    size_t nRevealing = 0;    // events after which the canvas was revealing
};

// Plays the events on a freshly started window, checking after each one.
std::optional<Failure> Play(const std::vector<SoakEvent>& events, Coverage* coverage = nullptr)
{
    g_warnings.clear();
    CSoakWindow window;
    if (!window.IsReady())
        return Failure{0, "the window did not start"};
    int lastStep = -1;
    for (size_t i = 0; i < events.size(); ++i) {
        events[i].action->run(window, events[i].a, events[i].b);
        QCoreApplication::processEvents();
        if (!g_warnings.empty())
            return Failure{i, "Qt warning: " + g_warnings.front()};
        if (std::string what = CheckInvariants(window); !what.empty())
            return Failure{i, what};
        if (coverage && window.m_pDoc->HasCurrentCase()) {
            const int step = window.m_pDoc->GetCurrentCase().m_nCurrentStep;
            ++coverage->nWithLesson;
            coverage->nStepChanges += step != lastStep;
            coverage->nRevealing += window.m_pCanvas->Painter().m_reveal.IsRevealing();
            lastStep = step;
        }
    }
    return std::nullopt;
}

// The shortest list found that still fails: drops ever smaller runs of events while it fails, within a
// budget of replays and time.
std::vector<SoakEvent> Shrink(std::vector<SoakEvent> events, Failure& failure)
{
    events.resize(failure.index + 1);
    QElapsedTimer clock;
    clock.start();
    int plays = 0;
    for (size_t chunk = std::max<size_t>(events.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (size_t start = 0; start < events.size() && events.size() > 1;) {
            if (plays >= 400 || clock.elapsed() > 240000)
                return events;
            std::vector<SoakEvent> shorter = events;
            shorter.erase(shorter.begin() + long(start), shorter.begin() + long(std::min(start + chunk, events.size())));
            ++plays;
            if (std::optional<Failure> again = Play(shorter)) {
                shorter.resize(again->index + 1);
                events = std::move(shorter);
                failure = *again;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1)
            break;
    }
    return events;
}

std::string Format(const std::vector<SoakEvent>& events)
{
    std::string text;
    for (const SoakEvent& e : events)
        text += std::string(e.action->name) + " " + std::to_string(e.a) + " " + std::to_string(e.b) + "\n";
    return text;
}

// Reads a case file: one event a line, "name a b"; lines starting with # are comments.
std::vector<SoakEvent> ReadCase(const QString& path, std::string* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path.toStdString() + ": " + file.errorString().toStdString();
        return {};
    }
    std::vector<SoakEvent> events;
    std::istringstream lines(file.readAll().toStdString());
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name;
        SoakEvent e{nullptr, 0, 0};
        fields >> name >> e.a >> e.b;
        e.action = FindAction(name);
        if (!e.action || fields.fail()) {
            *error = path.toStdString() + ":" + std::to_string(number) + ": not an event: " + line;
            return {};
        }
        events.push_back(e);
    }
    return events;
}

size_t EventsPerSeed()
{
    if (qEnvironmentVariableIsSet("KEMO_SOAK_EVENTS"))
        return size_t(qEnvironmentVariableIntValue("KEMO_SOAK_EVENTS"));
    return qEnvironmentVariableIntValue("KEMO_SOAK_LONG") ? 100000 : 20000;
}

class Soak : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_previousHandler = qInstallMessageHandler(CaptureWarning);
        qApp->installEventFilter(&s_closer);
    }
    static void TearDownTestSuite()
    {
        qApp->removeEventFilter(&s_closer);
        qInstallMessageHandler(g_previousHandler);
    }
    static inline CDialogCloser s_closer;
};

TEST_F(Soak, RandomEventsKeepTheWindowConsistent)
{
    if (qEnvironmentVariableIsSet("KEMO_SOAK_REPLAY"))
        GTEST_SKIP() << "replaying a case file instead";
    std::vector<unsigned> seeds = {20261216u};
    if (qEnvironmentVariableIsSet("KEMO_SOAK_SEED"))
        seeds = {unsigned(qEnvironmentVariableIntValue("KEMO_SOAK_SEED"))};
    const size_t count = EventsPerSeed();
    for (const unsigned seed : seeds) {
        const std::vector<SoakEvent> events = Draw(seed, count);
        Coverage coverage;
        std::optional<Failure> failure = Play(events, &coverage);
        if (!failure) {
            std::printf("seed %u: %zu events, a lesson current after %zu, %zu step changes, revealing after %zu\n", seed,
                        count, coverage.nWithLesson, coverage.nStepChanges, coverage.nRevealing);
            continue;
        }
        const size_t at = failure->index;
        const std::vector<SoakEvent> shortest = Shrink(events, *failure);
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("soak-failure-seed-%1.soak").arg(seed));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(QByteArray::fromStdString("# seed " + std::to_string(seed) + ": " + failure->what + "\n" +
                                                Format(shortest)));
        ADD_FAILURE() << "seed " << seed << ": after event " << at << " of " << count << ", " << failure->what
                      << "\nshortest failing list (" << shortest.size() << " events), replay with KEMO_SOAK_REPLAY="
                      << file.toStdString() << ":\n"
                      << Format(shortest);
    }
}

TEST_F(Soak, CaseFilesReplayWithoutFailure)
{
    QStringList files;
    if (qEnvironmentVariableIsSet("KEMO_SOAK_REPLAY"))
        files << qEnvironmentVariable("KEMO_SOAK_REPLAY");
    else
        for (const QFileInfo& info : QDir(QStringLiteral(KEMO_SOAK_CASES)).entryInfoList({"*.soak"}, QDir::Files))
            files << info.filePath();
    for (const QString& path : files) {
        std::string error;
        const std::vector<SoakEvent> events = ReadCase(path, &error);
        ASSERT_TRUE(error.empty()) << error;
        if (std::optional<Failure> failure = Play(events))
            ADD_FAILURE() << path.toStdString() << ": after event " << failure->index << ", " << failure->what;
    }
}
} // namespace
