#include "services/pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace lumoro {

namespace {

// Swallows the pupil's input for the length of a pause. Deferring it (as
// QEventLoop::ExcludeUserInputEvents does) would replay every click made during the pause
// afterwards, which is exactly what the pause is meant to prevent.
class InputDropper final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void EventLoopPause::wait(int milliseconds)
{
    if (milliseconds <= 0 || QCoreApplication::instance() == nullptr)
        return;
    InputDropper dropper;
    QCoreApplication::instance()->installEventFilter(&dropper);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&dropper);
}

} // namespace lumoro
