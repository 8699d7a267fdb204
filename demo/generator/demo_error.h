#pragma once
// What stops the generator: a mistake in the course, a missing tool, a file that cannot be written.
// main() prints it and the build step fails.

#include <QString>

#include <stdexcept>

namespace lumoro::demo {

class DemoError : public std::runtime_error
{
public:
    explicit DemoError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
};

} // namespace lumoro::demo
