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
    const auto raw = SplitTextLines(text);
    // Blank lines after the last line are no lines: the last sentence's end, and a sectioned
    // file's end mark, come from the last line that holds something.
    qsizetype count = qsizetype(raw.size());
    while (count > 0 && raw[count - 1].trimmed().isEmpty())
        --count;
    QStringList lines;
    for (qsizetype i = 0; i < count && lines.size() < limits::kMaxLessonFileLines; ++i)
        lines.append(DecodeSafeText(raw[i].toString()));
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
