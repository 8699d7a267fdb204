#pragma once
// The moment a window counts as shown in the start-up benchmark: its table of contents has been
// painted for the first time, so both probes have laid out and drawn their text (and loaded the
// fonts for it) before they say "ready".

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <functional>

// Takes the probes' own flag off the arguments: whether the window stays once ready.
inline bool TakeLingerFlag(QStringList& arguments)
{
    return arguments.removeAll(QStringLiteral("--linger")) > 0;
}

// Prints "ready" (or "failed" when `ready` says so) once `tree` has painted, then ends the event
// loop with the matching exit code; with `linger`, a ready window stays until the process is
// ended (the benchmark reads its memory a while after start).
class FirstPaint final : public QObject
{
public:
    FirstPaint(QWidget* tree, std::function<bool()> ready, bool linger = false)
        : m_ready(std::move(ready))
        , m_linger(linger)
    {
        tree->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Reported as soon as the paint has finished: a posted call comes before any timer,
            // so work that a window leaves for after its first frame is not counted.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const bool ready = m_ready();
                    std::puts(ready ? "ready" : "failed");
                    std::fflush(stdout);
                    if (!ready || !m_linger)
                        QCoreApplication::exit(ready ? 0 : 1);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
    bool m_linger = false;
    bool m_painted = false;
};
