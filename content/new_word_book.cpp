/*
 * Reads and changes the new-word mark on the records of a volume word file. AddNewWord and
 * RemoveNewWord only set the "Fav" attribute through UpdateWordAttributes. ListNewWords reads the
 * file anew on each call and builds display rows, tying each row to its record by nodeIndex.
 * PracticeFiguresFor turns each record's stored counters into texts.
 */
#include "content/new_word_book.h"

#include "content/content_limits.h"
#include "content/text_codec.h"
#include "content/word_file.h"
#include "content/xml_file.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace lumoro {

bool IsNewWord(const QString& fav)
{
    return fav.contains(u'1');
}

bool AddNewWord(const QString& volumeWordFile, int nodeIndex, QString* error, ProgressStore* store)
{
    return UpdateWordAttributes(volumeWordFile, nodeIndex, u"Fav"_s, u"1"_s, {}, {}, error, store);
}

bool RemoveNewWord(const QString& volumeWordFile, int nodeIndex, QString* error, ProgressStore* store)
{
    return UpdateWordAttributes(volumeWordFile, nodeIndex, u"Fav"_s, {}, {}, {}, error, store);
}

PracticeFigures PracticeFiguresFor(const QString& testTotal, const QString& testRight)
{
    if (testTotal.isEmpty())
        return { u"未练习"_s, {} };
    bool totalOk = false;
    bool rightOk = false;
    // Counters hold ints (the writer saturates them); larger stored numbers count as the largest
    // int, so that the percentage cannot overflow.
    const auto asInt = [](qlonglong n) {
        return std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    };
    const qlonglong total = asInt(testTotal.toLongLong(&totalOk));
    const qlonglong right = asInt(testRight.toLongLong(&rightOk));
    // A total of "0", or texts such as "3x", show the stored total with "0%".
    if (!totalOk || !rightOk || total == 0)
        return { testTotal, u"0%"_s };
    // Division truncates toward zero: "3" and "1" give "33%", and a negative stored count gives a
    // negative percentage.
    return { testTotal, QString::number(right * 100 / total) + u'%' };
}

QList<NewWordRow> ListNewWords(const QString& volumeWordFile)
{
    QList<NewWordRow> rows;
    detail::XmlFile xml;
    if (!xml.load(volumeWordFile))
        return rows;
    // nodeIndex counts element records whether marked or not, so each row keeps its record's
    // position in the file.
    int nodeIndex = 0;
    for (const pugi::xml_node& word : xml.documentElement().children()) {
        if (word.type() != pugi::node_element)
            continue;
        // The cap counts all element records, so marked words beyond the first kMaxWordsPerVolume
        // records are not listed.
        if (nodeIndex == limits::kMaxWordsPerVolume)
            break;
        const int index = nodeIndex++;
        const pugi::xml_attribute fav = word.attribute("Fav");
        if (!fav)
            break;
        if (!IsNewWord(detail::Utf8Text(fav.value())))
            continue;
        NewWordRow row;
        // Ordinals number only the listed rows: marked records 0 and 5 become rows 1 and 2, with
        // nodeIndex 0 and 5.
        row.ordinal = int(rows.size()) + 1;
        // English and Chinese are decoded before cutting, so the length limit applies to the shown
        // text.
        const auto shown = [](const QString& text) { return limits::CutText(text, limits::kMaxLineTextLength); };
        row.English = shown(DecodeSafeText(detail::Utf8Text(word.attribute("English").value())));
        row.Chinese = shown(DecodeSafeText(detail::Utf8Text(word.attribute("Chinese").value())));
        row.yinbiao = shown(detail::Utf8Text(word.attribute("yinbiao").value()));
        const PracticeFigures figures
            = PracticeFiguresFor(shown(detail::Utf8Text(word.attribute("TestTotal").value())),
                shown(detail::Utf8Text(word.attribute("TestRight").value())));
        row.practiceCount = figures.practiceCount;
        row.accuracy = figures.accuracy;
        row.nodeIndex = index;
        rows.append(row);
    }
    return rows;
}

} // namespace lumoro
