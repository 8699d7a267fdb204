#include "content/content_files.h"

#include <QFile>
#include <QFileInfo>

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
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // The file may have grown since its size was asked.
    if (bytes.size() > maxBytes)
        return fail(u"larger than %1 bytes"_s.arg(maxBytes));
    return bytes;
}

} // namespace lumoro
