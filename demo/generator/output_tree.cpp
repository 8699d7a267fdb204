/*
 * Writes generated files under the Data folder and remembers a SHA-1 of each path written this
 * run. A path repeated with the same bytes is skipped, and a path repeated with different bytes is
 * refused. A file already holding the same bytes on disk is left untouched and counted as
 * unchanged. finish() comes after the last write: it deletes paths from the previous manifest that
 * this run did not produce, prunes folders left empty, and saves this run's paths as the new
 * manifest.
 */
#include "demo/generator/output_tree.h"

#include "content/atomic_file.h"
#include "demo/generator/demo_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (!SaveFileAtomically(path, bytes, &error))
        throw DemoError(error);
}

OutputTree::OutputTree(const QString& dataDir, const QString& manifestPath)
    : m_dataDir(QDir::cleanPath(dataDir))
    , m_manifestPath(manifestPath)
{ }

void OutputTree::write(const QString& relativePath, const QByteArray& bytes)
{
    // Rejects empty paths, absolute paths and any path containing "..", even inside a name like
    // "a..b".
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(u".."_s))
        throw DemoError(u"not a path inside Data/: "_s + relativePath);
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const auto seen = m_hashes.constFind(relativePath);
    if (seen != m_hashes.cend()) {
        if (*seen != hash)
            throw DemoError(u"two different files would be written to "_s + relativePath);
        return;
    }
    // The path is recorded before the disk is checked, so an unchanged file still counts as made
    // by this run and survives finish().
    m_hashes.insert(relativePath, hash);

    const QString path = m_dataDir + u'/' + relativePath;
    QFile existing(path);
    // The size check avoids reading files that cannot match. A missing file fails to open and
    // falls through to a write.
    if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly)
        && existing.readAll() == bytes) {
        ++m_unchanged;
        return;
    }
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DemoError(u"cannot create the folder of "_s + path);
    WriteWholeFile(path, bytes);
    ++m_written;
}

void OutputTree::finish()
{
    QFile previous(m_manifestPath);
    if (previous.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = previous.readAll().split('\n');
        for (const QByteArray& line : lines) {
            const QString relativePath = QString::fromUtf8(line);
            if (relativePath.isEmpty() || m_hashes.contains(relativePath))
                continue;
            const QString path = m_dataDir + u'/' + relativePath;
            // Only a successful remove is counted; a listed file that is already gone is passed
            // over without error.
            if (QFile::remove(path)) {
                ++m_removed;
                // Folders that held only generated files go with them.
                QDir dir = QFileInfo(path).dir();
                // Climbs while the folder lies strictly inside Data/ and is empty. It stops at
                // Data/ itself, at the first folder with other content, or when rmdir fails.
                while (dir.absolutePath().startsWith(m_dataDir + u'/') && dir.isEmpty()
                    && dir.rmdir(dir.absolutePath()))
                    dir.cdUp();
            }
        }
        previous.close();
    }
    // Sorting makes the manifest text depend only on the set of paths, not on hash order.
    QStringList paths = m_hashes.keys();
    std::sort(paths.begin(), paths.end());
    QDir().mkpath(QFileInfo(m_manifestPath).absolutePath());
    // Every entry, the last included, ends in a newline; the empty piece after it is skipped by
    // the isEmpty check on reading.
    WriteWholeFile(m_manifestPath, paths.join(u'\n').toUtf8() + '\n');
}

} // namespace lumoro::demo
