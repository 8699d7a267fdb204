#pragma once
// What a folder holds: every entry below it with the hash of its bytes, links as their targets. Two
// states taken before and after a step differ exactly when the step changed something there, so a
// test can show that nothing outside a root was written, created or replaced.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace lumoro {

inline QMap<QString, QByteArray> FolderState(const QString& folder)
{
    QMap<QString, QByteArray> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        state.insert(info.filePath(),
            info.isSymLink() ? info.symLinkTarget().toUtf8()
                : file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                : QByteArray("?"));
    }
    return state;
}

} // namespace lumoro
