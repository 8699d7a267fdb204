#pragma once
// Connecting an element's signal to a window's handler through the general error report: what the
// handler throws becomes one error box instead of crossing Qt's event loop.

#include "services/error_report.h"

namespace lumoro {

template <typename Window> auto GuardedHandler(Prompt& prompt, Window* window, void (Window::*handler)())
{
    return [&prompt, window, handler] { Guarded(prompt, [window, handler] { (window->*handler)(); }); };
}

} // namespace lumoro
