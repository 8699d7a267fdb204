#pragma once
// The project's error type: an operation that cannot go on throws it, and the one general error
// report of the program turns it into a message box. No AppError ever crosses Qt's event loop.
// The message is what the pupil reads (short, Chinese, no file paths or parser wording); the
// details (paths, the reader's own explanation) go to the log on disk only.

#include <QString>

#include <stdexcept>

namespace lumoro {

class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message, const QString& title = {}, const QString& details = {})
        : std::runtime_error((details.isEmpty() ? message : details).toStdString())
        , m_message(message)
        , m_title(title)
        , m_details(details)
    { }

    // The text shown to the pupil, verbatim.
    const QString& message() const noexcept { return m_message; }
    // The message box title; empty means the general error report's own.
    const QString& title() const noexcept { return m_title; }
    // What the log gets besides the message; empty when the message says it all.
    const QString& details() const noexcept { return m_details; }

private:
    QString m_message;
    QString m_title;
    QString m_details;
};

} // namespace lumoro
