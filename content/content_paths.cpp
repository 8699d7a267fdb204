/*
 * Builds and checks paths to content files. IsSafePathComponent screens each name, JoinContentPath
 * joins the names onto a root, and IsInsideFolder then confirms the result stays within that root.
 * IsInsideFolder compares the real locations of both paths after FindContentPath has matched
 * letter case. ResolveContentPath is FindContentPath followed by the installed progress store's
 * choice of file.
 */
#include "content/content_paths.h"

#include "content/progress_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

// The entry of folder whose name equals name without regard to letter case; empty when none does.
QString caseInsensitiveEntry(const QString& folder, const QString& name)
{
    // An empty folder stands for the current directory, matching how joined treats an empty
    // prefix.
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Whether there is a directory entry at path (a dangling link is one).
bool entryExists(const QString& path)
{
    struct stat info
    {
    };
    // lstat rather than stat, so a dangling link counts as existing; realPath then fails on it and
    // the whole location is refused.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString realPath(const QString& path)
{
    char buffer[PATH_MAX];
    if (::realpath(QFile::encodeName(path).constData(), buffer) == nullptr)
        return {};
    return QFile::decodeName(buffer);
}

// Where path really is: its longest existing prefix with every link resolved, then the components
// that do not exist yet as written. Empty when that cannot be told: a dangling link, or "." or
// ".." below a part that does not exist.
QString resolvedLocation(const QString& path)
{
    const QString absolute = QDir::isRelativePath(path) ? QDir::currentPath() + u'/' + path : path;
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString prefix = u"/"_s;
    qsizetype existing = 0;
    // For "/a/b/new/f" with only /a/b existing, prefix ends as "/a/b" with existing = 2. realpath
    // resolves its links, and "new/f" is appended as written.
    while (existing < parts.size() && entryExists(joined(prefix, parts[existing]))) {
        prefix = joined(prefix, parts[existing]);
        ++existing;
    }
    QString location = realPath(prefix);
    if (location.isEmpty())
        return {};
    for (qsizetype i = existing; i < parts.size(); ++i) {
        // After a missing component nothing can resolve "." or "..", so the location cannot be
        // told.
        if (parts[i] == u"." || parts[i] == u"..")
            return {};
        location = joined(location, parts[i]);
    }
    return location;
}

} // namespace

bool IsSafePathComponent(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(
        name.begin(), name.end(), [](QChar c) { return c == u'/' || c == u'\\' || c == u'\0'; });
}

bool IsInsideFolder(const QString& path, const QString& root)
{
    const QString where = resolvedLocation(FindContentPath(path));
    const QString folder = resolvedLocation(FindContentPath(root));
    if (where.isEmpty() || folder.isEmpty())
        return false;
    // The added slash keeps a sibling with a longer name out: "/data2/x" does not start with
    // "/data/", so it is not inside "/data".
    return where == folder || where.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

QString JoinContentPath(const QString& root, const QStringList& names)
{
    if (root.isEmpty())
        return {};
    QString path = root;
    // Trailing slashes go so that joined adds exactly one separator; a lone "/" is kept.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    for (const QString& name : names) {
        if (!IsSafePathComponent(name))
            return {};
        path = joined(path, name);
    }
    // The check comes after joining, so a link among the existing components that leads out of
    // root refuses the path.
    return IsInsideFolder(path, root) ? path : QString();
}

QString DataFolderOf(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    return programFolder.endsWith(u'/') ? programFolder + u"Data"_s : programFolder + u"/Data"_s;
}

QString ResolveContentPath(const QString& path)
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return {};
    return CurrentProgressStore().readPath(FindContentPath(path));
}

QString FindContentPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // A leading "/" is kept so absolute paths stay absolute; a relative path starts empty, and
    // joined then yields the bare component.
    QString resolved = path.startsWith(u'/') ? u"/"_s : QString();
    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    for (const QString& component : components) {
        const QString exact = joined(resolved, component);
        if (QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        // Reached only when the exact spelling is missing; among several case variants the first
        // in name order wins.
        const QString entry = caseInsensitiveEntry(resolved, component);
        if (entry.isEmpty())
            return path;
        resolved = joined(resolved, entry);
    }
    // split drops the trailing slash, so it is restored to keep a folder path spelled as asked.
    if (path.endsWith(u'/') && !resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved;
}

} // namespace lumoro
