#include "content/content_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

std::optional<QByteArray> ReadContentFile(const QString& path, qsizetype maxBytes, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = path + u": "_s + why;
        return std::nullopt;
    };
    // A folder, a pipe or a device is no content file; reading one could block or never end.
    if (QFileInfo info(path); info.exists() && !info.isFile())
        return fail(u"not a regular file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > maxBytes)
        return fail(u"larger than %1 bytes"_s.arg(maxBytes));
    // Read to the end, which may lie beyond the size asked above when the file grows meanwhile,
    // but never more than one byte past the limit; memory grows with what is read, not with the
    // limit.
    QByteArray bytes(std::min(file.size(), maxBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return fail(u"larger than %1 bytes"_s.arg(maxBytes));
            bytes.resize(std::min(filled * 2, maxBytes + 1));
        }
        const qint64 n = file.read(bytes.data() + filled, bytes.size() - filled);
        if (n < 0)
            return fail(file.errorString());
        if (n == 0)
            break;
        filled += qsizetype(n);
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace lumoro
