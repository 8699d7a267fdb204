/*
 * Checks SoundDecoder against sounds the fixtures make in temporary folders. Tones are opened from
 * a file and from a shared byte array. A seek must land where a straight read of the file finds
 * the same samples. Missing, garbled or cut headers must be refused, and so must hand-made WAV
 * headers whose rate or channel count lies outside limits::SoundHeaderIsSane. A cut MP3 must
 * decode to its real end and no further.
 */
#include "audio/sound_decoder.h"
#include "audio/sound_limits.h"
#include "audio/tests/sound_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;
using namespace lumoro;
using lumoro::testing::SoundFormat;

namespace {

// `name` also names each instance of the parameterised suite, through the lambda given to
// INSTANTIATE_TEST_SUITE_P.
struct ToneCase
{
    const char* name;
    SoundFormat format;
    int rate;
    int channels;
};

class SoundDecoderTest : public ::testing::TestWithParam<ToneCase>
{
protected:
    QTemporaryDir dir;
};

// Sized for `frames` frames, then shrunk to the frames read() returned times the channel count, so
// a short read gives a shorter vector and never stale zeros.
std::vector<qint16> ReadFrames(SoundDecoder& decoder, qint64 frames)
{
    std::vector<qint16> samples(static_cast<size_t>(frames * decoder.channels()));
    samples.resize(static_cast<size_t>(decoder.read(samples.data(), frames) * decoder.channels()));
    return samples;
}

// A seek lands on the samples a straight read finds there (MP3 may differ in the last bit).
// Low-rate mono MP3 used to come out silent for half a second after a seek.
TEST_P(SoundDecoderTest, SeekLandsOnTheSamplesOfAStraightRead)
{
    const ToneCase c = GetParam();
    const QString path = dir.filePath(u"tone"_s);
    ASSERT_TRUE(lumoro::testing::WriteTone(path, c.format, 3.0, c.rate, c.channels));

    auto fromFile = SoundDecoder::openFile(path);
    auto fromMemory
        = SoundDecoder::openMemory(std::make_shared<const QByteArray>(lumoro::testing::ReadAll(path)));
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->channels(), c.channels);
    EXPECT_EQ(fromMemory->sampleRate(), c.rate);
    // The length may be off by 0.05 s, which is up to 1102 frames at 22050 Hz, room for the
    // padding a coder may add at either end.
    EXPECT_NEAR(static_cast<double>(fromMemory->frames()) / c.rate, 3.0, 0.05);

