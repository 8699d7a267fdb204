/*
 * Turns lines of a page's point-reading file into hotspots and finds the lesson that a page
 * belongs to through the page index. ParsePageHotspotLine reads four coordinates and a kind code
 * from the comma fields between the first "," and "｝". fillPayload then takes the text and slot
 * that fit that kind. PageHotspots gathers the parsed lines of the previous and current line lists
 * up to a per-page cap. PageNumber turns labels into integers, and FindPageLessons uses these to
 * place a page between two index entries.
 */
#include "lessons/page_lines.h"

#include "content/content_limits.h"
#include "content/text_codec.h"
#include "lessons/whole_number.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// A span of a SentenceOrWord line with at least this many characters is taken as a sentence time
// tag; a shorter one means the line names a word.
constexpr qsizetype kShortestSpan = 6;
// Page pictures are a few thousand pixels; a coordinate far beyond that is a corrupt line, and
// refusing it keeps the scaling arithmetic of the page far from integer overflow.
constexpr int kLargestCoordinate = 1 << 20;

// Only the exact codes "0" to "4" map to the first five enum values by number. Anything else,
// including an empty field, becomes OtherHotspot.
HotspotKind kindOf(const QString& text)
{
    static const QString kKinds[] = { u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s };
    for (int i = 0; i < 5; ++i) {
        if (text == kKinds[i])
            return HotspotKind(i);
    }
    return HotspotKind::OtherHotspot;
}

// The span is wrapped in brackets again, so text holds a whole time tag such as "[0:12.35]", and
// the slot is whatever follows "＠".
void fillSentence(PageHotspotLine& hotspot, const QString& line, const QString& span)
{
    hotspot.text = u'[' + span + u']';
    hotspot.slot = TextBetween(line, u"＠"_s);
    hotspot.playsSentence = true;
}

void fillPayload(PageHotspotLine& hotspot, const QString& line)
{
    switch (hotspot.kind) {
    case HotspotKind::LinkHotspot:
        hotspot.text = TextBetween(line, u"<"_s, u">"_s);
        hotspot.slot = TextBetween(line, u">"_s, u"＠"_s);
        break;
    case HotspotKind::WordHotspot:
        hotspot.text = TextBetween(line, u"｝"_s);
        break;
    case HotspotKind::SentenceHotspot:
        fillSentence(hotspot, line, TextBetween(line, u"["_s, u"]"_s));
        break;
    // For example, span "0:12.35" (7 characters) plays a sentence, while span "1:2" (3 characters)
    // takes the text between "｝" and "＠" instead.
    case HotspotKind::SentenceOrWordHotspot: {
        const QString span = TextBetween(line, u"["_s, u"]"_s);
        if (span.size() >= kShortestSpan) {
            fillSentence(hotspot, line, span);
        } else {
            hotspot.text = TextBetween(line, u"｝"_s, u"＠"_s);
            hotspot.slot = TextBetween(line, u"＠"_s);
        }
        break;
    }
    case HotspotKind::NoteHotspot:
        hotspot.text = TextBetween(line, u"＠"_s);
        break;
    // No payload: text and slot stay empty.
    case HotspotKind::OtherHotspot:
        break;
    }
}

} // namespace

std::optional<PageHotspotLine> ParsePageHotspotLine(const QString& line)
{
    // The fields are x, y, width, height and kind; fewer than five rejects the line, and extra
    // fields are ignored.
    const QStringList fields = TextBetween(line, u","_s, u"｝"_s).split(u',');
    if (fields.size() < 5)
        return std::nullopt;
    int geometry[4];
    for (int i = 0; i < 4; ++i) {
        const auto number = ReadWholeNumber(fields.at(i));
        // One missing, unreadable or out-of-range coordinate rejects the whole line.
        if (!number || *number < -kLargestCoordinate || *number > kLargestCoordinate)
            return std::nullopt;
        geometry[i] = *number;
    }
    PageHotspotLine hotspot;
    hotspot.pageKey = TextBetween(line, u"｛"_s, u","_s);
    hotspot.rect = QRect(geometry[0], geometry[1], geometry[2], geometry[3]);
    hotspot.kind = kindOf(fields.at(4).trimmed());
    fillPayload(hotspot, line);
    // The cuts come after fillPayload, so they bound what was extracted; the slot gets the smaller
    // box limit.
    hotspot.pageKey = limits::CutText(hotspot.pageKey, limits::kMaxLineTextLength);
    hotspot.text = limits::CutText(hotspot.text, limits::kMaxLineTextLength);
    hotspot.slot = limits::CutText(hotspot.slot, limits::kMaxBoxTextLength);
    return hotspot;
}

