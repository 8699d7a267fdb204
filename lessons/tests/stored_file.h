#pragma once
// Writes small lesson files for tests the way content files store them: each line Base64 of its
// UTF-8 text, lines ending in CR LF.

#include "content/text_codec.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace lumoro::test {

inline QString StoredLines(const QStringList& lines, const QString& lineEnd, bool finalLineEnd)
{
    QStringList stored;
    for (const QString& line : lines)
        stored.append(EncodeStoredText(line));
    return stored.join(lineEnd) + (finalLineEnd ? lineEnd : QString());
}

// The path of the written file; empty when it could not be written.
inline QString WriteStoredFile(const QTemporaryDir& dir, const QString& name, const QStringList& lines)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(StoredLines(lines, QStringLiteral("\r\n"), true).toLatin1());
    return path;
}

} // namespace lumoro::test