    const std::vector<qint16> straight = ReadFrames(*fromFile, fromFile->frames());
    // Three targets: the start, an odd position half a second in, and two seconds in. At 44100 Hz
    // that is 0, 22057 and 88200, and 2000 frames after the last still end inside the 132300-frame
    // straight read.
    for (const qint64 frame : { qint64(0), qint64(c.rate) / 2 + 7, qint64(c.rate) * 2 }) {
        ASSERT_TRUE(fromMemory->seek(frame)) << frame;
        const std::vector<qint16> after = ReadFrames(*fromMemory, 2000);
        ASSERT_EQ(after.size(), size_t(2000 * c.channels));
        const auto first = straight.begin() + frame * c.channels;
        // A tolerance of two units per sample lets an MP3 decode differ in its lowest bits between
        // the two paths; a wrong position gives far larger differences because the tone's pitch
        // glides.
        const bool same = std::equal(
            after.begin(), after.end(), first, [](qint16 x, qint16 y) { return std::abs(x - y) <= 2; });
        EXPECT_TRUE(same) << c.name << " at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundDecoderTest,
    ::testing::Values(ToneCase { "wav_stereo", SoundFormat::Wav, 44100, 2 },
        ToneCase { "mp3_stereo", SoundFormat::Mp3, 44100, 2 },
        ToneCase { "mp3_mono_22k", SoundFormat::Mp3, 22050, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundDecoder, RefusesWhatIsNotASound)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(u"tone.wav"_s);
    ASSERT_TRUE(lumoro::testing::WriteTone(wav, SoundFormat::Wav, 0.5));
    // A real WAV header cut short at 30 bytes, before its format chunk is complete.
    const QByteArray header = lumoro::testing::ReadAll(wav).left(30);
    const QString garbage = dir.filePath(u"garbage.mp3"_s);
    ASSERT_TRUE(lumoro::testing::WriteAll(garbage, QByteArray(5000, 'x')));

    // Five ways to fail: no file, 5000 bytes of 'x', a null array, an empty array and the cut
    // header; each must yield no decoder.
    EXPECT_FALSE(SoundDecoder::openFile(dir.filePath(u"missing.mp3"_s)));
    EXPECT_FALSE(SoundDecoder::openFile(garbage));
    EXPECT_FALSE(SoundDecoder::openMemory(nullptr));
    EXPECT_FALSE(SoundDecoder::openMemory(std::make_shared<const QByteArray>()));
    EXPECT_FALSE(SoundDecoder::openMemory(std::make_shared<const QByteArray>(header)));
}

// Every buffer of a stream is sized from the header, so its claims are refused before a buffer
// exists: a two-billion-hertz WAV used to cost hundreds of megabytes each time it played.
TEST(SoundDecoder, HeadersOutOfBoundsAreRefusedFromFileAndMemory)
{
    struct Case
    {
        const char* name;
        quint32 rate;
        quint16 channels;
        bool opens;
    };
    const Case cases[] = {
        { "two billion Hz", 2000000000, 2, false },
        { "just over the highest rate", limits::kMaxSoundSampleRate + 1, 1, false },
        { "the highest rate", limits::kMaxSoundSampleRate, 2, true },
        { "telephone speech", 8000, 1, true },
        { "five Hz", 5, 1, false },
        { "six channels", 48000, 6, false },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // The same 2000-frame bytes go to a file and to memory, so both ways of opening must agree
        // on every case.
        const QByteArray wav = lumoro::testing::HandMadeWav(c.rate, c.channels, 2000);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u".wav"_s);
        ASSERT_TRUE(lumoro::testing::WriteAll(path, wav));
        const auto fromFile = SoundDecoder::openFile(path);
        const auto fromMemory = SoundDecoder::openMemory(std::make_shared<const QByteArray>(wav));
        EXPECT_EQ(bool(fromFile), c.opens) << c.name;
        EXPECT_EQ(bool(fromMemory), c.opens) << c.name;
        if (fromFile) {
            EXPECT_EQ(fromFile->sampleRate(), int(c.rate)) << c.name;
        }
    }
}

// The length a header announces must fit the byte positions the engine reports.
TEST(SoundLimits, HeaderFigures)
{
    // A stereo 16-bit frame is four bytes, so this is the most stereo frames the decoded-size
    // limit allows. The cases expect mono to be allowed twice as many, and one stereo frame more
    // to be refused.
    constexpr qint64 mostStereoFrames = limits::kMaxDecodedSoundBytes / 4;
    struct Case
    {
        qint64 rate, channels, frames;
        bool sane;
    };
    const Case cases[] = {
        { 44100, 2, 1, true },
        { 44100, 2, 0, false },
        { 44100, 0, 100, false },
        { 44100, -2, 100, false },
        { 44100, 2, mostStereoFrames, true },
        { 44100, 2, mostStereoFrames + 1, false },
        { 44100, 1, mostStereoFrames * 2, true },
        { 44100, 2, std::numeric_limits<qint64>::max(), false },
        { -44100, 2, 100, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(limits::SoundHeaderIsSane(c.rate, c.channels, c.frames), c.sane)
            << c.rate << " Hz, " << c.channels << " channels, " << c.frames << " frames";
}

TEST(SoundDecoder, TruncatedMp3EndsEarlyWithoutHarm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tone.mp3"_s);
    ASSERT_TRUE(lumoro::testing::WriteTone(path, SoundFormat::Mp3, 2.0));
    const QByteArray whole = lumoro::testing::ReadAll(path);
    // Only the first half of the MP3's bytes, while its header may still announce the full length;
    // the test expects fewer frames decoded than frames() reports.
    auto decoder = SoundDecoder::openMemory(std::make_shared<const QByteArray>(whole.left(whole.size() / 2)));
    ASSERT_TRUE(decoder);

    std::vector<qint16> block(4096 * 2);
    qint64 decoded = 0;
    // Reads until read() returns zero or less, counting the frames that came out.
    for (qint64 n; (n = decoder->read(block.data(), 4096)) > 0;)
        decoded += n;
    EXPECT_GT(decoded, 0);
    EXPECT_LT(decoded, decoder->frames());
    // Past the real end nothing is there to decode, whatever the header announced.
    if (decoder->seek(decoder->frames() - 100)) {
        EXPECT_EQ(decoder->read(block.data(), 4096), 0);
    }
}

} // namespace
