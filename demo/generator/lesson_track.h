#pragma once
// One sound made of spoken lines with pauses between them, and where each line starts and ends in
// it: the lesson sounds, the point-reading sounds and the one example-sentence sound.

#include "demo/generator/pcm.h"

#include <QList>
#include <QString>

namespace lumoro::demo {

struct SpokenLine
{
    Pcm speech;
    bool title = false; // a longer pause follows a title
};

struct Track
{
    Pcm sound;
    // Per line, in seconds, rounded down to the hundredth that the time texts can hold: where
    // the line's time tag points (a little before its speech) and where its speech has ended.
    QList<double> starts;
    QList<double> ends;
    double endMark = 0; // after the last line's speech, before the sound's end
};

// Lines one after another: a lead-in, each line with a pause after it, and a tail, so that every
// time points into the sound and the end mark lies before its last sample.
Track AssembleTrack(const QList<SpokenLine>& lines);

// Seconds as the content files write times: minutes ":" seconds with two decimals ("0:03.50",
// "12:05.25"), rounded down to the hundredth.
QString FormatLessonTime(double seconds);

} // namespace lumoro::demo
