/*
 * Runs the training movie in a window of its own. The constructor wires the player's commands and
 * the exit bar. FormCreate loads the movie and takes the main window's place, FormShow hands the
 * movie its variables and starts it, and FormClose stops it and brings the main window back.
 * Commands from the movie change the wrong-word tally, say a word on the shared current-sound
 * channel, or open a wrong-words window that the injected opener builds over the tally.
 */
#include "drills/training_window.h"

#include "audio/audio_engine.h"
#include "drills/movie_window.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "widgets/guarded_handler.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lumoro {

Tfrm_zhxl::Tfrm_zhxl(ProgramState& state, int volumeOrdinal, const QString& volumeCaption,
    WrongWordsOpener openWrongWords, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window)
    , m_volumeOrdinal(volumeOrdinal)
    , m_volumeCaption(volumeCaption)
    , m_openWrongWords(std::move(openWrongWords))
{
    setObjectName(u"frm_zhxl"_s);
    setWindowTitle(u"综合训练"_s);
    setMinimumSize(860, 600);
    resize(1000, 700);
    flashbg = new MoviePlayer(this);
    flashbg->setObjectName(u"flashbg"_s);
    flashbg->setDataFolder(state.dataPath(QString()));
    // Its own channel: the movie's cheers do not cut the words it has the window say.
    flashbg->setAudio(&state.audio());
    // Each movie command runs inside Guarded, so a handler that throws is met through the
    // program's prompt rather than leaving the signal.
    connect(flashbg, &MoviePlayer::fsCommand, this, [this](const QString& command, const QString& args) {
        Guarded(m_state.prompt(), [&] { flashbgFSCommand(command, args); });
    });
    btnexit = AddMovieWindowBar(*this);
    connect(
        btnexit, &QPushButton::clicked, this, GuardedHandler(state.prompt(), this, &Tfrm_zhxl::btnexitClick));
    closeOnEscape();
    // Called last because it needs both flashbg and the exit bar, which FormResize places.
    FormCreate();
}

Tfrm_zhxl::~Tfrm_zhxl() = default;

void Tfrm_zhxl::FormCreate()
{
    // A movie that fails to load does not stop the window from being placed and sized.
    IgnoreFailure("loading the training movie", [this] { flashbg->PutMovie(u"dhrz.txt"_s); });
    TakeMainWindowPlace(m_state, *this);
    FormResize();
}

void Tfrm_zhxl::FormShow()
{
    // Both movie folders hang off Data/<edition code>; volume 3, for example, makes the movie read
    // Wbook3.xml from the XML folder.
    const QString edition = u"Data/"_s + m_state.editionCode();
    const std::pair<QString, QString> variables[] = {
        { u"bmyshow"_s, u"true"_s },
        { u"strpath"_s, MovieFolderAddress(m_state, edition + u"/sound"_s) },
        { u"strxmlpath"_s, MovieFolderAddress(m_state, edition + u"/XML"_s) },
        { u"strfile"_s, u"Wbook"_s + QString::number(m_volumeOrdinal) + u".xml"_s },
        { u"txtnianji"_s, m_volumeCaption },
    };
    // Each step on its own: one that fails leaves the movie as it was and the others still run.
    for (const auto& [name, value] : variables)
        IgnoreFailure("setting a variable of the training movie", [&] { flashbg->SetVariable(name, value); });
    // Calling frame 1 and going to frame 1 are guarded apart, so a failed call still lets the
    // movie go to its first frame.
    IgnoreFailure("starting the training movie", [this] { flashbg->TCallFrame(u"_root"_s, 1); });
    IgnoreFailure("starting the training movie", [this] { flashbg->GotoFrame(1); });
    // The pupil may spell with the keyboard.
    flashbg->setFocus();
}

void Tfrm_zhxl::FormResize()
{
    // The movie takes its rectangle from the window size first, and the bar is then placed around
    // it.
    flashbg->setGeometry(MovieGeometryInWindow(size()));
    PlaceMovieWindowBar(*this);
}

void Tfrm_zhxl::btnexitClick()
{
    close();
}

void Tfrm_zhxl::FormClose()
{
    IgnoreFailure("stopping the training movie", [this] { flashbg->Stop(); });
    // With no main window host set, closing only stops the movie; otherwise the main window is
    // unparked, raised and activated so it gets the focus back.
    if (MainWindowHost* host = m_state.mainWindow) {
        host->UnparkMainWindow();
        QWidget* main = host->mainWindowWidget();
        main->raise();
        main->activateWindow();
    }
}

void Tfrm_zhxl::flashbgFSCommand(const QString& command, const QString& args)
{
    // Command names are matched exactly; any other command is ignored.
    if (command == u"ZeroListCuoCi"_s) {
        ClearWrongWords();
    } else if (command == u"strListCuoCi"_s) {
        AddWrongWord(args);
    } else if (command == u"readsound"_s) {
        // The word in args is turned into its sound file path and played on the CurrentSound
        // channel.
        IgnoreFailure("saying a word of the training",
            [&] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(args)); });
    } else if (command == u"btncuoci"_s) {
        openWrongWords();
    }
}

void Tfrm_zhxl::openWrongWords()
{
    // Without an opener, or when it makes no window, the movie's request does nothing.
    if (!m_openWrongWords)
        return;
    QWidget* window = m_openWrongWords(m_tally);
    if (window == nullptr)
        return;
    // The window deletes itself when closed; it is kept through a QPointer, which then reads as
    // null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_wrongWordWindows.append(window);
    window->show();
    window->raise();
    window->activateWindow();
}

QList<QWidget*> Tfrm_zhxl::wrongWordWindows() const
{
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : m_wrongWordWindows) {
        // Closed windows (deleted, so null) and hidden ones are left out, keeping the order in
        // which they were opened.
        if (!window.isNull() && window->isVisible())
            open.append(window.data());
    }
    return open;
}

} // namespace lumoro
