#pragma once
// The follow-along recorder's take: one complete WAV file in memory, a 44-byte header followed by
// the 16-bit stereo samples at 44100 Hz exactly as the capture delivers them.
//
// Two threads meet here. append() runs on the engine's capture thread; everything else runs on
// the window's thread, also while a take is being recorded (the window's timer asks how much has
// arrived and draws what is new). Every access to the bytes happens under one mutex; the size is
// also kept in an atomic, so that asking it never waits for an append.
//
// A finished take accepts no more blocks: a block that arrives after finishTake() (the capture
// thread had it in hand when the recording was stopped) is refused, and the capture callback
// answers "stop", so the sizes in the header always agree with the data.
//
// The bytes of a finished take are handed to playback streams and never change afterwards: a new
// take starts on fresh bytes, so a stream that still reads the previous take keeps reading it.

#include "audio/audio_engine.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <mutex>

namespace lumoro {

inline constexpr int kWavHeaderBytes = 44;
inline constexpr int kRecordSampleRate = 44100;
inline constexpr int kRecordChannels = 2;
inline constexpr int kRecordBytesPerFrame = 4;
// The sample bytes a take holds when its recorder sets no limit of its own: five minutes.
inline constexpr qint64 kMaxTakeDataBytes = qint64(300) * kRecordSampleRate * kRecordBytesPerFrame;

// The 44-byte header of a PCM WAV file (44100 Hz, 2 channels, 16-bit) whose sample data is
// `dataBytes` long: RIFF size 36 + dataBytes, data size dataBytes.
QByteArray WavHeader(quint32 dataBytes);

class RecordingBuffer
{
public:
    RecordingBuffer() = default;
    RecordingBuffer(const RecordingBuffer&) = delete;
    RecordingBuffer& operator=(const RecordingBuffer&) = delete;

    // Starts a new take on fresh bytes: the header with sizes 36 and 0, open for blocks, that
    // holds at most `maxDataBytes` of samples (whole frames).
    void startTake(qint64 maxDataBytes = kMaxTakeDataBytes);
    // Appends `sampleCount` interleaved samples to the open take, as far as its limit allows: a
    // capture device that delivers faster than real time fills the take up to the limit, never
    // past it. False when no take is open (nothing appended) or when the take is full now: the
    // capture stops. The capture thread's side.
    bool append(const qint16* samples, qint64 sampleCount);
    // The take holds as many sample bytes as it may. Safe from any thread at any time.
    bool isFull() const { return m_full.load(std::memory_order_acquire); }
    // Closes the take and writes its sizes into the header (RIFF size = file size - 8, data size
    // = file size - 44). Returns the complete file; nullptr when there is no take.
    std::shared_ptr<const QByteArray> finishTake();
    // Drops the take: the buffer is empty.
    void clear();

    // Bytes held, header included; 0 when empty. Safe from any thread at any time.
    qint64 size() const { return m_size.load(std::memory_order_acquire); }
    bool isEmpty() const { return size() == 0; }
    bool isOpen() const;

    // A copy of the bytes from `offset` to the current end (empty when offset is at or past it).
    QByteArray bytesFrom(qint64 offset) const;
    // The complete file of the finished take; nullptr while a take is open or when empty (the
    // bytes of an open take are still being written).
    std::shared_ptr<const QByteArray> finishedTake() const;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<QByteArray> m_data;
    bool m_open = false;
    qint64 m_limit = 0; // sample bytes, whole frames
    std::atomic<qint64> m_size { 0 };
    std::atomic<bool> m_full { false };
};

// The capture callback that fills `buffer`: it appends each block and asks the capture to stop
// once the take is finished. It keeps the buffer alive for as long as the engine keeps it.
RecordCallback AppendTo(std::shared_ptr<RecordingBuffer> buffer);

} // namespace lumoro
