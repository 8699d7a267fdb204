// The new-word practice: opening, the choice page and the spelling page with its three judges.
#include "vocab/new_word_practice.h"

#include "content/course_tree.h"
#include "content/word_file.h"
#include "services/error_report.h"
#include "services/pause.h"
#include "services/prompt.h"
#include "vocab/new_word_book_window.h"
#include "widgets/activity_style.h"
#include "widgets/choice_draw.h"
#include "widgets/effect_sounds.h"
#include "widgets/typed_answer.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Milliseconds a right spelling stays on the page before the next word when it is accepted while
// typing or by the judge button; the Enter judge passes 0 and goes on at once.
constexpr int kTypingPause = 1500;
// How long the notice of a word leaving the book stays.
constexpr int kNoticeTime = 4500;
// FormShow uses a third of the main window's width when that is more: 1440 pixels give 480, while
// 900 give 300 and so 380.
constexpr int kAnswerWidthAtLeast = 380;

const QString kNothingToPractise = u"本册目前还没有可以练习的生词噢！ "_s;

} // namespace

// The practice is made with no Qt parent; the book is kept only in the QPointer m_book, so
// FormClose can show it again or make a new one. m_tag is the 1-based volume ordinal that
// practiceFile uses.
Tfrm_shengci_Practice::Tfrm_shengci_Practice(
    ProgramState& state, const ActivityRequest& request, QWidget* book)
    : ActivityWindow(state, nullptr, Qt::Window)
    , m_book(book)
    , m_tag(request.volumeOrdinal)
    , m_openerMark(request.openerMark)
    , m_progress(state.prompt())
{
    setObjectName(u"frm_shengci_Practice"_s);
    setWindowTitle(request.caption.isEmpty() ? u"生词练习"_s : request.caption);
    setMinimumSize(500, 450);
    resize(860, 600);
    setStyleSheet(ActivityStyleSheet());
    buildStartPage();
    buildSpellingPage();
    buildChoicePage();
    lblfirsttop->setText(request.title);
    page->setAnswerWidth(kAnswerWidthAtLeast);

    // The wait between a right choice and the next question; tim_passTimer moves on when it fires.
    tim_pass.setInterval(1500);
    connectHandlers();
    page->startRules();
    showPage(pnl_init);

    // The main window's place is remembered only while it is not parked, so an out-of-sight
    // geometry never becomes the practice's.
    if (MainWindowHost* host = m_state.mainWindow; host != nullptr && !host->isMainWindowParked()) {
        m_mainWindowPlace = host->mainWindowWidget()->geometry();
        m_mainWindowMaximized = host->mainWindowWidget()->isMaximized();
    }
}

QString Tfrm_shengci_Practice::practiceFile() const
{
    // Recomputed on each call from the current edition and m_tag, so every count is saved into the
    // volume's word file.
    return VolumeWordFilePath(m_state.programFolder, m_state.editionCode(), m_tag);
}

void Tfrm_shengci_Practice::mousePressEvent(QMouseEvent* event)
{
    // Any click on the window stops the rule timer before the usual mouse handling.
    FormClick();
    QWidget::mousePressEvent(event);
}

