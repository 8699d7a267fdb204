#pragma once
// The program's general error report. Operations that cannot go on throw AppError (or let a
// std::exception through); every event handler is entered through Guarded(), which turns what
// was thrown into one error message box. Nothing thrown ever reaches Qt's event loop.
//
// The pupil reads only Chinese: an AppError's message as it stands, anything else as one short
// general text. Details (an AppError's details, a std::exception's own text) go to the log.

#include "content/app_error.h"
#include "services/prompt.h"

#include <exception>
#include <utility>

namespace lumoro {

// The title of the report when the error names none.
QString GeneralErrorTitle();
// What the pupil reads for an error that brings no Chinese text of its own.
QString GeneralErrorText();

// Shows the current exception (call inside a catch block) as an error message box, and logs it.
void ReportCurrentException(Prompt& prompt) noexcept;

// Logs the current exception (call inside a catch block) as ignored by `what`.
void LogIgnoredException(const char* what) noexcept;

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

// Runs `step`, whose failure the program deliberately passes over (a sound that cannot play, a
// window that cannot close): what it throws is logged under `what` and goes no further. Returns
// false when it threw.
template <typename Step> bool IgnoreFailure(const char* what, Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        LogIgnoredException(what);
        return false;
    }
}

} // namespace lumoro
