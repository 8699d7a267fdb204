#include "content/content_paths.h"

#include "content/progress_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString ResolveContentPath(const QString& path)
{
    return CurrentProgressStore().readPath(FindContentPath(path));
}

QString FindContentPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    QString resolved = path.startsWith(u'/') ? u"/"_s : QString();
    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    for (const QString& component : components) {
        const QString exact = joined(resolved, component);
        if (QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        const QString entry = caseInsensitiveEntry(resolved, component);
        if (entry.isEmpty())
            return path;
        resolved = joined(resolved, entry);
    }
    if (path.endsWith(u'/') && !resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved;
}

} // namespace lumoro
