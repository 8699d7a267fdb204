// The one writer of learning progress: one writer at a time per folder, the file read afresh,
// the new values spliced into its bytes (word_file_splice.h), the version before the first write
// of the run kept as its backup (word_file_backups.h), and the result saved atomically in place
// of the file (atomic_file.h).
#include "content/atomic_file.h"
#include "content/content_files.h"
#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/file_steps.h"
#include "content/folder_lock.h"
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content/word_file_splice.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lumoro {

bool ChangeWordAttributes(
    const QString& file, const QList<AttributeChange>& changes, QString* error, ProgressStore* store)
{
    if (changes.isEmpty())
        return true;
    // A word file whose name was refused (content_paths.h) is a missing one, never the folder the
    // program runs in.
    if (file.isEmpty()) {
        if (error)
            *error = u"cannot read the word file: its path was refused or is empty"_s;
        return false;
    }
    ProgressStore& progress = store ? *store : CurrentProgressStore();
    const QString found = FindContentPath(file);
    const QString target = progress.writePath(found);
    // The first write to the user's own copy makes its folder.
    const QString folder = QFileInfo(target).absolutePath();
    if (target != found)
        QDir().mkpath(folder);
    const detail::FolderWriteLock lock(folder);

    // Read only once the lock is held: what another writer saved meanwhile is in the file now.
    const QString source = progress.readPath(found);
    QString why;
    std::optional<QByteArray> original;
    if (detail::ProbeFileStep(detail::FileStep::ReadFile) != 0)
        why = source + u": read failed"_s;
    else
        original = ReadContentFile(source, limits::kMaxXmlFileBytes, &why);
    if (!original) {
        if (error)
            *error = u"cannot read "_s + file + u": "_s + why;
        return false;
    }
    const std::optional<detail::SplicedWordFile> spliced = detail::SpliceWordFile(*original, changes, &why);
    if (!spliced) {
        if (error)
            *error = u"cannot change "_s + file + u": "_s + why;
        return false;
    }
    if (!spliced->changed)
        return true;
    const QString root = progress.writeRoot(target);
    if (!progress.backups().keepBeforeFirstWrite(target, *original, error, root))
        return false;
    return SaveFileAtomically(target, spliced->bytes, error, {}, root);
}

bool UpdateWordAttributes(const QString& file, int nodeIndex, const QString& firstName,
    const QString& firstValue, const QString& secondName, const QString& secondValue, QString* error,
    ProgressStore* store)
{
    QList<AttributeChange> changes;
    for (const auto& [rawName, value] :
        { std::pair { &firstName, &firstValue }, std::pair { &secondName, &secondValue } }) {
        const QString name = rawName->trimmed();
        if (name.isEmpty())
            continue;
        const bool counter = name == u"TestTotal" || name == u"TestRight";
        changes.append({ nodeIndex, name, counter ? QString() : *value,
            counter ? AttributeChange::Kind::Increment : AttributeChange::Kind::Set });
    }
    return ChangeWordAttributes(file, changes, error, store);
}

} // namespace lumoro
