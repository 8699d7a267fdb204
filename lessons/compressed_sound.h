#pragma once
// Lesson sounds are stored compressed: a zlib stream (RFC 1950) around an ordinary MP3 file.
// They are inflated into memory and played from there.

#include "content/content_limits.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

namespace lumoro {

using SoundBytes = std::shared_ptr<const QByteArray>;

// The inflated content of the file at `path`, inflated in chunks of 16534 bytes. A missing or
// unreadable file gives nothing; a corrupt or cut-off stream gives what inflated before the
// fault. A sound that would inflate to more than maxBytes gives nothing, after inflating no more
// than that (a damaged stream could otherwise take gigabytes and many seconds).
QByteArray InflateSoundFile(const QString& path, qsizetype maxBytes = limits::kMaxInflatedSoundBytes);

// The same for a stream already in memory.
QByteArray InflateSoundBytes(QByteArrayView packed, qsizetype maxBytes = limits::kMaxInflatedSoundBytes);

// The lesson sound being played: one for the whole program, held by the program state and
// passed by reference to every lesson window.
//
// The bytes are shared, never changed in place: a stream made on them keeps them alive, so a
// later load (from any window) can never pull them from under a sound that is still playing.
// Only the last loaded sound is held here, so memory stays bounded by one inflated lesson plus
// what the lesson windows' streams still hold.
class SharedSoundBuffer {
public:
    // Never null; empty before the first load and after loading a missing file.
    SoundBytes bytes() const { return m_bytes; }
    // How often a file was actually inflated.
    int inflateCount() const { return m_inflateCount; }

private:
    friend void LoadCompressedSound(SharedSoundBuffer& buffer, const QString& path);

    SoundBytes m_bytes = std::make_shared<const QByteArray>();
    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    int m_inflateCount = 0;
};

// Fills `buffer` with the inflated sound of `path`; empty when the file does not exist. Loading
// the file that the buffer already holds, unchanged on disk (same size and modification time),
// keeps the bytes without inflating again.
void LoadCompressedSound(SharedSoundBuffer& buffer, const QString& path);

} // namespace lumoro
