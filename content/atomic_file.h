#pragma once
// The one way content files are written: a save that either replaces the whole file or leaves the
// old one untouched, even when the program is killed or the machine loses power half way.

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace lumoro {

// Writes bytes as the new content of path. The bytes go to a new file in the same folder, which is
// flushed to disk (fsync) and then renamed over the old file; the folder is flushed too. The new
// file keeps the old file's permission bits (and owner, where the process may set it); a new path
// gets the usual permissions (0666 less the umask).
//
// A symbolic link at path is never followed: the link itself is replaced by a real file with the
// new content, and what it pointed to stays as it was (a link planted in a content folder must
// not turn a save into a write elsewhere). Anything else that is no regular file is refused.
//
// permissionsOf, when given and naming a file, gives the owner and permission bits instead of the
// old file (a backup is kept as private as the file it backs up).
//
// root, when given, is the folder the save must stay in: when path's folder, with its links
// resolved, lies outside root, nothing is written and the save fails.
//
// Returns false when any step fails; the old file is then whole and unchanged, no temporary file
// is left behind, and *error (when given) says what failed. A process killed during the save
// leaves the old or the new file, never a mix (at most a stray hidden temporary file beside it,
// which RemoveStaleTemporaryFiles clears later).
bool SaveFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr,
    const QString& permissionsOf = {}, const QString& root = {});

// Whether fileName is one of the temporary files SaveFileAtomically names: ".<name>.tmp-<code>".
bool IsAtomicSaveTemporaryName(const QString& fileName);

// Removes, from folder itself (not below it), the temporary files a killed save left behind:
// regular files of that exact naming whose last change is at least minimumAge before now, so
// that a save of another running copy of the program, which is seconds old at most, is left
// alone. Returns how many were removed.
int RemoveStaleTemporaryFiles(const QString& folder, const QDateTime& now, int minimumAgeSeconds = 60);

} // namespace lumoro
