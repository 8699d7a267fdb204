#include "app/activity_registry.h"

namespace lumoro {

// Each activity window joins here with one add() when it is built; until then the main window
// keeps its button or menu item disabled.
ActivityCatalog ProgramActivities()
{
    ActivityCatalog catalog;
    return catalog;
}

} // namespace lumoro
