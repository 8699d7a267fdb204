#pragma once
// The pupil's take and the word's own sound drawn one above the other on one time scale and one
// loudness scale, so that a child sees at a glance where the take was too short, too quiet or too
// long. Each sound is reduced to its loudest sample per 10 ms; the take grows while it is being
// recorded.

#include <QList>
#include <QString>
#include <QWidget>

namespace lumoro {

// The loudest sample of every 10 ms of a sound, as a fraction of full scale (0..1). Blocks may end
// anywhere: a 10 ms stretch split over two blocks gives one peak.
class WaveformPeaks
{
public:
    static constexpr int kPeaksPerSecond = 100;

    WaveformPeaks(int sampleRate = 44100, int channels = 2);

    // Adds `frames` frames of interleaved 16-bit samples.
    void add(const qint16* samples, qint64 frames);
    // Adds 16-bit little-endian sample bytes as they lie in a WAV file (a trailing part of a frame
    // is kept for the next call).
    void addBytes(const QByteArray& bytes);

    // The peaks of the whole 10 ms stretches so far, and of a last one still being filled.
    QList<float> peaks() const;
    double seconds() const;
    bool isEmpty() const { return m_frames == 0; }

private:
    int m_sampleRate;
    int m_channels;
    qint64 m_framesPerPeak;
    QList<float> m_peaks;
    qint64 m_frames = 0;
    qint64 m_partFrames = 0;
    float m_partPeak = 0.0f;
    QByteArray m_pendingBytes;
};

// The peaks of a sound file (decoded whole); empty when it cannot be read.
WaveformPeaks SoundFilePeaks(const QString& path);

class TakeWaveforms final : public QWidget
{
    Q_OBJECT
public:
    explicit TakeWaveforms(QWidget* parent = nullptr);

    // The pupil's take: started afresh, then fed while it is recorded.
    void clearTake();
    void addTakeBytes(const QByteArray& sampleBytes);
    // The sound the take is compared with; an empty one shows nothing in its lane.
    void setModel(WaveformPeaks model);
    // The caption of the lower lane ("单词原声" unless the host says what its sound is).
    void setModelCaption(const QString& caption);

    const WaveformPeaks& take() const { return m_take; }
    const WaveformPeaks& model() const { return m_model; }
    // Seconds the width stands for: the longer sound and a little room, at least one second.
    double scaleSeconds() const;

    QSize sizeHint() const override { return { 360, 120 }; }
    QSize minimumSizeHint() const override { return { 160, 80 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WaveformPeaks m_take;
    WaveformPeaks m_model;
    QString m_modelCaption;
};

} // namespace lumoro
