// Deferring work past the first paint: an application-wide event filter waits for a widget's paint, then
// the work runs on a thread so that the window stays responsive however long it takes.
#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

constexpr int kLatestMs = 3000;  // when nothing has been painted by then, the work starts anyway

class CAfterFirstPaint : public QObject {
public:
    CAfterFirstPaint(QObject* owner, std::function<void()> work, bool ownThread)
        : QObject(owner), m_work(std::move(work)), m_ownThread(ownThread)
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { Start(); });
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (!m_ownThread)
                m_work = nullptr;  // work on the application's thread is not worth doing as it quits
            Start();
            Finish();
        });
    }
    ~CAfterFirstPaint() override { Finish(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued twice: behind this round of painting, which is then on the screen, and behind whatever
            // that painting queued in turn.
            QMetaObject::invokeMethod(
                this, [this] { QMetaObject::invokeMethod(this, [this] { Start(); }, Qt::QueuedConnection); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Start()
    {
        if (!m_work)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        if (!m_ownThread) {
            std::function<void()> work = std::move(m_work);
            m_work = nullptr;
            work();
            deleteLater();
            return;
        }
        m_thread.reset(QThread::create(std::move(m_work)));
        m_work = nullptr;
        m_thread->start(QThread::LowPriority);
    }
    void Finish()
    {
        if (m_thread)
            m_thread->wait();
    }

    std::function<void()> m_work;
    bool m_ownThread;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

void RunAfterFirstPaint(QObject* owner, std::function<void()> work)
{
    if (owner && work)
        new CAfterFirstPaint(owner, std::move(work), true);
}

void CallAfterFirstPaint(QObject* owner, std::function<void()> work)
{
    if (owner && work)
        new CAfterFirstPaint(owner, std::move(work), false);
}
