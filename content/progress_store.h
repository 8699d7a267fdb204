#pragma once
// Where the pupil's progress is read from and written to. One store is owned by whoever starts
// the program and handed to the word-file writer; it also remembers which word files had their
// backup kept in this run (word_file_backups.h).

#include "content/word_file_backups.h"

#include <QString>

namespace lumoro {

class ProgressStore
{
public:
    ProgressStore() = default;
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // The file a word file is read from; path is found on disk already (ResolveContentPath).
    QString readPath(const QString& path) const;
    // The file a change of that word file is written to.
    QString writePath(const QString& path) const;

    WordFileBackups& backups() { return m_backups; }

private:
    WordFileBackups m_backups;
};

// The store the program installed (InstallProgressStore), or, when none is installed, one for the
// whole process that reads and writes word files where they are. Writers that are handed no store
// use this one.
ProgressStore& CurrentProgressStore();

// Installs the program's store, once at start (nullptr goes back to the process's own). The store
// must outlive every read and write of content; tests install theirs for their own duration.
void InstallProgressStore(ProgressStore* store);

} // namespace lumoro
