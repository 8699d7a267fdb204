// Dictation in a stand-in of the main window's panel, offscreen. Time passes only by calling the
// handlers of the two timers, as their ticks would.
#include "drills/dictation_panel.h"
#include "drills/dictation_word_list.h"
#include "widgets/tests/window_test_support.h"
#include "widgets/word_report_list.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The prompt shown when the last word of a run has been answered or read; the tests compare it
// whole, including the two \r breaks.
const QString kFinished
    = u"小朋友，本课程中的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s;

// The main window's side: its panel with the running screen over it, its two timers and the word
// list made at start-up.
class SiteStandIn final : public DictationSite
{
public:
    // A 1000 x 600 panel with the running screen hidden, as the panel finds things before a
    // dictation starts.
    explicit SiteStandIn(ProgramState& state)
        : list(state)
    {
        area.resize(1000, 600);
        panel = new QWidget(&area);
        panel->setGeometry(area.rect());
        screen = new QWidget(panel);
        screen->hide();
    }
    // The panel reaches the main window only through these overrides, so the tests can inspect the
    // same widgets and timers the panel drives.
    QWidget* dictationPanel() override { return panel; }
    QWidget* dictationRunningScreen() override { return screen; }
    QTimer& dictationWordTimer() override { return wordTimer; }
    QTimer& dictationCountdownTimer() override { return countdown; }
    QWidget* dictationWordList() override { return &list; }
    // Counts the returns to the choice screen, and leaves the screen hidden and the word timer
    // stopped, which the tests then check.
    void showDictationChoice() override
    {
        ++choiceShown;
        screen->hide();
        wordTimer.stop();
    }

    QWidget area;
    QWidget* panel = nullptr;
    QWidget* screen = nullptr;
    QTimer wordTimer;
    QTimer countdown;
    // The word list the panel fills and shows at the end of a run; the fixture closes it in its
    // destructor.
    Tfrm_wnnx_list list;
    int choiceShown = 0;
};

class DictationPanelTest : public WindowTest
{
protected:
    DictationPanelTest()
    {
        // Lesson 101 has two words, one of them with a typographic apostrophe; lesson 102 has one,
        // too few to dictate; lesson 103 is never chosen.
        writeWords(1,
            {
                { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} },
                { "lesson101", u"don\u2019t"_s, u"不要"_s, {}, {}, {} },
                { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} },
                { "lesson103", u"dog"_s, u"狗"_s, {}, {}, {} },
                { "lesson103", u"pig"_s, u"猪"_s, {}, {}, {} },
            });
        // Only these words get sound files; tip.mp3 is the sound of a key press in the typing box.
        for (const QString& word : { u"apple"_s, u"don\u2019t"_s, u"cat"_s })
            WriteBytes(state.wordSoundPath(word), "x");
        WriteBytes(sound(u"sndsoft/tip.mp3"_s), "x");
        selectLesson(u"lesson101"_s, u"Unit 1 Lesson 1"_s);
        site.area.show();
        // Made after the area is shown, so that isVisible on the panel's widgets can become true.
        panel = std::make_unique<DictationPanel>(state, site);
    }
    ~DictationPanelTest() override { site.list.close(); }

    void selectLesson(const QString& tag, const QString& name)
    {
        state.lesson.VolumeWordFile = wordFile(1);
        state.lesson.LessonDisplayName = name;
        state.words = ReadLessonWords(wordFile(1), tag).lists;
    }
    // Setting the text fires the combo's change handler, so a new interval takes effect at once.
    void chooseInterval(const QString& caption) { panel->cmb_timer->setCurrentText(caption); }
    // What the pupil types and sends with Enter.
    void answer(const QString& text)
    {
        panel->txtword->setText(text);
        // The box is filled directly and only the key-up handler is called, as if Enter had been
        // released in it.
        panel->txtwordKeyUp(Qt::Key_Return);
    }
    // Word sounds are told apart from the tip sound by their "/sound/" folder.
    QStringList wordsPlayed() const { return audio.playedFiles().filter(u"/sound/"_s, Qt::CaseInsensitive); }
    QString played(const QString& word) const { return state.wordSoundPath(word); }

    SiteStandIn site { state };
    std::unique_ptr<DictationPanel> panel;
};

