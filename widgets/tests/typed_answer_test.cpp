// The typed-answer rules of the drills, as tables of what the pupil typed against the stored word.
#include "widgets/typed_answer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

struct Case
{
    QString typed;
    QString expected;
    bool plain; // PlainAnswerRule
    bool practice; // NewWordPracticeRule
    bool spelling; // WordSpellingRule
    bool memorising; // EasyMemorisingRule
    bool order; // WordOrderRule
};

TEST(TypedAnswerTest, RulesAgainstExpectedWords)
{
    const Case cases[] = {
        { u"apple"_s, u"apple"_s, true, true, true, true, true },
        { u"  APPLE "_s, u"Apple"_s, true, true, true, true, false },
        // A final mark in the stored word: only the stripping rules let it go.
        { u"good morning"_s, u"Good morning."_s, false, true, true, true, false },
        { u"Good morning."_s, u"Good morning."_s, true, true, true, true, true },
        { u"how are you"_s, u"How are you?"_s, false, true, true, true, false },
        { u"how are you？"_s, u"How are you?"_s, false, true, true, true, false },
        // The keyboard's ASCII apostrophe is the course's typographic one in every judge.
        { u"lets go"_s, u"Let\u2019s go"_s, false, true, true, true, false },
        { u"let's go"_s, u"Let\u2019s go"_s, true, true, true, true, false },
        { u"don\u2019t"_s, u"don't"_s, true, true, true, true, true },
        { u"let's go"_s, u"Let's go"_s, true, true, true, true, false },
        // Spaces inside the typed text: only word spelling collapses a double space.
        { u"good  morning"_s, u"good morning"_s, false, false, true, false, false },
        { u"good 。 morning"_s, u"good morning"_s, false, false, true, false, false },
        // Trimming comes before the marks go: a space left in front of a removed mark stays.
        { u"apple ."_s, u"apple"_s, false, false, false, false, false },
        { u"apple……"_s, u"apple"_s, false, true, true, true, false },
        { u"\u3000apple\u3000"_s, u"apple"_s, true, true, true, true, true },
        { u"applе"_s, u"apple"_s, false, false, false, false, false }, // Cyrillic "е"
        { QString(), u"apple"_s, false, false, false, false, false },
        { u"."_s, QString(), false, true, true, true, false },
        // Word order: only the spaces around the sentence go; its capital and final mark stay.
        { u" Is it red? "_s, u"Is it red?"_s, true, true, true, true, true },
        { u"is it red?"_s, u"Is it red?"_s, true, true, true, true, false },
        // Only easy memorising trims the stored word (and word order, which keeps case and marks).
        { u"apple"_s, u" apple "_s, false, false, false, true, true },
        { u"let's go"_s, u" Let\u2019s go! "_s, false, false, false, true, false },
        // The marks of easy memorising go wherever they stand, the full-width space too.
        { u"WHAT’S THIS？"_s, u"What's this?"_s, false, true, true, true, false },
        { u"good!morning。"_s, u"Good morning."_s, false, false, false, false, false },
        { u"good\u3000morning"_s, u"goodmorning"_s, false, true, true, true, false },
        { u"good\u3000morning"_s, u"good morning"_s, false, false, false, false, false },
        { u"i am ok！"_s, u"I am OK!"_s, false, true, true, true, false },
    };
    for (const Case& c : cases) {
        const std::string label = c.typed.toStdString() + " | " + c.expected.toStdString();
        EXPECT_EQ(AnswerMatches(c.typed, c.expected, PlainAnswerRule()), c.plain) << label;
        EXPECT_EQ(AnswerMatches(c.typed, c.expected, NewWordPracticeRule()), c.practice) << label;
        EXPECT_EQ(AnswerMatches(c.typed, c.expected, WordSpellingRule()), c.spelling) << label;
        EXPECT_EQ(AnswerMatches(c.typed, c.expected, EasyMemorisingRule()), c.memorising) << label;
        EXPECT_EQ(AnswerMatches(c.typed, c.expected, WordOrderRule()), c.order) << label;
    }
}

TEST(TypedAnswerTest, ExpectedSideIsNotTrimmedOutsideEasyMemorising)
{
    // A stored word with a stray space never matches a trimmed answer.
    EXPECT_FALSE(AnswerMatches(u"apple"_s, u"apple "_s, NewWordPracticeRule()));
    EXPECT_EQ(NormaliseAnswer(u" A. "_s, NewWordPracticeRule().expected), u" a "_s);
    EXPECT_EQ(NormaliseAnswer(u" A. "_s, NewWordPracticeRule().typed), u"a"_s);
}

TEST(TypedAnswerTest, MarksGoInTheirOrder)
{
    // Removing "。" joins two spaces; collapsing runs after every mark is gone, in one pass.
    EXPECT_EQ(NormaliseAnswer(u"a 。 b"_s, WordSpellingRule().typed), u"a b"_s);
    EXPECT_EQ(NormaliseAnswer(u"a    b"_s, WordSpellingRule().typed), u"a  b"_s);
    AnswerForm ordered { false, { u"ab"_s, u"x"_s }, false };
    EXPECT_EQ(NormaliseAnswer(u"axb"_s, ordered), u"ab"_s);
    AnswerForm reversed { false, { u"x"_s, u"ab"_s }, false };
    EXPECT_EQ(NormaliseAnswer(u"axb"_s, reversed), QString());
}

} // namespace
} // namespace lumoro
