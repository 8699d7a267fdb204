// The commands of the main window's game movies go to the movie host, which owns the games.
#include "app/main_window.h"
#include "app/movie_host.h"

namespace lumoro {

void Tfrm_Main::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    m_movieHost->flashbgHandleFSCommand(command, args);
}

} // namespace lumoro
