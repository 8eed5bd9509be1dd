// Autoplay: a lesson plays by itself. After a step's reveal has finished and a pause has passed, the next
// step starts; playing stops at the last step, when another lesson is chosen, and on any click or key
// press (the play command's own key excepted, as it reaches the program as a shortcut).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/cstring.h"

class CDataView;

class CAutoplay : public QObject {
public:
    // The pause ladder in milliseconds, and the starting pause.
    static constexpr int kPauses[] = {500, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
    static constexpr int kDefaultPause = 2000;

    // onPlayingChanged hears every start and stop.
    CAutoplay(CDataView* canvas, std::function<void(bool)> onPlayingChanged);
    ~CAutoplay() override;

    bool IsPlaying() const { return m_bPlaying; }
    // Starts when a lesson is current: at once with the next step when no reveal runs (from the last step
    // the lesson starts over). Returns whether it plays.
    bool Start();
    void Stop();
    void Toggle() { m_bPlaying ? Stop() : (void)Start(); }

    int Pause() const { return m_nPause; }
    // Sets the pause, clamped to the ladder's ends.
    void SetPause(int milliseconds);
    // One step along the ladder.
    void Slower();
    void Faster();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Advance();
    int CurrentStep() const;

    CDataView* m_pCanvas;
    std::function<void(bool)> m_onPlayingChanged;
    QTimer m_timer;
    QElapsedTimer m_idleFor;  // runs while the current step stands finished
    bool m_bPlaying = false;
    int m_nPause = kDefaultPause;
    int m_nExpectedStep = -1;
    CString m_strCase;
};
