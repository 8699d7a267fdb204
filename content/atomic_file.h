#pragma once
// The one way content files are written: a save that either replaces the whole file or leaves the
// old one untouched, even when the program is killed or the machine loses power half way.

#include <QByteArrayView>
#include <QString>

namespace lumoro {

// Writes bytes as the new content of path. The bytes go to a new file in the same folder, which is
// flushed to disk (fsync) and then renamed over the old file; the folder is flushed too. The new
// file keeps the old file's permission bits (and owner, where the process may set it); a new path
// gets the usual permissions (0666 less the umask). When path is a symbolic link, the file it
// points to is replaced and the link stays.
//
// permissionsOf, when given and naming a file, gives the owner and permission bits instead of the
// old file (a backup is kept as private as the file it backs up).
//
// Returns false when any step fails; the old file is then whole and unchanged, no temporary file
// is left behind, and *error (when given) says what failed. A process killed during the save
// leaves the old or the new file, never a mix (at most a stray hidden temporary file beside it).
bool SaveFileAtomically(
    const QString& path, QByteArrayView bytes, QString* error = nullptr, const QString& permissionsOf = {});

} // namespace lumoro
