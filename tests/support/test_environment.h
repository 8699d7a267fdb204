#pragma once
// The environment every test runs in, however it is started (CTest, a debugger, by hand): no
// display, no sound card, and Qt's test mode so nothing touches the user's files.

#include <QStandardPaths>
#include <QtGlobal>

namespace lumoro::testing {

inline void PrepareTestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    const auto setDefault = [](const char* name, const char* value) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, value);
    };
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QT_QUICK_BACKEND", "software");
    // Sound plays on OpenAL's silent device, whose positions advance in real time.
    setDefault("ALSOFT_DRIVERS", "null");
}

} // namespace lumoro::testing
