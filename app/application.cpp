/*
 * Wraps every event delivery in a try block. An exception from a handler is reported through the
 * prompt, or only logged without one, and the event counts as unhandled.
 */
#include "app/application.h"

#include "services/error_report.h"

namespace lumoro {

LumoroApplication::LumoroApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

bool LumoroApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_prompt != nullptr)
            ReportCurrentException(*m_prompt);
        else
            qWarning("lumoro: an error escaped an event handler");
        return false;
    }
}

} // namespace lumoro
