// The wrong-word tally of a training run: one entry per word in the order of its first mistake,
// counted up on every further mistake; words compared exactly; empty words not counted.
#include "widgets/wrong_word_tally.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Each step is a word the movie reported wrong, or "" for a clearing (a new run).
struct TallyCase
{
    const char* name;
    QStringList steps;
    QStringList words;
    QStringList counts;
};

constexpr char16_t kClear[] = u"<clear>";

TEST(WrongWordTallyTest, CountsEachWordOnceInTheOrderOfItsFirstMistake)
{
    const TallyCase cases[] = {
        { "nothing wrong", {}, {}, {} },
        { "a word wrong three times is one entry", { u"pen"_s, u"pen"_s, u"pen"_s }, { u"pen"_s },
            { u"3"_s } },
        { "order of the first mistake, not of the last",
            { u"pen"_s, u"ruler"_s, u"pen"_s, u"book"_s, u"ruler"_s, u"pen"_s },
            { u"pen"_s, u"ruler"_s, u"book"_s }, { u"3"_s, u"2"_s, u"1"_s } },
        { "letter case and spaces tell words apart", { u"Apple"_s, u"apple"_s, u"apple "_s, u"apple"_s },
            { u"Apple"_s, u"apple"_s, u"apple "_s }, { u"1"_s, u"2"_s, u"1"_s } },
        { "an empty word is no word", { QString(), u"  "_s, u"pen"_s, QString() }, { u"pen"_s }, { u"1"_s } },
        { "a phrase and a meaning are words too", { u"How are you?"_s, u"苹果"_s, u"How are you?"_s },
            { u"How are you?"_s, u"苹果"_s }, { u"2"_s, u"1"_s } },
        { "a clearing starts again", { u"pen"_s, u"pen"_s, QString::fromUtf16(kClear), u"book"_s, u"pen"_s },
            { u"book"_s, u"pen"_s }, { u"1"_s, u"1"_s } },
        { "a clearing at the end leaves nothing", { u"pen"_s, QString::fromUtf16(kClear) }, {}, {} },
    };
    for (const TallyCase& row : cases) {
        SCOPED_TRACE(row.name);
        WrongWordTally tally;
        for (const QString& step : row.steps) {
            if (step == QString::fromUtf16(kClear))
                tally.clear();
            else
                EXPECT_EQ(tally.add(step), !step.trimmed().isEmpty());
        }
        EXPECT_EQ(tally.words(), row.words);
        EXPECT_EQ(tally.counts(), row.counts);
        EXPECT_EQ(tally.size(), row.words.size());
        EXPECT_EQ(tally.isEmpty(), row.words.isEmpty());
    }
}

} // namespace
} // namespace lumoro
