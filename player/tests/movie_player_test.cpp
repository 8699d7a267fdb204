// The movie player: variables, commands, and movies that cannot be shown.
#include "player/movie_player.h"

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
};

TEST_F(MoviePlayerTest, SetsDeclaredVariablesAndForwardsCommands)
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
    QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toString(), u"study_liulan"_s);
    EXPECT_EQ(commands[0][1].toString(), u"Unit 3"_s);
}

TEST_F(MoviePlayerTest, AMovieThatCannotLoadLeavesThePlayerEmpty)
{
    MoviePlayer player;
    ASSERT_TRUE(player.PutMovie(movie(u"sysdcxx.dat"_s)));
    EXPECT_FALSE(player.PutMovie(movie(u"missing.dat"_s)));
    EXPECT_EQ(player.rootObject(), nullptr);
    EXPECT_FALSE(player.PutMovie(movie(u"SetPQ.ini"_s))); // not a movie document
    EXPECT_EQ(player.movie(), QString());
    player.SetVariable(u"str_choicebook"_s, u"x"_s); // nothing to set: no crash
}

} // namespace
} // namespace lumoro
