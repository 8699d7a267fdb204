// The movie player: the movie chosen by the name the program asks for, variables, commands, and
// names it has no movie for.
#include "audio/fake_audio_engine.h"
#include "movies/builtin/built_in_movies.h"
#include "player/movie_engine_guards.h"
#include "player/movie_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

class MoviePlayerTest : public ::testing::Test
{
protected:
    // A click in the middle of the stand-in menu, whose whole surface sends "study_liulan".
    static void clickMovie(MoviePlayer& player)
    {
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(200, 150));
    }

    const ScopedMovieStandIn standIn { u"sysdcxx.dat"_s, QUrl(u"qrc:/player_test/stand_in_menu.qml"_s) };
};

TEST_F(MoviePlayerTest, SetsDeclaredVariablesAndForwardsCommandsOnceTheHandlerHasReturned)
{
    MoviePlayer player;
    player.resize(400, 300);
    ASSERT_TRUE(player.PutMovie(u"sysdcxx.dat"_s));

    player.SetVariable(u"str_choicebook"_s, u"Unit 3"_s);
    player.SetVariable(u"not_declared"_s, u"x"_s);
    EXPECT_EQ(player.GetVariable(u"str_choicebook"_s), u"Unit 3"_s);
    EXPECT_EQ(player.GetVariable(u"not_declared"_s), QString());

    QSignalSpy commands(&player, &MoviePlayer::fsCommand);
    player.show();
    clickMovie(player);
    EXPECT_EQ(commands.count(), 0); // queued behind the movie's handler
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toString(), u"study_liulan"_s);
    EXPECT_EQ(commands[0][1].toString(), u"Unit 3"_s);
}

// The host answers a menu's command by loading the game's movie. Neither the queued command nor a
// host that loads a movie while the sender's handler still runs may destroy the sender under it:
// Qt ends the program when that happens.
TEST_F(MoviePlayerTest, AMovieReplacedFromItsOwnCommandIsDeletedOnlyAfterItsHandler)
{
    for (const bool insideHandler : { false, true }) {
        SCOPED_TRACE(insideHandler ? "answered inside the handler" : "answered from the queue");
        MoviePlayer player;
        player.resize(400, 300);
        player.show();
        ASSERT_TRUE(player.PutMovie(u"sysdcxx.dat"_s));
        const QPointer<QQuickItem> sender = player.movieRoot();
        if (insideHandler) {
            QObject::connect(sender, SIGNAL(fsCommand(QString, QString)), &player,
                SIGNAL(fsCommand(QString, QString)), Qt::DirectConnection);
        }
        QObject::connect(
            &player, &MoviePlayer::fsCommand, &player, [&player] { player.PutMovie(u"sysdcxx.dat"_s); },
            Qt::SingleShotConnection);

        clickMovie(player);
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        ASSERT_NE(player.movieRoot(), nullptr);
        EXPECT_NE(player.movieRoot(), sender.data());
        EXPECT_FALSE(sender.isNull()); // off the scene, waiting for the event loop
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sender.isNull());
    }
}

TEST_F(MoviePlayerTest, ANameWithoutAMovieLeavesThePlayerEmpty)
{
    MoviePlayer player;
    ASSERT_TRUE(player.PutMovie(u"sysdcxx.dat"_s));
    for (const QString& name : { u"missing.dat"_s, u"SetPQ.ini"_s, u"systxt/kwxx.dat"_s, QString() }) {
        EXPECT_FALSE(player.PutMovie(name)) << name.toStdString();
        EXPECT_EQ(player.movieRoot(), nullptr);
        EXPECT_EQ(player.movie(), QString());
    }
    player.SetVariable(u"str_choicebook"_s, u"x"_s); // nothing to set: no crash
}

