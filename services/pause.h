#pragma once
// The blocking pauses of the activities ("wait 800 ms, then show the next word"): the caller does
// not return until the time is up, the windows keep painting and their timers keep running, but
// clicks and keys that arrive meanwhile are dropped, as the pupil must not act during the pause.
// Tests hand windows a SkippedPause, which returns at once and only counts.

#include <QtGlobal>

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

class SkippedPause final : public Pause
{
public:
    void wait(int milliseconds) override
    {
        ++m_calls;
        m_total += qMax(0, milliseconds);
    }
    int calls() const { return m_calls; }
    qint64 totalMilliseconds() const { return m_total; }

private:
    int m_calls = 0;
    qint64 m_total = 0;
};

} // namespace lumoro
