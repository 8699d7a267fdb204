#pragma once
// The project's error type: an operation that cannot go on throws it, and the one general error
// report of the program turns it into a message box. No AppError ever crosses Qt's event loop.

#include <QString>

#include <stdexcept>

namespace lumoro {

class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message, const QString& title = {})
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_title(title)
    { }

    // The text shown to the pupil, verbatim.
    const QString& message() const noexcept { return m_message; }
    // The message box title; empty means the general error report's own.
    const QString& title() const noexcept { return m_title; }

private:
    QString m_message;
    QString m_title;
};

} // namespace lumoro
