// The word-order game's rules without a window, as tables.
#include "drills/word_order_rules.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Halving works left to right over pairs of spaces, so two spaces become one while three become
// two, as the next lines expect.
TEST(WordOrderRulesTest, SentenceIsTrimmedAndDoubleSpacesHalvedInOnePass)
{
    EXPECT_EQ(OrderSentence(u"  Is it red?  "_s), u"Is it red?"_s);
    EXPECT_EQ(OrderSentence(u"I  like  it."_s), u"I like it."_s);
    // Three spaces keep a double one, and so an empty word between them.
    EXPECT_EQ(OrderSentence(u"I   like it."_s), u"I  like it."_s);
    Random random(1);
    // The doubled space survives into the split on a single space as an empty part, which the
    // shuffle keeps; contains() does not depend on the order, so any seed shows it.
    EXPECT_TRUE(ShuffleWords(OrderSentence(u"I   like it."_s), u" "_s, random).contains(QString()));
}

TEST(WordOrderRulesTest, ShuffleKeepsEveryPartWithItsMarksAndReachesEveryOrder)
{
    const QString sentence = u"Is it a pen?"_s;
    QStringList sorted = sentence.split(u' ');
    std::sort(sorted.begin(), sorted.end());
    QSet<QString> orders;
    // Each of the 400 seeds must yield a reordering of the same four parts, marks attached; across
    // them the test expects all 24 orders to appear.
    for (quint32 seed = 0; seed < 400; ++seed) {
        Random random(seed);
        QStringList words = ShuffleWords(sentence, u" "_s, random);
        orders.insert(words.join(u' '));
        std::sort(words.begin(), words.end());
        ASSERT_EQ(words, sorted);
    }
    EXPECT_EQ(orders.size(), 24); // 4! orders of four words
    Random random(3);
    // A sentence with no separator comes back as its one part, mark included.
    EXPECT_EQ(ShuffleWords(u"Hello!"_s, u" "_s, random), QStringList { u"Hello!"_s });
}

TEST(WordOrderRulesTest, ButtonsFlowIntoRowsBeforeTheAreaEdge)
{
    struct Case
    {
        const char* name;
        QList<QSize> sizes;
        int width;
        QList<QRect> places;
    };
    // Gaps are 10 px both ways: a second button starts at 50 + 10 = 60, and a new row at 30 + 10 =
    // 40. "fits exactly" gives 60 + 10 + 128 = 198, which still fits. A button wider than the area
    // keeps its place at the start of a row.
    const Case cases[] = {
        { "one row", { { 50, 30 }, { 60, 30 } }, 200, { { 0, 0, 50, 30 }, { 60, 0, 60, 30 } } },
        // 60 + 10 + 130 = 200 reaches past 198: the second button starts a row 10 px lower.
        { "wraps two pixels early", { { 60, 30 }, { 130, 30 } }, 200,
            { { 0, 0, 60, 30 }, { 0, 40, 130, 30 } } },
        { "fits exactly", { { 60, 30 }, { 128, 30 } }, 200, { { 0, 0, 60, 30 }, { 70, 0, 128, 30 } } },
        { "too wide alone stays", { { 300, 30 }, { 20, 30 } }, 200,
            { { 0, 0, 300, 30 }, { 0, 40, 20, 30 } } },
        { "none", {}, 200, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlowWordButtons(c.sizes, c.width), c.places) << c.name;
}

TEST(WordOrderRulesTest, UnderlineRowsFollowTheWrappedLines)
{
    // The expected rows are one run of underscores per wrapped line, no longer than the third
    // argument: 30 and 28 give 6 each, and 5 gives 5. An empty line list gives one row as long as
    // the second argument.
    EXPECT_EQ(UnderlineRows({ 10 }, 10, 40), QStringList { u"__________"_s });
    EXPECT_EQ(UnderlineRows({}, 3, 40), QStringList { u"___"_s });
    EXPECT_EQ(UnderlineRows({ 30, 28, 5 }, 63, 6), (QStringList { u"______"_s, u"______"_s, u"_____"_s }));
}

} // namespace
} // namespace lumoro
