#pragma once
// Every activity of this build: the tool bar's rows and the windows behind them.

#include "services/activity_catalog.h"

namespace lumoro {

// The tool bar from left to right, one row per activity. The rows name the registrations they
// open; they hold no window, so a build without an area keeps the row (see activity_catalog.h).
QList<ToolBarActivity> ProgramToolBar();

// The tool bar and every activity window the build has.
ActivityCatalog ProgramActivities();

} // namespace lumoro
