/*
 * Builds the recorder's take as one WAV file in memory. startTake puts a header with zero sizes on
 * a fresh shared byte array, append copies capture blocks onto it up to a whole-frame limit, and
 * finishTake patches the two header sizes from the final length. Every touch of the bytes happens
 * under m_mutex, while m_size and m_full are also stored as atomics after each change, so the
 * window's thread can poll them without the lock. The order is startTake, any number of append
 * calls, then finishTake; clear drops the take at any point, and AppendTo wraps append as the
 * engine's capture callback.
 */
#include "audio/recording_buffer.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace lumoro {

namespace {

// A first reservation of about ten seconds, so that the capture thread rarely waits for the bytes
// to move while it holds the lock.
constexpr qsizetype kReservedBytes = qsizetype(10) * kRecordSampleRate * kRecordBytesPerFrame;

void PutU32(char* at, quint32 value)
{
    qToLittleEndian(value, at);
}

void PutU16(char* at, quint16 value)
{
    qToLittleEndian(value, at);
}

} // namespace

// Every field is little-endian at a fixed offset; the byte rate works out to 44100 * 4 = 176400
// and the block alignment to 4 bytes per frame.
QByteArray WavHeader(quint32 dataBytes)
{
    QByteArray header(kWavHeaderBytes, '\0');
    char* h = header.data();
    std::memcpy(h, "RIFF", 4);
    PutU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVE", 4);
    std::memcpy(h + 12, "fmt ", 4);
    PutU32(h + 16, 16);
    PutU16(h + 20, 1); // PCM
    PutU16(h + 22, kRecordChannels);
    PutU32(h + 24, kRecordSampleRate);
    PutU32(h + 28, kRecordSampleRate * kRecordBytesPerFrame);
    PutU16(h + 32, kRecordBytesPerFrame);
    PutU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes);
    return header;
}

void RecordingBuffer::startTake(qint64 maxDataBytes)
{
    // The limit is clamped to 0..kMaxTakeDataBytes and then rounded down to whole 4-byte frames,
    // so 1001 becomes 1000.
    const qint64 limit = std::clamp<qint64>(maxDataBytes, 0, kMaxTakeDataBytes) / kRecordBytesPerFrame
        * kRecordBytesPerFrame;
    auto data = std::make_shared<QByteArray>(WavHeader(0));
    // The array is built and reserved before the lock is taken, so this allocation never holds up
    // the capture thread.
    data->reserve(kWavHeaderBytes + std::min<qsizetype>(kReservedBytes, qsizetype(limit)));
    const std::lock_guard lock(m_mutex);
    m_data = std::move(data);
    m_open = true;
    m_limit = limit;
    // A zero limit marks the take full from the start, so the first append refuses it and the
    // capture stops.
    m_full.store(limit == 0, std::memory_order_release);
    m_size.store(kWavHeaderBytes, std::memory_order_release);
}

bool RecordingBuffer::append(const qint16* samples, qint64 sampleCount)
{
    if (samples == nullptr || sampleCount < 0)
        return false;
    const std::lock_guard lock(m_mutex);
    if (!m_open || !m_data)
        return false;
    const qsizetype end = m_data->size();
    // Sample bytes still allowed: with a limit of 1000 and 992 already written, room is 8 bytes,
    // which is 2 frames or 4 samples.
    const qint64 room = kWavHeaderBytes + m_limit - end;
    const qint64 fitting = std::min<qint64>(sampleCount, room / kRecordBytesPerFrame * kRecordChannels);
    sampleCount = std::max<qint64>(fitting, 0);
    const qsizetype bytes = qsizetype(sampleCount) * qsizetype(sizeof(qint16));
    // Landing exactly on the limit counts as full, as does a block that was cut short to fit.
    if (end + bytes >= kWavHeaderBytes + m_limit)
        m_full.store(true, std::memory_order_release);
    m_data->resize(end + bytes);
    char* to = m_data->data() + end;
    // WAV samples are little-endian, as the capture delivers them on every machine we run on.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(to, samples, size_t(bytes));
    } else {
        for (qint64 i = 0; i < sampleCount; ++i)
            qToLittleEndian(samples[i], to + i * 2);
    }
    m_size.store(m_data->size(), std::memory_order_release);
    // False on the block that fills the take, which tells the capture to stop.
    return !isFull();
}

std::shared_ptr<const QByteArray> RecordingBuffer::finishTake()
{
    const std::lock_guard lock(m_mutex);
    if (!m_data)
        return nullptr;
    // The take stays held so finishedTake() can hand it out, and from now on every append is
    // refused.
    m_open = false;
    const auto size = quint32(m_data->size());
    char* h = m_data->data();
    // A take holding 8000 sample bytes is 8044 bytes long, so the RIFF size becomes 8036 and the
    // data size 8000.
    PutU32(h + 4, size - 8);
    PutU32(h + 40, size - kWavHeaderBytes);
    return m_data;
}

void RecordingBuffer::clear()
{
    const std::lock_guard lock(m_mutex);
    m_data.reset();
    m_open = false;
    m_full.store(false, std::memory_order_release);
    m_size.store(0, std::memory_order_release);
}

bool RecordingBuffer::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_open;
}

QByteArray RecordingBuffer::bytesFrom(qint64 offset) const
{
    const std::lock_guard lock(m_mutex);
    if (!m_data || offset < 0 || offset >= m_data->size())
        return {};
    // Copied here rather than shared: the capture thread goes on writing into these bytes.
    QByteArray copy(m_data->size() - qsizetype(offset), Qt::Uninitialized);
    std::memcpy(copy.data(), m_data->constData() + offset, size_t(copy.size()));
    return copy;
}

std::shared_ptr<const QByteArray> RecordingBuffer::finishedTake() const
{
    const std::lock_guard lock(m_mutex);
    return m_open ? nullptr : m_data;
}

RecordCallback AppendTo(std::shared_ptr<RecordingBuffer> buffer)
{
    return [buffer = std::move(buffer)](const qint16* samples, int frameCount) {
        // The engine counts in frames but append counts samples, so frameCount is doubled for
        // stereo.
        return buffer->append(samples, qint64(frameCount) * kRecordChannels);
    };
}

} // namespace lumoro
