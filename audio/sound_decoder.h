#pragma once
// Decodes a sound file (MP3, WAV and whatever else libsndfile reads) block by block into
// interleaved 16-bit PCM, from a file or from bytes in memory, with seeking by frame.
//
// Not thread-safe: one owner at a time. Decoding never runs ahead of what is asked for, so
// opening a long lesson sound costs the same as opening a short one.

#include <QByteArray>
#include <QString>

#include <memory>

namespace lumoro {

class SoundDecoder
{
public:
    // nullptr when the file cannot be opened, is not a sound file, yields no sample at all or
    // its header is outside the bounds of audio/sound_limits.h (logged: the rate, channels or
    // length it claims).
    static std::unique_ptr<SoundDecoder> openFile(const QString& path);
    // The decoder keeps `bytes` alive for as long as it reads them.
    static std::unique_ptr<SoundDecoder> openMemory(std::shared_ptr<const QByteArray> bytes);

    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int channels() const;
    int sampleRate() const;
    // Frames the file announces; a truncated MP3 may end earlier than this.
    qint64 frames() const;

    // Reads up to maxFrames frames into `out` (room for maxFrames * channels() samples).
    // Returns the frames read; 0 at the end and on a decoding error.
    qint64 read(qint16* out, qint64 maxFrames);
    // The next read starts exactly at `frame`. False when the decoder cannot get there.
    bool seek(qint64 frame);

private:
    struct Impl;
    explicit SoundDecoder(std::unique_ptr<Impl> impl);
    static std::unique_ptr<SoundDecoder> finishOpen(std::unique_ptr<Impl> impl, const QString& origin);

    std::unique_ptr<Impl> d;
};

} // namespace lumoro
