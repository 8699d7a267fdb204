#pragma once
// The sound layer every window plays and records through.
//
// A channel is a 32-bit handle, 0 when absent. A channel plays one stream (a file, or bytes in
// memory); positions are byte offsets into the stream's decoded 16-bit PCM, as the content's span
// times are turned into them with secondsToBytes. Calls on an absent or freed channel do nothing
// and report failure; nothing here throws or blocks on the end of a sound.
//
// Implementations: OpenAlAudioEngine (OpenAL Soft + libsndfile; plays silently on a machine
// without a sound card) and FakeAudioEngine (records calls, for window tests).

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace lumoro {

using AudioChannel = quint32;

enum class ChannelState { Stopped = 0, Playing = 1, Paused = 3 };

// What a recording input is; the numbers are the kinds sound cards report (0: they did not say).
enum class RecordInputKind {
    Unknown = 0,
    Digital = 1,
    LineIn = 2,
    Microphone = 3,
    Synthesizer = 4,
    CompactDisc = 5,
    Telephone = 6,
    PcSpeaker = 7,
    Wave = 8, // what the card plays, recorded back ("stereo mix")
    Auxiliary = 9,
    Analog = 10,
};

struct RecordInput
{
    QString name;
    bool enabled = true;
    RecordInputKind kind = RecordInputKind::Unknown;
    float level = 1.0f; // 0..1
};

// Called on the engine's own capture thread with interleaved 16-bit stereo frames at 44100 Hz.
// Return false to stop recording.
using RecordCallback = std::function<bool(const qint16* samples, int frameCount)>;

class AudioEngine
{
public:
    virtual ~AudioEngine() = default;

    // --- Playback -------------------------------------------------------------------------
    // A stream on a sound file (MP3 or WAV); 0 when it cannot be opened or decoded.
    virtual AudioChannel createFileStream(const QString& path) = 0;
    // A stream on sound-file bytes held in memory. The engine keeps a reference to the buffer,
    // so it outlives the stream whatever the caller does with its copy.
    virtual AudioChannel createMemoryStream(std::shared_ptr<const QByteArray> data) = 0;
    virtual void freeChannel(AudioChannel channel) = 0;

    // restart = true plays from the start; false resumes where the channel stands.
    virtual bool play(AudioChannel channel, bool restart = false) = 0;
    virtual bool pause(AudioChannel channel) = 0;
    virtual bool stop(AudioChannel channel) = 0;
    virtual ChannelState state(AudioChannel channel) const = 0;

    virtual qint64 secondsToBytes(AudioChannel channel, double seconds) const = 0;
    virtual double bytesToSeconds(AudioChannel channel, qint64 bytes) const = 0;
    virtual qint64 position(AudioChannel channel) const = 0; // -1 on failure
    virtual bool setPosition(AudioChannel channel, qint64 bytes) = 0;
    virtual qint64 length(AudioChannel channel) const = 0; // -1 on failure

    // The playback sample rate; setting it changes speed and pitch together.
    virtual float sampleRate(AudioChannel channel) const = 0; // 0 on failure
    virtual bool setSampleRate(AudioChannel channel, float rate) = 0;

    // --- Recording ------------------------------------------------------------------------
    virtual bool recordingAvailable() const = 0;
    virtual QList<RecordInput> recordInputs() const = 0;
    virtual bool setRecordInputEnabled(int index, bool enabled) = 0;
    virtual bool setRecordInputLevel(int index, float level) = 0;
    virtual bool startRecording(RecordCallback callback) = 0;
    virtual void stopRecording() = 0;
};

// Frees what `channel` played, opens `path` on it and plays it. Nobody waits for the end; a
// missing or undecodable file leaves the channel 0 and silent.
AudioChannel PlaySoundFile(AudioEngine& engine, AudioChannel& channel, const QString& path);

} // namespace lumoro
