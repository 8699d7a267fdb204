// Today's review over a simulated week: the journal is written through the real journal on a stepped
// clock, the plan is read on the evening of day 3, and without a journal the counters decide.
#include "journal/activity_ids.h"
#include "journal/journal.h"
#include "journal/planner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kDay0Morning = 1'796'000'000'000 + 8 * kHour;

PlanWord Word(const QString& english, int volume = 3, const QString& fav = {}, const QString& total = {},
    const QString& right = {})
{
    return { u"PQ"_s, volume, 0, u"lesson%1"_s.arg(volume * 100 + 1), english, english + u"的意思"_s, total,
        right, fav };
}

QStringList English(const QList<PlannedWord>& words)
{
    QStringList list;
    for (const PlannedWord& word : words)
        list.append(word.word.english);
    return list;
}

class PlannerWeek : public ::testing::Test
{
protected:
    void answer(const QString& word, bool right, QStringView activity = activity_id::kWordSpelling,
        int volume = 3, int ms = 7000)
    {
        journal.recordAnswer({ 0, u"PQ"_s, volume, u"lesson301"_s, 0, word, activity.toString(), right, ms });
        clock.step(kMinute);
    }
    PlanSettings settings() const
    {
        PlanSettings settings;
        settings.nowMs = clock.nowMs();
        settings.dictationMs = kDay0Morning + 7 * kDay; // day 7, 08:00
        return settings;
    }

    QTemporaryDir dir;
    SteppedClock clock { kDay0Morning };
    Journal journal { dir.path(), clock };
    // The lessons' words, then the new-word book's, which names apple again and a word of volume 2.
    // Hat and ink were practised before the journal began: only their counters know them.
    const QList<PlanWord> words { Word(u"apple"_s), Word(u"cat"_s), Word(u"dog"_s), Word(u"egg"_s),
        Word(u"fish"_s), Word(u"girl"_s), Word(u"hat"_s, 3, {}, u"10"_s, u"10"_s),
        Word(u"ink"_s, 3, {}, u"4"_s, u"2"_s), Word(u"apple"_s, 3, u"1"_s), Word(u"ruler"_s, 2, u"1"_s) };
};

TEST_F(PlannerWeek, OnDayThreeNewWordsComeFirstThenTheMissedOnes)
{
    // Day 0, morning: the lesson is learned; dog and egg need a second try.
    for (const QString& word : { u"apple"_s, u"cat"_s, u"dog"_s, u"egg"_s, u"fish"_s, u"girl"_s })
        answer(word, word != u"dog"_s && word != u"egg"_s);
    answer(u"dog"_s, true);
    answer(u"egg"_s, true);
    // Day 1, morning: a listening game; fish is missed.
    clock.step(kDay - 8 * kMinute);
    answer(u"fish"_s, false, activity_id::kWordGames);
    answer(u"cat"_s, true, activity_id::kWordGames);
    // Day 3, 18:00.
    clock.step(2 * kDay + 10 * kHour - 2 * kMinute);

    const Plan plan = PlanReview(words, journal.answers(u"PQ"_s), settings());
    EXPECT_FALSE(plan.fromCounters);
    // Reading only the answers to the dictation's words plans the same.
    QList<Journal::WordOfEdition> asked;
    for (const PlanWord& word : words)
        asked.append({ word.volume, word.english });
    PlanSettings readingLess = settings();
    readingLess.recentDurations = journal.recentDurations(200);
    const Plan same = PlanReview(words, journal.answersTo(u"PQ"_s, asked), readingLess);
    EXPECT_EQ(English(same.today), English(plan.today));
    EXPECT_EQ(same.answerMs, plan.answerMs);
    EXPECT_EQ(plan.total, 9);
    EXPECT_EQ(plan.ready, 1); // hat
    EXPECT_EQ(plan.answerMs, 7000);
    // Ruler never practised; ink known only by its counters; dog and egg were wrong at first on day 0
    // (dog a minute longer ago), fish lapsed on day 1 after a right start; then apple and girl, right
    // three days ago and now about to slip. Cat, seen again on day 1, can wait for a later evening.
    EXPECT_EQ(English(plan.today),
        (QStringList { u"ruler"_s, u"ink"_s, u"dog"_s, u"egg"_s, u"fish"_s, u"apple"_s, u"girl"_s }));
    EXPECT_FALSE(plan.today.front().practised);
    EXPECT_FALSE(plan.today.front().recallOnDay);
    EXPECT_TRUE(plan.today[1].practised);
    for (qsizetype i = 3; i < plan.today.size(); ++i)
        EXPECT_LE(*plan.today[i - 1].recallOnDay, *plan.today[i].recallOnDay);

    // Today's review: each word once, right; egg needs a second try. Then the plan again: what was
    // got right this evening is not asked again tonight, egg is.
    ReviewSession session(plan.today);
    while (!session.isDone()) {
        const QString word = session.current().word.english;
        const bool right = word != u"egg"_s || session.answers() > 5;
        answer(word, right, activity_id::kTodaysReview, session.current().word.volume);
        session.answer(right);
    }
    const Plan again = PlanReview(words, journal.answers(u"PQ"_s), settings());
    EXPECT_EQ(English(again.today), QStringList());

    // The evening before the dictation: every word not yet ready is on the list, due or not.
    clock.step(3 * kDay);
    const Plan lastEvening = PlanReview(words, journal.answers(u"PQ"_s), settings());
    EXPECT_GT(lastEvening.ready, 0);
    qsizetype notReady = 0;
    for (const PlannedWord& word : lastEvening.today)
        notReady += *word.recallOnDay < 0.9 ? 1 : 0;
    EXPECT_EQ(lastEvening.ready + notReady, 9);
}

