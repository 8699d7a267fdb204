/*
 * Checks SpanPlayer's playback rules against FakeAudioEngine, whose byte positions are moved by
 * hand with advance, so each span's start and end show as exact byte counts. The fixture writes
 * two deflated lessons and one file that is not zlib data. PlaySpan, PlayToEnd and PlayFileSpan
 * start a span, PollSpan stops it once the position reaches FEnd, and StopSpan and ReleaseSpan end
 * it. The SharedSoundBuffer's inflateCount shows when a lesson was inflated again, and the
 * engine's log shows which calls a reused stream gets.
 */
#include "audio/fake_audio_engine.h"
#include "audio/tests/sound_fixtures.h"
#include "lessons/span_player.h"
#include "lessons/tests/compressed_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using lumoro::testing::Deflate;
using lumoro::testing::WriteAll;

namespace {

// The fake engine reads every sound as 44100 Hz stereo: 176400 bytes a second.
constexpr qint64 kBytesPerSecond = 176400;

class SpanPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteAll(lesson1, Deflate("sound of lesson 1")));
        ASSERT_TRUE(WriteAll(lesson2, Deflate("sound of lesson 2")));
        // Written without deflating, so PlaySpan's inflate step fails on it while PlayFileSpan
        // reads it as a plain file.
        ASSERT_TRUE(WriteAll(notZlib, "plain bytes"));
    }

    // Declared before the paths because their initializers call dir.filePath, and members are set
    // up in declaration order.
    QTemporaryDir dir;
    QString lesson1 = dir.filePath(u"lesson1.mp3"_s);
    QString lesson2 = dir.filePath(u"lesson2.mp3"_s);
    QString notZlib = dir.filePath(u"plain.mp3"_s);
    FakeAudioEngine engine;
    SharedSoundBuffer sound;
    // Declared after engine and sound so it is built after them and destroyed before them.
    SpanPlayer player { engine, sound };
};

TEST_F(SpanPlayerTest, PlaysOnlyPlayableSpans)
{
    // Worked numbers: 3.2 s × 176400 = 564480 bytes and 2.5 s × 176400 = 441000; an end of 0
    // leaves FEnd 0, which means the span runs to the end of the sound.
    const struct
    {
        double start;
        double end;
        bool plays;
        qint64 fStart;
        qint64 fEnd;
    } cases[] = {
        { 0.0, 0.0, false, 0, 0 }, { 5.0, 4.0, false, 0, 0 },
        { 3.2, 0.0, true, 564480, 0 }, // to the end of the sound
        { 0.0, 2.5, true, 0, 441000 }, { 1.0, 2.0, true, kBytesPerSecond, 2 * kBytesPerSecond },
        { 12.0, 13.0, false, 0, 0 }, // the fake's sounds last 10 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end);
        // Reset so the FStart and FEnd checked below come from this case's call and not from the
        // case before.
        player.FStart = player.FEnd = 0;
        EXPECT_EQ(PlaySpan(player, lesson1, c.start, c.end), c.plays);
        ASSERT_NE(player.FHandle, 0u) << "the stream is made even for a span that does not play";
        EXPECT_EQ(engine.state(player.FHandle), c.plays ? ChannelState::Playing : ChannelState::Stopped);
        EXPECT_EQ(player.FTimer.isActive(), c.plays);
        if (c.plays) {
            EXPECT_EQ(player.FStart, c.fStart);
            EXPECT_EQ(player.FEnd, c.fEnd);
            EXPECT_EQ(engine.position(player.FHandle), c.fStart);
        }
    }
}

