// The practice list and the choice draw, without a window.
#include "content/tests/content_test_support.h"
#include "vocab/practice_words.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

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

    const PracticeLists missing = LoadPracticeList(dir.path() + u"/hanzi9.xml"_s, random);
    EXPECT_TRUE(missing.words.isEmpty());
    EXPECT_TRUE(missing.pool.English.isEmpty());
}

TEST(PracticeWordsTest, ChoiceDrawOffersWhatThePoolHasAndAlwaysEnds)
{
    struct Case
    {
        const char* name;
        QStringList pool;
        int options;
    };
    const Case cases[] = {
        { "plenty", { u"猫"_s, u"狗"_s, u"鸟"_s, u"鱼"_s, u"猪"_s, u"苹果"_s }, 4 },
        { "three others among repeats", { u"猫"_s, u"猫"_s, u"猫"_s, u"狗"_s, u"苹果"_s, u"鸟"_s }, 4 },
        { "two others", { u"苹果"_s, u"猫"_s, u"狗"_s, u"猫"_s }, 3 },
        { "one other", { u"猫"_s, u"苹果"_s }, 2 },
        { "only the answer", { u"苹果"_s, u"苹果"_s }, 1 },
        { "empty pool", {}, 1 },
    };
    for (const Case& c : cases) {
        for (quint32 seed = 0; seed < 8; ++seed) {
            Random random(seed);
            const ChoiceQuestion question = DrawChoiceQuestion(u"苹果"_s, c.pool, random);
            ASSERT_EQ(question.options.size(), c.options) << c.name;
            ASSERT_GE(question.correctOption, 0) << c.name;
            ASSERT_LT(question.correctOption, c.options) << c.name;
            EXPECT_EQ(question.options[question.correctOption], u"苹果"_s) << c.name;
            EXPECT_EQ(QSet<QString>(question.options.begin(), question.options.end()).size(), c.options)
                << c.name;
        }
    }
}

TEST(PracticeWordsTest, RightAnswerTakesEveryPositionAndWrongOptionsComeFromThePool)
{
    const QStringList pool { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s };
    QSet<int> positions;
    QSet<QString> seen;
    for (quint32 seed = 0; seed < 64; ++seed) {
        Random random(seed);
        const ChoiceQuestion question = DrawChoiceQuestion(u"x"_s, pool, random);
        positions.insert(question.correctOption);
        for (const QString& option : question.options)
            seen.insert(option);
    }
    EXPECT_EQ(positions, (QSet<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(seen, (QSet<QString> { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"x"_s }));
}

} // namespace
} // namespace lumoro
