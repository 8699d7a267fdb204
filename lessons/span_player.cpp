#include "lessons/span_player.h"

#include <QFileInfo>

namespace lumoro {

namespace {

constexpr int kPollIntervalMs = 10;

bool SpanIsPlayable(double start, double end)
{
    return (start > 0 && (end > start || end == 0)) || (start == 0 && end > 0);
}

// Points FHandle at a stream on the buffer's sound: the previous one when it still reads these
// very bytes, otherwise a new one.
void OpenStream(SpanPlayer& player)
{
    const SoundBytes bytes = player.sound.bytes();
    const bool reusable = player.FHandle != 0 && !bytes->isEmpty() && player.FSound.lock() == bytes
        && player.engine.length(player.FHandle) >= 0;
    if (reusable) {
        player.engine.setSampleRate(player.FHandle, player.FBaseRate);
        return;
    }
    player.engine.freeChannel(player.FHandle);
    player.FHandle = player.engine.createMemoryStream(bytes);
    player.FSound = bytes;
    player.FBaseRate = player.engine.sampleRate(player.FHandle);
}

// Seeks the open stream to the span and plays it, arming the poll that stops it at its end; the
// decision whether the span is playable is already taken.
bool StartOpenSpan(SpanPlayer& player, double start, double end, bool playable)
{
    if (player.FHandle == 0 || !playable)
        return false;

    player.FStart = player.engine.secondsToBytes(player.FHandle, start);
    player.FEnd = end == 0 ? 0 : player.engine.secondsToBytes(player.FHandle, end);
    // A start beyond the end of the sound has nothing to play; playing on from wherever the
    // stream stood would sound a wrong sentence.
    if (!player.engine.setPosition(player.FHandle, player.FStart))
        return false;
    player.FStopFlag = true;
    if (!player.engine.play(player.FHandle, false))
        return false;
    if (player.FStopFlag)
        player.FTimer.start();
    return true;
}

// A span of the compressed lesson sound at `path`, through the shared buffer.
bool StartSpan(
    SpanPlayer& player, const QString& path, double start, double end, float speedFactor, bool playable)
{
    if (!QFileInfo(path).isFile())
        return false;
    player.engine.stop(player.FHandle);
    player.FTimer.stop();
    LoadCompressedSound(player.sound, path);
    OpenStream(player);
    if (speedFactor != 1.0f)
        player.engine.setSampleRate(player.FHandle, player.engine.sampleRate(player.FHandle) * speedFactor);
    return StartOpenSpan(player, start, end, playable);
}

} // namespace

SpanPlayer::SpanPlayer(AudioEngine& engine, SharedSoundBuffer& sound)
    : engine(engine)
    , sound(sound)
{
    FTimer.setInterval(kPollIntervalMs);
    FTimer.setTimerType(Qt::PreciseTimer);
}

SpanPlayer::~SpanPlayer()
{
    engine.freeChannel(FHandle);
}

bool PlaySpan(SpanPlayer& player, const QString& path, double start, double end, float speedFactor)
{
    return StartSpan(player, path, start, end, speedFactor, SpanIsPlayable(start, end));
}

bool PlayToEnd(SpanPlayer& player, const QString& path, double start)
{
    return StartSpan(player, path, start, 0, 1.0f, start >= 0);
}

bool PlayFileSpan(SpanPlayer& player, const QString& path, double start, double end)
{
    if (!QFileInfo(path).isFile())
        return false;
    StopSpan(player);
    player.engine.freeChannel(player.FHandle);
    player.FSound.reset();
    player.FHandle = player.engine.createFileStream(path);
    return StartOpenSpan(player, start, end, SpanIsPlayable(start, end));
}

void PollSpan(SpanPlayer& player)
{
    if (player.FEnd != 0 && player.engine.position(player.FHandle) >= player.FEnd) {
        player.engine.stop(player.FHandle);
        player.FTimer.stop();
    }
}

void StopSpan(SpanPlayer& player)
{
    player.FTimer.stop();
    player.engine.stop(player.FHandle);
}

void ReleaseSpan(SpanPlayer& player)
{
    StopSpan(player);
    player.engine.freeChannel(player.FHandle);
    player.FHandle = 0;
    player.FSound.reset();
}

} // namespace lumoro
