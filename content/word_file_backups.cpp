/*
 * Tracks which word files had their backup saved during this run, and checks and restores those
 * backups. One mutex guards the set of kept paths, so a path is recorded only after its backup is
 * saved. The free functions find a file through the given or current ProgressStore. Parse checks
 * look at the path readers use, while backups sit beside the path writers use.
 */
#include "content/word_file_backups.h"

#include "content/atomic_file.h"
#include "content/content_files.h"
#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/folder_lock.h"
#include "content/progress_store.h"
#include "content/xml_file.h"

#include <QFileInfo>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Yields the bytes only when they are read within the size limit and parse. A parse failure's
// reason gets the path put in front.
std::optional<QByteArray> readGood(const QString& path, QString* why)
{
    std::optional<QByteArray> bytes = ReadContentFile(path, limits::kMaxXmlFileBytes, why);
    if (bytes && !detail::XmlBytesParse(*bytes, why)) {
        if (why)
            *why = path + u": "_s + *why;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool WordFileBackups::kept(const QString& path) const
{
    const QMutexLocker locker(&m_mutex);
    return m_kept.contains(path);
}

bool WordFileBackups::keepBeforeFirstWrite(
    const QString& path, QByteArrayView goodBytes, QString* error, const QString& root)
{
    const QMutexLocker locker(&m_mutex);
    if (m_kept.contains(path))
        return true;
    // The mutex stays held during the save, so two threads cannot both save a first backup of one
    // path.
    if (!SaveFileAtomically(WordFileBackupPath(path), goodBytes, error, path, root))
        return false;
    // Recorded only after a successful save, so a failed save is tried again on the next write.
    m_kept.insert(path);
    return true;
}

QString WordFileBackupPath(const QString& path)
{
    return path + u".bak"_s;
}

bool WordFileParses(const QString& file, QString* why, const ProgressStore* store)
{
    const ProgressStore& progress = store ? *store : CurrentProgressStore();
    return readGood(progress.readPath(FindContentPath(file)), why).has_value();
}

bool HasGoodWordFileBackup(const QString& file, const ProgressStore* store)
{
    const ProgressStore& progress = store ? *store : CurrentProgressStore();
    return readGood(WordFileBackupPath(progress.writePath(FindContentPath(file))), nullptr).has_value();
}

bool RestoreWordFileBackup(const QString& file, QString* error, ProgressStore* store)
{
    ProgressStore& progress = store ? *store : CurrentProgressStore();
    const QString target = progress.writePath(FindContentPath(file));
    // Holding the folder's write lock before the backup is read keeps a writer from saving between
    // that read and the restore.
    const detail::FolderWriteLock lock(QFileInfo(target).absolutePath());
    QString why;
    const std::optional<QByteArray> backup = readGood(WordFileBackupPath(target), &why);
    if (!backup) {
        if (error)
            *error = u"no backup of "_s + file + u" to restore: "_s + why;
        return false;
    }
    return SaveFileAtomically(target, *backup, error, {}, progress.writeRoot(target));
}

} // namespace lumoro
