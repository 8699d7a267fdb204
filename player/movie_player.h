#pragma once
// The game movie player `flashbg`: plays a movie document (QML, whatever its file name ends in)
// inside a widget. The host drives the movie and hears its commands:
//  - SetVariable(name, value) writes the root item's `property string <name>`; a name the movie
//    does not declare is ignored.
//  - GotoFrame(n), TCallFrame("_root", n), Play() and Stop() call the root item's functions
//    gotoFrame(n), callFrame(n), play() and stop() where the movie defines them; a movie without
//    one simply has nothing to do there.
//  - the root item's `signal fsCommand(string command, string args)` arrives as fsCommand().
// Movies reach the program only through the runtime object `Movie` (movie_runtime.h) and import
// their shared pieces with `import Lumoro.Movies`. They reach no file outside the Data folder, no
// network address and no other program (movie_confinement.h, outside_openings.h).
//
// A movie's command reaches the host queued, once the movie's own handler has returned: the host
// may answer it by loading another movie, and a movie must never be destroyed while its handler
// runs. For the same reason a replaced movie leaves the scene at once but is deleted from the
// event loop.
//
// Every movie of the program is also built in: a movie file that is missing, that is not a movie
// document (an old Flash file starts with "FWS", "CWS" or "ZWS") or whose document does not build
// (a fault in it, a root that is not an item), plays the built-in movie of the same file name. A movie that
// still cannot be shown leaves the player empty, without a message.

#include "audio/audio_engine.h"
#include "player/movie_confinement.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QString>

#include <memory>

namespace lumoro {

class MovieRuntime;

class MoviePlayer : public QQuickWidget
{
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // Where the movie's sounds play (see MovieRuntime::setAudio); silent until set.
    void setAudio(AudioEngine* engine, AudioChannel* channel = nullptr);
    // The program's Data folder, the only files movies may reach; none until it is set.
    void setDataFolder(const QString& folder);
    MovieRuntime* runtime() const { return m_runtime; }

    // Loads and starts the movie file; false (and an empty player) when it cannot be shown.
    bool PutMovie(const QString& path);
    bool LoadMovie(const QString& path) { return PutMovie(path); }
    // The file of the movie shown, as PutMovie was given it; empty when none.
    QString movie() const { return m_movie; }
    // True when the movie shown is the built-in one standing in for the file.
    bool playsBuiltIn() const { return m_builtIn; }
    // The root item of the movie shown; nullptr when the player is empty.
    QQuickItem* movieRoot() const { return m_root; }

    void SetVariable(const QString& name, const QString& value);
    // The value of a declared variable; empty when the movie has no such variable.
    QString GetVariable(const QString& name) const;
    void GotoFrame(int frame);
    // Runs the actions of a frame without moving there; the only target is the root ("_root").
    void TCallFrame(const QString& target, int frame);
    void Play();
    void Stop();

    // The movie's element of that objectName (searched among its items, as repeated controls are
    // items rather than object children); nullptr when there is none. For tests and tools that
    // click a movie's controls.
    QObject* findControl(const QString& name) const;

    // The resource path of the built-in movie of that file name; empty when there is none.
    static QString BuiltInMovie(const QString& fileName);

Q_SIGNALS:
    void fsCommand(const QString& command, const QString& args);

private Q_SLOTS:
    void forwardCommand(const QString& command, const QString& args);

private:
    bool showDocument(const QByteArray& document, const QUrl& base);
    // Puts `item` (nullptr: nothing) on the scene and retires the movie shown before.
    void replaceMovie(QQuickItem* item, QQmlComponent* component, const QUrl& base);
    void callMovie(const char* function, const QVariant& argument = {});
    void clearMovie();

    std::shared_ptr<MovieConfinement> m_confinement;
    MovieRuntime* m_runtime = nullptr;
    QString m_movie;
    bool m_builtIn = false;
    QPointer<QQuickItem> m_root;
    QPointer<QQmlComponent> m_component;
    // The scene's root while no movie plays (the widget deletes a root it lets go of at once).
    QQuickItem* m_blank = nullptr;
    // Replaced movies waiting for the event loop to delete them.
    QList<QPointer<QObject>> m_retired;
};

} // namespace lumoro
