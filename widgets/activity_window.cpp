/*
 * Forwards Qt's show, close and resize events to the virtual Form handlers, each after the base
 * QWidget handling and each run through Guarded with the state's prompt. closeOnEscape is
 * optional: only a window that calls it gets the Esc shortcut.
 */
#include "widgets/activity_window.h"

#include "services/error_report.h"
#include "services/program_state.h"

#include <QShortcut>
#include <QShowEvent>

namespace lumoro {

ActivityWindow::ActivityWindow(ProgramState& state, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_state(state)
{ }

void ActivityWindow::closeOnEscape()
{
    // Before any control sees the key, so that a movie that takes every key cannot keep it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The window context lets the shortcut fire whichever child of this window has the focus,
    // without waiting for that child to pass the key on.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { Guarded(m_state.prompt(), [this] { close(); }); });
}

void ActivityWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Guarded(m_state.prompt(), [this] { FormShow(); });
}

void ActivityWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // FormClose runs after the base handler, whether or not the event ends up accepted.
    Guarded(m_state.prompt(), [this] { FormClose(); });
}

void ActivityWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Guarded(m_state.prompt(), [this] { FormResize(); });
}

} // namespace lumoro
