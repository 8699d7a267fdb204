#pragma once
// Mono 16-bit sound in memory: what the speech synthesiser gives, what lesson sounds and the
// example-sentence sound are assembled from, and what the effect sounds are synthesised into.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace lumoro::demo {

struct Pcm
{
    int sampleRate = 22050;
    std::vector<qint16> samples;

    double seconds() const { return double(samples.size()) / sampleRate; }
    void appendSilence(double seconds);
    // Appends another sound of the same sample rate.
    void append(const Pcm& other);
};

// Reads a WAV file (any channel count is mixed down to mono). Throws DemoError.
Pcm ReadWav(const QString& path);

// The bytes of a canonical 44-byte-header PCM WAV file of the sound.
QByteArray WavBytes(const Pcm& pcm);

} // namespace lumoro::demo
