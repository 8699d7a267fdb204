#pragma once
// Dictation runs in the main window's working area, in the main window's panel `pnl_wnnx` with its
// running screen `pnl_wnnx_main`, timed by the main window's `tim_tx` (the interval between two
// words) and `tim_left` (the countdown). The main window decides when a dictation opens and when it
// is left; what happens inside the panel is the dictation's own. The two sides meet only here.

class QTimer;
class QWidget;

namespace lumoro {

// What the dictation asks of the main window.
class DictationSite
{
public:
    virtual ~DictationSite() = default;

    // `pnl_wnnx`, holding the choice screen, and `pnl_wnnx_main` over it, the running screen.
    virtual QWidget* dictationPanel() = 0;
    virtual QWidget* dictationRunningScreen() = 0;
    // `tim_tx`: reads the next word at every tick while the dictation is timed. Never started
    // with an interval of 0.
    virtual QTimer& dictationWordTimer() = 0;
    // `tim_left`: every second while the dictation is timed, for the countdown.
    virtual QTimer& dictationCountdownTimer() = 0;
    // The word list window made at start-up; nullptr when it could not be made.
    virtual QWidget* dictationWordList() = 0;
    // After the last word: the choice screen again and nothing else in the working area, the
    // word games' timer and `tim_tx` stopped.
    virtual void showDictationChoice() = 0;
};

// What the main window asks of the dictation.
class Dictation
{
public:
    virtual ~Dictation() = default;

    // Forgets the dictation that ran: no answers, no countdown, back to the first word.
    virtual void reset() = 0;
    // Opens the choice screen for the selected lesson, which has words: false (the pupil is told
    // why) when they are too few to dictate. Closes the word list of the dictation before.
    virtual bool open() = 0;
    virtual void closeWordList() = 0;
    // A timed dictation the pupil paused: `tim_tx` stands, but the dictation is still running.
    virtual bool isPaused() const = 0;
    // `btn_wnnxshow`: lays the panel out for its size, also on every resize while it is shown.
    virtual void btn_wnnxshow() = 0;
    // The ticks of the two timers.
    virtual void tim_txTimer() = 0;
    virtual void tim_leftTimer() = 0;
};

} // namespace lumoro
