#pragma once
// The Data/ folder being written. A file is rewritten only when its bytes change (so a rebuild
// leaves untouched files alone, times included), every write replaces the whole file at once, and
// files that an earlier run wrote but this run no longer makes are removed.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace lumoro::demo {

class OutputTree
{
public:
    // manifestPath keeps the list of files written, for the next run's clean-up.
    OutputTree(const QString& dataDir, const QString& manifestPath);

    // relativePath uses "/" and is relative to the Data/ folder. Writing one path twice in a run
    // with different bytes is a mistake of the generator and throws DemoError.
    void write(const QString& relativePath, const QByteArray& bytes);
    // Removes what the previous run wrote and this one did not; saves the manifest.
    void finish();

    QString dataDir() const { return m_dataDir; }
    int writtenCount() const { return m_written; }
    int unchangedCount() const { return m_unchanged; }
    int removedCount() const { return m_removed; }

private:
    QString m_dataDir;
    QString m_manifestPath;
    QHash<QString, QByteArray> m_hashes; // this run: path -> content hash
    int m_written = 0;
    int m_unchanged = 0;
    int m_removed = 0;
};

// Replaces the file with bytes in one step (the folder must exist). Throws DemoError.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lumoro::demo
