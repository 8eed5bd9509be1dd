// Autoplay: watching the reveal, stepping after the pause, stopping on the learner's own input.
#include "app/autoplay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>

#include "views/data_view.h"
#include "views/kemo_doc.h"

namespace {
// Tick runs every 40 ms, so a step can follow its pause up to about two ticks late: the idle clock
// starts only at the first tick that finds the reveal finished, and the step waits for a tick
// after the pause.
constexpr int kPollInterval = 40;

// Ctrl or Shift pressed on the way to a shortcut is not the learner's own input, so it does not
// stop playing.
bool IsModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}
} // namespace

CAutoplay::CAutoplay(CDataView* canvas, std::function<void(bool)> onPlayingChanged)
    : m_pCanvas(canvas), m_onPlayingChanged(std::move(onPlayingChanged))
{
    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
}

CAutoplay::~CAutoplay()
{
    if (m_bPlaying)
        qApp->removeEventFilter(this);
}

int CAutoplay::CurrentStep() const
{
    CKemoDoc* doc = m_pCanvas->GetDocument();
    return doc && doc->HasCurrentCase() ? doc->GetCurrentCase().m_nCurrentStep : -1;
}

bool CAutoplay::Start()
{
    CKemoDoc* doc = m_pCanvas ? m_pCanvas->GetDocument() : nullptr;
    // Already playing yields true without a restart; no current lesson yields false.
    if (m_bPlaying || !doc || !doc->HasCurrentCase())
        return m_bPlaying;
    m_bPlaying = true;
    m_strCase = doc->GetCurrentCaseName();
    // Recorded so that Tick can tell a step someone else chose from one that Advance made.
    m_nExpectedStep = CurrentStep();
    m_idleFor.invalidate();
    qApp->installEventFilter(this);
    m_timer.start();
    if (m_pCanvas->Painter().m_reveal.IsIdle())
        Advance();
    if (m_onPlayingChanged)
        m_onPlayingChanged(true);
    return true;
}

void CAutoplay::Stop()
{
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_timer.stop();
    qApp->removeEventFilter(this);
    if (m_onPlayingChanged)
        m_onPlayingChanged(false);
}

void CAutoplay::SetPause(int milliseconds)
{
    m_nPause = std::clamp(milliseconds, kPauses[0], kPauses[std::size(kPauses) - 1]);
}

void CAutoplay::Slower()
{
    // From 2000 this moves to 3000; from an off-ladder 2500 also to 3000; at 8000 the pause stays.
    const int* next = std::upper_bound(std::begin(kPauses), std::end(kPauses), m_nPause);
    if (next != std::end(kPauses))
        m_nPause = *next;
}

void CAutoplay::Faster()
{
    // From 2000 this moves to 1500, from 2500 to 2000; at 500 the pause stays.
    const int* first = std::lower_bound(std::begin(kPauses), std::end(kPauses), m_nPause);
    if (first != std::begin(kPauses))
        m_nPause = *(first - 1);
}

void CAutoplay::Advance()
{
    CKemoDoc* doc = m_pCanvas->GetDocument();
    // The same request a click on the canvas makes.
    doc->UpdateAllViews(m_pCanvas, HINT_STEP_FORWARD, nullptr);
    // The step reached becomes the expected one, and its pause counts afresh.
    m_nExpectedStep = CurrentStep();
    m_idleFor.invalidate();
}

void CAutoplay::Tick()
{
    CKemoDoc* doc = m_pCanvas->GetDocument();
    // Someone else chose another lesson or step: playing ends.
    if (!doc || !doc->HasCurrentCase() || !(doc->GetCurrentCaseName() == m_strCase) ||
        CurrentStep() != m_nExpectedStep) {
        Stop();
        return;
    }
    // The pause counts only from the moment the reveal finished.
    if (!m_pCanvas->Painter().m_reveal.IsIdle()) {
        m_idleFor.invalidate();
        return;
    }
    // On the last step nothing follows.
    if (m_nExpectedStep == int(doc->GetCurrentCase().m_steps.size()) - 1) {
        Stop();
        return;
    }
    if (!m_idleFor.isValid())
        m_idleFor.start();
    else if (m_idleFor.elapsed() >= m_nPause)
        Advance();
}

bool CAutoplay::eventFilter(QObject* watched, QEvent* event)
{
    // Choosing Play or Slower from a menu must not stop playing before the command runs.
    const bool inMenu = qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched);
    if (event->type() == QEvent::MouseButtonPress && !inMenu) {
        Stop();
    } else if (event->type() == QEvent::KeyPress && !inMenu) {
        if (!IsModifierKey(static_cast<QKeyEvent*>(event)->key()))
            Stop();
    }
    // The event is never consumed, so the click or key still does its own work.
    return QObject::eventFilter(watched, event);
}
