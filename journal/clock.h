#pragma once
// The time the journal and the planner read: the wall clock for when something happened, and a
// steady clock that setting the system time does not move, for how long it lasted. Tests step both.

#include <QDateTime>
#include <QElapsedTimer>

namespace lumoro {

class JournalClock
{
public:
    virtual ~JournalClock() = default;
    // Milliseconds since the epoch (UTC).
    virtual qint64 nowMs() const = 0;
    // Milliseconds on a clock that only moves forward, from an arbitrary start.
    virtual qint64 steadyMs() const = 0;
};

class SystemJournalClock final : public JournalClock
{
public:
    SystemJournalClock() { m_steady.start(); }
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 steadyMs() const override { return m_steady.elapsed(); }

private:
    QElapsedTimer m_steady;
};

// A clock that moves only when told to.
class SteppedClock final : public JournalClock
{
public:
    explicit SteppedClock(qint64 nowMs)
        : m_now(nowMs)
    { }
    qint64 nowMs() const override { return m_now; }
    qint64 steadyMs() const override { return m_steady; }
    // Both clocks move on.
    void step(qint64 ms)
    {
        m_now += ms;
        m_steady += ms;
    }
    // Only the wall clock moves, as when the system time is set.
    void setWallClock(qint64 nowMs) { m_now = nowMs; }

private:
    qint64 m_now = 0;
    qint64 m_steady = 0;
};

} // namespace lumoro
