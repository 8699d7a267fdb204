#include "content/progress_store.h"

#include "content/atomic_file.h"
#include "content/content_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <atomic>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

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
{
    if (!dataFolder.isEmpty() && !userFolder.isEmpty())
        m_userCopyFolder = m_userFolder + u'/' + DataFolderKey(m_dataFolder);
}

QString ProgressStore::userCopyOf(const QString& path) const
{
    if (m_dataFolder.isEmpty() || m_userCopyFolder.isEmpty())
        return {};
    const QString absolute = cleanAbsolute(path);
    if (!absolute.startsWith(m_dataFolder + u'/'))
        return {};
    return m_userCopyFolder + absolute.mid(m_dataFolder.size());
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
    // Where the file really is: a link at the file or at a folder on its way may lead out of Data/.
    if (m_placement != Placement::InDataWhileWritable || !IsInsideFolder(path, m_dataFolder))
        return copy;
    const QFileInfo file(path);
    const bool inPlace = takesWrites(m_dataFolder) && takesWrites(file.absolutePath())
        && (!file.exists() || takesWrites(file.absoluteFilePath()));
    if (!inPlace)
        return copy;
    // A link to another file of Data/: that file is the one to change, and the link stays.
    return file.isSymLink() ? file.canonicalFilePath() : path;
}

QString ProgressStore::writeRoot(const QString& writtenPath) const
{
    if (!m_userCopyFolder.isEmpty() && cleanAbsolute(writtenPath).startsWith(m_userCopyFolder + u'/'))
        return m_userCopyFolder;
    if (!m_dataFolder.isEmpty() && IsInsideFolder(writtenPath, m_dataFolder))
        return m_dataFolder;
    return {};
}

void ProgressStore::takeOverOldCopies()
{
    // Copies were only ever made for a Data/ folder whose progress goes to the user's folder; a
    // folder that keeps its progress in place has its own and must not be shadowed by them.
    if (m_userCopyFolder.isEmpty()
        || (m_placement == Placement::InDataWhileWritable && takesWrites(m_dataFolder)))
        return;
    static const QRegularExpression kKeyName(u"^[0-9a-f]{16}$"_s);
    const QDir user(m_userFolder);
    for (const QString& name : user.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (kKeyName.match(name).hasMatch() || name == u"pupils")
            continue;
        const QFileInfo inData(FindContentPath(m_dataFolder + u'/' + name));
        if (!inData.isDir())
            continue;
        const QString target = m_userCopyFolder + u'/' + inData.fileName();
        if (QFileInfo::exists(target) || !QDir().mkpath(m_userCopyFolder))
            continue;
        QDir().rename(user.filePath(name), target);
    }
}

void ProgressStore::removeStaleTemporaryFiles(const QDateTime& now)
{
    for (const QString& root : { m_dataFolder, m_userCopyFolder }) {
        if (root.isEmpty())
            continue;
        const QDir folder(root);
        for (const QString& edition :
            folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QDir editionFolder(folder.filePath(edition));
            for (const QString& xml :
                editionFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
                if (xml.compare(u"xml", Qt::CaseInsensitive) == 0)
                    RemoveStaleTemporaryFiles(editionFolder.filePath(xml), now);
            }
        }
    }
}

QString DataFolderKey(const QString& dataFolder)
{
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? cleanAbsolute(dataFolder) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex().left(16));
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
