// The recorder's take: its WAV header before and after a take, blocks that arrive after the take
// was finished, and the capture thread appending while the window thread watches. The last test
// is the one the thread sanitizer build (preset "tsan") is for: run there, a missing lock shows
// as a data race; run anywhere, a lost or reordered block fails it.
#include "audio/recording_buffer.h"

#include <QtEndian>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace lumoro;

namespace {

quint32 U32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 U16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Every field of the header, as a WAV reader sees it.
void ExpectHeader(const QByteArray& file, quint32 riffSize, quint32 dataSize)
{
    ASSERT_GE(file.size(), kWavHeaderBytes);
    EXPECT_EQ(file.left(4), "RIFF");
    EXPECT_EQ(U32(file, 4), riffSize);
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(file, 16), 16u);
    EXPECT_EQ(U16(file, 20), 1u); // PCM
    EXPECT_EQ(U16(file, 22), 2u);
    EXPECT_EQ(U32(file, 24), 44100u);
    EXPECT_EQ(U32(file, 28), 176400u);
    EXPECT_EQ(U16(file, 32), 4u);
    EXPECT_EQ(U16(file, 34), 16u);
    EXPECT_EQ(file.mid(36, 4), "data");
    EXPECT_EQ(U32(file, 40), dataSize);
}

TEST(RecordingBuffer, HeaderAtTheStartAndSizesPatchedWhenTheTakeIsFinished)
{
    RecordingBuffer buffer;
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_EQ(buffer.finishTake(), nullptr);

    buffer.startTake();
    EXPECT_EQ(buffer.size(), 44);
    ExpectHeader(buffer.bytesFrom(0), 36, 0);
    EXPECT_EQ(buffer.finishedTake(), nullptr); // still being written

    const std::vector<qint16> block { 1, -1, 32767, -32768, 256, 0 };
    ASSERT_TRUE(buffer.append(block.data(), qint64(block.size())));
    ASSERT_TRUE(buffer.append(block.data(), 2));
    const std::shared_ptr<const QByteArray> file = buffer.finishTake();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size(), 44 + 16);
    ExpectHeader(*file, quint32(file->size() - 8), quint32(file->size() - 44));
    const QByteArray samples = file->mid(44);
    const std::vector<qint16> expected { 1, -1, 32767, -32768, 256, 0, 1, -1 };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(samples.constData() + i * 2), expected[i]) << i;
    EXPECT_EQ(buffer.finishedTake(), file);
}

// A capture that delivers faster than real time fills the take to its limit and is told to stop.
TEST(RecordingBuffer, ATakeStopsGrowingAtItsLimit)
{
    const std::vector<qint16> block(2 * 1000, 7); // 1000 frames, 4000 bytes
    const struct
    {
        qint64 limit;
        int blocksAccepted; // appends that answer "go on"
        qint64 dataBytes;
    } cases[] = {
        { 10000, 2, 10000 }, // the third block fits in part
        { 8000, 1, 8000 }, // the second block fills it exactly
        { 10002, 2, 10000 }, // whole frames only
        { 0, 0, 0 },
    };
    for (const auto& c : cases) {
        RecordingBuffer buffer;
        buffer.startTake(c.limit);
        int accepted = 0;
        for (int i = 0; i < 50 && buffer.append(block.data(), qint64(block.size())); ++i)
            ++accepted;
        EXPECT_EQ(accepted, c.blocksAccepted) << c.limit;
        EXPECT_TRUE(buffer.isFull()) << c.limit;
        EXPECT_FALSE(buffer.append(block.data(), qint64(block.size())));
        EXPECT_EQ(buffer.size(), 44 + c.dataBytes) << c.limit;
        const std::shared_ptr<const QByteArray> file = buffer.finishTake();
        ASSERT_NE(file, nullptr);
        ExpectHeader(*file, quint32(36 + c.dataBytes), quint32(c.dataBytes));
        buffer.startTake();
        EXPECT_FALSE(buffer.isFull()) << "a new take has room again";
    }
}

TEST(RecordingBuffer, AFinishedTakeNeitherGrowsNorChangesWhenTheNextOneStarts)
{
    auto buffer = std::make_shared<RecordingBuffer>();
    const RecordCallback capture = AppendTo(buffer);
    const std::vector<qint16> frames(8, 7);

    buffer->startTake();
    EXPECT_TRUE(capture(frames.data(), 4));
    const std::shared_ptr<const QByteArray> first = buffer->finishTake();
    const QByteArray firstBytes = *first;

    // A block the capture thread had in hand when the take was stopped: refused, and the
    // callback asks the capture to stop.
    EXPECT_FALSE(capture(frames.data(), 4));
    EXPECT_EQ(buffer->size(), 44 + 16);

    // The next take starts on new bytes; a stream still playing the first keeps its bytes.
    buffer->startTake();
    EXPECT_TRUE(capture(frames.data(), 2));
    EXPECT_EQ(*first, firstBytes);
    EXPECT_EQ(buffer->size(), 44 + 8);

    buffer->clear();
    EXPECT_TRUE(buffer->isEmpty());
    EXPECT_FALSE(capture(frames.data(), 2));
}

// The capture thread delivers 10 ms blocks while the window thread, tick by tick, asks the size,
// copies what is new and lets the next few blocks come (the pace of a real capture against a
// 100 ms timer, without waiting for real time). Then the window finishes the take while blocks
// keep coming. Every block the callback accepted is in the file, in order; none after the finish.
TEST(RecordingBuffer, CaptureThreadAppendsWhileTheWindowWatchesAndNoSampleIsLost)
{
    constexpr int kFramesPerBlock = 441;
    constexpr int kBlocksBeforeFinish = 1500;
    constexpr int kBlocksPerTick = 10;

    auto buffer = std::make_shared<RecordingBuffer>();
    buffer->startTake();
    const RecordCallback capture = AppendTo(buffer);

    std::atomic<int> allowed { 0 };
    std::atomic<int> accepted { 0 };
    std::atomic<bool> windowDone { false };
    std::thread captureThread([&] {
        std::vector<qint16> block(size_t(kFramesPerBlock) * 2);
        for (int n = 0;; ++n) {
            while (n >= allowed.load() && !windowDone.load())
                std::this_thread::yield();
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = qint16((size_t(n) * block.size() + i) % 32749);
            if (!capture(block.data(), kFramesPerBlock))
                return;
            accepted.fetch_add(1);
        }
    });

    // The window thread: what it has seen so far must always be a prefix of the take.
    QByteArray seen = buffer->bytesFrom(0);
    while (accepted.load() < kBlocksBeforeFinish) {
        const qint64 size = buffer->size();
        ASSERT_GE(size, seen.size());
        seen += buffer->bytesFrom(seen.size());
        allowed.fetch_add(kBlocksPerTick);
    }
    const std::shared_ptr<const QByteArray> file = buffer->finishTake();
    windowDone.store(true);
    captureThread.join();

    ASSERT_NE(file, nullptr);
    const qint64 samples = qint64(accepted.load()) * kFramesPerBlock * 2;
    ASSERT_EQ(file->size(), 44 + samples * 2);
    ExpectHeader(*file, quint32(file->size() - 8), quint32(file->size() - 44));
    EXPECT_TRUE(file->mid(44).startsWith(seen.mid(44)));
    const char* data = file->constData() + 44;
    qint64 wrong = 0;
    for (qint64 i = 0; i < samples; ++i)
        wrong += qFromLittleEndian<qint16>(data + i * 2) != qint16(i % 32749);
    EXPECT_EQ(wrong, 0);
}

} // namespace