TEST_F(SpanPlayerTest, PlayToEndPlaysTheWholeSoundFromZeroAndNeverStopsByPoll)
{
    // A start and end of 0 is no span for PlaySpan, yet PlayToEnd from 0 plays the whole sound.
    ASSERT_FALSE(PlaySpan(player, lesson1, 0.0, 0.0));
    ASSERT_TRUE(PlayToEnd(player, lesson1, 0.0));
    EXPECT_EQ(engine.state(player.FHandle), ChannelState::Playing);
    EXPECT_EQ(engine.position(player.FHandle), 0);
    EXPECT_EQ(player.FEnd, 0);
    // At 9 s the position is far past any span end, but FEnd is 0, so the poll leaves the stream
    // playing.
    engine.advance(player.FHandle, 9 * kBytesPerSecond);
    PollSpan(player);
    EXPECT_EQ(engine.state(player.FHandle), ChannelState::Playing);

    ASSERT_TRUE(PlayToEnd(player, lesson1, 3.0));
    // 3.0 s × 176400 = 529200 bytes.
    EXPECT_EQ(engine.position(player.FHandle), 3 * kBytesPerSecond);
    EXPECT_FALSE(PlayToEnd(player, lesson1, -1.0));
    EXPECT_FALSE(PlayToEnd(player, dir.filePath(u"missing.mp3"_s), 0.0));
}

TEST_F(SpanPlayerTest, PollStopsAtTheEndOfTheSpan)
{
    ASSERT_TRUE(PlaySpan(player, lesson1, 1.0, 2.0));
    const AudioChannel ch = player.FHandle;

    // From 176400 this reaches 352796, one frame (176400 / 44100 = 4 bytes) short of FEnd 352800,
    // so the poll keeps playing.
    engine.advance(ch, kBytesPerSecond - 4);
    PollSpan(player);
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);
    EXPECT_TRUE(player.FTimer.isActive());

    // Now the position equals FEnd, and the poll stops both the stream and the timer.
    engine.advance(ch, 4);
    PollSpan(player);
    EXPECT_EQ(engine.state(ch), ChannelState::Stopped);
    EXPECT_FALSE(player.FTimer.isActive());

    // A span to the end of the sound is left to run out.
    ASSERT_TRUE(PlaySpan(player, lesson1, 3.2, 0.0));
    // 564480 + 882000 = 1446480 bytes, or 8.2 s, still short of the fake's 10 s.
    engine.advance(player.FHandle, 5 * kBytesPerSecond);
    PollSpan(player);
    EXPECT_EQ(engine.state(player.FHandle), ChannelState::Playing);
    EXPECT_TRUE(player.FTimer.isActive());
}

TEST_F(SpanPlayerTest, MissingOrUnplayableSoundsPlayNothing)
{
    ASSERT_TRUE(PlaySpan(player, lesson1, 1.0, 2.0));
    const AudioChannel playing = player.FHandle;
    engine.clearLog();

    // A missing file is turned down before the engine is called, so the playing stream is
    // untouched.
    EXPECT_FALSE(PlaySpan(player, dir.filePath(u"missing.mp3"_s), 1.0, 2.0));
    EXPECT_TRUE(engine.log().isEmpty()) << "a missing file changes nothing";
    EXPECT_EQ(player.FHandle, playing);
    EXPECT_EQ(engine.state(playing), ChannelState::Playing);

    // A file that does not inflate also releases the stream of the span before it.
    EXPECT_FALSE(PlaySpan(player, notZlib, 1.0, 2.0));
    EXPECT_EQ(player.FHandle, 0u);
    EXPECT_FALSE(engine.isLive(playing)) << "the previous stream is not left behind";
    EXPECT_FALSE(player.FTimer.isActive());
}

