/*
 * Maps channel numbers to OpenAlStream objects and runs a feeder thread that services every stream
 * about every 10 ms so their buffer queues stay filled. Each public channel call first builds a
 * Guard, which locks the one engine mutex and makes this engine's context current, so the UI
 * thread and the feeder never touch a stream at the same time. At this interface positions and
 * lengths are bytes, turned into frames as channels × 2 bytes of 16-bit sample. Recording calls go
 * straight to the OpenAlCapture member and do not take the lock.
 */
#include "audio/openal_audio_engine.h"

#include "audio/openal_stream.h"
#include "audio/sound_decoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <chrono>
#include <cmath>

namespace lumoro {

namespace {

// How long the feeder sleeps between passes; only the destructor notifies m_wake to cut a sleep
// short.
constexpr auto kFeedInterval = std::chrono::milliseconds(10);

} // namespace

// Holds the engine's lock and makes its context the calling thread's, so that engines living
// side by side never act on each other's sources.
class OpenAlAudioEngine::Guard
{
public:
    explicit Guard(const OpenAlAudioEngine& engine)
        : m_lock(engine.m_mutex)
    {
        // With no context, only the lock is taken; no stream can exist then, because both create
        // methods return 0 first.
        if (engine.m_context)
            alcSetThreadContext(engine.m_context);
    }

private:
    std::unique_lock<std::mutex> m_lock;
};

OpenAlAudioEngine::OpenAlAudioEngine()
{
    m_device = alcOpenDevice(nullptr);
    if (m_device)
        m_context = alcCreateContext(m_device, nullptr);
    // Without a context, no feeder thread is started and m_context stays null, so
    // outputAvailable() is false and every create call returns 0.
    if (!m_context)
        return;
    ALCint frequency = 0;
    ALCint refresh = 0;
    alcGetIntegerv(m_device, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(m_device, ALC_REFRESH, 1, &refresh);
    if (frequency > 0)
        m_deviceRate = frequency;
    // Frames the device mixes per refresh, e.g. 48000 Hz / 50 Hz = 960; each stream uses it to
    // bound how far its clock may trail the mixer.
    if (refresh > 0)
        m_mixFrames = m_deviceRate / refresh;
    m_feeder = std::thread(&OpenAlAudioEngine::feed, this);
}

OpenAlAudioEngine::~OpenAlAudioEngine()
{
    // Capture is stopped first, and the feeder is joined before streams are destroyed, so no
    // thread can service a stream that is being freed.
    m_capture.stop();
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_feeder.joinable())
        m_feeder.join();
    if (m_context) {
        // Streams delete their sources and buffers in their destructors, so they are cleared while
        // this engine's context is current.
        Guard guard(*this);
        m_streams.clear();
        alcSetThreadContext(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

void OpenAlAudioEngine::feed()
{
    alcSetThreadContext(m_context);
    // The lock is held while streams are serviced; wait_for releases it during each sleep, which
    // is when UI calls can get in.
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        for (auto& entry : m_streams)
            entry.second->service();
        m_wake.wait_for(lock, kFeedInterval);
    }
    alcSetThreadContext(nullptr);
}

AudioChannel OpenAlAudioEngine::createFileStream(const QString& path)
{
    if (!m_context || path.isEmpty())
        return 0;
    return addStream(SoundDecoder::openFile(path));
}

AudioChannel OpenAlAudioEngine::createMemoryStream(std::shared_ptr<const QByteArray> data)
{
    if (!m_context)
        return 0;
    return addStream(SoundDecoder::openMemory(std::move(data)));
}

// Channel 0 means failure. A null decoder or a stream that could not get an OpenAL source or
// buffers yields 0 without using up a number.
AudioChannel OpenAlAudioEngine::addStream(std::unique_ptr<SoundDecoder> decoder)
{
    if (!decoder)
        return 0;
    Guard guard(*this);
    auto stream = OpenAlStream::create(std::move(decoder), m_deviceRate, m_mixFrames);
    if (!stream)
        return 0;
    // Only a successful stream takes a number, so numbers rise by one with each channel that
    // opens.
    const AudioChannel channel = m_nextChannel++;
    m_streams.emplace(channel, std::move(stream));
    return channel;
}

OpenAlStream* OpenAlAudioEngine::find(AudioChannel channel) const
{
    const auto it = m_streams.find(channel);
    return it == m_streams.end() ? nullptr : it->second.get();
}

void OpenAlAudioEngine::freeChannel(AudioChannel channel)
{
    Guard guard(*this);
    m_streams.erase(channel);
}

bool OpenAlAudioEngine::play(AudioChannel channel, bool restart)
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    return stream && stream->play(restart);
}

bool OpenAlAudioEngine::pause(AudioChannel channel)
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    return stream && stream->pause();
}

bool OpenAlAudioEngine::stop(AudioChannel channel)
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    return stream && stream->stop();
}

