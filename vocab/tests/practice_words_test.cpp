// The practice list, without a window.
#include "content/tests/content_test_support.h"
#include "vocab/practice_words.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The pool keeps all five entries in file order, repeats included; only Fav exactly "1" makes a
// practice word, so "0", "11" and an empty mark give the nodes 0, 2 and 4.
TEST(PracticeWordsTest, LoadsTheMarkedWordsShuffledAndEveryWordIntoThePool)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/hanzi1.xml"_s;
    WriteBytes(path,
        WordFile({
            { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, {}, {} },
            { "lesson101", u"pear"_s, u"梨"_s, u"0"_s, {}, {} },
            { "lesson102", u"peach"_s, u"桃"_s, u"11"_s, {}, {} },
            { "lesson102", u"apple"_s, u"苹果"_s, {}, {}, {} },
            { "lesson103", u"plum"_s, u"李子"_s, u"1"_s, {}, {} },
        }));
    Random random(3);
    const PracticeLists lists = LoadPracticeList(path, random);

    EXPECT_EQ(lists.pool.English, (QStringList { u"apple"_s, u"pear"_s, u"peach"_s, u"apple"_s, u"plum"_s }));
    EXPECT_EQ(lists.pool.Chinese, (QStringList { u"苹果"_s, u"梨"_s, u"桃"_s, u"苹果"_s, u"李子"_s }));
    ASSERT_EQ(lists.words.size(), 3);
    const QSet<int> nodes { lists.words[0].nodeIndex, lists.words[1].nodeIndex, lists.words[2].nodeIndex };
    EXPECT_EQ(nodes, (QSet<int> { 0, 2, 4 }));
    // Each practice word's English matches the pool entry at its node index.
    for (const PracticeWord& word : lists.words)
        EXPECT_EQ(word.English, lists.pool.English[word.nodeIndex]);

    // The order is the draw's: the same seed gives the same order, and some seed a different one.
    Random again(3);
    EXPECT_EQ(LoadPracticeList(path, again).words, lists.words);
    bool reordered = false;
    for (quint32 seed = 0; seed < 20 && !reordered; ++seed) {
        Random other(seed);
        reordered = LoadPracticeList(path, other).words != lists.words;
    }
    EXPECT_TRUE(reordered);

    // A missing file gives empty lists rather than a failure.
    const PracticeLists missing = LoadPracticeList(dir.path() + u"/hanzi9.xml"_s, random);
    EXPECT_TRUE(missing.words.isEmpty());
    EXPECT_TRUE(missing.pool.English.isEmpty());
}

} // namespace
} // namespace lumoro