void Tfrm_shengci_Practice::FormShow()
{
    // Each show starts on the start page and reloads the list, so words a previous round took out
    // of the book are no longer in it.
    showPage(pnl_init);
    // The practice takes the main window's place; a parked main window is out of sight, so the
    // place it had before is the one to take.
    MainWindowHost* host = m_state.mainWindow;
    if (host != nullptr && !host->isMainWindowParked()) {
        m_mainWindowPlace = host->mainWindowWidget()->geometry();
        m_mainWindowMaximized = host->mainWindowWidget()->isMaximized();
    }
    const int mainWidth = m_mainWindowPlace.isValid() ? m_mainWindowPlace.width() : width();
    page->setAnswerWidth(qMax(mainWidth / 3, kAnswerWidthAtLeast));
    LoadPracticeList();
    // Without a host, or with no place ever remembered, the window keeps its own size.
    if (host != nullptr) {
        if (m_mainWindowMaximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        else if (m_mainWindowPlace.isValid())
            setGeometry(m_mainWindowPlace);
    }
    lblunitinfo->setText(u"本册共有生词"_s + QString::number(m_lists.words.size()) + u"个。"_s);
    FormResize();
}

void Tfrm_shengci_Practice::FormClose()
{
    // Both timers are stopped first so that neither fires into a window that has closed.
    page->stopRules();
    tim_pass.stop();
    if (m_openerMark == kOpenedFromNewWordBook) {
        QWidget* book = m_book.data();
        // When the book that opened this practice is gone, a new one is made that deletes itself
        // on close; otherwise the practice gives the screen back to the main window.
        if (book == nullptr) {
            book = new Tfrmscb(m_state);
            book->setAttribute(Qt::WA_DeleteOnClose);
            m_book = book;
        }
        book->show();
        book->raise();
        book->activateWindow();
    } else if (m_state.mainWindow != nullptr) {
        m_state.mainWindow->UnparkMainWindow();
    }
}

void Tfrm_shengci_Practice::showPage(QWidget* page)
{
    // Exactly one of the three pages is visible; any other widget passed hides all three.
    for (QWidget* each : { pnl_init, pnlmain, pnlchoice })
        each->setVisible(each == page);
}

void Tfrm_shengci_Practice::backToStartPage()
{
    // Stops a pending move to the next question and enables the options again, so leaving during
    // the wait does not leave the choice page locked for the next round.
    tim_pass.stop();
    choices->setEnabled(true);
    showPage(pnl_init);
    layoutStartPage();
}

void Tfrm_shengci_Practice::btncloseClick()
{
    close();
}

void Tfrm_shengci_Practice::btnexitClick()
{
    backToStartPage();
}

void Tfrm_shengci_Practice::btnbackClick()
{
    backToStartPage();
}

void Tfrm_shengci_Practice::LoadPracticeList()
{
    // m_lists holds the words to practise and the pool the wrong options are drawn from; it is
    // replaced as a whole on each load.
    m_lists = lumoro::LoadPracticeList(practiceFile(), m_state.random());
}

void Tfrm_shengci_Practice::playWord(const QString& text)
{
    IgnoreFailure("playing a word of the new-word practice",
        [this, &text] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(text)); });
}

void Tfrm_shengci_Practice::playEffect(const char* file)
{
    PlayEffect(
        m_state, m_state.CurrentSound, QLatin1StringView(file), "playing an effect of the new-word practice");
}

// --- Choice page ------------------------------------------------------------------------------

void Tfrm_shengci_Practice::btn1Click()
{
    // Each choice round starts again at the first word with the options enabled.
    page->stopRules();
    m_index = 0;
    choices->setEnabled(true);
    showPage(pnlchoice);
    layoutChoicePage();
    ShowChoiceQuestion(0);
}

void Tfrm_shengci_Practice::ShowChoiceQuestion(int i)
{
    const int count = int(m_lists.words.size());
    // For an empty list or an index out of range the page says there is nothing to practise, hides
    // the options and sets m_optionCount to 0, so rbaClick ignores every option.
    if (count == 0 || i < 0 || i >= count) {
        lblchoicestate->setText(kNothingToPractise);
        lbl_topic->setText(u"没有可以练习的生词噢~~"_s);
        choices->hide();
        m_optionCount = 0;
        return;
    }
    choices->show();
    lblchoicestate->setText(
        u"　第"_s + QString::number(i + 1) + u"词，共"_s + QString::number(count) + u"词"_s);
    const PracticeWord& word = m_lists.words[i];
    // With rbchinese checked the question is the English word and the options are Chinese meanings
    // from the pool; otherwise the Chinese is asked and English words are offered.
    const bool asksMeaning = rbchinese->isChecked();
    const QString question = asksMeaning ? word.English : word.Chinese;
    const QString answer = asksMeaning ? word.Chinese : word.English;
    const ChoiceQuestion drawn = DrawChoiceQuestion(
        answer, asksMeaning ? m_lists.pool.Chinese : m_lists.pool.English, m_state.random());

    // rbaClick judges against these two values, kept from the last drawn question.
    m_correctOption = drawn.correctOption;
    m_optionCount = int(drawn.options.size());
    choices->setOptions(drawn.options);
    lbl_topic->setText(question);
    playWord(question);
}

