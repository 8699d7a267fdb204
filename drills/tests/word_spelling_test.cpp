// The spelling drill, offscreen, answering through its handlers. After every test the word file
// holds exactly the counters and marks the answers earned, read back from disk.
#include "drills/word_spelling.h"
#include "widgets/tests/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// Text of the prompt shown when the fourth wrong attempt marks a word.
const QString kMarked
    = u"拼写次数超过3次，该单词已被自动加入到生词本中！\r\r以后可通过生词练习，以达到巩固本词的目的！"_s;

class WordSpellingTest : public WindowTest
{
protected:
    WordSpellingTest()
    {
        // Lesson101 holds three words and lesson102 two; cat starts with stored counters, which
        // record(1) reads back as 5 attempts and 2 right.
        writeWords(1,
            {
                { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} },
                { "lesson101", u"cat"_s, u"猫"_s, {}, u"2"_s, u"5"_s },
                { "lesson101", u"Good morning."_s, u"早上好"_s, {}, {}, {} },
                { "lesson102", u"dog"_s, u"狗"_s, {}, {}, {} },
                { "lesson102", u"pig"_s, u"猪"_s, {}, {}, {} },
            });
        // The effect sounds are written in lowercase under sndsoft.
        for (const char* effect : { "think.mp3", "tip.mp3" })
            WriteBytes(sound(u"sndsoft/"_s + QLatin1StringView(effect)), "x");
        state.lesson.VolumeWordFile = wordFile(1);
        // Only lesson101's words are loaded, so the drill counts three words.
        state.words = ReadLessonWords(wordFile(1), u"lesson101"_s).lists;
        area.resize(900, 560);
    }
    Tfrm_WordPinXie& open()
    {
        // OpenWordSpelling returns null for a lesson without words; open() is only used where
        // words exist.
        drill = static_cast<Tfrm_WordPinXie*>(OpenWordSpelling(state, &area));
        area.show();
        drill->setGeometry(area.rect());
        drill->show();
        return *drill;
    }
    // Setting the text sends no key events; each test calls the key-up handler itself.
    void type(const QString& text) { drill->page->txtword->setText(text); }
    // "Fav", "TestTotal", "TestRight" of a record as stored.
    QStringList record(int nodeIndex) const
    {
        // Read back from the file on disk, so each check shows what was saved, not only what is in
        // memory.
        const WordEntry word = storedWord(1, nodeIndex);
        return { word.Fav, word.TestTotal, word.TestRight };
    }
    // tip.mp3 is the key click, so its plays count the clicks.
    int clicks() const { return int(audio.playedFiles().count(sound(u"sndsoft/tip.mp3"_s))); }

    QWidget area;
    Tfrm_WordPinXie* drill = nullptr;
};

TEST_F(WordSpellingTest, FourthWrongAttemptMarksTheWordAndStartsCountingAgain)
{
    open();
    EXPECT_EQ(drill->page->lblchinese->text(), u"  苹果"_s);
    EXPECT_EQ(drill->page->lblstate->text(), u"第1词，共3词"_s);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        type(u"appel"_s);
        drill->txtwordKeyUp(Qt::Key_Return);
        EXPECT_EQ(drill->wrongAttempts(), attempt);
    }
    // Wrong attempts raise only TestTotal; TestRight stays empty rather than "0".
    EXPECT_EQ(record(0), (QStringList { u""_s, u"3"_s, u""_s }));
    EXPECT_TRUE(prompt.shown().isEmpty());

    type(u"appel"_s);
    drill->txtwordKeyUp(Qt::Key_Return);
    // The fourth wrong attempt sets Fav to "1", shows kMarked once and resets the wrong-attempt
    // counter to 0.
    EXPECT_EQ(record(0), (QStringList { u"1"_s, u"4"_s, u""_s }));
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info, kMarked, u"提示！"_s, PromptIcon::Information } }));
    EXPECT_EQ(drill->wrongAttempts(), 0);
    EXPECT_TRUE(drill->page->imgwrong->isHidden()); // Enter hides the cross at once

    // Attempts 5 to 8, by the button: the word is marked again, with the same message.
    for (int attempt = 5; attempt <= 8; ++attempt)
        drill->btnjudgeClick();
    EXPECT_EQ(record(0), (QStringList { u"1"_s, u"8"_s, u""_s }));
    EXPECT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.last().text, kMarked);
    EXPECT_TRUE(drill->page->imgwrong->isVisibleTo(drill));
    // The button leaves the cross up until timpdTimer fires; the word and the typed text stay.
    drill->timpdTimer();
    EXPECT_TRUE(drill->page->imgwrong->isHidden());
    EXPECT_EQ(drill->wordIndex(), 0);
    EXPECT_EQ(drill->page->txtword->text(), u"appel"_s);
    // think.mp3 plays once for each of the eight wrong attempts, and cat's record is untouched.
    EXPECT_EQ(audio.playedFiles().count(sound(u"sndsoft/think.mp3"_s)), 8);
    EXPECT_EQ(record(1), (QStringList { u""_s, u"5"_s, u"2"_s }));
}

