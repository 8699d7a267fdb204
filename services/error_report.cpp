/*
 * Turns the exception currently being handled into one log line and, through a Prompt, into an
 * error box for the pupil. The pupil sees an AppError's own message and title, or a general
 * Chinese text for anything else.
 */
#include "services/error_report.h"

#include "services/log.h"

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The current exception as one line for the log.
QString DescribeCurrentException()
{
    try {
        // Rethrows the active exception so the catches below sort it by type; with no exception
        // being handled this calls std::terminate.
        throw;
    } catch (const AppError& error) {
        // The details are appended after " -- " only when they are not empty.
        return error.details().isEmpty() ? error.message() : error.message() + u" -- "_s + error.details();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return u"an exception of unknown type"_s;
    }
}

} // namespace

QString GeneralErrorTitle()
{
    return u"程序提示！"_s;
}

QString GeneralErrorText()
{
    return u"程序遇到了一点小问题，请再试一次。\r\r如果问题一直出现，请告诉爸爸妈妈。"_s;
}

void ReportCurrentException(Prompt& prompt) noexcept
{
    try {
        LogProblem(u"error reported to the pupil"_s, DescribeCurrentException());
        try {
            // A second rethrow picks the pupil's text. An AppError with an empty title gets the
            // general title.
            throw;
        } catch (const AppError& error) {
            prompt.error(error.message(), error.title().isEmpty() ? GeneralErrorTitle() : error.title());
        } catch (...) {
            prompt.error(GeneralErrorText(), GeneralErrorTitle());
        }
    } catch (...) {
        // The report itself failed (no message box could be shown): keep the program alive.
        qCCritical(lcLumoro, "an error could not be reported");
    }
}

void LogIgnoredException(const char* what) noexcept
{
    try {
        // Any failure while logging is swallowed so that noexcept holds.
        LogProblem(u"ignored: "_s + QString::fromUtf8(what), DescribeCurrentException());
    } catch (...) { }
}

} // namespace lumoro
