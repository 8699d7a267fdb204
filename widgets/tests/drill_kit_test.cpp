// The drill kit: the word run, the progress recorder, the keyboard path of typed answers, the
// pause helper and the choice draw. Progress is read back from disk after every write.
#include "content/tests/content_test_support.h"
#include "content/word_file.h"
#include "services/pause.h"
#include "services/prompt.h"
#include "widgets/answer_keys.h"
#include "widgets/choice_draw.h"
#include "widgets/new_word_adding.h"
#include "widgets/progress_recorder.h"
#include "widgets/word_run.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The run pairs the English and Chinese lists by index and keeps each NodeIndex as that word's
// place in the file; wrong attempts are counted per word and start again from zero after
// advance().
TEST(WordRunTest, WalksTheWordsAndCountsAttemptsPerWord)
{
    LessonWordLists lists;
    lists.English = { u"apple"_s, u"cat"_s };
    lists.Chinese = { u"苹果"_s, u"猫"_s };
    lists.NodeIndex = { 3, 7 };
    // DrillWordsOf turns index 0 of each list into the first word, {apple, 苹果, 3}.
    WordRun run(u"hanzi1.xml"_s, DrillWordsOf(lists));
    EXPECT_EQ(run.current(), (DrillWord { u"apple"_s, u"苹果"_s, 3 }));
    // The position text counts from one: index 0 of 2 words reads 第1词，共2词.
    EXPECT_EQ(run.positionText(), u"第1词，共2词"_s);
    EXPECT_EQ(run.countWrongAttempt(), 1);
    EXPECT_EQ(run.countWrongAttempt(), 2);
    EXPECT_TRUE(run.advance());
    EXPECT_EQ(run.wrongAttempts(), 0);
    EXPECT_TRUE(run.isLast());
    // advance() at the last word returns false and current() stays on that word, node index 7.
    EXPECT_FALSE(run.advance()); // the end: no move past it
    EXPECT_EQ(run.current().nodeIndex, 7);
    run.restart();
    EXPECT_EQ(run.positionText(), u"第1词，共2词"_s);

    // An empty run has no word, and current() gives a default DrillWord instead of failing.
    const WordRun empty(u"hanzi1.xml"_s, {});
    EXPECT_FALSE(empty.hasWord());
    EXPECT_EQ(empty.current(), DrillWord {});
}

// Each test starts from a fresh temporary folder holding a one-word file; the word has no mark,
// and its counts are 2 tests and 1 right, as the 3 and 1 after the first wrong answer show.
class ProgressRecorderTest : public ::testing::Test
{
protected:
    ProgressRecorderTest()
    {
        WriteBytes(path, WordFile({ { "lesson101", u"apple"_s, u"苹果"_s, {}, u"1"_s, u"2"_s } }));
    }
    // The entry is read back from the file each time, so a check sees what was saved; value(0)
    // gives a default entry when the file holds none.
    QStringList record() const
    {
        const WordEntry word = ReadWordEntries(path).value(0);
        return { word.Fav, word.TestTotal, word.TestRight };
    }

    // dir is declared before path because path is initialised from dir.path(), and members are
    // built in declaration order; prompt comes before progress for the same reason.
    QTemporaryDir dir;
    const QString path = dir.path() + u"/hanzi1.xml"_s;
    ScriptedPrompt prompt;
    ProgressRecorder progress { prompt };
};

TEST_F(ProgressRecorderTest, EveryChangeIsOneSaveReadBackFromDisk)
{
    // Each counted answer raises the test total, and a right one also raises the right count: 2/1
    // → 3/1 → 4/2.
    EXPECT_TRUE(progress.countAnswer(path, 0, false));
    EXPECT_EQ(record(), (QStringList { u""_s, u"3"_s, u"1"_s }));
    EXPECT_TRUE(progress.countAnswer(path, 0, true));
    EXPECT_EQ(record(), (QStringList { u""_s, u"4"_s, u"2"_s }));
    // Marking sets Fav to "1" as well as counting a wrong answer; unmarking clears it again and
    // counts a right answer, 5/2 → 6/3.
    EXPECT_TRUE(progress.countWrongAndMark(path, 0));
    EXPECT_EQ(record(), (QStringList { u"1"_s, u"5"_s, u"2"_s }));
    EXPECT_TRUE(progress.countRightAndUnmark(path, 0));
    EXPECT_EQ(record(), (QStringList { u""_s, u"6"_s, u"3"_s }));
    // Saves that work show no prompt and leave hasFailed() false.
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_FALSE(progress.hasFailed());
}

