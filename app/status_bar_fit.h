#pragma once
// The widths of the main window's status-bar panels. At full size each panel has its set width
// (wider when its text needs it). In a narrower window every text keeps fitting while the room
// lasts; below that the panels give up width in a set order (the taglines before the edition and
// the lesson), each down to a narrowest width, and show their text cut short.

#include <QList>

namespace lumoro {

// available: the room for the panels; full: each panel's width at full size; needs: the width at
// which its text just fits; yieldOrder: the panels in the order they give up width.
QList<int> StatusPanelWidths(int available, const QList<int>& full, const QList<int>& needs,
    const QList<int>& yieldOrder, int narrowest);

} // namespace lumoro
