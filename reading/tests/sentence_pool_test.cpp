// Which lines of a lesson make sentence questions, and the sentence of a fill-in question.
#include "reading/sentence_pool.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

TEST(SentencePoolTest, LinesThatMakeQuestions)
{
    struct Case
    {
        const char* name;
        QString english;
        QString chinese;
        double seconds;
        bool kept;
    };
    // Pairs of cases sit at the edge of one rule: 8 versus 9 English characters, "Listen" as an
    // instruction versus "listen" in lower case, and a full-width question mark that still counts.
    const Case cases[] = {
        { "ordinary", u"It is a red pen."_s, u"它是一支红钢笔。"_s, 3.0, true },
        { "12.4 s", u"It is a red pen."_s, u"它"_s, 12.4, true },
        { "12.5 s rounds to 12", u"It is a red pen."_s, u"它"_s, 12.5, true },
        { "12.6 s rounds to 13", u"It is a red pen."_s, u"它"_s, 12.6, false },
        { "1.65 s", u"It is a red pen."_s, u"它"_s, 1.65, false },
        { "1.75 s", u"It is a red pen."_s, u"它"_s, 1.75, true },
        { "the file's last line, end 0", u"It is a red pen."_s, u"它"_s, -4.0, true },
        { "no Chinese", u"It is a red pen."_s, QString(), 3.0, false },
        { "8 characters", u"Hi, Tom!"_s, u"嗨"_s, 3.0, false },
        { "9 characters", u"Hi, Tomy!"_s, u"嗨"_s, 3.0, true },
        { "only a comma among the first five", u"Yes, I can do it"_s, u"是"_s, 3.0, false },
        { "full-width question mark", u"What is this？"_s, u"这"_s, 3.0, true },
        { "an instruction", u"Listen and say."_s, u"听"_s, 3.0, false },
        { "listen in lower case", u"listen to me, Tom."_s, u"听"_s, 3.0, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakesSentenceQuestion(c.english, c.chinese, c.seconds), c.kept) << c.name;
}

TEST(SentencePoolTest, PoolSkipsTheFirstLineShufflesAndEmptiesOnABadTime)
{
    // Each line lasts until the next one's time.
    const QStringList lines {
        u"[0:00.00]This line is the title of it.＠标题"_s,
        u"[0:02.00]Sentence one is here.＠一"_s, // 12.4 s: kept
        u"[0:14.40]Sentence two is here.＠二"_s, // 12.6 s: dropped
        u"[0:27.00]Sentence three is here.＠三"_s, // 1.65 s: dropped
        u"[0:28.65]Sentence four is here.＠四"_s, // 1.75 s: kept
        u"[0:30.40]"_s,
    };
    // With 20 seeds, both sentences must come up first at least once, which shows the pool is
    // shuffled rather than kept in file order.
    QSet<QString> firsts;
    for (quint32 seed = 0; seed < 20; ++seed) {
        Random random(seed);
        const SentencePool pool = BuildSentencePool(lines, random);
        // Asserted rather than expected, because the indexing below would read past the lists if
        // the size were wrong.
        ASSERT_EQ(pool.size(), 2);
        QStringList english = pool.english;
        std::sort(english.begin(), english.end());
        EXPECT_EQ(english, (QStringList { u"Sentence four is here."_s, u"Sentence one is here."_s }));
        // The four lists are parallel, so the index found after the shuffle also finds the line's
        // Chinese, start and end.
        const int one = int(pool.english.indexOf(u"Sentence one is here."_s));
        EXPECT_EQ(pool.chinese[one], u"一"_s);
        EXPECT_DOUBLE_EQ(pool.start[one], 2.0);
        EXPECT_DOUBLE_EQ(pool.end[one], 14.4);
        firsts.insert(pool.english.first());
    }
    EXPECT_EQ(firsts.size(), 2);

    QStringList broken = lines;
    // One time that cannot be read empties the whole pool instead of dropping just that line.
    broken[3] = u"[0:2x.00]Sentence three is here.＠三"_s;
    Random random(1);
    EXPECT_TRUE(BuildSentencePool(broken, random).isEmpty());
    // A lesson that is only its title line gives an empty pool, because the first line is never
    // asked.
    EXPECT_TRUE(BuildSentencePool({ lines.first() }, random).isEmpty());
}

TEST(SentencePoolTest, BlankSentenceFindsAWholeWordWhereverItStands)
{
    struct Case
    {
        const char* name;
        QStringList sentences;
        QString word;
        int sentence; // -1: the question fails
        int position;
    };
    // Positions count from 0 in the sentence where the word stands on its own: "is" inside "This"
    // (index 2) is passed over for the one at 5. The search is case-sensitive ("Is" is not "is").
    // An apostrophe, a comma or a full stop ends a word, so "cat’s" gives "cat" at 2 and "Yes.Red"
    // gives "Red" at 4.
    const Case cases[] = {
        { "after a space, before a mark", { u"It is red."_s }, u"red"_s, 0, 6 },
        { "inside another word, then in the next sentence", { u"Thistles."_s, u"It is red."_s }, u"is"_s, 1,
            3 },
        { "inside another word, then further on in the same sentence", { u"This is a pen."_s }, u"is"_s, 0,
            5 },
        { "inside longer words only", { u"This pencil, his pen."_s }, u"pen"_s, 0, 17 },
        { "letter case counts", { u"Is it red?"_s }, u"is"_s, -1, 0 },
        { "at the start before a comma", { u"Hello, Bobo!"_s }, u"Hello"_s, 0, 0 },
        { "one character after it", { u"Hi!"_s }, u"Hi"_s, 0, 0 },
        { "at the start inside a longer word", { u"Pencil box, please."_s }, u"Pen"_s, -1, 0 },
        { "before an apostrophe", { u"A cat’s tail is long."_s }, u"cat"_s, 0, 2 },
        { "after a full stop", { u"Yes.Red it is!"_s }, u"Red"_s, 0, 4 },
    };
    for (const Case& c : cases) {
        // Each case gets a new Random with the same seed, so what it draws does not depend on the
        // cases before it.
        Random random(5);
        const std::optional<BlankSentence> blank = FindBlankSentence(c.sentences, { c.word }, random);
        ASSERT_EQ(blank.has_value(), c.sentence >= 0) << c.name;
        if (blank) {
            EXPECT_EQ(blank->sentence, c.sentence) << c.name;
            EXPECT_EQ(blank->position, c.position) << c.name;
            EXPECT_EQ(blank->word, c.word) << c.name;
        }
    }
    // A word that stands nowhere on its own gives way to one that does, whichever is drawn first.
    for (int seed = 0; seed < 8; ++seed) {
        Random random(seed);
        const std::optional<BlankSentence> blank
            = FindBlankSentence({ u"Pencils, pencils!"_s, u"This is my eraser."_s },
                { u"pencil"_s, u"eraser"_s, u"Th"_s }, random);
        ASSERT_TRUE(blank.has_value()) << seed;
        EXPECT_EQ(blank->word, u"eraser"_s);
        EXPECT_EQ(blank->sentence, 1);
    }
    Random random(5);
    // An empty word list and an empty sentence list each give no question.
    EXPECT_FALSE(FindBlankSentence({ u"It is red."_s }, {}, random));
    EXPECT_FALSE(FindBlankSentence({}, { u"red"_s }, random));
}

TEST(SentencePoolTest, BlankQuestionText)
{
    // The initializer is {sentence, word, position}. The word becomes "______"; when a mark
    // follows it directly, a space is put in before the mark ("Hello," becomes "______ ,").
    EXPECT_EQ(BlankQuestionText(u"I like red apples."_s, { 0, u"red"_s, 7 }), u"I like ______ apples."_s);
    EXPECT_EQ(BlankQuestionText(u"Hello, Bobo!"_s, { 0, u"Hello"_s, 0 }), u"______ , Bobo!"_s);
    EXPECT_EQ(BlankQuestionText(u"It is red."_s, { 0, u"red"_s, 6 }), u"It is ______ ."_s);
}

} // namespace
} // namespace lumoro