TEST_F(WordSpellingTest, CapitalsAndAFinalFullStopAreRightByEnterAndButtonNotWhileTyping)
{
    open();
    type(u"Apple."_s);
    // Releasing the full-stop key on "Apple." judges nothing, because apple has no final mark; it
    // only clicks.
    drill->txtwordKeyUp(Qt::Key_Period);
    EXPECT_EQ(drill->wordIndex(), 0);
    EXPECT_EQ(record(0), (QStringList { u""_s, u""_s, u""_s }));
    EXPECT_EQ(clicks(), 1);

    // Enter accepts it, ignoring the capital and the final stop, and moves on with no pause.
    drill->txtwordKeyUp(Qt::Key_Return);
    EXPECT_EQ(drill->wordIndex(), 1);
    EXPECT_EQ(pause.calls(), 0); // Enter moves on at once
    EXPECT_EQ(drill->page->txtword->text(), QString());

    type(u" CAT. "_s);
    // The button also accepts " CAT. " with spaces, but pauses 1500 ms before moving on; cat's
    // counters rise from 5 and 2 to 6 and 3.
    drill->btnjudgeClick();
    EXPECT_EQ(drill->wordIndex(), 2);
    EXPECT_EQ(pause.totalMilliseconds(), 1500);

    // Typing takes a word with its own final mark once that key is released.
    type(u"good morning"_s);
    drill->txtwordKeyUp(Qt::Key_G);
    EXPECT_TRUE(prompt.shown().isEmpty());
    type(u"good morning."_s);
    drill->txtwordKeyUp(Qt::Key_Period);
    // The last word right asks whether to restart; the default answer restarts at word 1.
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Question,
            u"本单元中的单词已经全部拼写完毕，您是否要重新进行单词拼写呢？\r\r点击是，将重新开始本单元中单词的拼写练习，点击否，直接退出本学习界面。"_s,
            u"是否重新开始拼写训练？"_s, PromptIcon::Question }));
    EXPECT_EQ(drill->wordIndex(), 0);
    EXPECT_EQ(drill->page->lblstate->text(), u"第1词，共3词"_s);
    EXPECT_EQ(record(0), (QStringList { u""_s, u"1"_s, u"1"_s }));
    EXPECT_EQ(record(1), (QStringList { u""_s, u"6"_s, u"3"_s }));
    EXPECT_EQ(record(2), (QStringList { u""_s, u"1"_s, u"1"_s }));
    // Each right answer played one sound whose name starts with right_.
    EXPECT_EQ(audio.log().filter(u"sndsoft/right_"_s).size(), 3);
}

