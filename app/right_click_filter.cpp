#include "app/right_click_filter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace lumoro {

void RightClickFilter::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    // Removing first keeps one copy of the filter however often the window is shown.
    application->removeEventFilter(this);
    application->installEventFilter(this);
}

bool RightClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            return true;
        break;
    }
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumoro
