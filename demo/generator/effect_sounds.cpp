/*
 * Synthesises the drill effect sounds from short note tables. Each note is rendered as a decaying
 * mix of sines in one of three timbres and summed into a double-precision buffer, which is then
 * scaled to a chosen peak and stored as 16-bit PCM at 44100 Hz. run, chord and joined build the
 * note lists, render mixes and scales them, and MakeEffectSounds names each result. Nothing is
 * random, so the same tables give the same samples on every build.
 */
#include "demo/generator/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

constexpr int kRate = 44100;

enum class Timbre {
    Bell, // bright partials with a long ring: right answers
    Pluck, // a soft plucked string: questions, ticks
    Soft, // a round, slightly hollow tone: wrong answers, kindly
};

struct Note
{
    double at; // seconds from the start
    double semitone; // from A4 = 440 Hz
    double length; // seconds
    double loudness = 1.0;
};

double frequency(double semitone)
{
    // Equal temperament: semitone 3 gives 440 × 2^(3/12) ≈ 523.25 Hz (C5), and -9 gives about
    // 261.6 Hz (C4).
    return 440.0 * std::pow(2.0, semitone / 12.0);
}

void addNote(std::vector<double>& mix, const Note& note, Timbre timbre)
{
    const double f = frequency(note.semitone);
    // Sample positions truncate: a note at 0.1 s lasting 0.2 s covers samples 4410 to 13229, and
    // the buffer grows to at least 13230 samples. Overlapping notes are summed into the same
    // samples.
    const size_t first = size_t(note.at * kRate);
    const size_t count = size_t(note.length * kRate);
    if (mix.size() < first + count)
        mix.resize(first + count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // A 6 ms linear attack and a 30 ms release at the note's end ramp the amplitude, so notes
        // start and stop without clicks.
        const double attack = std::min(1.0, t / 0.006);
        const double release = std::min(1.0, (note.length - t) / 0.03);
        const double w = 2.0 * std::numbers::pi * f * t;
        double v = 0.0;
        switch (timbre) {
        case Timbre::Bell:
            // The upper partials decay faster than the fundamental, and the third sits at 3.01
            // times the frequency, slightly off the exact harmonic.
            v = std::exp(-t * 5.0)
                * (std::sin(w) + 0.35 * std::sin(2.0 * w) * std::exp(-t * 6.0)
                    + 0.18 * std::sin(3.01 * w) * std::exp(-t * 9.0));
            break;
        case Timbre::Pluck:
            v = std::exp(-t * 9.0) * (std::sin(w) + 0.25 * std::sin(2.0 * w) * std::exp(-t * 12.0));
            break;
        case Timbre::Soft: {
            // A 5.5 Hz vibrato of ±0.4% together with only odd harmonics gives the round, hollow
            // tone.
            const double vibrato = 1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * 5.5 * t);
            const double wv = w * vibrato;
            v = std::exp(-t * 2.5) * (std::sin(wv) + 0.3 * std::sin(3.0 * wv) + 0.12 * std::sin(5.0 * wv));
            break;
        }
        }
        mix[first + i] += note.loudness * attack * release * v;
    }
}

Pcm render(const std::vector<Note>& notes, Timbre timbre, double peak = 0.6)
{
    std::vector<double> mix;
    for (const Note& note : notes)
        addNote(mix, note, timbre);
    // 50 ms of silence (2205 samples) is appended so the last note's release is not cut off at the
    // end of the file.
    mix.resize(mix.size() + size_t(0.05 * kRate), 0.0);
    // Starting above zero keeps the division defined for an empty or silent mix. Every sound is
    // scaled so its loudest sample reaches peak: with peak 0.6 that is about 19660 of 32767,
    // however many notes overlap.
    double highest = 1e-9;
    for (const double v : mix)
        highest = std::max(highest, std::abs(v));
    Pcm pcm;
    pcm.sampleRate = kRate;
    pcm.samples.reserve(mix.size());
    for (const double v : mix)
        pcm.samples.push_back(qint16(std::lround(v / highest * peak * 32767.0)));
    return pcm;
}

// A run of notes, each `step` seconds after the one before, the last one ringing longer.
std::vector<Note> run(std::initializer_list<double> semitones, double step, double ring)
{
    std::vector<Note> notes;
    double at = 0.0;
    size_t i = 0;
    for (const double s : semitones) {
        const bool last = ++i == semitones.size();
        // Each note but the last lasts 2.5 steps, so it rings under the notes that follow. run({
        // 3, 7, 10, 15 }, 0.08, 0.45) starts notes at 0, 0.08, 0.16 and 0.24 s; the first three
        // last 0.2 s and the last lasts 0.45 s, ending at 0.69 s.
        notes.push_back({ at, s, last ? ring : step * 2.5 });
        at += step;
    }
    return notes;
}

