#include "content/progress_store.h"

#include "content/content_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lumoro {

namespace {

std::atomic<ProgressStore*> g_installed { nullptr };

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether this process may write the file or folder at path. The permission bits are read the
// same for every user, the administrator included: a Data/ folder made read-only is read-only for
// the program even where the system would let the administrator write. A read-only file system
// takes no writes either.
bool takesWrites(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct statvfs volume
    {
    };
    if (::statvfs(name.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return false;
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0)
        return false;
    const mode_t bit = info.st_uid == ::geteuid() ? S_IWUSR : info.st_gid == ::getegid() ? S_IWGRP : S_IWOTH;
    if ((info.st_mode & bit) == 0)
        return false;
    return ::geteuid() == 0 || ::access(name.constData(), W_OK) == 0;
}

} // namespace

ProgressStore::ProgressStore(const QString& dataFolder, const QString& userFolder, Placement placement)
    : m_dataFolder(cleanAbsolute(FindContentPath(dataFolder)))
    , m_userFolder(cleanAbsolute(userFolder))
    , m_placement(placement)
{ }

QString ProgressStore::userCopyOf(const QString& path) const
{
    if (m_dataFolder.isEmpty() || m_userFolder.isEmpty())
        return {};
    const QString absolute = cleanAbsolute(path);
    if (!absolute.startsWith(m_dataFolder + u'/'))
        return {};
    return m_userFolder + absolute.mid(m_dataFolder.size());
}

QString ProgressStore::readPath(const QString& path) const
{
    const QString copy = userCopyOf(path);
    return !copy.isEmpty() && QFileInfo(copy).isFile() ? copy : path;
}

QString ProgressStore::writePath(const QString& path) const
{
    const QString copy = userCopyOf(path);
    if (copy.isEmpty() || QFileInfo(copy).isFile())
        return copy.isEmpty() ? path : copy;
    const QFileInfo file(path);
    const bool inPlace = m_placement == Placement::InDataWhileWritable && takesWrites(m_dataFolder)
        && takesWrites(file.absolutePath()) && (!file.exists() || takesWrites(file.absoluteFilePath()));
    return inPlace ? path : copy;
}

QString UserProgressFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

ProgressStore& CurrentProgressStore()
{
    if (ProgressStore* installed = g_installed.load())
        return *installed;
    // The process's own store, for a program that installed none: progress stays where it is.
    static ProgressStore processStore;
    return processStore;
}

void InstallProgressStore(ProgressStore* store)
{
    g_installed.store(store);
}

} // namespace lumoro
