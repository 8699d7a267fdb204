/*
 * Builds the progress store for the content folder found at start, choosing its placement by
 * whether that content is installed.
 */
#include "app/program_progress.h"

using namespace Qt::StringLiterals;

namespace lumoro {

std::unique_ptr<ProgressStore> MakeProgramProgressStore(const ContentFolder& content)
{
    auto store = std::make_unique<ProgressStore>(content.folder + u"/Data"_s, UserProgressFolder(),
        content.installed ? ProgressStore::Placement::UserFolderAlways
                          : ProgressStore::Placement::InDataWhileWritable);
    // Both clean-up steps run before the store is returned, so its first user finds them done.
    store->takeOverOldCopies();
    store->removeStaleTemporaryFiles(QDateTime::currentDateTime());
    return store;
}

} // namespace lumoro