void Tfrm_shengci_Practice::rbaClick(int option)
{
    const int count = int(m_lists.words.size());
    // Options outside the drawn ones, or an index past the list, are ignored.
    if (option < 0 || option >= m_optionCount || m_index >= count)
        return;
    const PracticeWord word = m_lists.words[m_index];
    // A wrong option is counted in the file and the same question stays, so the pupil can choose
    // again.
    if (option != m_correctOption) {
        choices->showJudgement(option, false);
        m_progress.countAnswer(practiceFile(), word.nodeIndex, false);
        playEffect("think.mp3");
        return;
    }
    choices->showJudgement(option, true);
    playEffect("good.mp3");
    m_progress.countAnswer(practiceFile(), word.nodeIndex, true);
    // With five words, a right answer at index 3 starts the timer and the next question is index
    // 4; a right answer at index 4 asks whether to start over.
    if (m_index < count - 1) {
        choices->setEnabled(false);
        tim_pass.start();
        return;
    }
    const bool again = m_state.prompt().question(
        u"本册中的生词，在选择练习中已全部完成，你是否要重新进行生词的选择练习呢？\r\r点击是，将重新开始本册中生词的选择练习，点击否，返回选择界面。"_s,
        u"是否重新开始生词选择练习？"_s);
    if (again) {
        m_index = 0;
        ShowChoiceQuestion(0);
    } else {
        backToStartPage();
    }
}

void Tfrm_shengci_Practice::tim_passTimer()
{
    tim_pass.stop();
    choices->setEnabled(true);
    // The check keeps the timer from stepping past the last word.
    if (m_index + 1 >= m_lists.words.size())
        return;
    ++m_index;
    ShowChoiceQuestion(m_index);
}

void Tfrm_shengci_Practice::CnSpeedButton2Click()
{
    if (m_index >= m_lists.words.size())
        return;
    const PracticeWord& word = m_lists.words[m_index];
    // Replays the question's word, the same side ShowChoiceQuestion chose by rbchinese.
    playWord(rbchinese->isChecked() ? word.English : word.Chinese);
}

void Tfrm_shengci_Practice::Label8Click()
{
    // The labels beside the two direction buttons act as clicks on them.
    rbchinese->setChecked(true);
}

void Tfrm_shengci_Practice::Label9Click()
{
    rbenglish->setChecked(true);
}

// --- Spelling page ----------------------------------------------------------------------------

void Tfrm_shengci_Practice::btn2Click()
{
    // Each spelling round starts at the first word with no typed answer and no wrong tries.
    page->startRules();
    page->rb_chinese->setChecked(true);
    page->txtword->clear();
    m_wrongTries = 0;
    m_index = 0;
    showPage(pnlmain);
    layoutSpellingPage();
    ShowSpellingWord(0);
}

void Tfrm_shengci_Practice::ShowSpellingWord(int i)
{
    const int count = int(m_lists.words.size());
    if (count == 0 || i < 0 || i >= count) {
        page->showNoWord(u" 生词强化练习 "_s, kNothingToPractise);
        // The placeholder is never compared, because every judge returns when m_index is not
        // inside the list.
        m_expected = u"无单词"_s;
        return;
    }
    const PracticeWord& word = m_lists.words[i];
    m_expected = word.English;
    page->showWord(
        word.Chinese, u"第"_s + QString::number(i + 1) + u"词，共"_s + QString::number(count) + u"词"_s);
    // Wrong tries are counted per word, so whether a right answer takes the word out of the book
    // depends only on tries at this word.
    m_wrongTries = 0;
    playWord(page->rb_chinese->isChecked() ? word.Chinese : word.English);
}

void Tfrm_shengci_Practice::judgeByEnter()
{
    if (m_index >= m_lists.words.size())
        return;
    // Enter judges with NewWordPracticeRule, while typing and the judge button use
    // PlainAnswerRule; Enter and the button can count a wrong answer, while recognising during
    // typing only accepts, so a half-typed word costs nothing.
    if (AnswerMatches(page->typed(), m_expected, NewWordPracticeRule()))
        AcceptSpelling(u"[ "_s + m_expected + u" ]已从生词本删除。"_s, 0);
    else
        RejectSpelling();
}

void Tfrm_shengci_Practice::recogniseWhileTyping()
{
    if (m_index < m_lists.words.size() && AnswerMatches(page->typed(), m_expected, PlainAnswerRule()))
        AcceptSpelling(u"单词[ "_s + m_expected + u" ]已从生词本删除。"_s, kTypingPause);
}

