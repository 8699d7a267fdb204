#pragma once
// An AudioEngine for window tests: nothing sounds and nothing moves by itself. It records every
// call, keeps each channel's file, position, rate and state, and lets the test move a channel
// (advance, finish) or feed the recording callback by hand. Deterministic: channels count up from
// 100 in creation order.
//
// A file stream opens when the file exists and is not marked unplayable; a memory stream opens
// when its bytes are not empty. Every channel reads as 44100 Hz stereo, 10 seconds long, unless
// the test sets another length for its file.

#include "audio/audio_engine.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <map>

namespace lumoro {

class FakeAudioEngine final : public AudioEngine
{
public:
    struct Channel
    {
        QString path; // empty for a memory stream
        std::shared_ptr<const QByteArray> data;
        ChannelState state = ChannelState::Stopped;
        qint64 position = 0;
        qint64 length = 0;
        float rate = 44100.0f;
        int playCount = 0;
    };

    static constexpr float kNativeRate = 44100.0f;
    static constexpr int kFrameBytes = 4; // 16-bit stereo

    // --- What the test sets up ------------------------------------------------------------
    void setUnplayable(const QString& path) { m_unplayable.insert(path); }
    void setSoundSeconds(const QString& path, double seconds) { m_seconds.insert(path, seconds); }
    void setRecordingAvailable(bool available) { m_recordingAvailable = available; }
    void setRecordInputs(const QList<RecordInput>& inputs) { m_inputs = inputs; }

    // --- What the test reads and steps ----------------------------------------------------
    // One line per call that changed something, e.g. "create 100 /x/a.mp3", "play 100",
    // "play 100 restart", "pause 100", "stop 100", "free 100", "position 100 4000",
    // "rate 100 48510", "record start", "record stop".
    const QStringList& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // Files in the order they were played (a memory stream shows as "<memory>").
    QStringList playedFiles() const { return m_played; }
    // nullptr for a channel that was never created or has been freed.
    const Channel* channel(AudioChannel channel) const;
    bool isLive(AudioChannel channel) const { return m_channels.count(channel) != 0; }
    AudioChannel lastChannel() const { return m_next - 1; }

    // Moves a playing channel on by `bytes`; it stops at its end as a real one does.
    void advance(AudioChannel channel, qint64 bytes);
    // The channel's sound ran out: stopped at its end.
    void finish(AudioChannel channel);
    void setState(AudioChannel channel, ChannelState state);
    bool isRecording() const { return static_cast<bool>(m_recordCallback); }
    // Hands a block to the recording callback as the capture thread would; returns what the
    // callback answered (false when nothing records).
    bool deliverRecording(const qint16* samples, int frameCount);

    // --- AudioEngine ----------------------------------------------------------------------
    AudioChannel createFileStream(const QString& path) override;
    AudioChannel createMemoryStream(std::shared_ptr<const QByteArray> data) override;
    void freeChannel(AudioChannel channel) override;

    bool play(AudioChannel channel, bool restart = false) override;
    bool pause(AudioChannel channel) override;
    bool stop(AudioChannel channel) override;
    ChannelState state(AudioChannel channel) const override;

    qint64 secondsToBytes(AudioChannel channel, double seconds) const override;
    double bytesToSeconds(AudioChannel channel, qint64 bytes) const override;
    qint64 position(AudioChannel channel) const override;
    bool setPosition(AudioChannel channel, qint64 bytes) override;
    qint64 length(AudioChannel channel) const override;

    float sampleRate(AudioChannel channel) const override;
    bool setSampleRate(AudioChannel channel, float rate) override;

    bool recordingAvailable() const override { return m_recordingAvailable; }
    QList<RecordInput> recordInputs() const override { return m_inputs; }
    bool setRecordInputEnabled(int index, bool enabled) override;
    bool setRecordInputLevel(int index, float level) override;
    bool startRecording(RecordCallback callback) override;
    void stopRecording() override;

private:
    Channel* find(AudioChannel channel);
    AudioChannel add(Channel channel, const QString& label);

    std::map<AudioChannel, Channel> m_channels;
    AudioChannel m_next = 100;
    QStringList m_log;
    QStringList m_played;
    QSet<QString> m_unplayable;
    QHash<QString, double> m_seconds;
    bool m_recordingAvailable = false;
    QList<RecordInput> m_inputs;
    RecordCallback m_recordCallback;
};

} // namespace lumoro
