// Word-order sentences, offscreen, played through the handlers on a pool set in the test: the
// exact judge, a round with mistakes and its redo rounds, the pause after a right answer, and a
// lesson without sentences.
#include "drills/word_order.h"
#include "widgets/tests/window_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// Title of the prompt that ends each round, wrong answers or not.
const QString kDone = u"测试完成！"_s;

// The state, audio, prompt and pause fakes come from WindowTest; area is the widget the game is
// placed in and fills.
class WordOrderTest : public WindowTest
{
protected:
    WordOrderTest()
    {
        // The effect sounds are found whatever their letter case on disk.
        WriteBytes(sound(u"SndSoft/Right.WAV"_s), "x");
        // The two names differ in letter case, and the judging tests expect these exact paths to
        // be played.
        WriteBytes(sound(u"SndSoft/wrong.WAV"_s), "x");
        state.lesson.LessonDisplayName = u"三年级上册→【Lesson 1】"_s;
        area.resize(1000, 640);
    }
    Tfrm_lccj& open(const QStringList& english)
    {
        state.orderSentences.english = english;
        // Chinese text and time tags are added one per English sentence, so all three lists stay
        // the same length; the hint shows "中文" plus the index, e.g. 中文1.
        for (int i = 0; i < english.size(); ++i) {
            state.orderSentences.chinese.append(u"中文"_s + QString::number(i));
            state.orderSentences.timeTags.append(u"[0:01.00]"_s);
        }
        // The window itself: its opener would read the lesson's sentences from disk over these.
        game = new Tfrm_lccj(state, &area);
        area.show();
        // The game fills the 1000 px area, so the button flow wraps at that width.
        game->setGeometry(area.rect());
        game->show();
        return *game;
    }
    // Clicks the shown buttons whose captions spell `words`, in that order.
    void pick(const QStringList& words)
    {
        for (const QString& word : words) {
            int found = -1;
            // Buttons already picked are hidden and skipped, so a repeated caption picks the next
            // visible copy; an ASSERT failure leaves only this helper.
            for (int k = 0; k < game->wordButtons().size() && found < 0; ++k) {
                if (!game->wordButtons()[k]->isHidden() && game->wordButtons()[k]->text() == word)
                    found = k;
            }
            ASSERT_GE(found, 0) << word.toStdString();
            game->PickOrderWord(found);
        }
    }
    // A right answer only arms tmr_right; firing the timer by hand is what moves to the next
    // sentence.
    void answerRight()
    {
        pick(game->correctSentence().split(u' '));
        game->btn_nextClick();
        game->tmr_rightTimer();
    }
    void answerWrong()
    {
        // Reversing the words puts a sentence of distinct words out of order; no timer follows,
        // since a wrong answer waits for the next click.
        QStringList words = game->correctSentence().split(u' ');
        std::reverse(words.begin(), words.end());
        pick(words);
        game->btn_nextClick();
    }
    QString next() const { return game->btn_next->text(); }

    QWidget area;
    Tfrm_lccj* game = nullptr;
};

