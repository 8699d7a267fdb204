// Sentence practice, offscreen, answered through its handlers on lessons written in the test:
// the kinds of question, right and wrong answers with their pauses, the end of a round, and
// lessons too small to ask four different options.
#include "reading/sentence_practice.h"
#include "reading/tests/lesson_fixture.h"
#include "widgets/choice_options.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The lesson caption as it appears in the status line and in the notices below.
const QString kLesson = u"三年级上册→【Lesson 1】"_s;
// The exact prompt texts the practice must show, including its \r line breaks: the start of
// listening practice, the start of translation practice, and the question at the end of a round.
const QString kListening = u"下面开始进入“听音练习”，点击“确定”将从新开始练习！"_s;
const QString kTranslation
    = u"下面开始进入“翻译练习”，点击“确定”将开始句子的翻译练习！\r\r说明：“翻译练习”在进行时，默认是不发音的。\r\r点击左上角的喇叭图标可进行句子的发音。"_s;
const QString kAgain
    = u"已经完成本单元的第一次句子练习！\r\r你是否要重新开始新一轮的练习呢？\r\r点击是，将重新开始练习，点击“否”，则退出句子练习。"_s;

// A title line that is never asked, then one 2-second line per sentence, then the end mark.
QStringList Lesson(const QStringList& sentences)
{
    // The title line sits at time 0; sentence i starts at 0.5 + 2i, so three sentences start at
    // 0.5, 2.5 and 4.5, and the bare end mark at 6.5 closes the last one. Each line therefore
    // lasts 2 s, which the pool keeps. The number after "句子" makes every Chinese text different.
    QStringList lines { Timed(0, u"★Lesson 1 Colours and things＠第一课"_s) };
    for (int i = 0; i < sentences.size(); ++i)
        lines.append(Timed(0.5 + 2 * i, sentences[i] + u"＠句子"_s + QString::number(i + 1)));
    lines.append(Timed(0.5 + 2 * sentences.size()));
    return lines;
}

// All six are long enough and none is an instruction, so the pool holds all six (PoolSize 6
// below).
const QStringList kSixSentences { u"It is a red pen."_s, u"This is my blue bag."_s, u"I like green apples."_s,
    u"Look at the yellow bird."_s, u"Is it a black cat?"_s, u"We have white shoes."_s };

class SentencePracticeTest : public LessonTest
{
protected:
    SentencePracticeTest()
    {
        // Every right_ sound and the wrong sound get a one-byte file; the tests only check which
        // files are played, not their content.
        for (int n = 0; n < 6; ++n)
            WriteBytes(sound(u"sndsoft/right_"_s + QString::number(n) + u".mp3"_s), "x");
        WriteBytes(sound(u"sndsoft/wrong.mp3"_s), "x");
        writeSound();
    }
    Tfrm_jzlx& open(const QStringList& sentences, const QStringList& words)
    {
        // The lesson and its words are written before the window opens. The fill-in test later
        // changes state.words while the window stays open, and the next questions follow the new
        // words.
        writeLesson(Lesson(sentences));
        state.words.English = words;
        practice = static_cast<Tfrm_jzlx*>(OpenSentencePractice(state, &area));
        // Closing the window deletes it, and the QPointer below then turns null; the test of the
        // "No" answer relies on this.
        practice->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        practice->setGeometry(area.rect());
        practice->show();
        return *practice;
    }
    // Always differs from the right option: if the right option is 3, this gives (3 + 1) % 4 = 0.
    int wrongOption() const { return (practice->correctOption() + 1) % 4; }
    QString status() const { return practice->lblstate->text(); }
    int distinctOptions() const
    {
        const QStringList shown = options();
        // Hidden labels count as empty text, so several hidden options collapse into one entry of
        // the set.
        return int(QSet<QString>(shown.begin(), shown.end()).size());
    }
    QStringList options() const
    {
        QStringList texts;
        for (QLabel* label : practice->choices->lbl)
            texts.append(label->isVisibleTo(practice->choices) ? label->text() : QString());
        return texts;
    }

    QPointer<Tfrm_jzlx> practice;
};

