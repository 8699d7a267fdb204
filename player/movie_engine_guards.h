#pragma once
// The confinement (movie_confinement.h) put to work on a player's QML engine:
//  - every address the engine resolves for a movie (an Image or Loader source, Qt.createComponent,
//    Qt.openUrlExternally, an import, a script) passes a URL interceptor; one the confinement
//    does not allow becomes an address that names nothing;
//  - everything the engine fetches through the network (remote documents and imports, pictures,
//    XMLHttpRequest) goes through a network access manager that serves only what the
//    confinement allows as content, read-only, and refuses the rest without opening a connection.

#include "player/movie_confinement.h"

#include <memory>

class QQmlEngine;

namespace lumoro {

// The guards live as long as the engine (they are its children).
void ConfineMovieEngine(QQmlEngine& engine, std::shared_ptr<const MovieConfinement> confinement);

} // namespace lumoro
