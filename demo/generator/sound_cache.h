#pragma once
// Speech and MP3 files kept in the build folder by a hash of everything that makes them (text,
// voice, speed; sound bytes and bit rate), so that a rebuild only runs espeak-ng and lame for what
// changed. A file enters the cache only once its program ended well.

#include "demo/generator/pcm.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace lumoro::demo {

struct Speech
{
    QString text;
    QString voice; // espeak-ng voice name, e.g. "en-us+f3"
    int speed = 130; // words per minute
};

class SoundCache
{
public:
    explicit SoundCache(const QString& cacheDir);

    // Registers a text to be spoken; returns its key. The sound exists after synthesize().
    QString addSpeech(const Speech& speech);
    // Runs espeak-ng for every registered text whose sound is not cached, `parallel` at a time.
    void synthesize(int parallel);
    // The spoken text with its silent ends trimmed (a short margin stays).
    Pcm speech(const QString& key);

    // Registers an MP3 encoding; returns its key. The file exists after encode().
    QString addMp3(const Pcm& pcm, int kbps);
    // Runs lame for every registered encoding not yet cached, the longest sounds first.
    void encode(int parallel);
    QByteArray mp3(const QString& key) const;

    int spokenCount() const { return m_spoken; }
    int encodedCount() const { return m_encoded; }

private:
    struct Encoding
    {
        QString wavPath;
        int kbps = 0;
        qint64 size = 0;
    };
    QString speechPath(const QString& key) const;
    QString mp3Path(const QString& key) const;

    QString m_dir;
    QHash<QString, Speech> m_speeches; // missing ones, by key
    QHash<QString, Encoding> m_encodings; // missing ones, by key
    QHash<QString, Pcm> m_speechMemo;
    int m_spoken = 0;
    int m_encoded = 0;
};

} // namespace lumoro::demo