TEST_F(ProgressRecorderTest, AFailedSaveIsToldOnceAndNeverConfirmed)
{
    // The file's bytes are kept so the test can show that the failed calls leave the file
    // untouched.
    const QByteArray before = ReadBytes(path);
    // No such word, then no such file: nothing is written, the pupil hears of it once.
    EXPECT_FALSE(AddToNewWordBook(progress, prompt, path, 5, u"pear"_s, u"提示！"_s));
    EXPECT_FALSE(progress.countAnswer(dir.path() + u"/missing.xml"_s, 0, true));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(progress.hasFailed());
    // Two failures give a single warning, and hasFailed() stays true after it.
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, ProgressNotSavedText(), ProgressNotSavedTitle(), PromptIcon::Warning } }));

    // A save that works is confirmed, with the word's own text.
    EXPECT_TRUE(AddToNewWordBook(progress, prompt, path, 0, u"apple"_s, u"提示！"_s));
    // The confirmation is built from the word text and the title passed in by the caller.
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"单词[ apple ]已经成功加入生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s,
            u"提示！"_s, PromptIcon::Information }));
    // Adding to the new-word book sets Fav and leaves both counts at their starting 2 and 1, so it
    // is not counted as an answer.
    EXPECT_EQ(record(), (QStringList { u"1"_s, u"2"_s, u"1"_s }));
    // The VolumeBook wording gives a different message, with the word put in the same way.
    EXPECT_EQ(NewWordAddedMessage(u"cat"_s, NewWordWording::VolumeBook),
        u"单词[ cat ]已经成功加入到本册的生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s);
}

// Records the key-up calls the answer box passes on.
class AnswerKeysTest : public ::testing::Test
{
protected:
    // Each key that AnswerKeys passes on is appended to keyUps; the box is shown and focused, as a
    // live answer box would be.
    AnswerKeysTest()
    {
        new AnswerKeys(&box, prompt, [this](int key) { keyUps.append(key); });
        box.show();
        box.setFocus();
    }
    // Without autoRepeat this sends one plain press; with it, 15 repeat-flagged release and press
    // pairs follow.
    void press(int key, bool autoRepeat = false)
    {
        QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(key), QString(), Qt::NoModifier);
        if (autoRepeat) {
            // What a held key sends: release and press again, both flagged as repeats.
            for (int repeat = 0; repeat < 15; ++repeat) {
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(&box, &release);
                QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(&box, &again);
            }
        }
    }
    // A single release that is not flagged as a repeat, like the one that ends a held key.
    void release(int key)
    {
        QTest::sendKeyEvent(QTest::Release, &box, Qt::Key(key), QString(), Qt::NoModifier);
    }

    ScriptedPrompt prompt;
    QLineEdit box;
    QList<int> keyUps;
};

TEST_F(AnswerKeysTest, AHeldEnterAnswersOnce)
{
    // Fifteen flagged repeats, then the real release, must give exactly one Return.
    press(Qt::Key_Return, true);
    release(Qt::Key_Return);
    EXPECT_EQ(keyUps, QList<int> { Qt::Key_Return });
}

// Only a release whose press the box saw, with no focus loss in between, is passed on.
TEST_F(AnswerKeysTest, AReleaseWithoutItsPressIsNoAnswer)
{
    // The Enter that closed a message box: pressed there, released here.
    release(Qt::Key_Return);
    // A key pressed before the box lost the keyboard and released after it came back.
    press(Qt::Key_A);
    // Losing the focus drops the press of A, so its later release is not answered.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&box, &out);
    release(Qt::Key_A);
    EXPECT_TRUE(keyUps.isEmpty());

    // A full press and release after the focus loss still answers.
    press(Qt::Key_B);
    release(Qt::Key_B);
    EXPECT_EQ(keyUps, QList<int> { Qt::Key_B });
}

// What a keyboard sends, with the times an X server stamps on it; nothing is marked as a repeat.
struct TimedKeys
{
    const char* name;
    // "P"ress, "R"elease or "F"ocus out; Enter unless 'a' follows; then the time in milliseconds.
    std::vector<std::pair<const char*, quint64>> events;
    QList<int> answered;
};