ChannelState OpenAlAudioEngine::state(AudioChannel channel) const
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    // An unknown or freed channel reads as Stopped rather than as an error.
    return stream ? stream->state() : ChannelState::Stopped;
}

qint64 OpenAlAudioEngine::secondsToBytes(AudioChannel channel, double seconds) const
{
    Guard guard(*this);
    const OpenAlStream* stream = find(channel);
    // The negated test also rejects NaN, which compares false with everything.
    if (!stream || !(seconds >= 0.0) || !std::isfinite(seconds))
        return -1;
    // Truncates to whole frames: 1.5 s at 44100 Hz stereo gives 66150 frames × 2 × 2 = 264600
    // bytes.
    const auto frames = static_cast<qint64>(seconds * stream->nativeRate());
    return frames * stream->channels() * 2;
}

double OpenAlAudioEngine::bytesToSeconds(AudioChannel channel, qint64 bytes) const
{
    Guard guard(*this);
    const OpenAlStream* stream = find(channel);
    if (!stream || bytes < 0)
        return -1.0;
    // The integer division drops a partial frame first: 264602 bytes in stereo give 66150 frames,
    // which is 1.5 s at 44100 Hz.
    return static_cast<double>(bytes / (stream->channels() * 2)) / stream->nativeRate();
}

qint64 OpenAlAudioEngine::position(AudioChannel channel) const
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    return stream ? stream->positionFrames() * stream->channels() * 2 : -1;
}

bool OpenAlAudioEngine::setPosition(AudioChannel channel, qint64 bytes)
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    // A byte offset in the middle of a frame is rounded down to the start of that frame.
    return stream && bytes >= 0 && stream->setPositionFrames(bytes / (stream->channels() * 2));
}

qint64 OpenAlAudioEngine::length(AudioChannel channel) const
{
    Guard guard(*this);
    const OpenAlStream* stream = find(channel);
    return stream ? stream->lengthFrames() * stream->channels() * 2 : -1;
}

float OpenAlAudioEngine::sampleRate(AudioChannel channel) const
{
    Guard guard(*this);
    const OpenAlStream* stream = find(channel);
    // 0 marks an unknown channel; the stream's own rate is always positive.
    return stream ? stream->rate() : 0.0f;
}

bool OpenAlAudioEngine::setSampleRate(AudioChannel channel, float rate)
{
    Guard guard(*this);
    OpenAlStream* stream = find(channel);
    return stream && stream->setRate(rate);
}

bool OpenAlAudioEngine::recordingAvailable() const
{
    return m_capture.available();
}

QList<RecordInput> OpenAlAudioEngine::recordInputs() const
{
    return m_capture.inputs();
}

bool OpenAlAudioEngine::setRecordInputEnabled(int index, bool enabled)
{
    return m_capture.setEnabled(index, enabled);
}

bool OpenAlAudioEngine::setRecordInputLevel(int index, float level)
{
    return m_capture.setLevel(index, level);
}

bool OpenAlAudioEngine::startRecording(RecordCallback callback)
{
    return m_capture.start(std::move(callback));
}

void OpenAlAudioEngine::stopRecording()
{
    m_capture.stop();
}

} // namespace lumoro
