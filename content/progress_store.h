#pragma once
// Where the pupil's progress is read from and written to.
//
// The only progress is in the volume word files under the program's Data/ folder. Where that
// folder takes writes, progress is written there. Where it does not (a program installed for
// everyone, a read-only medium), each user's progress goes to that user's own folder (e.g.
// ~/.local/share/Lumoro/), in a folder of its own for that Data/ folder
// (<user folder>/<DataFolderKey>/), under the same relative path as under Data/: a word file is
// copied there by its first write and read from there from then on. Two Data/ folders of the same
// edition thus never share a copy. Nothing under a read-only Data/ is ever written.
//
// A word file, or a folder on its way, that is a symbolic link leading out of Data/ is content
// that is not Data/'s to change: it is treated as read-only, and its progress goes to the user's
// copy as well.
//
// The user folder is a parameter: another pupil's copies can live under a folder of their own
// (e.g. <user folder>/pupils/<id>/), each again keyed by Data/ folder.
//
// One store is made by whoever starts the program and installed once (InstallProgressStore).
// ResolveContentPath (content_paths.h), through which every reader opens content files, then
// finds the user's copy of a word file where there is one, so the readers need no store handed
// to them; the writer (word_file.h) and the backup operations (word_file_backups.h) take one as
// an optional argument and use the installed one otherwise. The store also remembers which word
// files had their backup kept in this run.

#include "content/word_file_backups.h"

#include <QDateTime>
#include <QString>

namespace lumoro {

class ProgressStore
{
public:
    // Reads and writes every word file where it is.
    ProgressStore() = default;
    // Whether a Data/ folder that takes writes keeps the progress. An installed program's Data/
    // never does, whatever its permissions say: it belongs to every user of the machine, and the
    // administrator, whom the permission bits of a package's files let write, is a user too.
    enum class Placement {
        InDataWhileWritable,
        UserFolderAlways,
    };

    // dataFolder: the program's Data/ folder; userFolder: the user's own folder for progress
    // (UserProgressFolder()). Word files under dataFolder are written there while it and the
    // file's folder take writes (InDataWhileWritable), and go to userFolder otherwise.
    ProgressStore(const QString& dataFolder, const QString& userFolder,
        Placement placement = Placement::InDataWhileWritable);
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // The file a word file is read from: the user's copy when there is one, else path. path is
    // as found on disk (FindContentPath).
    QString readPath(const QString& path) const;
    // The file a change of that word file is written to: the user's copy when there is one;
    // else path itself when the Data/ folder, the file's folder and the file take writes (and
    // the placement allows it); else the place of the user's copy, which the write creates.
    QString writePath(const QString& path) const;

    // The folder a write to writePath(path) must stay in: the Data/ folder or the user's copies
    // of it; empty for a path the store does not redirect.
    QString writeRoot(const QString& writtenPath) const;

    // The place of the user's copy of path; empty when path lies outside the Data/ folder or the
    // store has no user folder.
    QString userCopyOf(const QString& path) const;
    // <user folder>/<DataFolderKey(Data/ folder)>; empty without both folders.
    QString userCopyFolder() const { return m_userCopyFolder; }

    // Copies from before copies were kept per Data/ folder lay directly in the user folder
    // (<user folder>/<edition>/xml/hanzi1.xml). Each such edition folder that this Data/ folder
    // also has is moved under this store's copy folder, unless that already has one: the first
    // Data/ folder of the edition that starts and sends its progress to the user's folder takes
    // the old copies over, once, since nothing tells which Data/ folder they came from. A Data/
    // folder that keeps its progress in place takes nothing.
    void takeOverOldCopies();
    // Removes what killed saves left beside the word files (RemoveStaleTemporaryFiles) in Data/
    // (when it takes writes) and in the user's copies.
    void removeStaleTemporaryFiles(const QDateTime& now);

    WordFileBackups& backups() { return m_backups; }

private:
    QString m_dataFolder; // absolute, clean, as found on disk; empty: no redirection
    QString m_userFolder;
    QString m_userCopyFolder; // m_userFolder/<key>
    Placement m_placement = Placement::InDataWhileWritable;
    WordFileBackups m_backups;
};

// The name of the folder a Data/ folder's copies live in: the first 16 hexadecimal digits of the
// SHA-256 of its canonical path (as given when it does not exist).
QString DataFolderKey(const QString& dataFolder);

// The user's own folder for progress: QStandardPaths' AppDataLocation (named after the
// application name, e.g. ~/.local/share/Lumoro when it is "Lumoro").
QString UserProgressFolder();

// The store the program installed, or, when none is installed, one for the whole process that
// reads and writes word files where they are. Writers that are handed no store use this one.
ProgressStore& CurrentProgressStore();

// Installs the program's store, once at start (nullptr goes back to the process's own). The store
// must outlive every read and write of content; tests install theirs for their own duration.
void InstallProgressStore(ProgressStore* store);

} // namespace lumoro
