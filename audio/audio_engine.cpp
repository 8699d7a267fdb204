/*
 * Frees the channel's old stream, opens the file on it, and plays it only when opening succeeded.
 */
#include "audio/audio_engine.h"

namespace lumoro {

AudioChannel PlaySoundFile(AudioEngine& engine, AudioChannel& channel, const QString& path)
{
    engine.freeChannel(channel);
    channel = engine.createFileStream(path);
    if (channel != 0)
        engine.play(channel, false);
    return channel;
}

} // namespace lumoro
