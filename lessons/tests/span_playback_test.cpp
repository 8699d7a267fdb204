// Spans on the real engine and OpenAL's `null` device (ALSOFT_DRIVERS=null): silent, with
// positions that advance in real time. The poll is called by the test in a bounded loop.
#include "audio/openal_audio_engine.h"
#include "audio/tests/sound_fixtures.h"
#include "lessons/span_player.h"
#include "lessons/tests/compressed_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using lumoro::testing::WaitUntil;

namespace {

class SpanPlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& path : { lesson1, lesson2 }) {
            const QString mp3 = path + u".plain"_s;
            ASSERT_TRUE(lumoro::testing::WriteTone(mp3, lumoro::testing::SoundFormat::Mp3, 3.0));
            ASSERT_TRUE(
                lumoro::testing::WriteAll(path, lumoro::testing::Deflate(lumoro::testing::ReadAll(mp3))));
        }
    }

    QTemporaryDir dir;
    QString lesson1 = dir.filePath(u"lesson1.mp3"_s);
    QString lesson2 = dir.filePath(u"lesson2.mp3"_s);
    OpenAlAudioEngine engine;
    SharedSoundBuffer sound;
};

TEST_F(SpanPlaybackTest, SpanStopsAtItsEnd)
{
    SpanPlayer player(engine, sound);
    for (const auto& [start, end] : { std::pair { 0.5, 0.8 }, std::pair { 2.0, 2.3 } }) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(PlaySpan(player, lesson1, start, end));
        EXPECT_EQ(engine.state(player.FHandle), ChannelState::Playing);
        EXPECT_LT(engine.position(player.FHandle), player.FEnd);

        ASSERT_TRUE(WaitUntil([&] {
            PollSpan(player);
            return !player.FTimer.isActive();
        }));
        EXPECT_EQ(engine.state(player.FHandle), ChannelState::Stopped);
        // The end is the sample frame the end time falls in: compared in bytes, since that frame's
        // time in seconds can come out a hair before the end time.
        const qint64 stoppedAt = engine.position(player.FHandle);
        EXPECT_GE(stoppedAt, player.FEnd);
        EXPECT_LT(engine.bytesToSeconds(player.FHandle, stoppedAt), end + 0.1);
    }
    EXPECT_EQ(sound.inflateCount(), 1);
}

// The next load replaces the shared bytes while a span still plays from them.
TEST_F(SpanPlaybackTest, PlayingSpanKeepsItsSoundWhenAnotherLessonLoads)
{
    SpanPlayer player(engine, sound);
    ASSERT_TRUE(PlaySpan(player, lesson1, 0.5, 0.0));
    LoadCompressedSound(sound, lesson2);
    ASSERT_TRUE(WaitUntil(
        [&] { return engine.bytesToSeconds(player.FHandle, engine.position(player.FHandle)) > 0.9; }));
    EXPECT_EQ(engine.state(player.FHandle), ChannelState::Playing);
}

} // namespace
