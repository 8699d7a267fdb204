#include "player/movie_confinement.h"

#include "content/content_paths.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

bool Inside(const QString& canonical, const QString& folder)
{
    return !canonical.isEmpty() && !folder.isEmpty() && canonical.startsWith(folder + u'/');
}

bool ClimbsUp(const QString& path)
{
    QString normal = path;
    normal.replace(u'\\', u'/');
    return normal.split(u'/').contains(u".."_s);
}

} // namespace

MovieConfinement::MovieConfinement()
    : m_qtModules(QFileInfo(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)).canonicalFilePath())
{ }

void MovieConfinement::setDataFolder(const QString& folder)
{
    const QString canonical
        = folder.isEmpty() ? QString() : QFileInfo(ResolveContentPath(folder)).canonicalFilePath();
    const QMutexLocker lock(&m_mutex);
    m_dataFolder = canonical;
}

QString MovieConfinement::dataFolder() const
{
    const QMutexLocker lock(&m_mutex);
    return m_dataFolder;
}

QString MovieConfinement::confinedPath(const QString& path) const
{
    if (path.isEmpty() || ClimbsUp(path))
        return {};
    const QFileInfo file(ResolveContentPath(path));
    const QString canonical = file.canonicalFilePath();
    return file.isFile() && Inside(canonical, dataFolder()) ? canonical : QString();
}

bool MovieConfinement::allows(const QUrl& url, Use use) const
{
    // The program's own resources: the built-in movies and their pieces, Qt's modules.
    if (url.scheme() == u"qrc"_s)
        return true;
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString path = url.toLocalFile();
    if (use == Use::Content)
        return !confinedPath(path).isEmpty();
    // A module folder is looked for in many places that do not exist; only where it may be matters.
    if (ClimbsUp(path))
        return false;
    QFileInfo file(path);
    QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) // not there: judge the folder it would be in
        canonical = QFileInfo(file.absolutePath()).canonicalFilePath() + u"/"_s + file.fileName();
    return Inside(canonical, dataFolder()) || Inside(canonical, m_qtModules);
}

} // namespace lumoro
