// The movie player: variables, commands, and movies that cannot be shown.
#include "player/movie_player.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

class MoviePlayerTest : public ::testing::Test
{
protected:
    static QString movie(const QString& name)
    {
        return QStringLiteral(LUMORO_TEST_DATA_DIR "/Data/systxt/") + name;
    }
    // A click in the middle of the stand-in menu, whose whole surface sends "study_liulan".
    static void clickMovie(MoviePlayer& player)
    {
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(200, 150));
    }
};

TEST_F(MoviePlayerTest, SetsDeclaredVariablesAndForwardsCommandsOnceTheHandlerHasReturned)
{
    MoviePlayer player;
    player.resize(400, 300);
    ASSERT_TRUE(player.PutMovie(movie(u"sysdcxx.dat"_s)));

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
        ASSERT_TRUE(player.PutMovie(movie(u"sysdcxx.dat"_s)));
        const QPointer<QQuickItem> sender = player.movieRoot();
        if (insideHandler) {
            QObject::connect(sender, SIGNAL(fsCommand(QString, QString)), &player,
                SIGNAL(fsCommand(QString, QString)), Qt::DirectConnection);
        }
        QObject::connect(
            &player, &MoviePlayer::fsCommand, &player,
            [&player] { player.PutMovie(movie(u"sysdcxx.dat"_s)); }, Qt::SingleShotConnection);

        clickMovie(player);
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        ASSERT_NE(player.movieRoot(), nullptr);
        EXPECT_NE(player.movieRoot(), sender.data());
        EXPECT_FALSE(sender.isNull()); // off the scene, waiting for the event loop
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sender.isNull());
    }
}

TEST_F(MoviePlayerTest, AMovieThatCannotLoadLeavesThePlayerEmpty)
{
    MoviePlayer player;
    ASSERT_TRUE(player.PutMovie(movie(u"sysdcxx.dat"_s)));
    EXPECT_FALSE(player.PutMovie(movie(u"missing.dat"_s)));
    EXPECT_EQ(player.movieRoot(), nullptr);
    EXPECT_FALSE(player.PutMovie(movie(u"SetPQ.ini"_s))); // not a movie document
    EXPECT_EQ(player.movie(), QString());
    player.SetVariable(u"str_choicebook"_s, u"x"_s); // nothing to set: no crash
}

} // namespace
} // namespace lumoro
