#pragma once
// What the two windows that play a movie of their own (the training and the letters and phonetic
// symbols) share: where the movie sits in the window, the bar under it with the way out, where the
// window opens, and the addresses of content folders in the form movies are handed.

#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace lumoro {

struct ProgramState;

// Along the window's bottom edge, under the movie: "返回" (`btnexit`) at the right end.
inline constexpr int kMovieBarHeight = 64;

// The movie fills the window's width down to the bar and starts this far above the client area,
// its height raised by as much, so that the movie's top strip is out of sight.
inline constexpr int kMovieHiddenTop = 30;
inline QRect MovieGeometryInWindow(QSize client)
{
    return { 0, -kMovieHiddenTop, client.width(),
        qMax(0, client.height() - kMovieBarHeight) + kMovieHiddenTop };
}

// Makes the bar (`pnl_bottom`) of `window` and returns its "返回"; the window connects it and
// places the bar with PlaceMovieWindowBar at every resize.
QPushButton* AddMovieWindowBar(QWidget& window);
void PlaceMovieWindowBar(QWidget& window);

// "file:///" + MovieBaseDir + `folder` + "/", `folder` being relative to the program folder
// ("Data/PQ/XML"). Its names take the letter case they have on disk, so that a movie that
// builds file names on it finds them; a folder that does not exist keeps the names as written.
QString MovieFolderAddress(const ProgramState& state, const QString& folder);

// A window opened in the main window's place takes its size: maximised when the main window is,
// else its position and size. Without a main window (a test, a tool) it keeps its own.
void TakeMainWindowPlace(const ProgramState& state, QWidget& window);

} // namespace lumoro