TEST_F(WordOrderTest, CapitalAndFinalMarkStayOnTheirWordsAndCount)
{
    // The leading, doubled and trailing spaces are dropped, leaving five buttons; their object
    // names count from 1.
    open({ u" Is  it a red pen? "_s });
    QStringList captions;
    for (QPushButton* button : game->wordButtons())
        captions.append(button->text());
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(captions, (QStringList { u"Is"_s, u"a"_s, u"it"_s, u"pen?"_s, u"red"_s }));
    EXPECT_EQ(game->correctSentence(), u"Is it a red pen?"_s);
    EXPECT_EQ(game->lbl_wordstate->text(), u"练习进度:1/1"_s);
    EXPECT_EQ(game->wordButtons()[0]->objectName(), u"btn_1"_s);

    // The words in order but the question mark on the wrong word cannot be built; the wrong
    // order is wrong.
    pick({ u"it"_s, u"Is"_s, u"a"_s, u"red"_s, u"pen?"_s });
    // The answer line joins the picks with single spaces.
    EXPECT_EQ(game->lbl_juzi->text(), u"it Is a red pen?"_s);
    game->btn_nextClick();
    EXPECT_EQ(game->wrongCount(), 1);
    EXPECT_EQ(audio.playedFiles().last(), sound(u"SndSoft/wrong.WAV"_s));
    // After the last sentence is judged wrong, redoing is disabled, the answer and the totals
    // prompt show, and the next button offers the redo round.
    EXPECT_FALSE(game->btn_chongzuo->isEnabled());
    EXPECT_EQ(game->lbl_key->text(), u"答案：Is it a red pen?"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest {
            PromptKind::Info, u"本次测试共：1题。\r\r错误：1题。"_s, kDone, PromptIcon::Information }));
    EXPECT_EQ(next(), u"错题重做"_s);

    // The redo round holds only the one sentence; answering it right plays Right.WAV, and the
    // timer then ends the round and disables the next button.
    game->btn_nextClick();
    EXPECT_TRUE(game->isRedoRound());
    pick({ u"Is"_s, u"it"_s, u"a"_s, u"red"_s, u"pen?"_s });
    game->btn_nextClick();
    EXPECT_EQ(audio.playedFiles().last(), sound(u"SndSoft/Right.WAV"_s));
    game->tmr_rightTimer();
    EXPECT_EQ(prompt.last().text, u"本次错题已经全部做对！\r\r点击【返 回】练习其它内容。"_s);
    EXPECT_FALSE(game->btn_next->isEnabled());
}

TEST_F(WordOrderTest, RepeatedWordsMayBePickedInEitherOrder)
{
    open({ u"I like red and I like blue."_s });
    // The second "I" and "like" first: the sentence reads the same.
    int firstI = -1;
    int secondI = -1;
    // The ternary picks which variable receives k: the first "I" goes to firstI, any later one to
    // secondI.
    for (int k = 0; k < game->wordButtons().size(); ++k) {
        if (game->wordButtons()[k]->text() == u"I"_s)
            (firstI < 0 ? firstI : secondI) = k;
    }
    ASSERT_GE(secondI, 0);
    game->PickOrderWord(secondI);
    pick({ u"like"_s, u"red"_s, u"and"_s });
    game->PickOrderWord(firstI);
    pick({ u"like"_s, u"blue."_s });
    game->btn_nextClick();
    EXPECT_TRUE(game->tmr_right.isActive());
    game->tmr_rightTimer();
    // A round with no wrong answers gets praise and the total, without an error count.
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"你真棒！本次测试一次做对！\r\r本次测试共：1题。"_s, kDone,
            PromptIcon::Information }));
}

