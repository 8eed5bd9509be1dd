// Work deferred past the first paint: it waits for a paint, runs on its own thread or on the application's,
// and is dropped with its owner.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <atomic>

#include "app/after_first_paint.h"
#include "test_support.h"

namespace {

// Counts its paints.
class CPaintCounter : public QWidget {
public:
    // Written by paintEvent on the GUI thread and read by the work, which may run on another
    // thread, so that the work can report how many paints came before it.
    int m_nPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++m_nPaints; }
};

TEST(AfterFirstPaint, WorkWaitsForThePaintAndRunsOnTheThreadAsked)
{
    // One body checks both entry points: RunAfterFirstPaint must run the work off the calling
    // thread and CallAfterFirstPaint on it. The atomics let the work write from either thread
    // while the test reads them.
    for (const bool ownThread : {true, false}) {
        CPaintCounter widget;
        std::atomic<int> paintsBefore{-1};
        std::atomic<bool> onMainThread{false};
        QThread* const main = QThread::currentThread();
        const auto work = [&] {
            paintsBefore = widget.m_nPaints;
            onMainThread = QThread::currentThread() == main;
        };
        if (ownThread)
            RunAfterFirstPaint(&widget, work);
        else
            CallAfterFirstPaint(&widget, work);
        // The 50 ms wait gives the deferred work a chance to run early; paintsBefore still at -1
        // afterwards shows it held back until a paint.
        QTest::qWait(50);
        EXPECT_EQ(paintsBefore, -1) << "nothing is painted yet";
        widget.show();
        ASSERT_TRUE(WaitUntil([&] { return paintsBefore >= 0; })) << ownThread;
        EXPECT_GE(paintsBefore, 1) << ownThread;
        EXPECT_EQ(onMainThread, !ownThread);
    }
}

TEST(AfterFirstPaint, WorkOnTheApplicationsThreadIsDroppedWithItsOwner)
{
    bool ran = false;
    auto* owner = new QObject;
    // The owner is deleted before anything is painted. When the widget below is painted, the
    // queued work must find its owner gone and not run, and the extra 50 ms lets any late call
    // arrive before the check.
    CallAfterFirstPaint(owner, [&] { ran = true; });
    delete owner;
    CPaintCounter widget;
    widget.show();
    ASSERT_TRUE(WaitUntil([&] { return widget.m_nPaints > 0; }));
    QTest::qWait(50);
    EXPECT_FALSE(ran);
}

} // namespace
