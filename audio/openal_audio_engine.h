#pragma once
// The real sound layer: OpenAL Soft for output, speed and capture, libsndfile for decoding.
//
// Channels are numbered from 100 upwards and never handed out twice in a run. Each channel
// streams its sound: a few blocks are decoded ahead and a feeder thread of the engine refills
// them, so a long lesson sound starts at once and seeking costs a few blocks of decoding.
// Positions advance in real time also on OpenAL's silent `null` device.
//
// Every public method is meant for one thread (the UI thread); the feeder and the capture
// thread are internal. Several engines may live side by side, each with its own context.

#include "audio/audio_engine.h"
#include "audio/openal_capture.h"

#include <AL/alc.h>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace lumoro {

class OpenAlStream;
class SoundDecoder;

class OpenAlAudioEngine final : public AudioEngine
{
public:
    OpenAlAudioEngine();
    ~OpenAlAudioEngine() override;
    OpenAlAudioEngine(const OpenAlAudioEngine&) = delete;
    OpenAlAudioEngine& operator=(const OpenAlAudioEngine&) = delete;

    // False when no output device could be opened; every stream then fails to open.
    bool outputAvailable() const { return m_context != nullptr; }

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

    bool recordingAvailable() const override;
    QList<RecordInput> recordInputs() const override;
    bool setRecordInputEnabled(int index, bool enabled) override;
    bool setRecordInputLevel(int index, float level) override;
    bool startRecording(RecordCallback callback) override;
    void stopRecording() override;

private:
    class Guard;

    AudioChannel addStream(std::unique_ptr<SoundDecoder> decoder);
    OpenAlStream* find(AudioChannel channel) const;
    void feed();

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    int m_deviceRate = 44100;
    int m_mixFrames = 1024;

    mutable std::mutex m_mutex;
    std::map<AudioChannel, std::unique_ptr<OpenAlStream>> m_streams;
    AudioChannel m_nextChannel = 100;
    bool m_quit = false;
    std::condition_variable m_wake;
    std::thread m_feeder;

    OpenAlCapture m_capture;
};

} // namespace lumoro
