/*
 * WaveformPeaks reduces interleaved 16-bit samples to one peak per fixed group of frames, scaled
 * to 0..1. The take is fed raw little-endian bytes as they arrive, while SoundFilePeaks decodes
 * the model from a file. TakeWaveforms holds one of each and repaints after every change. It draws
 * the take in the upper lane and the model in the lower, on one shared time scale, with a dashed
 * line where the model ends.
 */
#include "widgets/take_waveforms.h"

#include "audio/sound_decoder.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// A sample's magnitude is divided by this, so -32768 maps to exactly 1.0 and 16384 to 0.5.
constexpr float kFullScale = 32768.0f;
// A sound longer than this is not drawn further (a recording stops long before).
constexpr qint64 kMostPeaks = qint64(WaveformPeaks::kPeaksPerSecond) * 600;

const QColor kTakeColour(0xfb, 0x8c, 0x00);
const QColor kModelColour(0x42, 0xa5, 0xf5);

} // namespace

// Rate and frame group are kept at least 1 and channels within 1..2, so the divisions below never
// divide by zero. A rate below kPeaksPerSecond still gives one frame per peak.
WaveformPeaks::WaveformPeaks(int sampleRate, int channels)
    : m_sampleRate(std::max(1, sampleRate))
    , m_channels(std::clamp(channels, 1, 2))
    , m_framesPerPeak(std::max<qint64>(1, m_sampleRate / kPeaksPerSecond))
{ }

void WaveformPeaks::add(const qint16* samples, qint64 frames)
{
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < m_channels; ++c)
            m_partPeak = std::max(m_partPeak, std::abs(float(samples[f * m_channels + c])) / kFullScale);
        ++m_frames;
        if (++m_partFrames == m_framesPerPeak) {
            // Past the cap, frames still count toward seconds(), but no further peaks are stored.
            if (m_peaks.size() < kMostPeaks)
                m_peaks.append(std::min(m_partPeak, 1.0f));
            m_partFrames = 0;
            m_partPeak = 0.0f;
        }
    }
}

void WaveformPeaks::addBytes(const QByteArray& bytes)
{
    // Bytes that do not complete a frame stay pending for the next call, so a frame split across
    // two chunks is still read whole. With 2 channels, a 10-byte chunk yields 2 frames and leaves
    // 2 bytes.
    m_pendingBytes += bytes;
    const qsizetype frameBytes = qsizetype(m_channels) * 2;
    const qint64 frames = m_pendingBytes.size() / frameBytes;
    if (frames == 0)
        return;
    std::vector<qint16> samples(size_t(frames * m_channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(m_pendingBytes.constData() + i * 2);
    add(samples.data(), frames);
    // Only the bytes of the frames just read are removed, and the incomplete tail stays.
    m_pendingBytes.remove(0, frames * frameBytes);
}

QList<float> WaveformPeaks::peaks() const
{
    QList<float> all = m_peaks;
    // An unfinished group is shown as a last peak without being stored, so a take drawn while
    // recording reaches its newest sound.
    if (m_partFrames > 0 && all.size() < kMostPeaks)
        all.append(std::min(m_partPeak, 1.0f));
    return all;
}

double WaveformPeaks::seconds() const
{
    // The time counts every frame added, including the unfinished group and frames past the peak
    // cap.
    return double(m_frames) / m_sampleRate;
}

WaveformPeaks SoundFilePeaks(const QString& path)
{
    const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::openFile(path);
    if (!decoder)
        return {};
    WaveformPeaks peaks(decoder->sampleRate(), decoder->channels());
    constexpr qint64 kBlockFrames = 4096;
    std::vector<qint16> block(size_t(kBlockFrames * decoder->channels()));
    qint64 total = 0;
    // Reading stops when the decoder returns no frames, or once more than 600 seconds of frames
    // were read, which matches the peak cap.
    while (const qint64 read = decoder->read(block.data(), kBlockFrames)) {
        peaks.add(block.data(), read);
        total += read;
        if (total > qint64(decoder->sampleRate()) * 600)
            break;
    }
    return peaks;
}

TakeWaveforms::TakeWaveforms(QWidget* parent)
    : QWidget(parent)
    , m_modelCaption(u"单词原声"_s)
{
    setObjectName(u"take_waveforms"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TakeWaveforms::clearTake()
{
    // The whole peak state is replaced, including pending bytes and the frame count, so the time
    // scale can shrink back to the model's length.
    m_take = WaveformPeaks();
    update();
}

void TakeWaveforms::addTakeBytes(const QByteArray& sampleBytes)
{
    if (sampleBytes.isEmpty())
        return;
    m_take.addBytes(sampleBytes);
    update();
}

void TakeWaveforms::setModel(WaveformPeaks model)
{
    m_model = std::move(model);
    update();
}

void TakeWaveforms::setModelCaption(const QString& caption)
{
    m_modelCaption = caption;
    update();
}

double TakeWaveforms::scaleSeconds() const
{
    // The scale spans the longer of the two sounds plus 10%, and never less than one second. A 2 s
    // model and a 0.5 s take give 2.2 s.
    return std::max(1.0, std::max(m_take.seconds(), m_model.seconds()) * 1.1);
}

void TakeWaveforms::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0x90, 0xca, 0xf9), 1.5));
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(area, 8, 8);

    const double scale = scaleSeconds();
    const qreal left = area.left() + 8;
    const qreal width = area.width() - 16;
    // The two lanes share the height left after 6 pixels of margin above and below.
    const qreal laneHeight = (area.height() - 12) / 2;

    const auto lane
        = [&](int index, const WaveformPeaks& sound, const QColor& colour, const QString& caption) {
              const QRectF box(left, area.top() + 6 + index * laneHeight, width, laneHeight);
              const qreal middle = box.center().y();
              p.setPen(QPen(QColor(255, 255, 255, 50), 1));
              p.drawLine(QPointF(box.left(), middle), QPointF(box.right(), middle));
              const QList<float> peaks = sound.peaks();
              if (!peaks.isEmpty()) {
                  // One bar per peak, mirrored about the middle; a quiet take stays small.
                  const qreal step = width / (scale * WaveformPeaks::kPeaksPerSecond);
                  QPainterPath shape;
                  shape.moveTo(box.left(), middle);
                  for (qsizetype i = 0; i < peaks.size(); ++i)
                      shape.lineTo(box.left() + i * step, middle - peaks[i] * (box.height() / 2 - 2));
                  for (qsizetype i = peaks.size() - 1; i >= 0; --i)
                      shape.lineTo(box.left() + i * step, middle + peaks[i] * (box.height() / 2 - 2));
                  shape.closeSubpath();
                  p.setPen(QPen(colour.darker(120), 1));
                  p.setBrush(colour);
                  p.drawPath(shape);
              }
              QFont font = p.font();
              font.setPixelSize(13);
              p.setFont(font);
              p.setPen(colour.lighter(130));
              p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, caption);
          };
    lane(0, m_take, kTakeColour, u"我的录音"_s);
    lane(1, m_model, kModelColour, m_modelCaption);

    // Where the word's own sound ends, across both lanes: a take that stops well before or goes
    // on well after the line was too short or too long.
    if (!m_model.isEmpty()) {
        // The line uses the lanes' time scale, so it falls where the model's drawn shape ends.
        const qreal x = left + width * m_model.seconds() / scale;
        p.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DashLine));
        p.drawLine(QPointF(x, area.top() + 4), QPointF(x, area.bottom() - 4));
    }
}

} // namespace lumoro
