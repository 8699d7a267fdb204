#include "app/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumoro {

namespace {

// Watches the native window: its first exposure is answered by painting the whole window, and a
// call queued at that moment runs once the painting is done.
class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then)
        : QObject(&window)
        , m_then(std::move(then))
    { }

    // A zero timer of its own times out once the events queued meanwhile (those the painting
    // posts among them) have been handled; QTimer::singleShot(0) would post a call that runs
    // ahead of them.
    void queue()
    {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this] {
            const std::function<void()> then = std::move(m_then);
            deleteLater();
            then();
        });
        timer->start(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_queued) {
            m_queued = true;
            watched->removeEventFilter(this);
            queue();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    bool m_queued = false;
};

} // namespace

void CallAfterFirstFrame(QWidget& window, std::function<void()> then)
{
    auto* watch = new FirstFrameWatch(window, std::move(then));
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(watch);
    else
        watch->queue();
}

} // namespace lumoro
