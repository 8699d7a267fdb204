/*
 * Builds one sound from spoken lines with silence between them, and records per line a start tag
 * (rounded down) and a speech end (rounded up) in hundredths of a second. FormatLessonTime turns
 * those seconds into "m:ss.hh" text; for example, 125.5 s becomes 12550 hundredths, which is 2
 * minutes and 550, giving "2:05.50".
 */
#include "demo/generator/lesson_track.h"

#include <algorithm>
#include <cmath>

namespace lumoro::demo {

namespace {

constexpr double kLeadIn = 0.5;
constexpr double kPreRoll = 0.12; // the time tag points this far before the speech
constexpr double kPause = 0.75;
constexpr double kTitlePause = 1.0;
constexpr double kEndMarkAfterSpeech = 0.3;
constexpr double kTail = 0.6;

double hundredthsDown(double seconds)
{
    // The 1e-6 keeps a product such as 0.38 * 100 that lands at 37.999999 from dropping to 0.37.
    return std::floor(seconds * 100.0 + 1e-6) / 100.0;
}

} // namespace

Track AssembleTrack(const QList<SpokenLine>& lines)
{
    Track track;
    track.sound.sampleRate = lines.isEmpty() ? 22050 : lines.first().speech.sampleRate;
    track.sound.appendSilence(kLeadIn);
    for (const SpokenLine& line : lines) {
        const double speechStart = track.sound.seconds();
        track.starts.append(hundredthsDown(speechStart - kPreRoll));
        track.sound.append(line.speech);
        // Rounded up rather than down, so a recorded end never falls before the line's last speech
        // sample.
        track.ends.append(std::ceil(track.sound.seconds() * 100.0 - 1e-6) / 100.0);
        track.sound.appendSilence(line.title ? kTitlePause : kPause);
    }
    // With no lines the mark is the lead-in, 0.5 s. For a last end of 2.37 the mark is 2.67, and
    // the sound is padded to at least 3.27 s.
    track.endMark = lines.isEmpty() ? kLeadIn : hundredthsDown(track.ends.last() + kEndMarkAfterSpeech);
    const double minimum = track.endMark + kTail;
    if (track.sound.seconds() < minimum)
        track.sound.appendSilence(minimum - track.sound.seconds());
    return track;
}

QString FormatLessonTime(double seconds)
{
    const qint64 hundredths = qint64(std::floor(std::max(seconds, 0.0) * 100.0 + 1e-6));
    const qint64 minutes = hundredths / 6000;
    const qint64 rest = hundredths % 6000;
    return QString::number(minutes) + QLatin1Char(':')
        + QString::number(rest / 100).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.')
        + QString::number(rest % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace lumoro::demo
