#include "lessons/lesson_file.h"

#include "content/app_error.h"
#include "content/content_files.h"
#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/text_codec.h"
#include "content/text_encoding.h"
#include "content/text_lines.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QStringList DecodeLessonTimingFile(const QByteArray& bytes)
{
    const QString text = DecodeTextFile(bytes);
    QStringList lines;
    for (const QStringView line : SplitTextLines(text)) {
        if (lines.size() == limits::kMaxLessonFileLines)
            break;
        lines.append(DecodeSafeText(line.toString()));
    }
    return lines;
}

QStringList ReadLessonTimingFile(const QString& path)
{
    QString why;
    const std::optional<QByteArray> bytes
        = ReadContentFile(ResolveContentPath(path), limits::kMaxTextFileBytes, &why);
    if (!bytes)
        throw AppError(u"无法读取课文文件，请重新安装软件，或联系客服。"_s, {}, why);
    return DecodeLessonTimingFile(*bytes);
}

} // namespace lumoro
