#pragma once
// The program's general error report. Operations that cannot go on throw AppError (or let a
// std::exception through); every event handler is entered through Guarded(), which turns what
// was thrown into one error message box. Nothing thrown ever reaches Qt's event loop.

#include "content/app_error.h"
#include "services/prompt.h"

#include <exception>
#include <utility>

namespace lumoro {

// The title of the report when the error names none.
QString GeneralErrorTitle();

// Shows the current exception (call inside a catch block) as an error message box.
void ReportCurrentException(Prompt& prompt) noexcept;

// Runs `handler`; anything it throws is reported through `prompt`. Returns false when it threw.
template <typename Handler> bool Guarded(Prompt& prompt, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        ReportCurrentException(prompt);
        return false;
    }
}

} // namespace lumoro
