/*
 * Builds the letters and phonetic symbols window. The constructor makes the movie player, hands it
 * the data folder and the program's audio, and adds the bar with "返回". FormCreate then puts the
 * window where the main window is, loads and starts the movie, and lays out the movie and the bar.
 * FormResize keeps the movie above the bar at each resize, and FormClose stops the movie.
 */
#include "drills/phonetics_window.h"

#include "drills/movie_window.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "widgets/guarded_handler.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lumoro {

Tfrmyinbiao::Tfrmyinbiao(
    ProgramState& state, const QString& moviePath, const QString& caption, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"frmyinbiao"_s);
    setWindowTitle(caption.isEmpty() ? u"英语音标学习"_s : caption);
    setMinimumSize(860, 600);
    resize(1000, 700);
    flashbg = new MoviePlayer(this);
    flashbg->setObjectName(u"flashbg"_s);
    flashbg->setDataFolder(state.dataPath(QString()));
    // A letter or symbol said cuts whatever the program was saying.
    flashbg->setAudio(&state.audio(), &state.CurrentSound);
    btnexit = AddMovieWindowBar(*this);
    connect(btnexit, &QPushButton::clicked, this,
        GuardedHandler(state.prompt(), this, &Tfrmyinbiao::btnexitClick));
    closeOnEscape();
    FormCreate(moviePath);
}

void Tfrmyinbiao::FormCreate(const QString& moviePath)
{
    TakeMainWindowPlace(m_state, *this);
    IgnoreFailure("starting the letters or symbols movie", [&] {
        // A movie that does not load gets no sound folder and is not played; the window still
        // opens, with an empty player.
        if (!flashbg->PutMovie(moviePath))
            return;
        // The movies look for their sounds under this address, taken relative to the program
        // folder.
        flashbg->SetVariable(u"strpath"_s, MovieFolderAddress(m_state, u"Data/systxt"_s));
        flashbg->Play();
    });
    // Called once here so that the movie and the bar have their places before any resize event
    // arrives.
    FormResize();
}

void Tfrmyinbiao::FormResize()
{
    flashbg->setGeometry(MovieGeometryInWindow(size()));
    PlaceMovieWindowBar(*this);
}

void Tfrmyinbiao::btnexitClick()
{
    close();
}

void Tfrmyinbiao::FormClose()
{
    IgnoreFailure("stopping the letters or symbols movie", [this] { flashbg->Stop(); });
}

} // namespace lumoro
