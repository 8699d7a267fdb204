// The main window's answers to the commands of its game movies. The menu and game movies are not
// in this build yet, so no command has an answer: each is ignored, as unknown commands are.
#include "app/main_window.h"

namespace lumoro {

void Tfrm_Main::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    Q_UNUSED(command);
    Q_UNUSED(args);
}

} // namespace lumoro
