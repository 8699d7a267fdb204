#pragma once
// The effect sounds of the drills (Data/sndsoft/): short synthesised chimes, arpeggios and "uh-oh"
// tones, computed from tables of notes so that every build makes the same samples.

#include "demo/generator/pcm.h"

#include <QList>
#include <QString>

namespace lumoro::demo {

struct EffectSound
{
    QString fileName; // e.g. "right_0.mp3", "ding.wav"
    Pcm sound; // 44100 Hz
};

// tip, right_0..5, think0..3, think, good, ok, wrong, wrong_0..7 (.mp3) and ding, right, wrong (.wav).
QList<EffectSound> MakeEffectSounds();

} // namespace lumoro::demo
