// Loaded into a Qt Widgets program with LD_PRELOAD: ends the program as soon as its first paint has
// been sent to the display, so that bench/startup.py times start-up to the first paint the same way for
// any program. Set FIRST_PAINT_STOP=0 to let the program run on, and FIRST_PAINT_SMAPS=FILE to keep a copy of
// the process's memory map (/proc/self/smaps) as it was at the first paint, to see where its memory went.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class FirstPaintStop : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_stopping && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_stopping = true;
            // Queued: it runs once this round of painting has been flushed to the display.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    if (const char* path = std::getenv("FIRST_PAINT_SMAPS")) {
                        QFile in(QStringLiteral("/proc/self/smaps"));
                        QFile out(QString::fromLocal8Bit(path));
                        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                            out.write(in.readAll());
                    }
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_stopping = false;
};

void Install()
{
    const char* off = std::getenv("FIRST_PAINT_STOP");
    if (off && off[0] == '0')
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintStop);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
