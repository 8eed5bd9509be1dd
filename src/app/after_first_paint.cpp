// Deferring work past the first paint: an application-wide event filter that waits for a widget's paint.
#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int kLatestMs = 3000;  // when nothing has been painted by then, the work runs anyway

class CAfterFirstPaint : public QObject {
public:
    explicit CAfterFirstPaint(std::function<void()> work) : QObject(QCoreApplication::instance()), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { Run(); });
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued behind this round of painting, which is then on the screen.
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return false;
    }

private:
    void Run()
    {
        if (!m_work)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        work();
        deleteLater();
    }

    std::function<void()> m_work;
};

} // namespace

void RunAfterFirstPaint(std::function<void()> work)
{
    if (work)
        new CAfterFirstPaint(std::move(work));
}
