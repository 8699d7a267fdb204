#pragma once
// An AudioEngine whose real engine is made on a worker thread while the windows are being built,
// so that opening the sound device does not add to the time the pupil waits for the program.
// The first call waits for it; every call after that goes straight through. All calls come from
// the user-interface thread, as with any engine.

#include "audio/audio_engine.h"

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace lumoro {

class StartingAudioEngine final : public AudioEngine
{
public:
    using Maker = std::function<std::unique_ptr<AudioEngine>()>;
    // The device starts opening at once, or (openLater) at openInBackground(): the program opens
    // it right after its first frame (StartProgram), since opening it competed with building the
    // windows for the processor and the frame needs no sound.
    explicit StartingAudioEngine(Maker make, bool openLater = false)
        : m_make(std::move(make))
    {
        if (!openLater)
            openInBackground();
    }

    // Starts opening the device on a worker thread, once; a call before it opens it at once.
    void openInBackground()
    {
        if (!m_engine && !m_starting.valid() && m_make)
            m_starting = std::async(std::launch::async, std::exchange(m_make, {}));
    }
    ~StartingAudioEngine() override
    {
        if (m_starting.valid())
            m_starting.wait();
    }

    AudioEngine& engine() const
    {
        if (!m_engine)
            m_engine = m_starting.valid() ? m_starting.get() : std::exchange(m_make, {})();
        return *m_engine;
    }

    AudioChannel createFileStream(const QString& path) override { return engine().createFileStream(path); }
    AudioChannel createMemoryStream(std::shared_ptr<const QByteArray> data) override
    {
        return engine().createMemoryStream(std::move(data));
    }
    // An absent channel needs no device: the windows clear their channels while they are built,
    // before the first frame, and that must not open the device on the user-interface thread.
    void freeChannel(AudioChannel channel) override
    {
        if (channel != 0)
            engine().freeChannel(channel);
    }
    bool play(AudioChannel channel, bool restart = false) override { return engine().play(channel, restart); }
    bool pause(AudioChannel channel) override { return channel != 0 && engine().pause(channel); }
    bool stop(AudioChannel channel) override { return channel != 0 && engine().stop(channel); }
    ChannelState state(AudioChannel channel) const override
    {
        return channel == 0 ? ChannelState::Stopped : engine().state(channel);
    }
    qint64 secondsToBytes(AudioChannel channel, double seconds) const override
    {
        return engine().secondsToBytes(channel, seconds);
    }
    double bytesToSeconds(AudioChannel channel, qint64 bytes) const override
    {
        return engine().bytesToSeconds(channel, bytes);
    }
    qint64 position(AudioChannel channel) const override { return engine().position(channel); }
    bool setPosition(AudioChannel channel, qint64 bytes) override
    {
        return engine().setPosition(channel, bytes);
    }
    qint64 length(AudioChannel channel) const override { return engine().length(channel); }
    float sampleRate(AudioChannel channel) const override { return engine().sampleRate(channel); }
    bool setSampleRate(AudioChannel channel, float rate) override
    {
        return engine().setSampleRate(channel, rate);
    }
    bool recordingAvailable() const override { return engine().recordingAvailable(); }
    QList<RecordInput> recordInputs() const override { return engine().recordInputs(); }
    bool setRecordInputEnabled(int index, bool enabled) override
    {
        return engine().setRecordInputEnabled(index, enabled);
    }
    bool setRecordInputLevel(int index, float level) override
    {
        return engine().setRecordInputLevel(index, level);
    }
    bool startRecording(RecordCallback callback) override
    {
        return engine().startRecording(std::move(callback));
    }
    void stopRecording() override { engine().stopRecording(); }

private:
    mutable Maker m_make;
    mutable std::future<std::unique_ptr<AudioEngine>> m_starting;
    mutable std::unique_ptr<AudioEngine> m_engine;
};

} // namespace lumoro