TEST_F(DictationPanelTest, TwoWordsTypedByHandAreJudgedAfterTheSecondEnter)
{
    ASSERT_TRUE(panel->open());
    chooseInterval(u"手动"_s);
    panel->btnonpcClick();
    EXPECT_TRUE(site.screen->isVisible());
    EXPECT_TRUE(panel->pnlpcword->isVisible());
    // Starting reads the first word at once, so it already counts: 1 of 2, and 50 percent.
    EXPECT_EQ(panel->lbl_wnnx_state->text(), u"已经听写【1】词，共【2】词_______当前课程：Unit 1 Lesson 1"_s);
    EXPECT_EQ(panel->prog_In->value(), 50);
    EXPECT_EQ(wordsPlayed(), (QStringList { played(u"apple"_s) }));
    // With "手动" no word timer runs and no countdown is shown.
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_TRUE(panel->lbltimeleft->text().isEmpty());

    // Enter in an empty box reads nothing; other keys click on their own channel.
    panel->txtword->setText(u"  "_s);
    panel->txtwordKeyUp(Qt::Key_Return);
    panel->txtwordKeyUp(Qt::Key_A);
    EXPECT_EQ(panel->DictationIndex(), 1);
    EXPECT_EQ(wordsPlayed().size(), 1);
    EXPECT_EQ(audio.playedFiles().count(sound(u"sndsoft/tip.mp3"_s)), 1);
    ASSERT_NE(audio.channel(audio.lastChannel()), nullptr);
    EXPECT_EQ(audio.channel(audio.lastChannel())->path, sound(u"sndsoft/tip.mp3"_s));
    // The key sound must not take the channel of the current sound, which holds the word being
    // said.
    EXPECT_NE(audio.lastChannel(), state.CurrentSound);

    // The answer is kept trimmed but with its capital; letter case is set aside only when judging.
    answer(u" Apple "_s);
    EXPECT_EQ(panel->TypedAnswers(), (QStringList { u"Apple"_s }));
    EXPECT_EQ(panel->lbl_wnnx_state->text(), u"已经听写【2】词，共【2】词_______当前课程：Unit 1 Lesson 1"_s);
    EXPECT_EQ(panel->txtword->text(), QString());
    EXPECT_TRUE(prompt.shown().isEmpty());

    // The last answer ends the run: the prompt, the return to the choice screen, index 0 and the
    // judged list all follow from this one Enter.
    answer(u"don't"_s);
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, kFinished, u"听写练习说明！"_s, PromptIcon::Information } }));
    EXPECT_EQ(panel->lbl_wnnx_state->text(), u"已经听写【2】词，共【2】词_______当前课程：Unit 1 Lesson 1"_s);
    EXPECT_EQ(panel->DictationIndex(), 0);
    EXPECT_EQ(site.choiceShown, 1);
    EXPECT_FALSE(panel->pnlpcword->isVisible());
    EXPECT_FALSE(site.wordTimer.isActive());

    ASSERT_TRUE(site.list.isVisible());
    const WordReportList& rows = *site.list.lv_wordlist;
    ASSERT_EQ(rows.rowCount(), 2);
    // The list shows the answer as typed, with the plain apostrophe, and still judges it right
    // against don’t.
    EXPECT_EQ(rows.cellText(0, Tfrm_wnnx_list::Answer), u"Apple"_s);
    EXPECT_EQ(rows.cellText(0, Tfrm_wnnx_list::Judgement), u"√"_s);
    EXPECT_EQ(rows.cellText(1, Tfrm_wnnx_list::Answer), u"don't"_s);
    EXPECT_EQ(rows.cellText(1, Tfrm_wnnx_list::Judgement), u"√"_s);
    EXPECT_FALSE(rows.isColumnHidden(Tfrm_wnnx_list::Judgement));
    EXPECT_EQ(site.list.result().wordFile, wordFile(1));
}

