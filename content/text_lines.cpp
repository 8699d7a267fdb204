/*
 * Splits text into line views in one pass. CR LF, LF and a lone CR each end a line.
 */
#include "content/text_lines.h"

namespace lumoro {

QList<QStringView> SplitTextLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        // CR LF ends one line: skipping its LF keeps it from ending an empty second line, so
        // "a\r\nb" gives "a" and "b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

} // namespace lumoro
