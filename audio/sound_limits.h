#pragma once
// The bounds a sound's header must keep before anything is sized from it. Sound files come from
// the content, which anybody may have made: a header is a claim, and a claim of two billion
// samples a second would make each playing block hundreds of megabytes. Real content stays far
// inside every bound; a sound outside one is refused and stays silent, as a missing one does.
//
// The sound layer depends on no other part of the program, so its bounds live here rather than
// with the content's own limits.

#include <QtGlobal>

namespace lumoro::limits {

// Telephone speech is 8000 Hz, studio masters 192000 Hz; a little room either side.
inline constexpr int kMinSoundSampleRate = 1000;
inline constexpr int kMaxSoundSampleRate = 384000;

// Mono or stereo: the engine plays nothing wider.
inline constexpr int kMaxSoundChannels = 2;

// What a sound may decode to, as 16-bit samples: over six hours of 44.1 kHz stereo. Positions
// are counted in these bytes, so a claimed length beyond this is a damaged header, not a lesson.
inline constexpr qint64 kMaxDecodedSoundBytes = qint64(4) * 1024 * 1024 * 1024;

// Whether a header's figures are within the bounds above; `frames` is the length it announces.
constexpr bool SoundHeaderIsSane(qint64 sampleRate, qint64 channels, qint64 frames)
{
    return sampleRate >= kMinSoundSampleRate && sampleRate <= kMaxSoundSampleRate && channels >= 1
        && channels <= kMaxSoundChannels && frames >= 1 && frames <= kMaxDecodedSoundBytes / (channels * 2);
}

} // namespace lumoro::limits