TEST_F(DictationPanelTest, TimedRunReadsOnEachTickAndKeepsTheLastAnswerWhenTimeRunsOut)
{
    panel->open();
    chooseInterval(u"5秒"_s);
    panel->btnonpcClick();
    EXPECT_TRUE(site.wordTimer.isActive());
    EXPECT_EQ(site.wordTimer.interval(), 5000);
    EXPECT_TRUE(site.countdown.isActive());

    QStringList countdown { panel->lbltimeleft->text() };
    // Seven readings from 5: the countdown stays at 0 once it gets there, and 0 has no ideographic
    // space after it.
    for (int tick = 0; tick < 6; ++tick) {
        panel->tim_leftTimer();
        countdown.append(panel->lbltimeleft->text());
    }
    EXPECT_EQ(countdown,
        (QStringList {
            u"5\u3000"_s, u"4\u3000"_s, u"3\u3000"_s, u"2\u3000"_s, u"1\u3000"_s, u"0"_s, u"0"_s }));

    // Enter with an answer reads the next word at once and gives it the whole interval, as
    // "下一个" does, however little of the interval was left.
    site.wordTimer.start(50);
    answer(u"aple"_s);
    EXPECT_TRUE(site.wordTimer.isActive());
    EXPECT_EQ(site.wordTimer.interval(), 5000);
    EXPECT_EQ(panel->DictationIndex(), 2);
    EXPECT_EQ(panel->lbltimeleft->text(), u"5\u3000"_s);
    EXPECT_EQ(wordsPlayed(), (QStringList { played(u"apple"_s), played(u"don\u2019t"_s) }));

    // A half-typed answer stays through a resize of the window.
    panel->txtword->setText(u"DON'T"_s);
    site.area.resize(1200, 700);
    site.panel->resize(1200, 700);
    panel->btn_wnnxshow();
    EXPECT_EQ(panel->txtword->text(), u"DON'T"_s);
    // 1200 wide gives 1200 * 5 / 12 = 500; at the earlier 1000 the box was narrower.
    EXPECT_EQ(panel->pnlpcword->width(), 500); // 5/12 of the wider area

    // Time running out on the last word keeps the text in the box as its answer and ends the run
    // without reading another word.
    panel->tim_txTimer();
    EXPECT_EQ(panel->TypedAnswers(), (QStringList { u"aple"_s, u"DON'T"_s }));
    EXPECT_EQ(wordsPlayed().size(), 2);
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_FALSE(site.countdown.isActive());
    EXPECT_EQ(prompt.last().text, kFinished);
    const WordReportList& rows = *site.list.lv_wordlist;
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.cellText(0, Tfrm_wnnx_list::Judgement), u"×"_s);
    EXPECT_TRUE(rows.isChecked(0));
    // A wrong word's English is painted dark red, and its row is checked.
    EXPECT_EQ(rows.item(0, Tfrm_wnnx_list::English)->foreground().color(), QColor(0xd5, 0x00, 0x00));
    EXPECT_EQ(rows.cellText(1, Tfrm_wnnx_list::Judgement), u"√"_s);
    EXPECT_FALSE(rows.isChecked(1));
    EXPECT_EQ(site.list.lbltotal->text(), u"单词总数：2，错词数：1 "_s);

    // With the list open, a tick that was still due only stops the timer.
    site.wordTimer.start();
    panel->tim_txTimer();
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_EQ(wordsPlayed().size(), 2);
}

