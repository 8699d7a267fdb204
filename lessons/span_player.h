#pragma once
// Plays one sentence (a span of seconds) of a compressed lesson sound and stops it at its end.
// Each lesson window owns one SpanPlayer; all of them share the program's SharedSoundBuffer.
//
// The window connects FTimer's timeout to PollSpan (point-reading to its repeating poll); the
// timer runs every 10 ms from a successful PlaySpan until the span's end is reached.
//
// Clicking sentence after sentence of the same lesson costs a seek: the sound is not inflated
// again while it is unchanged on disk, and the player's stream on it is reused.

#include "audio/audio_engine.h"
#include "lessons/compressed_sound.h"

#include <QTimer>

namespace lumoro {

struct SpanPlayer
{
    // The engine and the buffer must outlive the player.
    SpanPlayer(AudioEngine& engine, SharedSoundBuffer& sound);
    // Frees the stream of the last span.
    ~SpanPlayer();
    SpanPlayer(const SpanPlayer&) = delete;
    SpanPlayer& operator=(const SpanPlayer&) = delete;

    AudioEngine& engine;
    SharedSoundBuffer& sound;

    AudioChannel FHandle = 0; // stream of the current span
    qint64 FStart = 0; // span start, bytes into the stream
    qint64 FEnd = 0; // span end, bytes into the stream; 0 plays to the end of the sound
    bool FStopFlag = false; // a span was started: the poll may run
    QTimer FTimer; // 10 ms, drives the poll

    // The bytes FHandle reads and its rate before any speed factor, so that the next span of
    // the same sound can reuse the stream.
    std::weak_ptr<const QByteArray> FSound;
    float FBaseRate = 0.0f;
};

// Plays `start`..`end` seconds of the compressed lesson sound at `path` on the player's stream.
// False, with nothing changed, when the file does not exist; false when the sound cannot be
// opened or the span is not playable: (start > 0 and (end > start or end = 0)) or
// (start = 0 and end > 0), or when start lies beyond the end of the sound. `speedFactor`
// multiplies the stream's sample rate (point-reading).
bool PlaySpan(SpanPlayer& player, const QString& path, double start, double end, float speedFactor = 1.0f);

// Plays the compressed lesson sound at `path` from `start` seconds (0 included) to its end: a
// whole section read aloud when the section ends with the file, even one that starts at 0 where
// PlaySpan would refuse the span 0..0. False as for PlaySpan.
bool PlayToEnd(SpanPlayer& player, const QString& path, double start);

// Plays `start`..`end` seconds of an ordinary sound file (no compression layer, no speed factor),
// such as the example sentences of the words, by the rules of PlaySpan. The player's buffer is
// not used; a new stream is opened on the file for each span.
bool PlayFileSpan(SpanPlayer& player, const QString& path, double start, double end);

// One tick of FTimer: at or past the span's end the stream and the timer stop. A span that
// plays to the end of the sound is never stopped here.
void PollSpan(SpanPlayer& player);

// Stops the current span (the stream stays open for the next one).
void StopSpan(SpanPlayer& player);
// Stops and frees the stream of the current span.
void ReleaseSpan(SpanPlayer& player);

} // namespace lumoro
