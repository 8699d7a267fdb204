/*
 * Builds, reads and writes mono 16-bit sound in memory. appendSilence and append grow the sample
 * vector. ReadWav loads a WAV through libsndfile and averages its channels into one. WavBytes
 * writes the samples out behind a fixed 44-byte header.
 */
#include "demo/generator/pcm.h"

#include "demo/generator/demo_error.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

void Pcm::appendSilence(double seconds)
{
    // Negative durations add nothing. The length is rounded to whole samples: 0.25 s at 22050 Hz
    // adds 5513 zeros (5512.5 rounded away from zero).
    samples.resize(samples.size() + size_t(std::lround(std::max(seconds, 0.0) * sampleRate)), 0);
}

void Pcm::append(const Pcm& other)
{
    // Joining two rates would make one part play at the wrong speed, so differing rates are
    // refused.
    if (other.sampleRate != sampleRate)
        throw DemoError(u"cannot join sounds of "_s + QString::number(sampleRate) + u" and "_s
            + QString::number(other.sampleRate) + u" Hz"_s);
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
}

Pcm ReadWav(const QString& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        throw DemoError(
            u"cannot read the sound "_s + path + u": "_s + QString::fromUtf8(sf_strerror(nullptr)));
    std::vector<short> interleaved(size_t(info.frames) * size_t(info.channels));
    // Reads whole frames of interleaved samples, one per channel. read can be less than
    // info.frames, and only the frames read are kept.
    const sf_count_t read = sf_readf_short(file, interleaved.data(), info.frames);
    sf_close(file);
    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.samples.resize(size_t(read));
    for (size_t frame = 0; frame < size_t(read); ++frame) {
        int sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[frame * size_t(info.channels) + size_t(c)];
        // The channel average is taken in int and truncated toward zero: a stereo frame of 3 and 4
        // gives 3, and -3 and -4 gives -3.
        pcm.samples[frame] = qint16(sum / info.channels);
    }
    return pcm;
}

QByteArray WavBytes(const Pcm& pcm)
{
    const quint32 dataBytes = quint32(pcm.samples.size() * 2);
    QByteArray bytes(44, '\0');
    char* h = bytes.data();
    const auto put32 = [](char* at, quint32 v) { qToLittleEndian<quint32>(v, at); };
    const auto put16 = [](char* at, quint16 v) { qToLittleEndian<quint16>(v, at); };
    memcpy(h, "RIFF", 4);
    // The RIFF size counts everything after its own field: 36 more header bytes plus the data.
    // Byte rate and block align follow from 2 bytes per mono sample, e.g. 44100 bytes per second
    // at 22050 Hz.
    put32(h + 4, 36 + dataBytes);
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1); // PCM
    put16(h + 22, 1); // mono
    put32(h + 24, quint32(pcm.sampleRate));
    put32(h + 28, quint32(pcm.sampleRate) * 2);
    put16(h + 32, 2);
    put16(h + 34, 16);
    memcpy(h + 36, "data", 4);
    put32(h + 40, dataBytes);
    bytes.reserve(44 + qsizetype(dataBytes));
    for (const qint16 sample : pcm.samples) {
        char le[2];
        qToLittleEndian<qint16>(sample, le);
        bytes.append(le, 2);
    }
    return bytes;
}

} // namespace lumoro::demo