TEST_F(DictationPanelTest, ManualStopsTheRunningTimerAndIntervalsTakeEffectAtOnce)
{
    // Nothing read yet: replay plays nothing.
    panel->btnreplayClick();
    EXPECT_TRUE(audio.log().isEmpty());

    panel->open();
    // Paper dictation with the default interval of 15 seconds: no typing box, and the timer starts
    // at once.
    panel->btn_wnnx1Click();
    EXPECT_FALSE(panel->pnlpcword->isVisible());
    EXPECT_EQ(site.wordTimer.interval(), 15000);
    EXPECT_TRUE(site.wordTimer.isActive());
    EXPECT_EQ(panel->lbltimeleft->text(), u"15\u3000"_s);

    // Changing the interval while running restarts the timer and the countdown with the new value.
    chooseInterval(u"8秒"_s);
    EXPECT_TRUE(site.wordTimer.isActive());
    EXPECT_EQ(site.wordTimer.interval(), 8000);
    EXPECT_EQ(panel->lbltimeleft->text(), u"8\u3000"_s);

    chooseInterval(u"手动"_s);
    EXPECT_EQ(panel->interval(), 0);
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_FALSE(site.countdown.isActive());
    EXPECT_TRUE(panel->lbltimeleft->text().isEmpty());
    // Pausing means nothing without a clock, so the pause button is hidden in manual mode.
    EXPECT_FALSE(panel->btnpause->isVisibleTo(site.screen));

    // Replay says the current word again, so apple is in the log twice.
    panel->btnreplayClick();
    EXPECT_EQ(wordsPlayed(), (QStringList { played(u"apple"_s), played(u"apple"_s) }));
    panel->btnnextClick();
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_EQ(panel->DictationIndex(), 2);
    panel->btnnextClick();
    EXPECT_EQ(prompt.last().text, kFinished);
    // On paper the answer cell says so, the judgement column is hidden and the totals line counts
    // no wrong words.
    EXPECT_EQ(site.list.lv_wordlist->cellText(0, Tfrm_wnnx_list::Answer), u"纸上听写"_s);
    EXPECT_TRUE(site.list.lv_wordlist->isColumnHidden(Tfrm_wnnx_list::Judgement));
    EXPECT_EQ(site.list.lbltotal->text(), u"单词总数：2个，在纸上听写。"_s);
    // After the end there is no word to replay.
    panel->btnreplayClick();
    EXPECT_EQ(wordsPlayed().size(), 3);
}

TEST_F(DictationPanelTest, PauseHoldsTheClockAndStoppingEarlyKeepsTheAnswers)
{
    panel->open();
    chooseInterval(u"10秒"_s);
    panel->btnonpcClick();
    panel->tim_leftTimer();
    EXPECT_EQ(panel->lbltimeleft->text(), u"9\u3000"_s);

    panel->btnpauseClick();
    EXPECT_TRUE(panel->isPaused());
    EXPECT_EQ(panel->btnpause->text(), u"继续"_s);
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_FALSE(site.countdown.isActive());
    panel->btnpauseClick();
    EXPECT_TRUE(site.wordTimer.isActive());
    EXPECT_TRUE(site.countdown.isActive());
    // The countdown goes on from where it was held: 9, then 8.
    panel->tim_leftTimer();
    EXPECT_EQ(panel->lbltimeleft->text(), u"8\u3000"_s);
    // The first tick after the pause came early; the next ones keep the whole interval.
    panel->tim_txTimer();
    EXPECT_EQ(site.wordTimer.interval(), 10000);
    EXPECT_EQ(panel->DictationIndex(), 2);

    panel->txtword->setText(u"dont"_s);
    // Stopping early takes the text still in the box as the answer of the current word.
    panel->btnstopClick();
    EXPECT_TRUE(prompt.shown().isEmpty()); // no "all done" for a dictation stopped early
    EXPECT_FALSE(site.wordTimer.isActive());
    EXPECT_EQ(panel->DictationIndex(), 0);
    ASSERT_TRUE(site.list.isVisible());
    // apple was never answered before the stop, so its row is judged wrong.
    EXPECT_EQ(site.list.lv_wordlist->cellText(0, Tfrm_wnnx_list::Judgement), u"×"_s);
    EXPECT_EQ(site.list.lv_wordlist->cellText(1, Tfrm_wnnx_list::Answer), u"dont"_s);
    EXPECT_EQ(site.list.lv_wordlist->cellText(1, Tfrm_wnnx_list::Judgement), u"×"_s);
}

TEST_F(DictationPanelTest, ALessonOfOneWordIsRefused)
{
    selectLesson(u"lesson102"_s, u"Unit 1 Lesson 2"_s);
    // The refusal is a prompt, and the running screen never appears.
    EXPECT_FALSE(panel->open());
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, u"本单元中用于听写的单词数量少于2个！\r请选择其它单元进行相关单词的练习！"_s,
                u"单词听写说明！"_s, PromptIcon::Information } }));
    EXPECT_FALSE(site.screen->isVisible());
}

} // namespace
} // namespace lumoro
