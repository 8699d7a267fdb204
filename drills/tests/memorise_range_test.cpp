// How easy memorising cuts a volume into groups, as a table of word counts, group counts and groups.
#include "drills/memorise_range.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

TEST(MemoriseRangeTest, GroupsOfAVolume)
{
    struct Case
    {
        int words;
        int groups;
        int group;
        MemoriseRange range;
    };
    const Case cases[] = {
        // 53 words in 10 groups: nine of 5 words, and the last takes the 3 left over.
        { 53, 10, 1, { 1, 6 } },
        { 53, 10, 2, { 6, 11 } },
        { 53, 10, 9, { 41, 46 } },
        { 53, 10, 10, { 46, 54 } },
        // "不分组": the single group is the whole volume.
        { 53, 1, 1, { 1, 54 } },
        // Fewer words than groups: every group but the last is empty; the last holds them all.
        { 3, 5, 1, { 1, 1 } },
        { 3, 5, 4, { 1, 1 } },
        { 3, 5, 5, { 1, 4 } },
        // An empty volume or no volume at all.
        { 0, 10, 10, { 1, 1 } },
        { 0, 1, 1, { 1, 1 } },
        { 40, 20, 20, { 39, 41 } },
    };
    for (const Case& c : cases) {
        const MemoriseRange range = ComputeMemoriseRange(c.words, c.groups, c.group);
        EXPECT_EQ(range, c.range) << c.words << " words, " << c.groups << " groups, group " << c.group;
    }
    EXPECT_EQ(ComputeMemoriseRange(53, 10, 10).count(), 8);
    EXPECT_TRUE(ComputeMemoriseRange(3, 5, 2).isEmpty());
}

TEST(MemoriseRangeTest, ListsAndCountLine)
{
    EXPECT_EQ(GroupItems(1), QStringList { u"本册全部单词"_s });
    EXPECT_EQ(GroupItems(5), (QStringList { u"第1组"_s, u"第2组"_s, u"第3组"_s, u"第4组"_s, u"第5组"_s }));
    EXPECT_EQ(GroupItems(20).size(), 20);
    const QList<GroupCountItem>& items = GroupCountItems();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items.at(kDefaultGroupCountItem).caption, u"分成10组"_s);
    EXPECT_EQ(items.at(3).caption, u"分成 5 组"_s);
    EXPECT_EQ(items.at(4).groups, 1);
    EXPECT_EQ(WordCountLine(8), u"当前所选的组数中，单词数量为：8个"_s);
}

} // namespace
} // namespace lumoro
