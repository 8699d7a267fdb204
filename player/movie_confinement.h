#pragma once
// What a movie may reach. Movies are content, not programs with the pupil's rights: a movie file
// in the Data folder may come from anywhere, and a QML document could otherwise read any file,
// reach the network or start other programs. So a movie reaches:
//  - as content (pictures, sounds, XML, the addresses it hands the runtime object): the existing
//    files inside the program's Data folder, letter case resolved as every content path is;
//  - as QML (the documents, scripts and module folders it imports): the same, the movies and
//    pieces built into the program (qrc:) and the folder of Qt's own QML modules;
//  - nothing else: no other file, no network address, no path with "..".
// One confinement serves a player's engine on every thread it loads on; it may be asked from any
// thread.

#include <QMutex>
#include <QString>
#include <QUrl>

namespace lumoro {

class MovieConfinement
{
public:
    enum class Use { Content, Module };

    MovieConfinement();

    // The program's Data folder; until it is set (or when it does not exist) movies reach no file
    // of the disk.
    void setDataFolder(const QString& folder);

    // The existing file `path` names inside the Data folder (letter case resolved, links
    // followed); empty when it names none there.
    QString confinedPath(const QString& path) const;
    bool allows(const QUrl& url, Use use) const;

private:
    QString dataFolder() const;

    mutable QMutex m_mutex;
    QString m_dataFolder; // canonical, without trailing "/"
    const QString m_qtModules; // canonical
};

} // namespace lumoro
