#pragma once
// Lines of a content text file (settings, lesson files). Files made on Windows end their lines in
// CR LF, others in LF, and some old editors in CR alone; every reader takes all three alike.

#include <QList>
#include <QStringView>

namespace lumoro {

// The lines of text: CR LF, LF and a lone CR each end a line; a line end at the very end of the
// text makes no further, empty line. The views point into text.
QList<QStringView> SplitTextLines(QStringView text);

} // namespace lumoro
