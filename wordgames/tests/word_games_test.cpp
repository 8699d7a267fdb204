// The rules of the main window's word games: browsing speed, the fill-in mask and options, and
// the listen-and-choose options.
#include "wordgames/word_games.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Only a quick mode of exactly "1" shortens the interval, and only then does the read mode matter.
// Null strings fall back to the 11000 ms pace.
TEST(WordGames, BrowseIntervalByMode)
{
    const struct
    {
        QString quick, read;
        int interval;
    } rows[] = {
        { u"0"_s, u"1"_s, 11000 },
        { u"0"_s, u"0"_s, 11000 },
        { u"1"_s, u"1"_s, 8000 },
        { u"1"_s, u"0"_s, 6500 },
        { QString(), QString(), 11000 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(BrowseInterval(row.quick, row.read), row.interval)
            << row.quick.toStdString() << row.read.toStdString();
}

// The result is the text left of k, then two underscores, then the text after k. "ice cream" at 4
// gives "ice " + "__" + "ream". An empty word gives "__" whatever k is.
TEST(WordGames, MaskReplacesOneCharacterWithTwoUnderscores)
{
    const struct
    {
        QString word;
        int k;
        QString masked;
    } rows[] = {
        { u"apple"_s, 0, u"__pple"_s },
        { u"apple"_s, 4, u"appl__"_s },
        { u"a"_s, 0, u"__"_s },
        { u"ice cream"_s, 3, u"ice__cream"_s }, // a space is a character like any other
        { u"ice cream"_s, 4, u"ice __ream"_s },
        { QString(), 0, u"__"_s },
    };
    for (const auto& row : rows)
        EXPECT_EQ(MaskLetter(row.word, row.k), row.masked) << row.word.toStdString() << row.k;
}

// The right letter takes slot p and x, y, z fill the other slots in order. The key is the letter a
// to d of slot p.
TEST(WordGames, RightLetterGoesToOptionPAndTheOthersFillInOrder)
{
    const std::array<QString, 3> others { u"x"_s, u"y"_s, u"z"_s };
    const struct
    {
        int p;
        std::array<QString, 4> options;
        QString key;
    } rows[] = {
        { 0, { u"r"_s, u"x"_s, u"y"_s, u"z"_s }, u"a"_s },
        { 1, { u"x"_s, u"r"_s, u"y"_s, u"z"_s }, u"b"_s },
        { 2, { u"x"_s, u"y"_s, u"r"_s, u"z"_s }, u"c"_s },
        { 3, { u"x"_s, u"y"_s, u"z"_s, u"r"_s }, u"d"_s },
    };
    for (const auto& row : rows) {
        const LetterOptions placed = PlaceLetterOptions(u"r"_s, row.p, others);
        EXPECT_EQ(placed.options, row.options) << row.p;
        EXPECT_EQ(placed.key, row.key) << row.p;
    }
}

TEST(WordGames, ThreeLettersDifferFromTheRightOneAndEachOther)
{
    // Three hundred draws with the right letter alternating between lowercase and uppercase. Each
    // result must be three distinct single lowercase letters, none equal to the right text.
    Random random(11);
    for (int i = 0; i < 300; ++i) {
        const QString right = i % 2 == 0 ? u"e"_s : u"E"_s;
        const std::array<QString, 3> letters = RandomThreeLetters(right, random);
        EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), 3);
        for (const QString& letter : letters) {
            EXPECT_NE(letter, right);
            // Drawn letters are compared with the right text exactly, so "E" excludes nothing from
            // the lowercase alphabet.
            EXPECT_TRUE(letter.size() == 1 && letter.at(0).isLower());
        }
    }
}

// The key is swapped, not inserted. For r of 2, {k, d1, d2, d3} becomes {d2, d1, k, d3}.
TEST(WordGames, ChoiceOptionsExchangeTheKeyWithPositionR)
{
    const std::array<QString, 3> wrong { u"d1"_s, u"d2"_s, u"d3"_s };
    const std::array<std::array<QString, 4>, 4> expected { {
        { u"k"_s, u"d1"_s, u"d2"_s, u"d3"_s },
        { u"d1"_s, u"k"_s, u"d2"_s, u"d3"_s },
        { u"d2"_s, u"d1"_s, u"k"_s, u"d3"_s },
        { u"d3"_s, u"d1"_s, u"d2"_s, u"k"_s },
    } };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(PlaceChoiceOptions(u"k"_s, wrong, r), expected[size_t(r)]) << r;
}

