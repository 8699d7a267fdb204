#pragma once
// What a game movie may ask of the program, and nothing more: play a sound, stop it, read an XML
// file (the training movie reads its word book) and show a picture. Movies see it as `Movie`.
//
// Addresses are the texts the host hands over: "file:///" + MovieBaseDir + ..., i.e.
// "file:///C|/Apps/Data/x.mp3" on a drive or "file:///opt/lumoro/Data/x.mp3" on a "/"-rooted
// system, or a plain absolute path. They are not escaped URLs (an encoded sound name may hold
// "(#13)" or "+"), so they are turned into paths by text rules, never parsed as URLs. Anything
// else (another scheme, a relative path) names no file: the call does nothing. So does an address
// of a file outside the Data folder, or with ".." in it (movie_data_folder.h).

#include "audio/audio_engine.h"
#include "player/movie_data_folder.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace lumoro {

// The local path an address names ("" when it names none); letter case is not resolved here.
QString MovieAddressToPath(const QString& address);

class MovieRuntime final : public QObject
{
    Q_OBJECT
    // Whether the movie's endless animations may play (`running: ... && Movie.lively`): from the
    // movie's start, and again after each of the pupil's inputs, for restAfterMs; never while the
    // movie is out of sight. A screen left alone then costs nothing.
    Q_PROPERTY(bool lively READ lively NOTIFY livelyChanged)
public:
    static constexpr int restAfterMs = 10000;

    MovieRuntime(std::shared_ptr<const MovieDataFolder> data, QObject* parent = nullptr);
    ~MovieRuntime() override;

    // Sounds play through `engine` on `channel` when one is given (the host's CurrentSound, so
    // that its effect sounds cut the movie's), otherwise on a channel of the runtime's own.
    // Without an engine the movie is silent.
    void setAudio(AudioEngine* engine, AudioChannel* channel = nullptr);

    // Plays the sound file at the address, cutting the one before; false when it cannot play.
    Q_INVOKABLE bool playSound(const QString& address);
    Q_INVOKABLE void stopSounds();
    // The whole text of an XML file ("" when it cannot be read), decoded as content files are.
    Q_INVOKABLE QString readXml(const QString& address) const;
    // The children of the document element, in order, each as an object with "tag" (the element
    // name) and one key per attribute (values as stored). Empty when the file cannot be read.
    Q_INVOKABLE QVariantList readXmlRecords(const QString& address) const;
    // The text of a content attribute stored as Base64 of UTF-8.
    Q_INVOKABLE QString decodeText(const QString& stored) const;
    // A URL an Image can show for the address; empty when no such file exists.
    Q_INVOKABLE QUrl fileUrl(const QString& address) const;

    bool lively() const { return m_shown && m_awake; }
    // The movie started or the pupil acted: its animations play for a while.
    void wake();
    // Shown again it wakes; hidden it rests at once.
    void setShown(bool shown);
    // What restAfterMs without input leads to.
    void rest() { setAwake(false); }

Q_SIGNALS:
    void livelyChanged();

private:
    void setAwake(bool awake);

    // The file an address names inside the Data folder; empty when it names none there.
    QString confinedFile(const QString& address) const;
    QByteArray readFile(const QString& address) const;
    AudioChannel& channel() { return m_sharedChannel != nullptr ? *m_sharedChannel : m_ownChannel; }

    std::shared_ptr<const MovieDataFolder> m_data;
    AudioEngine* m_engine = nullptr;
    AudioChannel* m_sharedChannel = nullptr;
    AudioChannel m_ownChannel = 0;
    // One timer, armed only while the movie is seen: waiting for rest costs nothing either.
    QTimer m_restClock { this };
    bool m_awake = true;
    // Out of sight until its player is shown.
    bool m_shown = false;
};

} // namespace lumoro
