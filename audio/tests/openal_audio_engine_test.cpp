// Runs the real engine on OpenAL's `null` device (ALSOFT_DRIVERS=null): silent, but positions
// advance in real time. Waits are bounded polls of the position, never fixed sleeps.
#include "audio/openal_audio_engine.h"
#include "audio/tests/sound_fixtures.h"

#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using lumoro::testing::SoundFormat;
using lumoro::testing::WaitUntil;

namespace {

// Each test writes three fresh tones into a temporary directory: a 4 s WAV at 44100 Hz stereo, a 4
// s MP3 at 22050 Hz mono, and a WAV of a quarter second.
class OpenAlAudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nothing here can run without an output device, so this check comes first.
        ASSERT_TRUE(engine.outputAvailable());
        ASSERT_TRUE(lumoro::testing::WriteTone(wav, SoundFormat::Wav, 4.0));
        ASSERT_TRUE(lumoro::testing::WriteTone(mp3, SoundFormat::Mp3, 4.0, 22050, 1));
        ASSERT_TRUE(lumoro::testing::WriteTone(shortWav, SoundFormat::Wav, 0.25));
    }

    // Bytes per second of a 44100 Hz stereo stream.
    static constexpr qint64 kWavRate = 44100 * 4;

    QTemporaryDir dir;
    QString wav = dir.filePath(u"tone.wav"_s);
    QString mp3 = dir.filePath(u"tone.mp3"_s);
    QString shortWav = dir.filePath(u"short.wav"_s);
    OpenAlAudioEngine engine;
};

TEST_F(OpenAlAudioEngineTest, PauseResumeRestartAndStop)
{
    const AudioChannel ch = engine.createFileStream(wav);
    // Stream handles start at 100, and 0 is the answer for failure.
    ASSERT_GE(ch, 100u);
    EXPECT_EQ(engine.state(ch), ChannelState::Stopped);
    EXPECT_EQ(engine.length(ch), 4 * kWavRate);

    ASSERT_TRUE(engine.play(ch));
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);
    // At least 0.2 s of sound must pass before the pause, so the held position lies clearly past
    // the start.
    ASSERT_TRUE(WaitUntil([&] { return engine.position(ch) >= kWavRate / 5; }));

    ASSERT_TRUE(engine.pause(ch));
    EXPECT_EQ(engine.state(ch), ChannelState::Paused);
    EXPECT_FALSE(engine.pause(ch)) << "only a playing channel pauses";
    const qint64 held = engine.position(ch);
    // A paused channel holds its place while a playing one moves on past it.
    const AudioChannel witness = engine.createFileStream(wav);
    engine.play(witness);
    // While the witness plays 0.1 s, the paused channel would have drifted if it were going to.
    ASSERT_TRUE(WaitUntil([&] { return engine.position(witness) >= kWavRate / 10; }));
    EXPECT_EQ(engine.position(ch), held);

    ASSERT_TRUE(engine.play(ch));
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);
    // Resuming carries on from the held place rather than the start.
    EXPECT_GE(engine.position(ch), held);
    ASSERT_TRUE(WaitUntil([&] { return engine.position(ch) >= held + kWavRate / 10; }));

    // With restart set, play starts over from the beginning, so the position drops below the held
    // one.
    ASSERT_TRUE(engine.play(ch, true));
    EXPECT_LT(engine.position(ch), held);

    ASSERT_TRUE(engine.stop(ch));
    EXPECT_EQ(engine.state(ch), ChannelState::Stopped);
    const qint64 stopped = engine.position(ch);
    // The witness keeps playing to 0.5 s, so the clock runs on while the stopped channel is
    // watched.
    ASSERT_TRUE(WaitUntil([&] { return engine.position(witness) >= kWavRate / 2; }));
    EXPECT_EQ(engine.position(ch), stopped);
}

TEST_F(OpenAlAudioEngineTest, PositionFollowsTheClockAndSeeks)
{
    const AudioChannel ch = engine.createFileStream(mp3);
    ASSERT_NE(ch, 0u);
    // For the mono 22050 Hz MP3, one second is 22050 frames of 2 bytes each, which is 44100 bytes.
    const qint64 bytesPerSecond = engine.secondsToBytes(ch, 1.0);
    EXPECT_EQ(bytesPerSecond, 22050 * 2);
    EXPECT_DOUBLE_EQ(engine.bytesToSeconds(ch, bytesPerSecond / 2), 0.5);

    ASSERT_TRUE(engine.setPosition(ch, 2 * bytesPerSecond));
    EXPECT_EQ(engine.position(ch), 2 * bytesPerSecond);
    // 5 s lies beyond the end of the 4 s sound, so the move is refused.
    EXPECT_FALSE(engine.setPosition(ch, 5 * bytesPerSecond)) << "beyond the end";

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(engine.play(ch));
    ASSERT_TRUE(WaitUntil([&] { return engine.position(ch) >= 2 * bytesPerSecond + bytesPerSecond / 4; }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 0.15 leaves some slack below the quarter second that has to play, yet still catches a
    // position that runs ahead of real time.
    EXPECT_GT(seconds, 0.15) << "a quarter second of sound cannot pass in less";

    // Moving a playing channel keeps it playing from there.
    ASSERT_TRUE(engine.setPosition(ch, bytesPerSecond / 2));
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);
    // Staying below one second shows the move took effect, without asking for an exact frame while
    // the channel plays.
    EXPECT_LT(engine.position(ch), bytesPerSecond);
}

TEST_F(OpenAlAudioEngineTest, ChangingTheSampleRateChangesTheSpeed)
{
    const AudioChannel normal = engine.createFileStream(wav);
    const AudioChannel fast = engine.createFileStream(wav);
    EXPECT_FLOAT_EQ(engine.sampleRate(fast), 44100.0f);
    // Doubling the rate of a 44100 Hz sound plays it twice as fast, and a rate of zero is refused.
    ASSERT_TRUE(engine.setSampleRate(fast, 88200.0f));
    EXPECT_FLOAT_EQ(engine.sampleRate(fast), 88200.0f);
    EXPECT_FALSE(engine.setSampleRate(fast, 0.0f));

    engine.play(normal);
    engine.play(fast);
    ASSERT_TRUE(WaitUntil([&] { return engine.position(normal) >= kWavRate / 2; }));
    const double ratio = static_cast<double>(engine.position(fast)) / engine.position(normal);
    // Both channels start together, so the fast one should be close to twice as far along. The 0.4
    // allows for the two plays not starting at the same instant.
    EXPECT_NEAR(ratio, 2.0, 0.4);
}

TEST_F(OpenAlAudioEngineTest, ASoundThatRunsOutStopsAtItsEndAndPlaysAgainFromTheStart)
{
    const AudioChannel ch = engine.createFileStream(shortWav);
    ASSERT_TRUE(engine.play(ch));
    ASSERT_TRUE(WaitUntil([&] { return engine.state(ch) == ChannelState::Stopped; }));
    // A sound that ran out rests at its full length.
    EXPECT_EQ(engine.position(ch), engine.length(ch));

    // Playing a channel that stopped at its end starts it again from the beginning.
    ASSERT_TRUE(engine.play(ch));
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);
    EXPECT_LT(engine.position(ch), engine.length(ch));
}

TEST_F(OpenAlAudioEngineTest, PlaySoundFileCutsWhatTheChannelPlayed)
{
    AudioChannel ch = 0;
    const AudioChannel first = PlaySoundFile(engine, ch, wav);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(engine.state(first), ChannelState::Playing);

    const AudioChannel second = PlaySoundFile(engine, ch, mp3);
    EXPECT_EQ(ch, second);
    // Handles rise with every stream created, so the new one is larger.
    EXPECT_GT(second, first) << "handles are never reused";
    EXPECT_EQ(engine.state(second), ChannelState::Playing);
    // A freed channel answers -1 for its position.
    EXPECT_EQ(engine.position(first), -1) << "the first sound was freed";

    // A missing file gives 0 and leaves ch at 0, and the channel that played before is freed all
    // the same.
    EXPECT_EQ(PlaySoundFile(engine, ch, dir.filePath(u"missing.mp3"_s)), 0u);
    EXPECT_EQ(ch, 0u);
    EXPECT_EQ(engine.position(second), -1);
}

TEST_F(OpenAlAudioEngineTest, BadSoundsGiveNoChannelAndAbsentChannelsRefuse)
{
    const QString garbage = dir.filePath(u"garbage.mp3"_s);
    // A file of 4000 identical bytes, which no decoder reads as sound.
    ASSERT_TRUE(lumoro::testing::WriteAll(garbage, QByteArray(4000, '\x55')));
    const QByteArray tone = lumoro::testing::ReadAll(mp3);

    EXPECT_EQ(engine.createFileStream(dir.filePath(u"missing.mp3"_s)), 0u);
    EXPECT_EQ(engine.createFileStream(garbage), 0u);
    EXPECT_EQ(engine.createFileStream(QString()), 0u);
    EXPECT_EQ(engine.createMemoryStream(std::make_shared<const QByteArray>()), 0u);
    // The first 40 bytes of the MP3 are too few to decode a single sample from.
    EXPECT_EQ(engine.createMemoryStream(std::make_shared<const QByteArray>(tone.left(40))), 0u);
    // A header claiming two billion samples a second plays nothing, as a missing sound.
    const QByteArray hugeRate = lumoro::testing::HandMadeWav(2000000000, 2, 4000);
    const QString hugeRateFile = dir.filePath(u"huge-rate.wav"_s);
    ASSERT_TRUE(lumoro::testing::WriteAll(hugeRateFile, hugeRate));
    EXPECT_EQ(engine.createFileStream(hugeRateFile), 0u);
    EXPECT_EQ(engine.createMemoryStream(std::make_shared<const QByteArray>(hugeRate)), 0u);
    AudioChannel played = 0;
    EXPECT_EQ(PlaySoundFile(engine, played, hugeRateFile), 0u);

    // 0 is never a handle, and 99999 was never created here. Every command refuses, and each query
    // gives its empty answer: Stopped, -1 or 0.
    for (const AudioChannel absent : { AudioChannel(0), AudioChannel(99999) }) {
        EXPECT_FALSE(engine.play(absent));
        EXPECT_FALSE(engine.pause(absent));
        EXPECT_FALSE(engine.stop(absent));
        EXPECT_EQ(engine.state(absent), ChannelState::Stopped);
        EXPECT_EQ(engine.position(absent), -1);
        EXPECT_EQ(engine.length(absent), -1);
        EXPECT_EQ(engine.secondsToBytes(absent, 1.0), -1);
        EXPECT_EQ(engine.sampleRate(absent), 0.0f);
        engine.freeChannel(absent);
    }

    // A truncated MP3 in memory plays what it has and stops at the break.
    const AudioChannel truncated
        = engine.createMemoryStream(std::make_shared<const QByteArray>(tone.left(tone.size() / 8)));
    ASSERT_NE(truncated, 0u);
    ASSERT_TRUE(engine.play(truncated));
    ASSERT_TRUE(WaitUntil([&] { return engine.state(truncated) == ChannelState::Stopped; }));
    // The header still announces the full length, so the stream stops short of it.
    EXPECT_LT(engine.position(truncated), engine.length(truncated));
}

TEST_F(OpenAlAudioEngineTest, MemoryStreamKeepsItsBytes)
{
    auto bytes = std::make_shared<QByteArray>(lumoro::testing::ReadAll(wav));
    const AudioChannel ch = engine.createMemoryStream(bytes);
    ASSERT_NE(ch, 0u);
    bytes.reset(); // the caller lets go; the stream must not read freed memory
    // Seeking to 3 s makes the stream read deep into the bytes after the caller has let go of
    // them.
    ASSERT_TRUE(engine.setPosition(ch, kWavRate * 3));
    ASSERT_TRUE(engine.play(ch));
    ASSERT_TRUE(WaitUntil([&] { return engine.position(ch) > kWavRate * 3 + kWavRate / 10; }));
}

TEST(OpenAlRecording, NoCaptureDeviceMeansNoRecording)
{
    OpenAlAudioEngine engine;
    // On a machine with a capture device this case cannot be shown, so the test skips there.
    if (!engine.recordInputs().isEmpty())
        GTEST_SKIP() << "this machine has a capture device";
    EXPECT_FALSE(engine.recordingAvailable());
    EXPECT_FALSE(engine.startRecording([](const qint16*, int) { return true; }));
    EXPECT_FALSE(engine.setRecordInputEnabled(0, true));
    // Stopping with nothing being recorded must simply return.
    engine.stopRecording();
}

} // namespace