// Lessons of up to three entries use fixed picks and never draw from the random source. Because of
// that, the rows can state exact results even though they share one generator.
TEST(WordGames, DistractorsOfSmallLessonsComeFromTheLessonAndTheFillers)
{
    const QStringList fillers { u"f0"_s, u"f1"_s, u"f2"_s, u"f3"_s };
    Random random(3);
    const struct
    {
        QString key;
        QStringList lesson;
        QStringList fillerList;
        std::array<QString, 3> wrong;
    } rows[] = {
        { u"a"_s, { u"a"_s }, fillers, { u"f0"_s, u"f1"_s, u"f2"_s } },
        { u"f1"_s, { u"f1"_s }, fillers, { u"f0"_s, u"f3"_s, u"f2"_s } }, // the key is a filler word
        { u"a"_s, { u"a"_s, u"b"_s }, fillers, { u"b"_s, u"f0"_s, u"f1"_s } },
        { u"b"_s, { u"a"_s, u"b"_s }, fillers, { u"a"_s, u"f0"_s, u"f1"_s } },
        { u"a"_s, { u"a"_s, u"b"_s, u"c"_s }, fillers, { u"c"_s, u"b"_s, u"f0"_s } },
        { u"b"_s, { u"a"_s, u"b"_s, u"c"_s }, fillers, { u"a"_s, u"c"_s, u"f0"_s } },
        // Repeated meanings in a small lesson: the next free text, never the key twice.
        { u"a"_s, { u"a"_s, u"a"_s, u"c"_s }, fillers, { u"c"_s, u"f0"_s, u"f1"_s } },
        { u"f3"_s, { u"f3"_s }, fillers, { u"f0"_s, u"f1"_s, u"f2"_s } },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ListenChooseDistractors(row.key, row.lesson, row.fillerList, random), row.wrong)
            << row.key.toStdString() << " of " << row.lesson.join(u',').toStdString();
    }
}

// Lessons of four or more entries draw at random, so each row runs 50 times. Each result is
// checked against a set of allowed texts rather than one exact answer.
TEST(WordGames, DistractorsOfLargerLessonsAreDrawnWithoutEverLooping)
{
    const QStringList fillers { u"f0"_s, u"f1"_s, u"f2"_s, u"f3"_s };
    const struct
    {
        QString key;
        QStringList lesson;
        QSet<QString> allowed;
    } rows[] = {
        { u"a"_s, { u"a"_s, u"b"_s, u"c"_s, u"d"_s }, { u"b"_s, u"c"_s, u"d"_s } },
        { u"a"_s, { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"b"_s }, { u"b"_s, u"c"_s, u"d"_s, u"e"_s } },
        // Four words with three different texts: the lesson runs out and a filler completes.
        { u"自行车"_s, { u"自行车"_s, u"自行车"_s, u"汽车"_s, u"公共汽车"_s },
            { u"汽车"_s, u"公共汽车"_s, u"f0"_s } },
        // Every word means the same: the fillers give all three.
        { u"a"_s, { u"a"_s, u"a"_s, u"a"_s, u"a"_s }, { u"f0"_s, u"f1"_s, u"f2"_s } },
    };
    Random random(5);
    for (const auto& row : rows) {
        for (int draw = 0; draw < 50; ++draw) {
            const std::array<QString, 3> wrong
                = ListenChooseDistractors(row.key, row.lesson, fillers, random);
            const QSet<QString> distinct(wrong.begin(), wrong.end());
            EXPECT_EQ(distinct.size(), 3) << row.lesson.join(u',').toStdString();
            EXPECT_FALSE(distinct.contains(row.key));
            // QSet::contains with a set is true only when every text drawn is one of the allowed
            // ones.
            EXPECT_TRUE(row.allowed.contains(distinct)) << row.lesson.join(u',').toStdString();
        }
    }
}

} // namespace
} // namespace lumoro
