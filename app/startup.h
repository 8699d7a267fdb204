#pragma once
// The program's start, shared by main(), the window tests and the start-up benchmark: the main
// window is created (loading the edition "PQ") and shown maximised, which builds the table of
// contents, selects the first lesson, starts lesson study and, 200 ms later, opens the edition
// chooser. The windows that live for the whole run are created in their order right after the
// first frame (or earlier, all at once, when one of them is needed before it).

#include "app/main_window.h"

#include <memory>

namespace lumoro {

// nullptr never; check programEnded() on the window: a settings failure ends the program before
// anything is shown.
std::unique_ptr<Tfrm_Main> StartProgram(
    const Services& services, const QString& programFolder, ActivityCatalog catalog);

} // namespace lumoro
