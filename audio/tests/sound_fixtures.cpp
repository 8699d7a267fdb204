/*
 * Makes the sound files the audio tests and benchmarks use. WriteTone writes a gliding tone
 * through libsndfile, one second per call. HandMadeWav builds a 16-bit PCM WAV byte by byte,
 * whatever header figures it is given. ReadAll and WriteAll move whole files.
 */
#include "audio/tests/sound_fixtures.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <vector>

namespace lumoro::testing {

bool WriteTone(const QString& path, SoundFormat format, double seconds, int sampleRate, int channels)
{
    SF_INFO info {};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format == SoundFormat::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16)
                                             : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    if (format == SoundFormat::Mp3) {
        // 128 kbit/s constant, as lesson recordings are made (the level runs from 320 down to 32).
        int mode = SF_BITRATE_MODE_CONSTANT;
        // Maps 128 kbit/s onto libsndfile's 0–1 scale: 192 / 288 ≈ 0.667.
        double level = (320.0 - 128.0) / (320.0 - 32.0);
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    // Truncated to whole frames: 3.0 s at 22050 Hz gives 66150.
    const auto total = static_cast<sf_count_t>(seconds * sampleRate);
    // Room for one second of frames; the loop writes a second at a time, and the last chunk may be
    // shorter (0.5 s at 44100 Hz is a single chunk of 22050).
    std::vector<short> block(static_cast<size_t>(sampleRate * channels));
    double phase = 0.0;
    for (sf_count_t done = 0; done < total;) {
        const sf_count_t n = std::min<sf_count_t>(sampleRate, total - done);
        for (sf_count_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(done + i) / sampleRate;
            // Phase is accumulated from the momentary pitch, 300 Hz rising 40 Hz a second, so the
            // wave stays continuous while its pitch changes; every channel gets the same value, at
            // an amplitude of 9000.
            phase += 2.0 * std::numbers::pi * (300.0 + 40.0 * t) / sampleRate;
            const auto value = static_cast<short>(9000.0 * std::sin(phase));
            for (int c = 0; c < channels; ++c)
                block[static_cast<size_t>(i * channels + c)] = value;
        }
        if (sf_writef_short(file, block.data(), n) != n) {
            sf_close(file);
            return false;
        }
        done += n;
    }
    return sf_close(file) == 0;
}

QByteArray HandMadeWav(quint32 sampleRate, quint16 channels, quint32 frames)
{
    // In quint32 arithmetic: 2000 stereo frames give 8000 bytes.
    const quint32 dataBytes = frames * channels * 2;
    QByteArray wav;
    const auto u32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    const auto u16 = [&wav](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts everything after its own eight bytes: the 36 header bytes left plus the
    // data.
    u32(36 + dataBytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(sampleRate);
    // For 2000000000 Hz stereo the true 8000000000 wraps to 3705032704.
    u32(sampleRate * channels * 2); // bytes per second; wraps for absurd rates, as a forger's would
    u16(quint16(channels * 2));
    u16(16);
    wav.append("data");
    u32(dataBytes);
    for (quint32 i = 0; i < frames * channels; ++i)
        u16(quint16((i % 200) * 100));
    return wav;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives the same empty array as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace lumoro::testing
