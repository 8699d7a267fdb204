#include "services/error_report.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace lumoro {

QString GeneralErrorTitle()
{
    return u"Lumoro"_s;
}

void ReportCurrentException(Prompt& prompt) noexcept
{
    try {
        try {
            throw;
        } catch (const AppError& error) {
            prompt.error(error.message(), error.title().isEmpty() ? GeneralErrorTitle() : error.title());
        } catch (const std::exception& error) {
            prompt.error(QString::fromLocal8Bit(error.what()), GeneralErrorTitle());
        } catch (...) {
            prompt.error(u"发生了未知错误。"_s, GeneralErrorTitle());
        }
    } catch (...) {
        // The report itself failed (no message box could be shown): keep the program alive.
        qWarning("lumoro: an error could not be reported");
    }
}

} // namespace lumoro
