/*
 * Turns a word count and a group count into the 1-based range of one group, and makes the captions
 * of the two group lists and of the word-count line.
 */
#include "drills/memorise_range.h"

using namespace Qt::StringLiterals;

namespace lumoro {

MemoriseRange ComputeMemoriseRange(int wordCount, int groupCount, int group)
{
    const int words = qMax(0, wordCount);
    const int groups = qMax(1, groupCount);
    const int index = qBound(1, group, groups) - 1;
    const int size = words / groups;
    const int first = size * index + 1;
    // The last group also takes the remainder: 23 words in 5 groups gives size 4, so group 2 is
    // 5..8 (end 9) and group 5 is 17..23 (end 24).
    if (index == groups - 1)
        return { first, words + 1 };
    return { first, first + size };
}

const QList<GroupCountItem>& GroupCountItems()
{
    static const QList<GroupCountItem> items { { u"分成20组"_s, 20 }, { u"分成15组"_s, 15 },
        { u"分成10组"_s, 10 }, { u"分成 5 组"_s, 5 }, { u"不分组"_s, 1 } };
    return items;
}

QStringList GroupItems(int groupCount)
{
    if (groupCount < 2)
        return { u"本册全部单词"_s };
    QStringList items;
    for (int k = 1; k <= groupCount; ++k)
        items.append(u"第"_s + QString::number(k) + u"组"_s);
    return items;
}

QString WordCountLine(int count)
{
    return u"当前所选的组数中，单词数量为："_s + QString::number(count) + u"个"_s;
}

} // namespace lumoro
