// The training window and the letters and symbols window around their movies: what they hand the
// movie and in which order, the training's commands (the tally, the words said, the wrong-words
// window), where the movie sits and where the windows open. The movie here writes down what the
// program did to it (tests/data/recording_movie.qml, standing in for the program's movies); the
// program's movies have tests of their own.
#include "content/text_codec.h"
#include "drills/movie_window.h"
#include "drills/phonetics_window.h"
#include "drills/training_window.h"
#include "movies/builtin/built_in_movies.h"
#include "player/movie_player.h"
#include "widgets/tests/window_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

const QUrl kRecordingMovie(u"qrc:/drills_test/recording_movie.qml"_s);

class MovieWindowTest : public WindowTest
{
protected:
    MovieWindowTest()
    {
        state.MovieBaseDir = MovieBaseDir(state.programFolder);
        host.window.setGeometry(40, 50, 900, 640);
    }
    // What the program did to the movie so far.
    static QString calls(const MoviePlayer& player) { return player.GetVariable(u"calls"_s); }
    // The movie sends a command, as a click of its own would; it reaches the window queued.
    static void send(MoviePlayer& player, const QString& command, const QString& args = {})
    {
        QMetaObject::invokeMethod(
            player.movieRoot(), "send", Q_ARG(QVariant, command), Q_ARG(QVariant, args));
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    }
    QString address(const QString& folder) const
    {
        return u"file:///"_s + state.MovieBaseDir + folder + u"/"_s;
    }
    // A stand-in for the wrong-words window: it keeps the tally it was made with.
    WrongWordsOpener recordingOpener()
    {
        return [this](const WrongWordTally& tally) {
            auto* window = new QWidget;
            window->setProperty("words", tally.words());
            window->setProperty("counts", tally.counts());
            opened.append(window);
            return window;
        };
    }
    ~MovieWindowTest() override { qDeleteAll(opened); }

    QList<QPointer<QWidget>> opened;
    const ScopedMovieStandIn training { u"dhrz.txt"_s, kRecordingMovie };
    const ScopedMovieStandIn letters { u"zm.dat"_s, kRecordingMovie };
};

TEST_F(MovieWindowTest, TrainingHandsItsMovieTheFiveValuesInOrderThenStartsIt)
{
    // Folders as content made elsewhere names them: the movie is handed the names on disk.
    QDir().mkpath(sound(u"PQ/xml"_s));
    QDir().mkpath(sound(u"PQ/Sound"_s));
    Tfrm_zhxl training(state, 3, u"四年级上册"_s);
    ASSERT_NE(training.flashbg->movieRoot(), nullptr);
    EXPECT_EQ(calls(*training.flashbg), QString());
    training.show();
    EXPECT_EQ(calls(*training.flashbg),
        u"bmyshow=true;strpath="_s + address(u"Data/PQ/Sound"_s) + u";strxmlpath="_s
            + address(u"Data/PQ/xml"_s) + u";strfile=Wbook3.xml;txtnianji=四年级上册;call 1;goto 1;"_s);
}

TEST_F(MovieWindowTest, FolderAddressesTakeTheLetterCaseOnDiskOrStayAsWritten)
{
    QDir().mkpath(sound(u"PQ/XML"_s));
    QDir().mkpath(sound(u"rq/xml"_s));
    const struct
    {
        QString folder;
        QString expected;
    } rows[] = {
        { u"Data/PQ/XML"_s, u"Data/PQ/XML"_s },
        { u"Data/PQ/xml"_s, u"Data/PQ/XML"_s },
        { u"DATA/RQ/XML"_s, u"Data/rq/xml"_s },
        { u"Data/PQ/sound"_s, u"Data/PQ/sound"_s }, // no such folder
        { u"Data/systxt"_s, u"Data/systxt"_s },
    };
    for (const auto& row : rows)
        EXPECT_EQ(MovieFolderAddress(state, row.folder), address(row.expected)) << row.folder.toStdString();
}

