#include "audio/fake_audio_engine.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Length given to every memory stream and to any file whose path has no entry in m_seconds.
constexpr double kDefaultSeconds = 10.0;

QString Number(qint64 value)
{
    return QString::number(value);
}

} // namespace

// Const lookup for the query methods; an absent or freed handle gives null, which they turn into
// their failure values.
const FakeAudioEngine::Channel* FakeAudioEngine::channel(AudioChannel channel) const
{
    const auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

FakeAudioEngine::Channel* FakeAudioEngine::find(AudioChannel channel)
{
    const auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

// Handles are taken from m_next, which only counts up, so a freed handle stays absent.
AudioChannel FakeAudioEngine::add(Channel channel, const QString& label)
{
    const AudioChannel handle = m_next++;
    m_channels.emplace(handle, std::move(channel));
    m_log.append(u"create "_s + Number(handle) + u' ' + label);
    return handle;
}

AudioChannel FakeAudioEngine::createFileStream(const QString& path)
{
    // An empty path, a path that is not an existing file, or one listed in m_unplayable fails, yet
    // the attempt is still logged as handle 0.
    if (path.isEmpty() || !QFileInfo(path).isFile() || m_unplayable.contains(path)) {
        m_log.append(u"create 0 "_s + path);
        return 0;
    }
    Channel c;
    c.path = path;
    const double seconds = m_seconds.value(path, kDefaultSeconds);
    // Seconds become whole frames before bytes, so every length is a multiple of kFrameBytes.
    c.length = static_cast<qint64>(seconds * kNativeRate) * kFrameBytes;
    return add(std::move(c), path);
}

AudioChannel FakeAudioEngine::createMemoryStream(std::shared_ptr<const QByteArray> data)
{
    if (!data || data->isEmpty()) {
        m_log.append(u"create 0 <memory>"_s);
        return 0;
    }
    Channel c;
    c.data = std::move(data);
    // The bytes are never read; holding the pointer only keeps the buffer alive as long as the
    // channel.
    c.length = static_cast<qint64>(kDefaultSeconds * kNativeRate) * kFrameBytes;
    return add(std::move(c), u"<memory>"_s);
}

void FakeAudioEngine::freeChannel(AudioChannel channel)
{
    // Freeing an absent or already freed handle does nothing and logs nothing.
    if (m_channels.erase(channel) != 0)
        m_log.append(u"free "_s + Number(channel));
}

bool FakeAudioEngine::play(AudioChannel channel, bool restart)
{
    Channel* c = find(channel);
    if (!c)
        return false;
    // Taken before the position can be reset: a resumed channel still counts in playCount and
    // m_log, but not again in m_played.
    const bool resuming = c->state == ChannelState::Paused && !restart;
    // A channel that stands at its end starts over from 0 even without restart.
    if (restart || c->position >= c->length)
        c->position = 0;
    c->state = ChannelState::Playing;
    ++c->playCount;
    if (!resuming)
        m_played.append(c->path.isEmpty() ? u"<memory>"_s : c->path);
    m_log.append(u"play "_s + Number(channel) + (restart ? u" restart"_s : QString()));
    return true;
}

bool FakeAudioEngine::pause(AudioChannel channel)
{
    Channel* c = find(channel);
    // Only a playing channel can pause; pausing a stopped or paused one fails.
    if (!c || c->state != ChannelState::Playing)
        return false;
    c->state = ChannelState::Paused;
    m_log.append(u"pause "_s + Number(channel));
    return true;
}

bool FakeAudioEngine::stop(AudioChannel channel)
{
    Channel* c = find(channel);
    if (!c)
        return false;
    c->state = ChannelState::Stopped;
    m_log.append(u"stop "_s + Number(channel));
    return true;
}

ChannelState FakeAudioEngine::state(AudioChannel channel) const
{
    const Channel* c = this->channel(channel);
    return c ? c->state : ChannelState::Stopped;
}

qint64 FakeAudioEngine::secondsToBytes(AudioChannel channel, double seconds) const
{
    // The negated comparison also rejects NaN; negative or infinite seconds give -1.
    if (!this->channel(channel) || !(seconds >= 0.0) || !std::isfinite(seconds))
        return -1;
    return static_cast<qint64>(seconds * kNativeRate) * kFrameBytes;
}

double FakeAudioEngine::bytesToSeconds(AudioChannel channel, qint64 bytes) const
{
    if (!this->channel(channel) || bytes < 0)
        return -1.0;
    // The partial frame is dropped before dividing, so converting seconds to bytes and back can
    // give slightly fewer seconds.
    return static_cast<double>(bytes / kFrameBytes) / kNativeRate;
}

qint64 FakeAudioEngine::position(AudioChannel channel) const
{
    const Channel* c = this->channel(channel);
    return c ? c->position : -1;
}

bool FakeAudioEngine::setPosition(AudioChannel channel, qint64 bytes)
{
    Channel* c = find(channel);
    // The end itself is a valid position; the value is rounded down to a frame boundary, so 3
    // frames plus 1 byte lands on 3 frames.
    if (!c || bytes < 0 || bytes > c->length)
        return false;
    c->position = bytes - bytes % kFrameBytes;
    m_log.append(u"position "_s + Number(channel) + u' ' + Number(c->position));
    return true;
}

qint64 FakeAudioEngine::length(AudioChannel channel) const
{
    const Channel* c = this->channel(channel);
    return c ? c->length : -1;
}

float FakeAudioEngine::sampleRate(AudioChannel channel) const
{
    const Channel* c = this->channel(channel);
    return c ? c->rate : 0.0f;
}

bool FakeAudioEngine::setSampleRate(AudioChannel channel, float rate)
{
    Channel* c = find(channel);
    // Only recorded: the channel's length and position are unchanged.
    if (!c || !(rate > 0.0f) || !std::isfinite(rate))
        return false;
    c->rate = rate;
    m_log.append(u"rate "_s + Number(channel) + u' ' + QString::number(rate));
    return true;
}

// A paused or stopped channel does not move; reaching or passing the length ends the sound through
// finish.
void FakeAudioEngine::advance(AudioChannel channel, qint64 bytes)
{
    Channel* c = find(channel);
    if (!c || c->state != ChannelState::Playing)
        return;
    c->position += bytes;
    if (c->position >= c->length)
        finish(channel);
}

// Leaves the channel at its end, so the next play starts from 0; unlike the real calls this is not
// logged.
void FakeAudioEngine::finish(AudioChannel channel)
{
    if (Channel* c = find(channel)) {
        c->position = c->length;
        c->state = ChannelState::Stopped;
    }
}

// Changes the state alone, with no log line and no position change.
void FakeAudioEngine::setState(AudioChannel channel, ChannelState state)
{
    if (Channel* c = find(channel))
        c->state = state;
}

bool FakeAudioEngine::setRecordInputEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_inputs.size())
        return false;
    m_inputs[index].enabled = enabled;
    m_log.append(u"input "_s + Number(index) + (enabled ? u" on"_s : u" off"_s));
    return true;
}

bool FakeAudioEngine::setRecordInputLevel(int index, float level)
{
    if (index < 0 || index >= m_inputs.size())
        return false;
    m_inputs[index].level = level;
    m_log.append(u"level "_s + Number(index) + u' ' + QString::number(level));
    return true;
}

bool FakeAudioEngine::startRecording(RecordCallback callback)
{
    // While a callback is set a second start fails rather than replacing it.
    if (!m_recordingAvailable || !callback || m_recordCallback)
        return false;
    m_recordCallback = std::move(callback);
    m_log.append(u"record start"_s);
    return true;
}

void FakeAudioEngine::stopRecording()
{
    if (!m_recordCallback)
        return;
    m_recordCallback = nullptr;
    m_log.append(u"record stop"_s);
}

bool FakeAudioEngine::deliverRecording(const qint16* samples, int frameCount)
{
    // Returns false when no recording is running, so the test can tell a stopped recording from a
    // delivered one.
    if (!m_recordCallback)
        return false;
    if (m_recordCallback(samples, frameCount))
        return true;
    m_recordCallback = nullptr; // the callback asked to stop, as the capture thread would
    return false;
}

} // namespace lumoro
