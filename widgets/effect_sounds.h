#pragma once
// The short effect sounds of the content's `sndsoft/` folder that every drill and game plays on a
// right or wrong answer, and the cheer a right answer draws.

#include "audio/audio_engine.h"

#include <QString>

namespace lumoro {

class Random;
struct ProgramState;

// The cheers every edition brings: right_0.mp3 ... right_5.mp3.
inline constexpr int kCheerSounds = 6;

// One of the cheers ("right_3.mp3"), drawn from the program's random source.
QString DrawCheer(Random& random);

// Plays Data/sndsoft/<file> on `channel`. An effect never stops a drill: a sound that cannot play
// is logged under `what` and passed over.
void PlayEffect(ProgramState& state, AudioChannel& channel, const QString& file, const char* what) noexcept;

} // namespace lumoro
