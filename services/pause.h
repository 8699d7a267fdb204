#pragma once
// The blocking pauses of the activities ("wait 800 ms, then show the next word"): the caller does
// not return until the time is up, the windows keep painting and their timers keep running, but
// clicks and keys that arrive meanwhile are dropped, as the pupil must not act during the pause.
// Tests hand windows a SkippedPause, which returns at once and only counts.

#include <QPointer>
#include <QtGlobal>

#include <functional>

namespace lumoro {

class Pause
{
public:
    virtual ~Pause() = default;
    virtual void wait(int milliseconds) = 0;
};

// Runs a nested event loop that delivers everything but user input, which it discards.
class EventLoopPause final : public Pause
{
public:
    void wait(int milliseconds) override;
};

// The pause of tests: returns at once and only counts. `during`, when set, runs inside each wait,
// standing for what the event loop may do meanwhile (a timer that closes the window, say).
class SkippedPause final : public Pause
{
public:
    void wait(int milliseconds) override
    {
        ++m_calls;
        m_total += qMax(0, milliseconds);
        if (during)
            during();
    }
    int calls() const { return m_calls; }
    qint64 totalMilliseconds() const { return m_total; }

    std::function<void()> during;

private:
    int m_calls = 0;
    qint64 m_total = 0;
};

// Pauses, then tells whether `window` still exists: timers and closes keep running during a pause
// and may destroy the window whose handler paused. A caller that gets false returns at once,
// touching none of its members.
[[nodiscard]] inline bool PauseKeepsAlive(Pause& pause, const QObject* window, int milliseconds)
{
    const QPointer<const QObject> alive(window);
    pause.wait(milliseconds);
    return !alive.isNull();
}

} // namespace lumoro
