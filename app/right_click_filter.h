#pragma once
// The application-wide message hook of the main window: every right mouse button press, release
// and double click anywhere in the program (game movies included) is dropped, and with them the
// context menus they would open. Installed on the application object.

#include <QObject>

namespace lumoro {

class RightClickFilter final : public QObject
{
public:
    using QObject::QObject;

    static constexpr const char* kOwnMenuProperty = "lumoroRightClickMenu";

    // Installs the filter on the application once; calling it again changes nothing.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lumoro
