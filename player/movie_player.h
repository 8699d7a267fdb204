#pragma once
// The game movie player `flashbg`: plays one of the program's movies (movies/, compiled in) inside
// a widget. It is asked for a movie by the file name the program uses for it ("kwxx.dat",
// "dhrz.txt", in any letter case; movies/builtin/built_in_movies.h); a file of that name in the
// Data folder is never read: content may change what a movie shows only through the data the
// movie is handed (texts, pictures, sounds), never its code. The host drives the movie and hears
// its commands:
//  - SetVariable(name, value) writes the root item's `property string <name>`; a name the movie
//    does not declare is ignored.
//  - GotoFrame(n), TCallFrame("_root", n), Play() and Stop() call the root item's functions
//    gotoFrame(n), callFrame(n), play() and stop() where the movie defines them; a movie without
//    one simply has nothing to do there.
//  - the root item's `signal fsCommand(string command, string args)` arrives as fsCommand().
// Movies reach the program only through the runtime object `Movie` (movie_runtime.h); what their
// engine may load is kept to the program and Qt (movie_engine_guards.h).
//
// A movie's command reaches the host queued, once the movie's own handler has returned: the host
// may answer it by loading another movie, and a movie must never be destroyed while its handler
// runs. For the same reason a replaced movie leaves the scene at once but is deleted from the
// event loop.
//
// A name the program has no movie for leaves the player empty, without a message.

#include "audio/audio_engine.h"
#include "player/movie_data_folder.h"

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

    // Shows and starts the program's movie of that file name ("kwxx.dat"); false (and an empty
    // player) when there is none.
    bool PutMovie(const QString& file);
    // The movie shown, by the name PutMovie was given; empty when none.
    QString movie() const { return m_movie; }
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

Q_SIGNALS:
    void fsCommand(const QString& command, const QString& args);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void forwardCommand(const QString& command, const QString& args);

private:
    bool showDocument(const QUrl& document);
    // Puts `item` (nullptr: nothing) on the scene and retires the movie shown before.
    void replaceMovie(QQuickItem* item, QQmlComponent* component, const QUrl& base);
    void callMovie(const char* function, const QVariant& argument = {});
    void clearMovie();

    std::shared_ptr<MovieDataFolder> m_data;
    MovieRuntime* m_runtime = nullptr;
    QString m_movie;
    QPointer<QQuickItem> m_root;
    QPointer<QQmlComponent> m_component;
    // The scene's root while no movie plays (the widget deletes a root it lets go of at once).
    QQuickItem* m_blank = nullptr;
    // Replaced movies waiting for the event loop to delete them.
    QList<QPointer<QObject>> m_retired;
};

} // namespace lumoro
