#pragma once
// The files a movie may be handed as content (its sounds, the XML it reads, the pictures it
// shows): the existing files inside the program's Data folder, letter case resolved as every
// content path is, links followed and judged by where they lead, no path with "..". Content is
// read, never run: the movies themselves are the program's own. One folder serves a player's
// runtime object and its engine, which may ask from its loader threads.

#include <QMutex>
#include <QString>

namespace lumoro {

class MovieDataFolder
{
public:
    // Until a folder is set (or when it does not exist) no file is inside.
    void setFolder(const QString& folder);

    // The existing file `path` names inside the folder (canonical); empty when it names none there.
    QString fileInside(const QString& path) const;

private:
    mutable QMutex m_mutex;
    QString m_folder; // canonical, without trailing "/"
};

} // namespace lumoro
