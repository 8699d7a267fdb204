#pragma once
// What the two windows that play a movie of their own (the training and the letters and phonetic
// symbols) share: where the movie sits in the window, where the window opens, and the addresses
// of content folders in the form movies are handed.

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace lumoro {

struct ProgramState;

// The movie fills the window's width and starts this far above the client area, its height
// raised by as much, so that the movie's top strip is out of sight.
inline constexpr int kMovieHiddenTop = 30;
inline QRect MovieGeometryInWindow(QSize client)
{
    return { 0, -kMovieHiddenTop, client.width(), client.height() + kMovieHiddenTop };
}

// "file:///" + MovieBaseDir + `folder` + "/", `folder` being relative to the program folder
// ("Data/PQ/XML"). Its names take the letter case they have on disk, so that a movie that
// builds file names on it finds them; a folder that does not exist keeps the names as written.
QString MovieFolderAddress(const ProgramState& state, const QString& folder);

// A window opened in the main window's place takes its size: maximised when the main window is,
// else its position and size. Without a main window (a test, a tool) it keeps its own.
void TakeMainWindowPlace(const ProgramState& state, QWidget& window);

} // namespace lumoro