// Sentence after sentence of one lesson: no second inflate and no second stream.
TEST_F(SpanPlayerTest, NextSpanOfTheSameSoundReusesTheStream)
{
    ASSERT_TRUE(PlaySpan(player, lesson1, 1.0, 2.0));
    const AudioChannel first = player.FHandle;
    engine.clearLog();
    ASSERT_TRUE(PlaySpan(player, lesson1, 4.0, 5.0));
    EXPECT_EQ(player.FHandle, first);
    EXPECT_EQ(sound.inflateCount(), 1);
    // The fake's first stream has handle 100, and 705600 is 4.0 s × 176400. The reused stream is
    // stopped, given its rate and moved, and no new stream is made.
    const QStringList expected { u"stop 100"_s, u"rate 100 44100"_s, u"position 100 705600"_s,
        u"play 100"_s };
    EXPECT_EQ(engine.log(), expected);

    ASSERT_TRUE(PlaySpan(player, lesson2, 1.0, 2.0));
    EXPECT_NE(player.FHandle, first);
    EXPECT_FALSE(engine.isLive(first));
    EXPECT_EQ(sound.inflateCount(), 2);

    // Another window loaded lesson 2 meanwhile: this player's stream on lesson 1 is not reused.
    SpanPlayer other(engine, sound);
    // The other player inflates lesson 1 into the shared buffer (count 3), so playing lesson 2
    // again must inflate once more (count 4).
    ASSERT_TRUE(PlaySpan(other, lesson1, 1.0, 2.0));
    ASSERT_TRUE(PlaySpan(player, lesson2, 1.0, 2.0));
    EXPECT_EQ(sound.inflateCount(), 4);
}

TEST_F(SpanPlayerTest, SpeedFactorAppliesToTheNativeRateOfEverySpan)
{
    // Each span sets the rate to 44100 × factor, starting from the native rate rather than the
    // stream's current rate; without a factor the rate is back to 44100.
    ASSERT_TRUE(PlaySpan(player, lesson1, 1.0, 2.0, 1.21f));
    EXPECT_FLOAT_EQ(engine.sampleRate(player.FHandle), 44100.0f * 1.21f);
    ASSERT_TRUE(PlaySpan(player, lesson1, 2.0, 3.0, 1.21f));
    EXPECT_FLOAT_EQ(engine.sampleRate(player.FHandle), 44100.0f * 1.21f)
        << "not compounded on a reused stream";
    ASSERT_TRUE(PlaySpan(player, lesson1, 2.0, 3.0));
    EXPECT_FLOAT_EQ(engine.sampleRate(player.FHandle), 44100.0f);
}

// The example sentences of the words are one plain sound file: no inflating, a stream on the file.
TEST_F(SpanPlayerTest, AFileSpanPlaysStraightFromTheFile)
{
    ASSERT_TRUE(PlayFileSpan(player, notZlib, 1.0, 2.0));
    EXPECT_EQ(engine.channel(player.FHandle)->path, notZlib);
    // 1.0 s into the file, at the fake's 176400 bytes a second.
    EXPECT_EQ(engine.position(player.FHandle), kBytesPerSecond);
    EXPECT_EQ(sound.inflateCount(), 0);
    const AudioChannel first = player.FHandle;
    EXPECT_FALSE(PlayFileSpan(player, notZlib, 2.0, 2.0)) << "equal times play nothing";
    EXPECT_FALSE(engine.isLive(first));
    EXPECT_FALSE(player.FTimer.isActive());
    engine.clearLog();
    EXPECT_FALSE(PlayFileSpan(player, dir.filePath(u"missing.dat"_s), 1.0, 2.0));
    EXPECT_TRUE(engine.log().isEmpty());
}

TEST_F(SpanPlayerTest, ReleaseFreesTheStream)
{
    ASSERT_TRUE(PlaySpan(player, lesson1, 1.0, 2.0));
    const AudioChannel ch = player.FHandle;
    // Stopping keeps the stream live for the next span; only ReleaseSpan frees it and clears
    // FHandle.
    StopSpan(player);
    EXPECT_EQ(engine.state(ch), ChannelState::Stopped);
    EXPECT_TRUE(engine.isLive(ch));
    ReleaseSpan(player);
    EXPECT_FALSE(engine.isLive(ch));
    EXPECT_EQ(player.FHandle, 0u);
    EXPECT_FALSE(player.FTimer.isActive());
}

} // namespace
