#include "app/right_click_filter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace lumoro {

namespace {

// The one exception: the point-reading page opens its menu with a right click. The event reaches
// the filter twice, first for the native window (then the widget under the pointer counts), then
// for the widget itself.
bool OpensItsOwnMenu(QObject* watched, const QMouseEvent* mouse)
{
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr && qobject_cast<QWindow*>(watched) != nullptr && mouse != nullptr)
        widget = QApplication::widgetAt(mouse->globalPosition().toPoint());
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(RightClickFilter::kOwnMenuProperty).toBool())
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

} // namespace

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
        if (mouse->button() == Qt::RightButton && !OpensItsOwnMenu(watched, mouse))
            return true;
        break;
    }
    case QEvent::ContextMenu:
        return !OpensItsOwnMenu(watched, nullptr);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumoro
