/*
 * Checks FakeAudioEngine's bookkeeping in three areas. The first is the command log that
 * PlaySoundFile leaves behind, the second is byte positions moved by hand with advance(), and the
 * third is recordings driven through the caller's callback with deliverRecording().
 */
#include "audio/fake_audio_engine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

class FakeAudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both files are created empty, and their lengths are set on the engine where a test needs
        // them. A path that is never created plays the part of a missing sound.
        for (const QString& path : { a, b }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir dir;
    QString a = dir.filePath(u"a.mp3"_s);
    QString b = dir.filePath(u"b.mp3"_s);
    FakeAudioEngine engine;
};

TEST_F(FakeAudioEngineTest, PlaySoundFileIsLoggedAndCutsTheChannel)
{
    AudioChannel ch = 0;
    PlaySoundFile(engine, ch, a);
    PlaySoundFile(engine, ch, b);
    engine.setUnplayable(b);
    PlaySoundFile(engine, ch, b);
    PlaySoundFile(engine, ch, dir.filePath(u"missing.mp3"_s));

    // Handles start at 100 and rise by one. Each call frees the channel that played before
    // creating the next one, and a failed create logs handle 0.
    const QStringList expected {
        u"create 100 "_s + a,
        u"play 100"_s,
        u"free 100"_s,
        u"create 101 "_s + b,
        u"play 101"_s,
        u"free 101"_s,
        u"create 0 "_s + b,
        u"create 0 "_s + dir.filePath(u"missing.mp3"_s),
    };
    EXPECT_EQ(engine.log(), expected);
    // Only sounds that actually started playing are listed, and the failed calls leave ch at 0.
    EXPECT_EQ(engine.playedFiles(), (QStringList { a, b }));
    EXPECT_EQ(ch, 0u);
}

TEST_F(FakeAudioEngineTest, TestStepsAChannelToItsEnd)
{
    engine.setSoundSeconds(a, 1.0);
    const AudioChannel ch = engine.createFileStream(a);
    // One second of 44100 Hz stereo 16-bit sound is 176400 bytes, so half a second is 88200.
    EXPECT_EQ(engine.length(ch), 44100 * 4);
    engine.play(ch);
    engine.advance(ch, engine.secondsToBytes(ch, 0.5));
    EXPECT_EQ(engine.position(ch), 88200);
    EXPECT_EQ(engine.state(ch), ChannelState::Playing);

    engine.pause(ch);
    engine.advance(ch, 1000);
    EXPECT_EQ(engine.position(ch), 88200) << "a paused channel does not move";
    engine.play(ch);
    // A full second from the halfway point runs past the end, so the channel stops with its
    // position at the length.
    engine.advance(ch, engine.secondsToBytes(ch, 1.0));
    EXPECT_EQ(engine.state(ch), ChannelState::Stopped);
    EXPECT_EQ(engine.position(ch), engine.length(ch));
    EXPECT_EQ(engine.playedFiles(), QStringList { a }) << "resuming is not a new play";
}

TEST_F(FakeAudioEngineTest, RecordingGoesThroughTheCallbackByHand)
{
    EXPECT_FALSE(engine.startRecording([](const qint16*, int) { return true; })) << "unavailable by default";
    engine.setRecordingAvailable(true);
    int frames = 0;
    ASSERT_TRUE(engine.startRecording([&](const qint16*, int n) {
        frames += n;
        // The callback answers false once 300 frames have come in.
        return frames < 300;
    }));
    const qint16 block[400] = {};
    EXPECT_TRUE(engine.deliverRecording(block, 200));
    // The second block of 200 frames brings the count to 400, so the callback answers false and
    // the recording ends. The count shows that the refused block was still handed over.
    EXPECT_FALSE(engine.deliverRecording(block, 200));
    EXPECT_FALSE(engine.isRecording()) << "the callback's false ends the recording";
    EXPECT_EQ(frames, 400);
}

} // namespace
