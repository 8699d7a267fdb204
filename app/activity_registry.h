#pragma once
// Every activity window of this build, registered with the main window.

#include "services/activity_catalog.h"

namespace lumoro {

ActivityCatalog ProgramActivities();

} // namespace lumoro
