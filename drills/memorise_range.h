#pragma once
// How easy memorising cuts a volume into groups, and the choice the pupil made, without a window.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoro {

// The words of one group: child positions `first` .. `end` - 1 of the volume word file, 1-based.
struct MemoriseRange
{
    int first = 1;
    int end = 1;
    int count() const { return end - first; }
    bool isEmpty() const { return end <= first; }

    bool operator==(const MemoriseRange&) const = default;
};

// `wordCount` words cut into `groupCount` groups of wordCount div groupCount words each; the last
// group also takes what is left over. With fewer words than groups every group but the last is
// empty. `group` is 1-based; a group count below 1 counts as 1.
MemoriseRange ComputeMemoriseRange(int wordCount, int groupCount, int group);

// The items of the group-count list (`cmb_zushu`) with their counts, and the default item.
struct GroupCountItem
{
    QString caption;
    int groups = 1;
};
const QList<GroupCountItem>& GroupCountItems();
inline constexpr int kDefaultGroupCountItem = 2; // "分成10组"

// The items of the group list (`cmb_curzu`) for a group count.
QStringList GroupItems(int groupCount);

// "当前所选的组数中，单词数量为：" + count + "个"
QString WordCountLine(int count);

// What the range window remembers between runs: the volume by its VolumeOrdinal, the group count
// and the group (1-based).
struct MemoriseChoice
{
    int volumeOrdinal = 0;
    int groupCount = 10;
    int group = 1;

    bool operator==(const MemoriseChoice&) const = default;
};

} // namespace lumoro
