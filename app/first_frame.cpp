#include "app/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumoro {

namespace {

// Watches the native window: its first exposure is answered by painting the whole window. The
// call runs either at that moment, before the painting, or queued then, once the painting is done.
class FirstFrameWatch final : public QObject
{
public:
    enum class When { BeforePainting, AfterPainting };

    FirstFrameWatch(QWidget& window, When when, std::function<void()> then)
        : QObject(&window)
        , m_when(when)
        , m_then(std::move(then))
    { }

    void runNow()
    {
        const std::function<void()> then = std::move(m_then);
        deleteLater();
        then();
    }

    // A zero timer of its own times out once the events queued meanwhile (those the painting
    // posts among them) have been handled; QTimer::singleShot(0) would post a call that runs
    // ahead of them.
    void queue()
    {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this] { runNow(); });
        timer->start(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_seen && static_cast<QWindow*>(watched)->isExposed()) {
            m_seen = true;
            watched->removeEventFilter(this);
            if (m_when == When::BeforePainting)
                runNow();
            else
                queue();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    When m_when;
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace

void CallAfterFirstFrame(QWidget& window, std::function<void()> then)
{
    auto* watch = new FirstFrameWatch(window, FirstFrameWatch::When::AfterPainting, std::move(then));
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(watch);
    else
        watch->queue();
}

void CallAtFirstExposure(QWidget& window, std::function<void()> now)
{
    auto* watch = new FirstFrameWatch(window, FirstFrameWatch::When::BeforePainting, std::move(now));
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(watch);
    else
        watch->runNow();
}

} // namespace lumoro