TEST_F(PlannerWeek, TheListIsCutToTheDailyLengthInThePupilsOwnAnswerTime)
{
    PlanSettings oneMinute = settings();
    oneMinute.dailyMinutes = 1;
    // No answers yet: the default answer time; 60 s / 8 s = 7.5 answers, each new word costing 1.5
    // and ink (half right) 1.5 too.
    EXPECT_EQ(PlanReview(words, journal.answers(), oneMinute).today.size(), 5);
    // A quick pupil: 5 s answers in the journal (of other words), 12 answers: all eight not ready.
    for (int i = 0; i < 3; ++i)
        answer(u"other"_s, true, activity_id::kWordSpelling, 3, 5000);
    oneMinute.nowMs = clock.nowMs();
    const Plan plan = PlanReview(words, journal.answers(), oneMinute);
    EXPECT_EQ(plan.answerMs, 5000);
    EXPECT_EQ(plan.today.size(), 8);
    oneMinute.dailyMinutes = 0;
    EXPECT_EQ(PlanReview(words, journal.answers(), oneMinute).today.size(), 1); // never an empty start
}

TEST(TypicalAnswerTest, MedianOfRecentDurationsWithoutWalkAways)
{
    QList<AnswerRecord> answers;
    for (const std::optional<int> ms : { std::optional(3000), std::optional(9000), std::optional(500'000),
             std::optional(4000), std::optional(0), std::optional<int>() }) {
        AnswerRecord answer;
        answer.durationMs = ms;
        answers.append(answer);
    }
    EXPECT_EQ(TypicalAnswerMs(answers, 8000), 4000);
    EXPECT_EQ(TypicalAnswerMs(QList<AnswerRecord>(), 8000), 8000);
    EXPECT_EQ(TypicalAnswerMs(QList<int> { 200'000, 6000, 2000, 9000 }, 8000), 6000);
}

TEST(ReviewSessionTest, RightAnswersLeaveWrongOnesComeBackLater)
{
    QList<PlannedWord> words;
    for (const QString& english : { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s })
        words.append({ Word(english), true, 0.5 });
    ReviewSession session(words);
    QStringList asked;
    // a wrong, then everything right except d's first try.
    bool aMissed = false;
    bool dMissed = false;
    while (!session.isDone()) {
        const QString word = session.current().word.english;
        asked.append(word);
        bool right = true;
        if (word == u"a"_s && !aMissed)
            right = !(aMissed = true);
        if (word == u"d"_s && !dMissed)
            right = !(dMissed = true);
        session.answer(right);
    }
    // a comes back after three words, d (with fewer left) at the end.
    EXPECT_EQ(asked, (QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s, u"e"_s, u"d"_s }));
    EXPECT_EQ(session.answers(), 7);
    EXPECT_EQ(session.left(), 0);
    session.answer(true); // after the end: nothing happens
    EXPECT_EQ(session.answers(), 7);
}

TEST(PlannerFallbackTest, ADamagedJournalLeavesThePlanToTheCounters)
{
    QTemporaryDir dir;
    QFile damaged(dir.filePath(Journal::FileName()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("SQLite format 3\0 but nothing after", 34);
    damaged.close();
    SteppedClock clock(kDay0Morning);
    Journal journal(dir.path(), clock);

    const QList<PlanWord> words {
        Word(u"known"_s, 3, {}, u"10"_s, u"10"_s), // ready
        Word(u"shaky"_s, 3, {}, u"4"_s, u"2"_s),
        Word(u"booked"_s, 3, u"1"_s, u"9"_s, u"9"_s), // in the new-word book: not ready
        Word(u"fresh"_s, 3, {}, u""_s, u""_s),
        Word(u"odd"_s, 3, {}, u"abc"_s, u"x"_s), // unreadable counters: never practised
        Word(u"weak"_s, 3, {}, u"5"_s, u"1"_s),
    };
    PlanSettings settings;
    settings.nowMs = clock.nowMs();
    settings.dictationMs = settings.nowMs + 2 * kDay;
    const Plan plan = PlanReview(words, journal.answers(), settings);
    EXPECT_TRUE(journal.hasFailed());
    EXPECT_TRUE(plan.fromCounters);
    EXPECT_EQ(plan.ready, 1);
    EXPECT_EQ(plan.total, 6);
    EXPECT_EQ(
        English(plan.today), (QStringList { u"fresh"_s, u"odd"_s, u"booked"_s, u"weak"_s, u"shaky"_s }));
}

} // namespace
} // namespace lumoro