TEST_F(MovieWindowTest, TrainingCommandsKeepTheTallySayWordsAndOpenTheWrongWords)
{
    WriteBytes(state.wordSoundPath(u"pen"_s), "x");
    Tfrm_zhxl training(state, 1, u"三年级上册"_s, recordingOpener());
    training.show();
    MoviePlayer& movie = *training.flashbg;

    for (const QString& word : { u"pen"_s, u"ruler"_s, u"pen"_s, QString(), u"Pen"_s, u"pen"_s })
        send(movie, u"strListCuoCi"_s, word);
    send(movie, u"strlistcuoci"_s, u"book"_s); // names are exact
    send(movie, u"nothing"_s, u"book"_s);
    EXPECT_EQ(training.tally().words(), (QStringList { u"pen"_s, u"ruler"_s, u"Pen"_s }));
    EXPECT_EQ(training.tally().counts(), (QStringList { u"3"_s, u"1"_s, u"1"_s }));

    send(movie, u"readsound"_s, u"pen"_s);
    EXPECT_EQ(state.CurrentSound, audio.lastChannel()); // the program's one channel
    send(movie, u"readsound"_s, u"no such word"_s); // silent
    EXPECT_EQ(audio.playedFiles(), QStringList { state.wordSoundPath(u"pen"_s) });

    send(movie, u"btncuoci"_s);
    ASSERT_EQ(training.wrongWordWindows().size(), 1);
    QWidget* first = training.wrongWordWindows().first();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->property("counts").toStringList(), (QStringList { u"3"_s, u"1"_s, u"1"_s }));

    send(movie, u"ZeroListCuoCi"_s);
    EXPECT_TRUE(training.tally().isEmpty());
    send(movie, u"btncuoci"_s);
    ASSERT_EQ(training.wrongWordWindows().size(), 2);
    EXPECT_TRUE(training.wrongWordWindows().last()->property("words").toStringList().isEmpty());
    EXPECT_TRUE(first->isVisible()); // the earlier one stays as it was
    EXPECT_EQ(first->property("words").toStringList().size(), 3);

    first->close();
    EXPECT_EQ(training.wrongWordWindows().size(), 1);
}

TEST_F(MovieWindowTest, ClosingTheTrainingStopsItsMovieAndBringsTheMainWindowBack)
{
    host.ParkMainWindow(5000, nullptr);
    auto* training = new Tfrm_zhxl(state, 1, u"三年级上册"_s);
    training->setAttribute(Qt::WA_DeleteOnClose);
    training->show();
    const QPointer<Tfrm_zhxl> closed = training;
    training->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()); // and with it its tally
    EXPECT_EQ(host.unparks, 1);
    EXPECT_FALSE(host.parked);
    // A second training starts afresh: an empty tally, its own word book.
    Tfrm_zhxl second(state, 2, u"三年级下册"_s);
    second.show();
    EXPECT_TRUE(second.tally().isEmpty());
    EXPECT_TRUE(calls(*second.flashbg).contains(u";strfile=Wbook2.xml;"_s));
}

TEST_F(MovieWindowTest, LettersAndSymbolsWindowStartsItsMovieWithTheSoundFolder)
{
    Tfrmyinbiao window(state, u"zm.dat"_s, u"字母认知—— A  至  Z"_s);
    EXPECT_EQ(window.windowTitle(), u"字母认知—— A  至  Z"_s);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(calls(*window.flashbg), u"strpath="_s + address(u"Data/systxt"_s) + u";play;"_s);
    send(*window.flashbg, u"btncuoci"_s); // it answers no commands
    window.close();
    EXPECT_TRUE(calls(*window.flashbg).endsWith(u"stop;"_s));
    EXPECT_EQ(host.unparks, 0);
}

TEST_F(MovieWindowTest, BothWindowsTakeTheMainWindowsPlaceAndHideTheMoviesTopStripAboveTheirBar)
{
    for (const bool maximised : { false, true }) {
        SCOPED_TRACE(maximised);
        host.window.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        Tfrm_zhxl training(state, 1, u"三年级上册"_s);
        Tfrmyinbiao letters(state, u"zm.dat"_s, u"字母"_s);
        for (ActivityWindow* window :
            { static_cast<ActivityWindow*>(&training), static_cast<ActivityWindow*>(&letters) }) {
            EXPECT_EQ(window->isMaximized(), maximised);
            if (!maximised) {
                EXPECT_EQ(window->geometry(), host.window.geometry());
            }
            window->show();
            if (!maximised)
                window->resize(1000, 700);
            const QWidget* movie = window->findChild<MoviePlayer*>(u"flashbg"_s);
            // Down to the bar with the way out, which takes the bottom edge.
            EXPECT_EQ(
                movie->geometry(), QRect(0, -30, window->width(), window->height() - kMovieBarHeight + 30));
            const QWidget* bar = window->findChild<QWidget*>(u"pnl_bottom"_s);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->geometry(),
                QRect(0, window->height() - kMovieBarHeight, window->width(), kMovieBarHeight));
        }
    }
}

} // namespace
} // namespace lumoro
