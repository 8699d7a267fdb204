#pragma once
// Sound files made on the spot for tests and benchmarks: a tone whose pitch glides over the
// length of the sound, so that any two positions hold different samples.

#include <QByteArray>
#include <QString>

namespace lumoro::testing {

enum class SoundFormat { Wav, Mp3 };

// Writes the tone to `path`; false when libsndfile cannot write it.
bool WriteTone(const QString& path, SoundFormat format, double seconds, int sampleRate = 44100, int channels = 2);

// The whole file at `path`, or an empty array.
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

} // namespace lumoro::testing