TEST_F(SentencePracticeTest, ListeningQuestionPlaysItsSentenceAndOffersFourTexts)
{
    open(kSixSentences, {});
    EXPECT_EQ(practice->PoolSize(), 6);
    EXPECT_EQ(status(), u"正在进行："_s + kLesson + u"的【听音练习】，当前位置：第1题，共6题。"_s);
    ASSERT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::Listen);
    EXPECT_EQ(practice->lbltopic->text(), QString());
    EXPECT_EQ(practice->btnlesson->width(), 200);
    EXPECT_EQ(practice->btnlesson->text(), u" 再听一次"_s);
    EXPECT_EQ(practice->listenIndex(), 0);
    const QString asked = practice->pool().english[0];
    // Option texts start with a full-width space before the sentence.
    EXPECT_EQ(options()[practice->correctOption()], u"　"_s + asked);
    EXPECT_EQ(distinctOptions(), 4);
    // The span played is the asked line's own start and end, to within a millisecond.
    EXPECT_NEAR(playing(practice->span()).first, practice->pool().start[0], 1e-3);
    EXPECT_NEAR(playing(practice->span()).second, practice->pool().end[0], 1e-3);

    // Stopping the timer and the sound first means that what is checked after the click comes from
    // the "再听一次" button and not from the first playback.
    practice->span().FTimer.stop();
    audio.stop(practice->span().FHandle);
    practice->btnlessonClick();
    EXPECT_NEAR(playing(practice->span()).first, practice->pool().start[0], 1e-3);
}

TEST_F(SentencePracticeTest, FillInQuestionsAlternateWithListeningAndGiveUpToIt)
{
    // Words of the lesson found in its sentences: both listening kinds come up.
    open(kSixSentences, { u"red"_s, u"blue"_s, u"green"_s, u"cat"_s, u"bird"_s });
    QSet<Tfrm_jzlx::QuestionKind> kinds;
    // Over 30 draws, both kinds must appear, so the kind is chosen afresh for each question.
    for (int i = 0; i < 30; ++i) {
        practice->AskQuestion(0);
        kinds.insert(practice->questionKind());
        if (practice->questionKind() == Tfrm_jzlx::QuestionKind::Blank) {
            EXPECT_TRUE(practice->lbltopic->text().contains(u"______"_s));
            EXPECT_EQ(practice->btnlesson->width(), 70);
        }
    }
    EXPECT_EQ(kinds,
        (QSet<Tfrm_jzlx::QuestionKind> { Tfrm_jzlx::QuestionKind::Listen, Tfrm_jzlx::QuestionKind::Blank }));

    // Words that no sentence holds: the fill-in question gives up and listening is asked.
    state.words.English = { u"zebra"_s, u"yak"_s, u"owl"_s, u"fox"_s };
    for (int i = 0; i < 30; ++i) {
        practice->AskQuestion(0);
        ASSERT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::Listen);
        EXPECT_EQ(practice->btnlesson->width(), 200);
    }
}

TEST_F(SentencePracticeTest, RightMovesOnAfterTwoSecondsWrongShowsTheAnswerForFour)
{
    open(kSixSentences, {});
    // A right answer shows the tick, holds the options still, plays one right_ sound and starts a
    // 2-second pause.
    practice->Answer(practice->correctOption());
    EXPECT_TRUE(practice->imgright->isVisibleTo(practice));
    // Held still, but in colour: the tick is not drawn on a disabled panel.
    EXPECT_TRUE(practice->choices->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(practice->imgright->isEnabled());
    EXPECT_TRUE(practice->Timer1.isActive());
    EXPECT_EQ(practice->Timer1.interval(), 2000);
    EXPECT_EQ(audio.playedFiles().filter(u"sndsoft/right_"_s).size(), 1);
    practice->Answer(wrongOption()); // one chance: a second choice counts nothing
    EXPECT_EQ(practice->AnsweredCount(), 1);
    // A right answer never brings up a prompt.
    EXPECT_TRUE(prompt.shown().isEmpty());

    // The timer handler is called directly instead of waiting for the pause; it frees the options,
    // hides the tick and moves to question 2.
    practice->Timer1Timer();
    EXPECT_FALSE(practice->choices->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(practice->imgright->isVisibleTo(practice));
    EXPECT_EQ(status(), u"正在进行："_s + kLesson + u"的【听音练习】，当前位置：第2题，共6题。"_s);

    // The right option is read before answering, because the prompt text and the highlight both
    // refer to it.
    const int correct = practice->correctOption();
    practice->Answer(wrongOption());
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info,
            u"本题的答案是第"_s + QString::number(correct + 1)
                + u"项，请仔细看一下噢！\r\r点击“确定”按钮，还会有4秒的记忆时间！"_s,
            u"提示！"_s, PromptIcon::Information } }));
    EXPECT_TRUE(practice->imgwrong->isVisibleTo(practice));
    // While the answer is shown, the right option's label carries the "correct" property; the
    // timer handler clears it again.
    EXPECT_TRUE(practice->choices->lbl[size_t(correct)]->property("correct").toBool());
    EXPECT_EQ(practice->Timer1.interval(), 4000);
    EXPECT_TRUE(practice->Timer1.isActive());
    EXPECT_EQ(audio.playedFiles().last(), sound(u"sndsoft/wrong.mp3"_s));

    practice->Timer1Timer();
    EXPECT_FALSE(practice->choices->lbl[size_t(correct)]->property("correct").toBool());
    // A wrong answer also counts as answered.
    EXPECT_EQ(practice->AnsweredCount(), 2);
}

