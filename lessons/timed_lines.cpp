#include "lessons/timed_lines.h"

#include "content/app_error.h"
#include "content/content_limits.h"
#include "content/text_codec.h"
#include "lessons/whole_number.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

double lineTime(const QString& line)
{
    return ParseLessonTime(TextBetween(line, u"["_s, u"]"_s));
}

TimedLine timedLine(const QStringList& lines, int index)
{
    const QString& text = lines.at(index);
    TimedLine result;
    result.line = index + 1;
    result.start = lineTime(text);
    result.end = index + 1 < lines.size() ? lineTime(lines.at(index + 1)) : 0.0;
    const QString english
        = text.contains(u'＠') ? TextBetween(text, u"]"_s, u"＠"_s) : TextBetween(text, u"]"_s);
    result.english = limits::CutText(english, limits::kMaxLineTextLength);
    result.chinese = limits::CutText(TextBetween(text, u"＠"_s), limits::kMaxLineTextLength);
    result.isTitle = text.contains(u'★');
    return result;
}

// The header's numbers when it holds exactly count integers separated by commas.
std::optional<QList<int>> headerNumbers(const QStringList& lines, qsizetype count)
{
    if (lines.isEmpty())
        return std::nullopt;
    const QStringList parts = lines.first().split(u',');
    if (parts.size() != count)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& part : parts) {
        const auto number = ReadWholeNumber(part);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

// Every sentence of the file: from line 2 when line 1 is a header, never the header itself.
LessonSection wholeFile(const QString& caption, int firstLine, int lineCount)
{
    return { caption, firstLine, lineCount, true };
}

// Sections that open at the given first lines; each closes where the next opens, the last at n.
// Line 1 is the header.
QList<LessonSection> sectionsFrom(const QStringList& captions, const QList<int>& firsts, int lineCount)
{
    QList<LessonSection> sections;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const int first = firsts.at(i);
        const int close = i + 1 < firsts.size() ? firsts.at(i + 1) : lineCount;
        if (close < 3 && close != first)
            sections.append(wholeFile(captions.at(i), 2, lineCount));
        else
            // A section that closes where it opens has no lines ("2,9,14": no 首　页). The last line
            // of a sectioned file is the end mark, never a sentence of its own.
            sections.append(
                { captions.at(i), std::max(first, 2), std::min(close - 1, lineCount - 1), false });
    }
    return sections;
}

} // namespace

double ParseLessonTime(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
        const auto minutes = ReadWholeNumber(text.first(colon));
        bool ok = false;
        const double seconds = text.sliced(colon + 1).trimmed().toDouble(&ok);
        if (minutes && ok && std::isfinite(seconds))
            return *minutes * 60.0 + seconds;
    }
    throw AppError(u"课文文件中有无法识别的时间，请重新安装软件，或联系客服。"_s, {},
        u"not a lesson time: \""_s + limits::CutText(text, 64) + u'"');
}

QList<TimedLine> ReadTimedLines(const QStringList& lines, int first, int last)
{
    QList<TimedLine> result;
    const int from = std::max(first, 1);
    const int to = std::min<qsizetype>(last, lines.size());
    for (int number = from; number <= to && result.size() < limits::kMaxSentencesPerLesson; ++number)
        result.append(timedLine(lines, number - 1));
    return result;
}

QList<LessonSection> SectionRanges(const QStringList& lines, const QString& rcLabel)
{
    const int lineCount = int(lines.size());
    const QString label = rcLabel.toUpper();
    if (label == u"P"_s) {
        if (const auto header = headerNumbers(lines, 3)) {
            return sectionsFrom({ u"首　页"_s, u"课文 A"_s, u"课文 B"_s, u"课文 C"_s },
                { 2, header->at(0), header->at(1), header->at(2) }, lineCount);
        }
    } else if (label.contains(u'W')) {
        if (const auto header = headerNumbers(lines, 1))
            return sectionsFrom(
                { u"Unit 1 (第1单元)"_s, u"Unit 2 (第2单元)"_s }, { 2, header->at(0) }, lineCount);
    }
    return { wholeFile({}, 1, lineCount) };
}

} // namespace lumoro