TEST(AnswerKeysTimingTest, UnmarkedRepeatsAreKnownByTheirTimes)
{
    const int enter = Qt::Key_Return;
    const int a = Qt::Key_A;
    // A release and a press at the same time (1500), or 1 ms apart (1533/1534), are taken as one
    // held key, while a 40 ms gap (1080/1120) is two presses. A release of A and a press of Enter
    // at the same time are different keys, and time 0 disables the check.
    const TimedKeys cases[] = {
        { "Enter held: the server repeats it as release and press at one time",
            { { "P", 1000 }, { "R", 1500 }, { "P", 1500 }, { "R", 1533 }, { "P", 1534 }, { "R", 1566 },
                { "P", 1566 }, { "R", 2500 } },
            { enter } },
        { "Enter held while the first answer opened a message box that took the next press",
            { { "P", 1000 }, { "R", 1500 }, { "F", 1500 }, { "R", 1533 }, { "P", 1533 }, { "R", 1566 },
                { "P", 1566 }, { "R", 2500 } },
            { enter } },
        { "Enter pressed twice by a quick finger",
            { { "P", 1000 }, { "R", 1080 }, { "P", 1120 }, { "R", 1200 } }, { enter, enter } },
        { "a key held before Enter does not hide Enter",
            { { "Pa", 1000 }, { "Ra", 1500 }, { "P", 1500 }, { "R", 1600 } }, { a, enter } },
        { "events without a time (made by a program) count as they come",
            { { "P", 0 }, { "R", 0 }, { "P", 0 }, { "R", 0 } }, { enter, enter } },
    };
    // Each row gets a new box and AnswerKeys, so no pressed-key or timing state carries over from
    // one row to the next.
    for (const TimedKeys& row : cases) {
        ScriptedPrompt prompt;
        QLineEdit box;
        QList<int> answered;
        new AnswerKeys(&box, prompt, [&answered](int key) { answered.append(key); });
        for (const auto& [what, time] : row.events) {
            // For a one-letter code, what[1] is the terminating '\0', so it picks Enter.
            const int key = what[1] == 'a' ? a : enter;
            if (what[0] == 'F') {
                QFocusEvent out(QEvent::FocusOut);
                QCoreApplication::sendEvent(&box, &out);
                continue;
            }
            QKeyEvent event(what[0] == 'P' ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                key == enter ? u"\r"_s : u"a"_s);
            // The timestamp is what AnswerKeys compares in order to spot unmarked repeats.
            event.setTimestamp(time);
            QCoreApplication::sendEvent(&box, &event);
        }
        EXPECT_EQ(answered, row.answered) << row.name;
    }
}

TEST(PauseKeepsAliveTest, TellsWhetherTheWindowSurvivedThePause)
{
    SkippedPause pause;
    auto* window = new QObject;
    // Nothing happens during the first pause, so the window survives and the result is true.
    EXPECT_TRUE(PauseKeepsAlive(pause, window, 1500));
    // during runs inside the pause and deletes the window, so the result is false.
    pause.during = [window] { delete window; }; // a timer closes the window meanwhile
    EXPECT_FALSE(PauseKeepsAlive(pause, window, 1500));
    // Both pauses are counted: 2 × 1500.
    EXPECT_EQ(pause.totalMilliseconds(), 3000);
}

// The number of options is the distinct pool texts other than the answer, plus the answer, capped
// at 4: for example 猫, 狗 → 3, and an empty pool → 1.
TEST(ChoiceDrawTest, ChoiceDrawOffersWhatThePoolHasAndAlwaysEnds)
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
        // Eight seeds check that the rule holds whatever the draw.
        for (quint32 seed = 0; seed < 8; ++seed) {
            Random random(seed);
            const ChoiceQuestion question = DrawChoiceQuestion(u"苹果"_s, c.pool, random);
            ASSERT_EQ(question.options.size(), c.options) << c.name;
            ASSERT_GE(question.correctOption, 0) << c.name;
            ASSERT_LT(question.correctOption, c.options) << c.name;
            EXPECT_EQ(question.options[question.correctOption], u"苹果"_s) << c.name;
            // The set having as many members as options proves that no option repeats.
            EXPECT_EQ(QSet<QString>(question.options.begin(), question.options.end()).size(), c.options)
                << c.name;
        }
    }
}

// A full draw needs three distinct texts other than the answer; repeats, and the answer itself,
// add nothing.
TEST(ChoiceDrawTest, FullDrawFailsWithoutThreeOtherTextsAndDrawsNothingThen)
{
    struct Case
    {
        const char* name;
        QStringList pool;
        bool drawn;
    };
    const Case cases[] = {
        { "three others", { u"a"_s, u"b"_s, u"c"_s, u"x"_s }, true },
        { "three others among repeats", { u"a"_s, u"a"_s, u"b"_s, u"b"_s, u"c"_s }, true },
        { "two others and the answer twice", { u"x"_s, u"x"_s, u"a"_s, u"b"_s }, false },
        { "two others", { u"a"_s, u"b"_s, u"a"_s }, false },
        { "only the answer", { u"x"_s }, false },
        { "empty pool", {}, false },
    };
    for (const Case& c : cases) {
        Random random(3);
        Random untouched(3);
        const std::optional<ChoiceQuestion> question = DrawFullChoiceQuestion(u"x"_s, c.pool, random);
        ASSERT_EQ(question.has_value(), c.drawn) << c.name;
        if (question) {
            EXPECT_EQ(question->options.size(), 4) << c.name;
            EXPECT_EQ(question->options[question->correctOption], u"x"_s) << c.name;
        } else {
            // After a failed draw, the generator gives the same next value as an untouched one
            // with the same seed, so no random number was used.
            EXPECT_EQ(random.bounded(1000), untouched.bounded(1000)) << c.name;
        }
    }
}

// Over 64 seeds, the answer appears at each of the four positions, and every pool text, and
// nothing else, appears as a wrong option.
TEST(ChoiceDrawTest, RightAnswerTakesEveryPositionAndWrongOptionsComeFromThePool)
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