TEST_F(SentencePracticeTest, TranslationRoundEndsAndYesStartsListeningOnce)
{
    open(kSixSentences, {});
    // Label6Click switches to translation practice; it shows its notice once and starts again at
    // question 1.
    practice->Label6Click();
    EXPECT_TRUE(practice->RBtranse->isChecked());
    EXPECT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().text, kTranslation);
    EXPECT_EQ(status(), u"正在进行："_s + kLesson + u"的【翻译练习】，当前位置：第1题，共6题。"_s);
    EXPECT_EQ(practice->btnlesson->width(), 70);
    const int playsBefore = plays(practice->span());
    // Five of the six questions are answered here; the sixth, answered below, ends the round.
    for (int k = 0; k < 5; ++k) {
        const Tfrm_jzlx::QuestionKind kind = practice->questionKind();
        ASSERT_TRUE(
            kind == Tfrm_jzlx::QuestionKind::ChooseEnglish || kind == Tfrm_jzlx::QuestionKind::ChooseChinese);
        const QString topic = practice->lbltopic->text();
        // A ChooseChinese question shows the English sentence and a ChooseEnglish question shows
        // the Chinese one; question k is pool entry k.
        EXPECT_EQ(topic,
            kind == Tfrm_jzlx::QuestionKind::ChooseChinese ? practice->pool().english[k]
                                                           : practice->pool().chinese[k]);
        practice->Answer(practice->correctOption());
        practice->Timer1Timer();
    }
    EXPECT_EQ(plays(practice->span()), playsBefore); // translation practice says nothing by itself

    prompt.clear();
    // The next question prompt gets "yes": the round starts again in listening practice, with its
    // notice, and the count goes back to 0.
    prompt.answerNext(true);
    practice->Answer(practice->correctOption());
    practice->Timer1Timer();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Question, kAgain, u"是否重新开始句子练习？"_s, PromptIcon::Question },
            { PromptKind::Info, kListening, u"练习提示！"_s, PromptIcon::Information } }));
    EXPECT_TRUE(practice->rbLesson->isChecked());
    EXPECT_EQ(practice->AnsweredCount(), 0);
    EXPECT_EQ(plays(practice->span()), playsBefore + 1); // the first listening question, asked once
    EXPECT_EQ(status(), u"正在进行："_s + kLesson + u"的【听音练习】，当前位置：第1题，共6题。"_s);
}

TEST_F(SentencePracticeTest, NoClosesTheWindowOnlyAfterItsHandlerHasReturned)
{
    // Four sentences, so the fourth answer ends the round.
    open(kSixSentences.mid(0, 4), {});
    for (int k = 0; k < 3; ++k) {
        practice->Answer(practice->correctOption());
        practice->Timer1Timer();
    }
    prompt.answerNext(false);
    practice->Answer(practice->correctOption());
    practice->Timer1Timer();
    EXPECT_EQ(prompt.last().text, kAgain);
    // Right after "No", the window still exists and is still visible; closing waits until its
    // handler has returned.
    ASSERT_FALSE(practice.isNull());
    EXPECT_TRUE(practice->isVisible());
    QCoreApplication::processEvents();
    // Only when deferred deletes are delivered is the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(practice.isNull());
}

