#pragma once
// What a pupil would find cut or covered in a window: walks the window's widget tree and names
// every visible widget that leaves its parent, every two sibling controls that overlap, and every
// text (label, button, check box, list cell) that its place does not hold at its font.

#include <QString>
#include <QStringList>

class QWidget;

namespace lumoro::testing {

// One line per fault, naming the widget by its objectName (or class) and its path; empty when the
// window is whole. Call after the window's layouts have run (events processed).
QStringList GeometryFaults(const QWidget& window);

} // namespace lumoro::testing
