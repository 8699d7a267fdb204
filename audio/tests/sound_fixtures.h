#pragma once
// Sound files made on the spot for tests and benchmarks: a tone whose pitch glides over the
// length of the sound, so that any two positions hold different samples.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <thread>

namespace lumoro::testing {

enum class SoundFormat { Wav, Mp3 };

// Writes the tone to `path`; false when libsndfile cannot write it.
bool WriteTone(
    const QString& path, SoundFormat format, double seconds, int sampleRate = 44100, int channels = 2);

// A 16-bit PCM WAV made byte by byte, whatever its header claims: `frames` frames of a short
// repeating ramp, announced at `sampleRate` with `channels` channels. libsndfile refuses to write
// such claims, and hostile content is made with no library at all.
QByteArray HandMadeWav(quint32 sampleRate, quint16 channels, quint32 frames);

// The whole file at `path`, or an empty array.
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

// Polls `condition` until it holds or `timeout` passes: the bounded wait for real playback.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace lumoro::testing
