// The spelling drill: showing a word, the three ways of judging it and the counters and marks it
// writes.
#include "drills/word_spelling.h"

#include "services/error_report.h"
#include "services/pause.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/effect_sounds.h"
#include "widgets/new_word_adding.h"
#include "widgets/typed_answer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Length passed to PauseKeepsAlive after a right answer judged by the button or while typing,
// before the next word is shown; an Enter judgement moves on without it.
constexpr int kRightPause = 1500;
// Wrong attempts on one word until it goes into the new-word book.
constexpr int kAttemptsToMark = 4;

} // namespace

// Refuses only when all three hold: there is a work area, the lesson's Chinese word list is empty
// and a main window exists. Then CheckLessonWords handles the lesson and nullptr comes back. In
// every other case, including a null work area, a new drill is built with workArea as its parent.
QWidget* OpenWordSpelling(ProgramState& state, QWidget* workArea)
{
    if (workArea != nullptr && state.words.Chinese.isEmpty() && state.mainWindow != nullptr) {
        state.mainWindow->CheckLessonWords(u"学习说明！"_s);
        return nullptr;
    }
    return new Tfrm_WordPinXie(state, workArea);
}

// buildElements must run before connectHandlers, because the connections use the page and button
// pointers that buildElements fills in.
Tfrm_WordPinXie::Tfrm_WordPinXie(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
    , m_progress(state.prompt())
{
    setObjectName(u"frm_WordPinXie"_s);
    setWindowTitle(u"单词拼写"_s);
    setStyleSheet(ActivityStyleSheet());
    buildElements();
    connectHandlers();
}

void Tfrm_WordPinXie::FormShow()
{
    // The drill keeps the lesson it was opened on, whatever is selected meanwhile.
    m_run = WordRun(m_state.lesson.VolumeWordFile, DrillWordsOf(m_state.words));
    // Order matters: the rule display starts, the page is fitted to the window, then the first
    // word is shown, which also plays its sound.
    page->startRules();
    pnlwordmainResize();
    ShowSpellingWord();
}

void Tfrm_WordPinXie::FormClose()
{
    // Stops the rule display started in FormShow.
    page->stopRules();
}

void Tfrm_WordPinXie::playEffect(const QString& file)
{
    PlayEffect(m_state, m_state.CurrentSound, file, "playing an effect of the spelling drill");
}

void Tfrm_WordPinXie::playCurrentWord()
{
    if (!m_run.hasWord())
        return;
    const DrillWord word = m_run.current();
    // The sound file is looked up by the English text or the Chinese text, depending on which the
    // page says it reads. The call runs inside IgnoreFailure, with a description of what was
    // playing.
    const QString& text = page->readsEnglish() ? word.English : word.Chinese;
    IgnoreFailure("playing a word of the spelling drill",
        [this, &text] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(text)); });
}

void Tfrm_WordPinXie::ShowSpellingWord()
{
    // With no word, the judge, new-word and hint buttons are disabled and nothing plays. Clear,
    // exit and the sound button stay enabled.
    if (!m_run.hasWord()) {
        page->showNoWord();
        for (QWidget* control : std::initializer_list<QWidget*> { btnjudge, btnfav, btnhint })
            control->setEnabled(false);
        return;
    }
    const DrillWord word = m_run.current();
    lblwordhint->setText(word.English);
    page->showWord(word.Chinese, m_run.positionText());
    // Attempts are reset each time a word is shown, so the wrong-attempt count is kept per word.
    m_run.resetAttempts();
    playCurrentWord();
}

void Tfrm_WordPinXie::btnjudgeClick()
{
    judgeTyped(Judge::Button);
}

void Tfrm_WordPinXie::judgeTyped(Judge judge)
{
    if (!m_run.hasWord())
        return;
    // Typed text is compared with the current English word under WordSpellingRule. This is
    // stricter than the PlainAnswerRule used while typing.
    if (AnswerMatches(page->typed(), m_run.current().English, WordSpellingRule()))
        rightAnswer(judge);
    else
        wrongAnswer(judge);
}

void Tfrm_WordPinXie::wrongAnswer(Judge judge)
{
    page->showWrong();
    playEffect(u"think.mp3"_s);
    const int nodeIndex = m_run.current().nodeIndex;
    // If countWrongAttempt returns the running count after this attempt, returns 1, 2 and 3 are
    // recorded as plain wrong answers. The return of 4 takes the marking path below.
    if (m_run.countWrongAttempt() < kAttemptsToMark) {
        m_progress.countAnswer(m_run.wordFile(), nodeIndex, false);
        return;
    }
    // The pupil is told only when the word really went into the book.
    if (m_progress.countWrongAndMark(m_run.wordFile(), nodeIndex)) {
        m_state.prompt().info(
            u"拼写次数超过3次，该单词已被自动加入到生词本中！\r\r以后可通过生词练习，以达到巩固本词的目的！"_s,
            u"提示！"_s);
    }
    // Resetting after the mark means another kAttemptsToMark wrong attempts are needed before the
    // word is marked again.
    m_run.resetAttempts();
    if (judge == Judge::Enter)
        page->hideJudgement();
}

void Tfrm_WordPinXie::rightAnswer(Judge judge)
{
    // The right answer is recorded before any pause or question, so it counts even if the drill is
    // closed meanwhile.
    m_progress.countAnswer(m_run.wordFile(), m_run.current().nodeIndex, true);
    page->showRight();
    playEffect(DrawCheer(m_state.random()));
    if (!m_run.isLast()) {
        // When PauseKeepsAlive returns false, the run is left untouched and no further word is
        // shown.
        if (judge != Judge::Enter && !PauseKeepsAlive(m_state.pause(), this, kRightPause))
            return;
        m_run.advance();
        ShowSpellingWord();
        return;
    }
    // On the last word the pupil chooses: yes restarts the run from its first word, no closes the
    // drill.
    const bool again = m_state.prompt().question(
        u"本单元中的单词已经全部拼写完毕，您是否要重新进行单词拼写呢？\r\r点击是，将重新开始本单元中单词的拼写练习，点击否，直接退出本学习界面。"_s,
        u"是否重新开始拼写训练？"_s);
    if (again) {
        m_run.restart();
        ShowSpellingWord();
    } else {
        close();
    }
}

void Tfrm_WordPinXie::btnfavClick()
{
    // Adds the current word by its node index to the new-word book; does nothing without a word.
    if (m_run.hasWord()) {
        const DrillWord word = m_run.current();
        AddToNewWordBook(
            m_progress, m_state.prompt(), m_run.wordFile(), word.nodeIndex, word.English, u"提示！"_s);
    }
}

void Tfrm_WordPinXie::btnclearClick()
{
    page->clearAnswer();
}

void Tfrm_WordPinXie::btnexitClick()
{
    close();
}

void Tfrm_WordPinXie::btn_wordsndClick()
{
    playCurrentWord();
}

void Tfrm_WordPinXie::Label1Click()
{
    // The two label clicks only check the matching radio button. Which one is checked decides the
    // language playCurrentWord reads.
    page->rb_chinese->setChecked(true);
}

void Tfrm_WordPinXie::Label2Click()
{
    page->rb_english->setChecked(true);
}

void Tfrm_WordPinXie::btnhintClick()
{
    // The hint is started from the current English word, and only while a word exists.
    if (m_run.hasWord())
        page->startHint(m_run.current().English);
}

} // namespace lumoro
