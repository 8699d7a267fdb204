#pragma once
// The game movie player `flashbg`: plays a movie document (QML, whatever its file name ends in)
// inside a widget. The host sets the movie's variables and hears its commands:
//  - SetVariable(name, value) writes the root item's `property string <name>`; a name the movie
//    does not declare is ignored.
//  - the root item's `signal fsCommand(string command, string args)` arrives as fsCommand().
// A movie that cannot be loaded leaves the player empty, without a message.

#include <QQuickWidget>
#include <QString>

namespace lumoro {

class MoviePlayer : public QQuickWidget
{
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);

    // Loads and starts the movie file; false (and an empty player) when it cannot be shown.
    bool PutMovie(const QString& path);
    bool LoadMovie(const QString& path) { return PutMovie(path); }
    // The file of the movie shown; empty when none.
    QString movie() const { return m_movie; }

    void SetVariable(const QString& name, const QString& value);
    // The value of a declared variable; empty when the movie has no such variable.
    QString GetVariable(const QString& name) const;

Q_SIGNALS:
    void fsCommand(const QString& command, const QString& args);

private Q_SLOTS:
    void forwardCommand(const QString& command, const QString& args);

private:
    void clearMovie();

    QString m_movie;
};

} // namespace lumoro
