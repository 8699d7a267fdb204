/*
 * Plays one decoded sound through an OpenAL source fed by kQueueDepth buffers: fillQueue decodes
 * blocks into free buffers and queues them, reclaimPlayed takes played buffers back, and m_queue
 * keeps each queued block's first frame so the source's sample offset maps back to a frame of the
 * sound. Most methods first call reachedEnd, which turns Playing into Stopped once the decoder is
 * exhausted and the source has drained. Every seek empties the queue and moves the decoder, so the
 * next start decodes from there. While playing, the position comes from a wall-clock anchor held
 * within one mix step of the mixer.
 */
#include "audio/openal_stream.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>

namespace lumoro {

namespace {

// Six blocks of 50 ms: 300 ms decoded ahead, plenty for a feeder that wakes every 10 ms, and a
// seek only ever decodes that much before the sound starts.
constexpr int kQueueDepth = 6;
constexpr double kBlockSeconds = 0.05;

} // namespace

std::unique_ptr<OpenAlStream> OpenAlStream::create(
    std::unique_ptr<SoundDecoder> decoder, int deviceRate, int mixFrames)
{
    if (!decoder || deviceRate <= 0)
        return nullptr;
    // Clears any pending error so the checks below see only these calls.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    std::vector<ALuint> buffers(kQueueDepth, 0);
    alGenBuffers(kQueueDepth, buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return nullptr;
    }
    // Plain playback: no distance attenuation or panning from the listener's position.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);

    // The device's mix step in frames of this sound, e.g. 1024 × 22050 / 44100 = 512 frames.
    const double mixStep = static_cast<double>(mixFrames) * decoder->sampleRate() / deviceRate;
    std::vector<unsigned> ids(buffers.begin(), buffers.end());
    return std::unique_ptr<OpenAlStream>(
        new OpenAlStream(std::move(decoder), source, std::move(ids), mixStep));
}

OpenAlStream::OpenAlStream(std::unique_ptr<SoundDecoder> decoder, unsigned source,
    std::vector<unsigned> buffers, double mixStepFrames)
    : m_decoder(std::move(decoder))
    , m_source(source)
    , m_freeBuffers(std::move(buffers))
    , m_mixStepFrames(mixStepFrames)
{
    // 50 ms of frames but never below 256: 44100 Hz gives 2205, while 4000 Hz would give 200 and
    // is raised to 256.
    m_blockFrames = std::max<qint64>(256, std::llround(m_decoder->sampleRate() * kBlockSeconds));
    m_block.resize(static_cast<size_t>(m_blockFrames * channels()));
}

OpenAlStream::~OpenAlStream()
{
    // clearQueue moves every queued buffer back to m_freeBuffers, so the one delete below releases
    // all of them.
    clearQueue();
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_freeBuffers.size()), m_freeBuffers.data());
}

bool OpenAlStream::play(bool restart)
{
    // A sound that drained while marked Playing is first turned into Stopped, so the switch sees
    // its real state.
    reachedEnd();
    if (restart) {
        if (!seekDecoder(0))
            return false;
        m_state = ChannelState::Stopped;
        m_heldFrame = 0;
    }
    switch (m_state) {
    case ChannelState::Playing:
        return true;
    case ChannelState::Paused:
        // A position set while paused leaves the queue empty; decoding starts again from that
        // position.
        if (m_queue.empty())
            return startSource();
        alSourcePlay(m_source);
        m_state = ChannelState::Playing;
        // Resumes the clock from where pause stopped it.
        anchor(m_heldFrame);
        m_lastReported = m_heldFrame;
        return true;
    case ChannelState::Stopped:
        // A sound that ran to its end plays again from the start.
        if (m_decoderAtEnd && m_heldFrame >= m_decodeFrame && !seekDecoder(0))
            return false;
        return startSource();
    }
    return false;
}

bool OpenAlStream::pause()
{
    if (reachedEnd() || m_state != ChannelState::Playing)
        return false;
    // Taken before pausing the source, while the clock still runs.
    m_heldFrame = positionFrames();
    alSourcePause(m_source);
    m_state = ChannelState::Paused;
    return true;
}

bool OpenAlStream::stop()
{
    if (state() == ChannelState::Stopped)
        return true;
    const qint64 frame = positionFrames();
    // Resets the decoder to the frame where the sound stopped, so a later play resumes there.
    seekDecoder(frame);
    m_heldFrame = frame;
    m_state = ChannelState::Stopped;
    return true;
}

ChannelState OpenAlStream::state()
{
    reachedEnd();
    return m_state;
}

bool OpenAlStream::setPositionFrames(qint64 frame)
{
    // The end itself is allowed, which plays as an immediate end.
    if (frame < 0 || frame > lengthFrames())
        return false;
    const bool wasPlaying = state() == ChannelState::Playing;
    if (!seekDecoder(frame)) {
        // After a failed seek the queue is already empty and the decoder marked at end, so the
        // channel is left Stopped.
        m_state = ChannelState::Stopped;
        return false;
    }
    m_heldFrame = frame;
    if (wasPlaying)
        return startSource();
    return true;
}

bool OpenAlStream::setRate(float rate)
{
    if (!(rate > 0.0f) || !std::isfinite(rate))
        return false;
    const bool playing = state() == ChannelState::Playing;
    // The frame is read under the old pitch; re-anchoring there makes the clock go on at the new
    // speed from that point.
    const qint64 frame = playing ? positionFrames() : 0;
    // Pitch is the ratio to the sound's own rate, e.g. 48510 / 44100 = 1.1.
    m_pitch = rate / static_cast<float>(nativeRate());
    alSourcef(m_source, AL_PITCH, m_pitch);
    if (playing)
        anchor(frame);
    return true;
}

