#include "content/progress_store.h"

#include <atomic>

namespace lumoro {

namespace {

std::atomic<ProgressStore*> g_installed { nullptr };

} // namespace

QString ProgressStore::readPath(const QString& path) const
{
    return path;
}

QString ProgressStore::writePath(const QString& path) const
{
    return path;
}

ProgressStore& CurrentProgressStore()
{
    if (ProgressStore* installed = g_installed.load())
        return *installed;
    // The process's own backups registry, for a program that installed no store.
    static ProgressStore processStore;
    return processStore;
}

void InstallProgressStore(ProgressStore* store)
{
    g_installed.store(store);
}

} // namespace lumoro