TEST_F(WordSpellingTest, EmptyBoxEnterWarnsButTheButtonCounts)
{
    open();
    // Enter on an empty box shows the lblinfo warning; no key clicks and nothing is stored.
    drill->txtwordKeyUp(Qt::Key_Return);
    drill->txtwordKeyUp(Qt::Key_A);
    EXPECT_TRUE(drill->page->lblinfo->isVisibleTo(drill));
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(record(0), (QStringList { u""_s, u""_s, u""_s }));
    drill->tim_hintTimer();
    EXPECT_TRUE(drill->page->lblinfo->isHidden());

    // The button on an empty box counts as a wrong attempt: TestTotal becomes "1".
    drill->btnjudgeClick();
    EXPECT_EQ(drill->wrongAttempts(), 1);
    EXPECT_EQ(record(0), (QStringList { u""_s, u"1"_s, u""_s }));

    // With text, every key but Enter clicks, even one that changes nothing.
    type(u"ap"_s);
    drill->txtwordKeyUp(Qt::Key_Shift);
    drill->txtwordKeyUp(Qt::Key_P);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(WordSpellingTest, HintShrinksAwayAndCountsNothingWhileTheAddButtonMarks)
{
    open();
    EXPECT_EQ(drill->lblinfohint->text(), u"1. 单词如果拼写正确会自动判断。"_s);
    drill->Timer1Timer();
    drill->Timer1Timer();
    EXPECT_EQ(drill->lblinfohint->text(), u"3. 输入单词后，按回车键可进行判断。"_s);

    // The hint shows the word just above the input box in place of the info line.
    drill->btnhintClick();
    EXPECT_TRUE(drill->lblwordhint->isVisibleTo(drill));
    EXPECT_TRUE(drill->lblinfohint->isHidden());
    EXPECT_EQ(drill->lblwordhint->text(), u"apple"_s);
    const int fullHeight = drill->lblwordhint->height();
    ASSERT_GT(fullHeight, 0);
    EXPECT_EQ(drill->lblwordhint->geometry().bottom() + 1, drill->page->txtword->y());
    int ticks = 0;
    while (drill->page->hintTimer.isActive() && ticks < 10000) {
        drill->timhintTimer();
        ++ticks;
    }
    // One tick per pixel of height until the timer stops; then the label hides, gets its full
    // height back, and the info line returns.
    EXPECT_EQ(ticks, fullHeight);
    EXPECT_TRUE(drill->lblwordhint->isHidden());
    EXPECT_EQ(drill->lblwordhint->height(), fullHeight);
    EXPECT_TRUE(drill->lblinfohint->isVisibleTo(drill));
    EXPECT_EQ(record(0), (QStringList { u""_s, u""_s, u""_s }));

    // Adding to the word book sets Fav to "1" and leaves both counters empty.
    drill->btnfavClick();
    EXPECT_EQ(prompt.last().text,
        u"单词[ apple ]已经成功加入生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s);
    EXPECT_EQ(prompt.last().title, u"提示！"_s);
    EXPECT_EQ(record(0), (QStringList { u"1"_s, u""_s, u""_s }));
}

TEST_F(WordSpellingTest, ReadingChoiceSaysTheMeaningOrTheWord)
{
    open();
    // Opening says the Chinese meaning; choosing English by its label makes the button say the
    // English word.
    EXPECT_EQ(audio.log().last(), u"create 0 "_s + state.wordSoundPath(u"苹果"_s));
    drill->Label2Click();
    EXPECT_TRUE(drill->page->rb_english->isChecked());
    drill->btn_wordsndClick();
    EXPECT_EQ(audio.log().last(), u"create 0 "_s + state.wordSoundPath(u"apple"_s));
}

TEST_F(WordSpellingTest, NoOnTheLastWordClosesAndALessonWithoutWordsOpensNothing)
{
    state.words = ReadLessonWords(wordFile(1), u"lesson102"_s).lists;
    open();
    // The restart question at the end is answered No, so the drill closes.
    prompt.answerNext(false);
    for (int i = 0; i < 2; ++i) {
        // Each word is typed as its correct English form.
        type(drill->run().current().English);
        drill->txtwordKeyUp(Qt::Key_Return);
    }
    EXPECT_FALSE(drill->isVisible());

    state.words = {};
    // With no words nothing opens, and the host shows its notice once.
    EXPECT_EQ(OpenWordSpelling(state, &area), nullptr);
    EXPECT_EQ(host.noWordsTitles, QStringList { u"学习说明！"_s });
}

} // namespace
} // namespace lumoro