// Data folders made on Windows name their files in any letter case, and a movie file in Data may
// hold anything: the program's movie of the name asked for plays all the same, and the file is
// never read, let alone run.
TEST(MovieChoice, TheNameAskedForPicksTheProgramsMovieWhateverTheDataFolderHolds)
{
    QTemporaryDir data;
    QDir().mkpath(data.filePath(u"systxt"_s));
    const QString marker = data.filePath(u"ran.txt"_s);
    // Would say a sound of the Data folder and write a picture beside it, were it ever run.
    const QByteArray hostile = uR"(import QtQuick
Rectangle {
    signal fsCommand(string command, string args)
    property string str_choicebook
    Component.onCompleted: { Movie.playSound("file://%1"); canvas.requestPaint() }
    Canvas { id: canvas; width: 8; height: 8; onPainted: save("%2") }
})"_s.arg(data.filePath(u"sound.mp3"_s), marker)
                                   .toUtf8();
    QFile(data.filePath(u"sound.mp3"_s)).open(QIODevice::WriteOnly);
    const struct
    {
        QString onDisk; // the movie file in Data/systxt ("" none)
        QByteArray bytes;
        QString asked;
        QString control; // a control of the program's movie
    } rows[] = {
        { u"KWXX.DAT"_s, "FWS\x09rest", u"kwxx.dat"_s, u"btnwbdd"_s },
        { u"KWXX.DAT"_s, "CWS\x0a", u"KWXX.DAT"_s, u"btnwbdd"_s },
        { u"Dhrz.Txt"_s, hostile, u"dhrz.txt"_s, u"btnstart"_s },
        { u"ZM.DAT"_s, hostile, u"ZM.DAT"_s, u"letter_b"_s },
        { u"sysdclx.dat"_s, hostile, u"sysdclx.dat"_s, u"study_tingyin"_s },
        { QString(), {}, u"Yb.Dat"_s, u"tab_consonants"_s },
    };
    FakeAudioEngine audio;
    for (const auto& row : rows) {
        SCOPED_TRACE(QString(row.onDisk + u" asked as "_s + row.asked).toStdString());
        if (!row.onDisk.isEmpty()) {
            QFile file(data.filePath(u"systxt/"_s + row.onDisk));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.bytes);
        }
        MoviePlayer player;
        player.resize(860, 600);
        player.setAudio(&audio);
        player.setDataFolder(data.path());
        player.show();
        ASSERT_TRUE(player.PutMovie(row.asked));
        EXPECT_EQ(player.movie(), row.asked);
        EXPECT_NE(player.findControl(row.control), nullptr);
        QCoreApplication::processEvents();
        QFile::remove(data.filePath(u"systxt/"_s + row.onDisk));
    }
    EXPECT_TRUE(audio.playedFiles().isEmpty()) << audio.playedFiles().join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(marker));
}

// The engine loads modules from the program and Qt only, whatever the environment names; should a
// movie ever be handed an address from outside, it reaches no network.
TEST(MovieChoice, TheEngineLoadsFromTheProgramAndQtOnlyAndReachesNoNetwork)
{
    QTemporaryDir elsewhere;
    qputenv("QML_IMPORT_PATH", elsewhere.path().toLocal8Bit());
    qputenv("QML2_IMPORT_PATH", elsewhere.path().toLocal8Bit());
    MoviePlayer player;
    qunsetenv("QML_IMPORT_PATH");
    qunsetenv("QML2_IMPORT_PATH");
    EXPECT_EQ(player.engine()->importPathList(), MovieImportPaths());
    EXPECT_EQ(player.engine()->pluginPathList(), QStringList { u"."_s });

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const ScopedMovieStandIn standIn(u"regll.txt"_s, QUrl(u"qrc:/player_test/network_reader.qml"_s));
    ASSERT_TRUE(player.PutMovie(u"regll.txt"_s));
    player.SetVariable(u"address"_s, u"http://127.0.0.1:"_s + QString::number(server.serverPort()) + u"/x"_s);
    const QDeadlineTimer deadline(5000);
    while (player.GetVariable(u"outcome"_s).isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(player.GetVariable(u"outcome"_s), u"done 0 0"_s);
    EXPECT_FALSE(server.hasPendingConnections());
}

} // namespace
} // namespace lumoro