TEST_F(SentencePracticeTest, ThreeSentencesAskFillInQuestionsOrSaySoInsteadOfHanging)
{
    const QStringList three { u"It is a red pen."_s, u"This is my blue bag."_s, u"I like green apples."_s };
    open(three, { u"red"_s, u"blue"_s, u"green"_s, u"pen"_s });
    EXPECT_EQ(practice->PoolSize(), 3);
    // With only three sentences, every question is a fill-in question, and the four words give
    // four different options.
    ASSERT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::Blank);
    EXPECT_TRUE(practice->lbltopic->text().contains(u"______"_s));
    EXPECT_EQ(practice->btnlesson->width(), 70);
    EXPECT_EQ(distinctOptions(), 4);
    EXPECT_TRUE(practice->pnlmain->isVisibleTo(practice));
    for (int k = 0; k < 2; ++k) {
        practice->Answer(practice->correctOption());
        practice->Timer1Timer();
        EXPECT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::Blank);
    }

    // Translation needs four different sentences.
    practice->Label6Click();
    // Translation needs four sentences, so switching to it leaves no question: the kind is None,
    // the status says there are too few sentences, and the main panel is hidden.
    EXPECT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::None);
    EXPECT_EQ(status(), kLesson + u"，可以练习的句子太少，还不能出题噢！ "_s);
    EXPECT_FALSE(practice->pnlmain->isVisibleTo(practice));
}

TEST_F(SentencePracticeTest, TwoSentencesAndThreeWordsLeaveNoQuestionToAsk)
{
    // Two sentences and three words leave no kind of question that can be asked, so the practice
    // shows the too-few notice instead of a question.
    open({ u"It is a red pen."_s, u"This is my blue bag."_s }, { u"red"_s, u"blue"_s, u"bag"_s });
    EXPECT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::None);
    EXPECT_EQ(status(), kLesson + u"，可以练习的句子太少，还不能出题噢！ "_s);
    EXPECT_FALSE(practice->pnlmain->isVisibleTo(practice));
}

TEST_F(SentencePracticeTest, LessonWithoutUsableSentencesSaysSo)
{
    // None of these three lines makes it into the pool, so the status and the notice both say
    // there are no sentences. The status text ends with a space; the notice text does not.
    open({ u"Listen and say."_s, u"Red."_s, u"Blue and green"_s }, { u"red"_s });
    EXPECT_EQ(practice->PoolSize(), 0);
    EXPECT_EQ(status(), kLesson + u"，没有可以练习的句子噢！ "_s);
    EXPECT_FALSE(practice->pnlmain->isVisibleTo(practice));
    EXPECT_TRUE(practice->lblnotice->isVisibleTo(practice));
    EXPECT_EQ(practice->lblnotice->text(), kLesson + u"，没有可以练习的句子噢！"_s);
}

TEST_F(SentencePracticeTest, FontSizesApplyToQuestionAndAnswers)
{
    open(kSixSentences, {});
    ASSERT_EQ(practice->cmb_zihao->count(), 6);
    // The six entries of the font-size list and the point sizes they set, in list order.
    const QList<std::pair<QString, int>> sizes { { u"默认句子字号(22号)"_s, 22 },
        { u"句子字号变小(18号)"_s, 18 }, { u"句子字号变大(26号)"_s, 26 }, { u"句子字号变大(30号)"_s, 30 },
        { u"句子字号变大(36号)"_s, 36 }, { u"句子字号变大(44号)"_s, 44 } };
    for (int i = 0; i < 6; ++i) {
        practice->cmb_zihao->setCurrentIndex(i);
        practice->cmb_zihaoChange();
        EXPECT_EQ(practice->cmb_zihao->currentText(), sizes[i].first);
        for (QLabel* label : { practice->choices->lbl[0], practice->choices->lbl[3], practice->lbltopic }) {
            // Polishing first applies any style sheet, so the font read next is the one that is
            // actually shown.
            label->ensurePolished();
            EXPECT_EQ(label->font().pointSize(), sizes[i].second) << label->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace lumoro
