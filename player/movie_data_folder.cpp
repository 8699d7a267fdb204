/*
 * Holds one canonical folder under a mutex and tells whether a path names an existing file inside
 * it, comparing canonical paths so that links are judged by where they lead.
 */
#include "player/movie_data_folder.h"

#include "content/content_paths.h"

#include <QFileInfo>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace lumoro {

void MovieDataFolder::setFolder(const QString& folder)
{
    const QString canonical
        = folder.isEmpty() ? QString() : QFileInfo(ResolveContentPath(folder)).canonicalFilePath();
    const QMutexLocker lock(&m_mutex);
    m_folder = canonical;
}

QString MovieDataFolder::fileInside(const QString& path) const
{
    QString normal = path;
    normal.replace(u'\\', u'/');
    if (path.isEmpty() || normal.split(u'/').contains(u".."_s))
        return {};
    const QFileInfo file(ResolveContentPath(path));
    const QString canonical = file.canonicalFilePath();
    QString folder;
    {
        const QMutexLocker lock(&m_mutex);
        folder = m_folder;
    }
    // The "/" after the folder keeps a sibling such as "Data2/x" from passing as inside "Data".
    if (!file.isFile() || canonical.isEmpty() || folder.isEmpty() || !canonical.startsWith(folder + u'/'))
        return {};
    return canonical;
}

} // namespace lumoro
