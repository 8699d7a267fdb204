#pragma once
// One playing stream: a decoder feeding a queue of OpenAL buffers on one source.
//
// Only a few blocks are decoded ahead of the play position; service() refills them while the
// stream plays. Positions are in frames of the decoded sound. Not thread-safe: the engine calls
// every method under its own lock with its OpenAL context current.

#include "audio/audio_engine.h"
#include "audio/sound_decoder.h"

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace lumoro {

class OpenAlStream
{
public:
    // `mixFrames`: how many device frames OpenAL mixes at once at `deviceRate`; positions are
    // smoothed over that step. nullptr when OpenAL has no source or buffer left.
    static std::unique_ptr<OpenAlStream> create(
        std::unique_ptr<SoundDecoder> decoder, int deviceRate, int mixFrames);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    bool play(bool restart);
    bool pause();
    bool stop();
    ChannelState state();

    qint64 positionFrames();
    bool setPositionFrames(qint64 frame);
    qint64 lengthFrames() const { return m_decoder->frames(); }

    int channels() const { return m_decoder->channels(); }
    int nativeRate() const { return m_decoder->sampleRate(); }
    float rate() const { return static_cast<float>(nativeRate()) * m_pitch; }
    bool setRate(float rate);

    // Called by the feeder: returns played buffers, decodes the next blocks, restarts after
    // an underrun and notices the end of the sound.
    void service();

private:
    using Clock = std::chrono::steady_clock;

    struct QueuedBlock
    {
        unsigned buffer;
        qint64 startFrame;
        qint64 frames;
    };

    OpenAlStream(std::unique_ptr<SoundDecoder> decoder, unsigned source, std::vector<unsigned> buffers,
        double mixStepFrames);

    void reclaimPlayed();
    void fillQueue();
    void clearQueue();
    bool seekDecoder(qint64 frame);
    bool startSource();
    bool reachedEnd();
    qint64 mixerFrame() const;
    void anchor(qint64 frame);

    std::unique_ptr<SoundDecoder> m_decoder;
    unsigned m_source;
    std::vector<unsigned> m_freeBuffers;
    std::deque<QueuedBlock> m_queue;
    std::vector<qint16> m_block;
    qint64 m_blockFrames;
    double m_mixStepFrames; // source frames per OpenAL mixing step at pitch 1

    ChannelState m_state = ChannelState::Stopped;
    qint64 m_decodeFrame = 0; // next frame the decoder delivers
    bool m_decoderAtEnd = false;
    qint64 m_heldFrame = 0; // position while stopped or paused
    float m_pitch = 1.0f;

    // Playing position: OpenAL reports it once per mixing step, so it is carried forward on the
    // clock from the last anchor and kept within the step the mixer is in.
    qint64 m_anchorFrame = 0;
    Clock::time_point m_anchorTime;
    qint64 m_lastReported = 0;
};

} // namespace lumoro