std::vector<Note> chord(double at, std::initializer_list<double> semitones, double length)
{
    std::vector<Note> notes;
    // Chord notes share one start time and play at 0.7 loudness because they sound together;
    // render rescales the total afterwards anyway.
    for (const double s : semitones)
        notes.push_back({ at, s, length, 0.7 });
    return notes;
}

std::vector<Note> joined(std::vector<Note> a, const std::vector<Note>& b)
{
    // Takes a by value, so it appends to its own copy and returns that.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

QList<EffectSound> MakeEffectSounds()
{
    // Semitones from A4: C5 = 3, E5 = 7, G5 = 10, C6 = 15; C4 = -9, E4 = -5, G4 = -2.
    QList<EffectSound> sounds;
    // Semitone 24 is two octaves above A4, 1760 Hz, played as a 50 ms pluck.
    sounds.append({ u"tip.mp3"_s, render({ { 0.0, 24, 0.05 } }, Timbre::Pluck, 0.35) });

    const std::vector<std::vector<Note>> rights = {
        run({ 3, 7, 10, 15 }, 0.08, 0.45),
        run({ 5, 12, 17 }, 0.09, 0.5),
        run({ 7, 11, 14, 11, 19 }, 0.07, 0.45),
        joined(run({ 10, 15 }, 0.1, 0.3), chord(0.22, { 15, 19, 22 }, 0.45)),
        run({ 0, 4, 7, 11, 12 }, 0.06, 0.5),
        joined(run({ 3, 10 }, 0.12, 0.25), run({ 27 }, 0.1, 0.4)),
    };
    // The list index becomes the file number, so the order of rights gives right_0 to right_5;
    // thinks and wrongs are numbered the same way.
    for (size_t k = 0; k < rights.size(); ++k)
        sounds.append({ u"right_"_s + QString::number(k) + u".mp3"_s, render(rights[k], Timbre::Bell) });

    // "Hmm?": a soft fall and a questioning rise.
    const std::vector<std::vector<Note>> thinks = {
        run({ -2, -5, -2 }, 0.16, 0.35),
        run({ 0, -4, 1 }, 0.15, 0.35),
        run({ 3, -2 }, 0.2, 0.4),
        run({ -5, -9, -5, -2 }, 0.12, 0.3),
    };
    for (size_t k = 0; k < thinks.size(); ++k)
        sounds.append({ u"think"_s + QString::number(k) + u".mp3"_s, render(thinks[k], Timbre::Pluck, 0.5) });
    sounds.append({ u"think.mp3"_s, render(run({ 1, -2, 1 }, 0.14, 0.35), Timbre::Pluck, 0.5) });

    sounds.append({ u"good.mp3"_s,
        render(joined(run({ 3, 7, 10 }, 0.09, 0.2), chord(0.3, { 3, 7, 10, 15 }, 0.7)), Timbre::Bell) });
    sounds.append({ u"ok.mp3"_s,
        render(joined(run({ -2, 3, 7, 10, 15 }, 0.07, 0.2), chord(0.4, { 7, 10, 15, 19 }, 0.8)),
            Timbre::Bell) });

    // Wrong answers: a gentle falling pair, never harsh.
    const std::vector<std::vector<Note>> wrongs = {
        run({ -5, -9 }, 0.2, 0.4),
        run({ -2, -6 }, 0.18, 0.4),
        run({ 0, -3, -7 }, 0.14, 0.35),
        run({ -4, -4, -9 }, 0.12, 0.35),
        run({ 2, -3 }, 0.22, 0.4),
        run({ -7, -12 }, 0.2, 0.45),
        run({ 3, 1, -2 }, 0.13, 0.35),
        run({ -3, -8 }, 0.25, 0.4),
    };
    sounds.append({ u"wrong.mp3"_s, render(run({ -4, -9 }, 0.2, 0.4), Timbre::Soft, 0.5) });
    for (size_t k = 0; k < wrongs.size(); ++k)
        sounds.append({ u"wrong_"_s + QString::number(k) + u".mp3"_s, render(wrongs[k], Timbre::Soft, 0.5) });

    // The .wav effects stay PCM; the generator encodes only the names that end in .mp3.
    sounds.append({ u"ding.wav"_s, render({ { 0.0, 31, 0.7 } }, Timbre::Bell, 0.55) });
    sounds.append({ u"right.wav"_s, render(run({ 7, 10, 15 }, 0.08, 0.4), Timbre::Bell) });
    sounds.append({ u"wrong.wav"_s, render(run({ -5, -10 }, 0.2, 0.4), Timbre::Soft, 0.5) });
    return sounds;
}

} // namespace lumoro::demo