QList<PageHotspot> PageHotspots(
    const QString& pageLabel, const QStringList& previousLines, const QStringList& currentLines)
{
    QList<PageHotspot> hotspots;
    // The cap counts across both lists, so lines of the previous list fill it first.
    const auto collect = [&](const QStringList& lines, const QString& mark, bool fromPrevious) {
        for (const QString& line : lines) {
            if (hotspots.size() == limits::kMaxHotspotsPerPage)
                return;
            if (!line.contains(mark))
                continue;
            if (std::optional<PageHotspotLine> hotspot = ParsePageHotspotLine(line))
                hotspots.append({ std::move(*hotspot), fromPrevious });
        }
    };
    // In the previous lines the label may appear anywhere, but in the current lines "｛" must come
    // right before it. fromPrevious records which list a hotspot came from.
    collect(previousLines, pageLabel, true);
    collect(currentLines, u"｛"_s + pageLabel, false);
    return hotspots;
}

QString ExpandLineMarks(const QString& text)
{
    // Only "#13" followed by a space becomes a line break; the space is consumed with it.
    return QString(text).replace(u"#13 "_s, u"\n"_s);
}

PageIndexLine ParsePageIndexLine(const QString& line)
{
    return { limits::CutText(TextBetween(line, u"<"_s, u">"_s), limits::kMaxLineTextLength),
        limits::CutText(TextBetween(line, u">"_s, u"＠"_s), limits::kMaxLineTextLength) };
}

std::optional<int> PageNumber(const QString& label)
{
    // Only the part before the first "-" counts, and any "S" marks a page before page one. For
    // example, "S3-2" gives 3 - 50 = -47 and "12-1" gives 12. The lower bound keeps that
    // subtraction from overflowing.
    QString part = label.section(u'-', 0, 0);
    const bool beforePageOne = part.contains(u'S');
    part.remove(u'S');
    const auto number = ReadWholeNumber(part);
    if (!number || *number < std::numeric_limits<int>::min() + 50)
        return std::nullopt;
    return beforePageOne ? *number - 50 : *number;
}

PageLessons FindPageLessons(const QString& pageLabel, const QStringList& indexLines)
{
    // An empty index gives empty lesson names.
    if (indexLines.isEmpty())
        return {};
    const auto page = PageNumber(pageLabel);
    // An exact label match returns its lesson and the lesson of the line before it. Otherwise, a
    // page strictly between two consecutive entries belongs to the earlier one. For example, with
    // entries 10 and 20, page 15 goes to the lesson of 10, while pages 5 or 25 fall through to the
    // last entry.
    for (qsizetype i = 0; i < indexLines.size(); ++i) {
        const PageIndexLine entry = ParsePageIndexLine(indexLines.at(i));
        if (entry.pageLabel == pageLabel) {
            const QString previous = i > 0 ? ParsePageIndexLine(indexLines.at(i - 1)).lessonName : QString();
            return { entry.lessonName, previous };
        }
        if (page && i + 1 < indexLines.size()) {
            const auto here = PageNumber(entry.pageLabel);
            const auto next = PageNumber(ParsePageIndexLine(indexLines.at(i + 1)).pageLabel);
            if (here && next && *here < *page && *page < *next)
                return { entry.lessonName, {} };
        }
    }
    return { ParsePageIndexLine(indexLines.last()).lessonName, {} };
}

} // namespace lumoro