void OpenAlStream::service()
{
    if (m_state != ChannelState::Playing)
        return;
    // Played buffers are taken back before refilling, so the queue keeps up to kQueueDepth blocks
    // ahead.
    reclaimPlayed();
    fillQueue();
    ALint alState = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &alState);
    if (alState != AL_STOPPED)
        return;
    if (m_queue.empty()) {
        reachedEnd();
        return;
    }
    // The feeder fell behind and OpenAL ran dry: go on from the first block still queued.
    alSourcePlay(m_source);
    anchor(m_queue.front().startFrame);
}

qint64 OpenAlStream::positionFrames()
{
    reachedEnd();
    if (m_state != ChannelState::Playing)
        return m_heldFrame;

    const qint64 mixed = mixerFrame();
    const double seconds = std::chrono::duration<double>(Clock::now() - m_anchorTime).count();
    const double speed = static_cast<double>(nativeRate()) * m_pitch;
    const qint64 step = std::llround(m_mixStepFrames * m_pitch);
    // Estimated heard frame, e.g. anchor 0 plus 0.1 s at 44100 Hz and pitch 1 gives 4410.
    qint64 frame = m_anchorFrame + std::llround(seconds * speed);
    // The mixer has rendered up to `mixed`, one step ahead of what is heard at most.
    if (frame > mixed) {
        frame = mixed;
        anchor(frame);
    } else if (frame < mixed - step) {
        // Held at most one mix step behind the mixer, scaled by pitch; e.g. mixer at 8000 with
        // step 1024 lifts 6000 to 6976.
        frame = mixed - step;
        anchor(frame);
    }
    // The reported position never goes backward, even after the anchor is pulled back.
    frame = std::max(frame, m_lastReported);
    m_lastReported = frame;
    return frame;
}

void OpenAlStream::reclaimPlayed()
{
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    // OpenAL unqueues in play order, the same order m_queue holds, so front and buffer stay
    // matched.
    for (; processed > 0 && !m_queue.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_queue.pop_front();
        m_freeBuffers.push_back(buffer);
    }
}

void OpenAlStream::fillQueue()
{
    const ALenum format = channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    while (!m_freeBuffers.empty() && !m_decoderAtEnd) {
        const qint64 frames = m_decoder->read(m_block.data(), m_blockFrames);
        // A zero or negative read marks the decoder as exhausted.
        if (frames <= 0) {
            m_decoderAtEnd = true;
            break;
        }
        const ALuint buffer = m_freeBuffers.back();
        m_freeBuffers.pop_back();
        alBufferData(
            buffer, format, m_block.data(), static_cast<ALsizei>(frames * channels() * 2), nativeRate());
        alSourceQueueBuffers(m_source, 1, &buffer);
        m_queue.push_back({ buffer, m_decodeFrame, frames });
        m_decodeFrame += frames;
    }
}

void OpenAlStream::clearQueue()
{
    alSourceStop(m_source);
    // Setting the buffer to 0 on the stopped source detaches every queued buffer, processed or
    // not.
    alSourcei(m_source, AL_BUFFER, 0);
    for (const QueuedBlock& block : m_queue)
        m_freeBuffers.push_back(block.buffer);
    m_queue.clear();
}

bool OpenAlStream::seekDecoder(qint64 frame)
{
    clearQueue();
    const bool ok = m_decoder->seek(frame);
    m_decodeFrame = frame;
    // A failed seek marks the decoder at end, so fillQueue decodes nothing until the next
    // successful seek.
    m_decoderAtEnd = !ok;
    return ok;
}

bool OpenAlStream::startSource()
{
    fillQueue();
    if (m_queue.empty()) {
        m_state = ChannelState::Stopped;
        // Nothing left to decode: the channel rests at the frame where decoding stopped.
        m_heldFrame = m_decodeFrame;
        return false;
    }
    alSourcePlay(m_source);
    m_state = ChannelState::Playing;
    anchor(m_queue.front().startFrame);
    m_lastReported = m_anchorFrame;
    return true;
}

bool OpenAlStream::reachedEnd()
{
    // Only a playing sound whose decoder is exhausted can end here.
    if (m_state != ChannelState::Playing || !m_decoderAtEnd)
        return false;
    ALint alState = AL_PLAYING;
    alGetSourcei(m_source, AL_SOURCE_STATE, &alState);
    if (alState != AL_STOPPED)
        return false;
    reclaimPlayed();
    // Blocks still queued after reclaiming mean the source only ran dry; service starts it again.
    if (!m_queue.empty())
        return false;
    m_state = ChannelState::Stopped;
    m_heldFrame = m_decodeFrame;
    return true;
}

qint64 OpenAlStream::mixerFrame() const
{
    // With nothing queued, or the source stopped, all decoded frames count as rendered.
    if (m_queue.empty())
        return m_decodeFrame;
    ALint alState = AL_PLAYING;
    alGetSourcei(m_source, AL_SOURCE_STATE, &alState);
    if (alState == AL_STOPPED)
        return m_decodeFrame;
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still in the source's queue, which is
    // m_queue.front() because buffers are unqueued and popped together.
    return m_queue.front().startFrame + offset;
}

void OpenAlStream::anchor(qint64 frame)
{
    m_anchorFrame = frame;
    m_anchorTime = Clock::now();
}

} // namespace lumoro
