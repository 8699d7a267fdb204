// Judged answers reach the pupil's journal through the progress recorder, beside the word file's
// counters; a journal that cannot be written never costs the word file its answer.
#include "content/tests/content_test_support.h"
#include "content/word_file.h"
#include "journal/activity_ids.h"
#include "journal/answer_sink.h"
#include "journal/journal.h"
#include "services/prompt.h"
#include "widgets/progress_recorder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

constexpr qint64 kMonday = 1'796'000'000'000;

class ProgressJournalTest : public ::testing::Test
{
protected:
    ProgressJournalTest()
    {
        WriteBytes(wordFile,
            WordFile({ { "lesson301", u"apple"_s, u"苹果"_s, {}, u"1"_s, u"2"_s },
                { "lesson302", u"cat"_s, u"猫"_s, {}, {}, {} } }));
    }
    QStringList counters(int nodeIndex) const
    {
        const WordEntry word = ReadWordEntries(wordFile).value(nodeIndex);
        return { word.Fav, word.TestTotal, word.TestRight };
    }

    QTemporaryDir dir;
    const QString wordFile = dir.path() + u"/Data/PQ/xml/hanzi3.xml"_s;
    const QString pupilFolder = dir.path() + u"/user/pupils/1"_s;
    SteppedClock clock { kMonday };
    ScriptedPrompt prompt;
};

TEST_F(ProgressJournalTest, AnswersOfThreeActivitiesReachTheJournal)
{
    Journal journal(pupilFolder, clock);
    JournalAnswerSink sink(journal);
    // Two windows made before the pupil's journal was installed, one with its own sink.
    ProgressRecorder spelling(prompt);
    ProgressRecorder games(prompt);
    spelling.setActivity(activity_id::kWordSpelling.toString());
    games.setActivity(activity_id::kWordGames.toString());
    InstallAnswerSink(&sink);
    ProgressRecorder memorising(prompt);
    memorising.setActivity(activity_id::kEasyMemorising.toString());
    JournalAnswerSink own(journal);
    memorising.setAnswerSink(&own);

    EXPECT_TRUE(spelling.countWrongAndMark(wordFile, 1, 5200));
    clock.step(1000);
    EXPECT_TRUE(games.countAnswer(wordFile, 0, true));
    clock.step(1000);
    EXPECT_TRUE(memorising.countRightAndUnmark(wordFile, 1, 3100));
    EXPECT_FALSE(games.countAnswer(wordFile, 7, true)); // no such word: neither file nor journal
    EXPECT_EQ(counters(0), (QStringList { u""_s, u"3"_s, u"2"_s }));
    EXPECT_EQ(counters(1), (QStringList { u""_s, u"2"_s, u"1"_s }));

    EXPECT_EQ(journal.answers(),
        (QList<AnswerRecord> {
            { kMonday, u"PQ"_s, 3, u"lesson302"_s, 1, u"cat"_s, u"word_spelling"_s, false, 5200 },
            { kMonday + 1000, u"PQ"_s, 3, u"lesson301"_s, 0, u"apple"_s, u"word_games"_s, true,
                std::nullopt },
            { kMonday + 2000, u"PQ"_s, 3, u"lesson302"_s, 1, u"cat"_s, u"easy_memorising"_s, true, 3100 } }));
    InstallAnswerSink(nullptr);
    EXPECT_TRUE(spelling.countAnswer(wordFile, 0, true));
    EXPECT_EQ(journal.answers()->size(), 3);
}

TEST_F(ProgressJournalTest, ADamagedJournalIsToldOnceAndTheWordFileStillCounts)
{
    WriteBytes(pupilFolder + u"/"_s + Journal::FileName(), QByteArray(8192, '\x07'));
    Journal journal(pupilFolder, clock);
    int told = 0;
    journal.setFailureHandler([&] { ++told; });
    JournalAnswerSink sink(journal);
    ProgressRecorder spelling(prompt);
    ProgressRecorder games(prompt);
    spelling.setAnswerSink(&sink);
    games.setAnswerSink(&sink);

    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spelling.countAnswer(wordFile, 0, true));
        EXPECT_TRUE(games.countWrongAndMark(wordFile, 1));
    }
    EXPECT_EQ(counters(0), (QStringList { u""_s, u"5"_s, u"4"_s }));
    EXPECT_EQ(counters(1), (QStringList { u"1"_s, u"3"_s, u""_s }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(prompt.shown().isEmpty()); // the window layer words the message
    EXPECT_FALSE(spelling.hasFailed());
}

// A disk that fills up while the pupil practises: files may not grow past a limit (as a full disk,
// writes past it fail). The journal's log grows with each answer and hits it; the word file, which
// stays small, keeps every answer.
TEST_F(ProgressJournalTest, AJournalThatFillsTheDiskIsToldOnceAndTheWordFileStillCounts)
{
    Journal journal(pupilFolder, clock);
    int told = 0;
    journal.setFailureHandler([&] { ++told; });
    JournalAnswerSink sink(journal);
    ProgressRecorder spelling(prompt);
    spelling.setAnswerSink(&sink);

    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 96 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(spelling.countAnswer(wordFile, 0, true));
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(counters(0), (QStringList { u""_s, u"42"_s, u"41"_s }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(journal.hasFailed());
    EXPECT_TRUE(prompt.shown().isEmpty());
    // Room again: the next answers are journaled.
    const qsizetype kept = journal.answers()->size();
    EXPECT_GT(kept, 0);
    EXPECT_TRUE(spelling.countAnswer(wordFile, 0, true));
    EXPECT_EQ(journal.answers()->size(), kept + 1);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace lumoro
