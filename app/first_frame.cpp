#include "app/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumoro {

namespace {

enum class When { BeforePainting, AfterPainting };

// Watches the native window: its first exposure is answered by painting the whole window. The
// call runs either at that moment, before the painting, or queued then, once the painting is done.
class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget& window, When when, std::function<void()> then)
        : QObject(&window)
        , m_when(when)
        , m_then(std::move(then))
    { }

    // At the first exposure, or at once for a window without a native one.
    void exposed()
    {
        if (m_when == When::BeforePainting)
            run();
        else
            queue();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_seen && static_cast<QWindow*>(watched)->isExposed()) {
            m_seen = true;
            watched->removeEventFilter(this);
            exposed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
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
        connect(timer, &QTimer::timeout, this, [this] { run(); });
        timer->start(0);
    }

    When m_when;
    std::function<void()> m_then;
    bool m_seen = false;
};

void Watch(QWidget& window, When when, std::function<void()> then)
{
    auto* watch = new FirstFrameWatch(window, when, std::move(then));
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(watch);
    else
        watch->exposed();
}

} // namespace

void CallAfterFirstFrame(QWidget& window, std::function<void()> then)
{
    Watch(window, When::AfterPainting, std::move(then));
}

void CallAtFirstExposure(QWidget& window, std::function<void()> now)
{
    Watch(window, When::BeforePainting, std::move(now));
}

} // namespace lumoro
