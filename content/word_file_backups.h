#pragma once
// Backups of the volume word files, the only copy of the pupil's progress.
//
// Before the first write to a word file in a run of the program, the version on disk (which the
// writer has just parsed) is kept beside it as "<file>.bak", e.g. hanzi3.xml.bak: one backup per
// file, replaced once per run, never by a file that does not parse. A word file that does not
// parse is never written to. When one is found damaged, the windows ask the pupil whether to
// bring back the backup (RestoreWordFileBackup).

#include <QByteArrayView>
#include <QMutex>
#include <QSet>
#include <QString>

namespace lumoro {

class ProgressStore;

// Which word files had their backup kept in this run. Owned by the program's ProgressStore; a
// new registry means a new run.
class WordFileBackups
{
public:
    // Whether the backup of the word file at path (as written to) was kept in this run.
    bool kept(const QString& path) const;
    // Before the first write of this run to path: saves goodBytes (the file as it is, already
    // known to parse) atomically as its backup, with the file's owner and permissions. Later
    // calls do nothing. A backup name that is a symbolic link is replaced by a real file, never
    // written through; root, when given, is the folder the backup must stay in. Returns false,
    // with the reason in *error, when the backup cannot be saved; the write must then not go ahead.
    bool keepBeforeFirstWrite(
        const QString& path, QByteArrayView goodBytes, QString* error = nullptr, const QString& root = {});

private:
    mutable QMutex m_mutex;
    QSet<QString> m_kept;
};

// "<path>.bak"
QString WordFileBackupPath(const QString& path);

// Whether the word file parses as XML with a document element (what every reader and the writer
// need); *why (when given) says why not. The file is found as the readers find it.
bool WordFileParses(const QString& file, QString* why = nullptr, const ProgressStore* store = nullptr);

// Whether the word file has a backup that parses.
bool HasGoodWordFileBackup(const QString& file, const ProgressStore* store = nullptr);

// Replaces the word file by its backup, atomically. Returns false, with the reason in *error and
// the file as it was, when there is no backup that parses or the save fails.
bool RestoreWordFileBackup(const QString& file, QString* error = nullptr, ProgressStore* store = nullptr);

} // namespace lumoro