TEST_F(WordOrderTest, RedoRoundsAskAndRecordTheSentencesAnsweredWrongly)
{
    open({ u"Sentence zero is here."_s, u"Sentence one is here."_s, u"Sentence two is here."_s,
        u"Sentence three is here."_s });
    // A wrong answer on sentence 0 shows the answer and turns the next button into "继 续".
    answerWrong();
    EXPECT_EQ(next(), u"继 续"_s);
    EXPECT_EQ(game->lbl_key->text(), u"答案：Sentence zero is here."_s);
    game->Image1Click(); // the answer already shows: the hint changes nothing
    EXPECT_EQ(game->lbl_key->text(), u"答案：Sentence zero is here."_s);
    game->btn_chongzuoClick(); // disabled until "继 续"
    EXPECT_TRUE(game->wordButtons()[0]->isHidden());
    // Moving on clears the picks; the progress counts from 1, so sentence 1 is shown as 2/4.
    game->btn_nextClick();
    EXPECT_EQ(game->lbl_wordstate->text(), u"练习进度:2/4"_s);
    // Before judging, the hint shows the sentence's Chinese text.
    game->Image1Click();
    EXPECT_EQ(game->lbl_key->text(), u"中文：中文1"_s);
    answerRight();
    answerWrong();
    game->btn_nextClick();
    answerRight();
    // wrongList holds sentence indices; after the last sentence the answer of sentence three stays
    // in lbl_key.
    EXPECT_EQ(game->wrongList(), (QList<int> { 0, 2 }));
    EXPECT_EQ(prompt.last().text, u"本次测试共：4题。\r\r错误：2题。"_s);
    EXPECT_EQ(game->lbl_key->text(), u"答案：Sentence three is here."_s);

    game->btn_nextClick(); // 错题重做
    // The redo round copies the wrong sentences, starts at the first of them and counts its own
    // questions, here 1/2.
    EXPECT_EQ(game->redoList(), (QList<int> { 0, 2 }));
    EXPECT_EQ(game->sentenceIndex(), 0);
    EXPECT_EQ(game->lbl_wordstate->text(), u"练习进度:1/2"_s);
    answerRight();
    EXPECT_EQ(game->sentenceIndex(), 2);
    answerWrong();
    // The sentence redone wrongly is sentence 2, not question 2 of the redo round.
    EXPECT_EQ(game->wrongList(), QList<int> { 2 });
    EXPECT_EQ(prompt.last().text, u"本次测试共：2题。\r\r错误：1题。"_s);

    // The next redo round asks only sentence 2, counted 1/1.
    game->btn_nextClick();
    EXPECT_EQ(game->sentenceIndex(), 2);
    EXPECT_EQ(game->lbl_wordstate->text(), u"练习进度:1/1"_s);
    answerRight();
    EXPECT_EQ(prompt.last().text, u"本次错题已经全部做对！\r\r点击【返 回】练习其它内容。"_s);
}

TEST_F(WordOrderTest, SecondJudgeDuringThePauseAdvancesOnce)
{
    open({ u"Sentence zero is here."_s, u"Sentence one is here."_s, u"Sentence two is here."_s });
    pick(game->correctSentence().split(u' '));
    // The second judge comes while the pause runs; the next button is then disabled and the click
    // is not counted.
    game->btn_nextClick();
    game->btn_nextClick();
    EXPECT_FALSE(game->btn_next->isEnabled());
    game->tmr_rightTimer();
    game->tmr_rightTimer();
    // Two timer fires still advance once: question 2, sentence index 1, with an empty answer.
    EXPECT_EQ(game->cur(), 2);
    EXPECT_EQ(game->sentenceIndex(), 1);
    EXPECT_TRUE(game->btn_next->isEnabled());
    EXPECT_EQ(game->answerText(), QString());
}

TEST_F(WordOrderTest, EmptyAnswerIsRefusedAndRedoPutsTheWordsBack)
{
    open({ u"Sentence zero is here."_s });
    // Judging with nothing picked only prompts; it counts no mistake.
    game->btn_nextClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"请按句子中的单词顺序点击单词。"_s, u"请输入内容！"_s,
            PromptIcon::Information }));
    EXPECT_EQ(game->wrongCount(), 0);
    pick({ u"Sentence"_s, u"zero"_s });
    // Redoing clears the answer text and its label and shows every word button again.
    game->btn_chongzuoClick();
    EXPECT_EQ(game->answerText(), QString());
    EXPECT_EQ(game->lbl_juzi->text(), QString());
    for (QPushButton* button : game->wordButtons())
        EXPECT_FALSE(button->isHidden());
}

TEST_F(WordOrderTest, NoSentencesShowANoticeAndNothingToJudge)
{
    open({});
    // With no sentences the notice names the lesson, both buttons are disabled, and calling the
    // handlers anyway shows no prompt.
    EXPECT_TRUE(game->lbl_key->isVisibleTo(game));
    EXPECT_EQ(game->lbl_key->text(),
        u"三年级上册→【Lesson 1】，没有可以连词成句的句子噢！\n请选择其它单元再来练习。"_s);
    EXPECT_FALSE(game->btn_next->isEnabled());
    EXPECT_FALSE(game->btn_chongzuo->isEnabled());
    game->btn_nextClick();
    game->Image1Click();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(game->wordButtons().isEmpty());
}

} // namespace
} // namespace lumoro
