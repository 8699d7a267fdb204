#include "lessons/lesson_file.h"

#include "content/app_error.h"
#include "content/content_paths.h"
#include "content/text_codec.h"
#include "content/text_encoding.h"

#include <QDir>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace lumoro {

QStringList DecodeLessonTimingFile(const QByteArray& bytes)
{
    const QString text = DecodeTextFile(bytes);
    QStringList lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > from && text.at(lineEnd - 1) == u'\r')
            --lineEnd;
        lines.append(DecodeSafeText(text.sliced(from, lineEnd - from)));
        from = end + 1;
    }
    return lines;
}

QStringList ReadLessonTimingFile(const QString& path)
{
    QFile file(ResolveContentPath(path));
    std::optional<QByteArray> bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            bytes.reset();
    }
    if (!bytes)
        throw AppError(u"无法读取文件“%1”：%2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    return DecodeLessonTimingFile(*bytes);
}

} // namespace lumoro