void Tfrm_shengci_Practice::btnjudgeClick()
{
    if (m_index >= m_lists.words.size())
        return;
    if (AnswerMatches(page->txtword->text(), m_expected, PlainAnswerRule()))
        AcceptSpelling(u"[ "_s + m_expected + u" ]已从生词本删除。"_s, kTypingPause);
    else
        RejectSpelling();
}

void Tfrm_shengci_Practice::AcceptSpelling(const QString& removalText, int pauseMs)
{
    // The word is copied because the restart below replaces m_lists.
    const PracticeWord word = m_lists.words[m_index];
    playEffect("good.mp3");
    // Taking the word out of the book and counting the answer is one save, so that a word never
    // leaves the book without the answer that took it out.
    page->showRight();
    // Only a right answer with no wrong try before it takes the word out of the book, in the same
    // save as the count; a later right answer is only counted. The notice appears only when that
    // save succeeded.
    const bool firstAttempt = m_wrongTries == 0;
    const bool saved = firstAttempt ? m_progress.countRightAndUnmark(practiceFile(), word.nodeIndex)
                                    : m_progress.countAnswer(practiceFile(), word.nodeIndex, true);
    if (firstAttempt && saved)
        page->showNotice(removalText, kNoticeTime);

    const int count = int(m_lists.words.size());
    if (m_index < count - 1) {
        // When PauseKeepsAlive returns false the method stops without advancing or touching the
        // page.
        if (pauseMs > 0 && !PauseKeepsAlive(m_state.pause(), this, pauseMs))
            return;
        ++m_index;
        ShowSpellingWord(m_index);
        return;
    }
    const bool again = m_state.prompt().question(
        u"本册中的生词已经全部拼写完毕，你是否要重新进行生词的拼写呢？\r\r点击是，将重新开始本册中生词的拼写练习，点击否，返回选择界面。"_s,
        u"是否重新开始生词拼写训练？"_s);
    if (again) {
        // The list is loaded again from the file so the new round reflects the saves made in this
        // one.
        LoadPracticeList();
        m_index = 0;
        ShowSpellingWord(0);
    } else {
        backToStartPage();
    }
}

void Tfrm_shengci_Practice::RejectSpelling()
{
    page->showWrong();
    // Counted as wrong in the file; the raised m_wrongTries keeps a later right answer from taking
    // this word out of the book.
    m_progress.countAnswer(practiceFile(), m_lists.words[m_index].nodeIndex, false);
    playEffect("think.mp3");
    ++m_wrongTries;
}

void Tfrm_shengci_Practice::btnclearClick()
{
    page->clearAnswer();
}

void Tfrm_shengci_Practice::btnhintClick()
{
    if (m_index >= m_lists.words.size()) {
        m_state.prompt().info(u"没有生词提示！"_s, u"生词提示！"_s);
        return;
    }
    const PracticeWord& word = m_lists.words[m_index];
    // The hint shows the word to spell and warns that using it adds one wrong answer, which the
    // count below records.
    m_state.prompt().info(u"要拼写的单词为：【"_s + word.English + u"】"_s + u"\r\r"_s
            + u"小朋友在生词强化练习时，不要经常使用本功能！"_s + u"\r\r"_s
            + u"说明：使用本功能，本词的做错记录自动增加1次！"_s,
        u"提示！"_s);
    // This counts a wrong answer in the file but leaves m_wrongTries as it is.
    m_progress.countAnswer(practiceFile(), word.nodeIndex, false);
}

void Tfrm_shengci_Practice::btn_wordsndClick()
{
    // Plays the current word's Chinese; with no word in range nothing plays.
    if (m_index < m_lists.words.size())
        playWord(m_lists.words[m_index].Chinese);
}

void Tfrm_shengci_Practice::Label1Click()
{
    page->rb_chinese->setChecked(true);
}

void Tfrm_shengci_Practice::Label2Click()
{
    page->rb_english->setChecked(true);
}

void Tfrm_shengci_Practice::FormClick()
{
    // A click anywhere on the window stops the rule timer of the spelling page.
    page->ruleTimer.stop();
}

} // namespace lumoro
