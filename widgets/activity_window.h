#pragma once
// The base of every activity window. It holds the program state the main window hands over and
// turns Qt's show, close and resize events into the window's FormShow, FormClose and FormResize
// handlers, each run through the general error report so that nothing a handler throws crosses
// Qt's event loop. Tests call the handlers directly.

#include <QWidget>

namespace lumoro {

struct ProgramState;

class ActivityWindow : public QWidget
{
    Q_OBJECT
public:
    ActivityWindow(ProgramState& state, QWidget* parent, Qt::WindowFlags flags = {});

    // Each showing by the program (not one the window system causes, such as un-minimising).
    virtual void FormShow() { }
    virtual void FormClose() { }
    virtual void FormResize() { }

protected:
    // Esc closes the window, as its "返回" does, whichever of its controls (a movie included) has
    // the keyboard: a child must always find the way out.
    void closeOnEscape();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    ProgramState& m_state;
};

} // namespace lumoro
