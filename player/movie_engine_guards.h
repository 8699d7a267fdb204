#pragma once
// What a player's QML engine may load. The movies are the program's own (compiled in), so the
// engine is kept to them:
//  - its import and plugin paths are the program's resources and the folder of Qt's own QML
//    modules, nothing beside the program or named by the environment;
//  - every address it resolves passes a URL interceptor: documents, scripts and module folders
//    only from the program's resources or Qt's module folder; content addresses (a picture's
//    source) only from the resources or a file inside the Data folder (movie_data_folder.h);
//    anything else becomes an address that names nothing;
//  - its network access manager refuses every request without opening a connection, a second
//    wall should a movie ever be handed an address from outside.

#include "player/movie_data_folder.h"

#include <QStringList>

#include <memory>

class QQmlEngine;

namespace lumoro {

// The import paths the engine keeps: the program's resources, then Qt's module folder.
QStringList MovieImportPaths();

// The guards live as long as the engine (they are its children).
void GuardMovieEngine(QQmlEngine& engine, std::shared_ptr<const MovieDataFolder> data);

} // namespace lumoro
