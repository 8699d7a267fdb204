// Running a dictation: the starts, reading each word, the two timers, the typed answers and the
// end with its word list.
#include "drills/dictation_panel.h"

#include "drills/dictation_word_list.h"
#include "services/error_report.h"
#include "services/prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lumoro {

// The caller owns the returned panel; it works on the widgets and timers of the window behind
// `site`.
std::unique_ptr<Dictation> OpenDictation(ProgramState& state, DictationSite& site)
{
    return std::make_unique<DictationPanel>(state, site);
}

// The elements are built before connectHandlers, which wires their pointers. The combo's default
// index is set while nothing is connected yet, so cmb_timerChange does not run at construction.
DictationPanel::DictationPanel(ProgramState& state, DictationSite& site)
    : m_state(state)
    , m_site(site)
    , m_interval(DictationIntervals().at(kDefaultDictationInterval).milliseconds)
    , m_choosePrinter(PrintDialogChooser())
{
    buildChoiceScreen(m_site.dictationPanel());
    buildRunningScreen(m_site.dictationRunningScreen());
    connectHandlers();
    m_site.dictationWordTimer().setInterval(m_interval);
    m_site.dictationCountdownTimer().setInterval(1000);
}

// Failures are only ignored here, so destruction always completes.
DictationPanel::~DictationPanel()
{
    IgnoreFailure(
        "freeing the dictation's key-click channel", [this] { m_state.audio().freeChannel(m_keyClick); });
}

Tfrm_wnnx_list* DictationPanel::wordList() const
{
    return qobject_cast<Tfrm_wnnx_list*>(m_site.dictationWordList());
}

// With m_next at 0 isRunning is false, so a word-timer tick that still arrives stops the timer
// instead of reading.
void DictationPanel::reset()
{
    m_answers.clear();
    m_next = 0;
    m_paused = false;
    clearCountdown();
    pnlpcword->hide();
    txtword->clear();
}

// Fewer than two drill words refuses with a prompt. Otherwise any word list is closed and the
// running screen hidden, which leaves the choice screen showing.
bool DictationPanel::open()
{
    if (DrillWordsOf(m_state.words).size() < 2) {
        m_state.prompt().info(u"本单元中用于听写的单词数量少于2个！\r请选择其它单元进行相关单词的练习！"_s,
            u"单词听写说明！"_s);
        return false;
    }
    closeWordList();
    m_site.dictationRunningScreen()->hide();
    return true;
}

void DictationPanel::closeWordList()
{
    Tfrm_wnnx_list* list = wordList();
    if (list != nullptr && list->isVisible())
        list->close();
}

void DictationPanel::cmb_timerChange()
{
    m_interval = DictationIntervals().value(cmb_timer->currentIndex()).milliseconds;
    QTimer& timer = m_site.dictationWordTimer();
    // Dropping the paused remainder means a later resume waits a full new interval.
    m_pausedRemaining = 0;
    if (m_interval == 0) {
        // A timer of 0 ms would read the whole lesson in one go: manual means no timer at all.
        timer.stop();
        clearCountdown();
        m_paused = false;
    } else if (timer.isActive()) {
        // From this moment on: the interval starts again, and so does the countdown.
        timer.start(m_interval);
        restartCountdown();
    } else {
        timer.setInterval(m_interval);
    }
    btnpause->setText(u"暂停"_s);
    btnpause->setVisible(m_interval != 0);
}

void DictationPanel::btn_wnnx1Click()
{
    start(false);
}

void DictationPanel::btnonpcClick()
{
    start(true);
}

// The run captures the word file and the words now, so a lesson chosen later does not change a
// running dictation. An empty run returns with nothing shown.
void DictationPanel::start(bool typing)
{
    // The dictation keeps the lesson it started on, and its words their word file.
    m_run = WordRun(m_state.lesson.VolumeWordFile, DrillWordsOf(m_state.words));
    if (m_run.isEmpty())
        return;
    m_lessonName = m_state.lesson.LessonDisplayName;
    m_typing = typing;
    m_next = 0;
    m_paused = false;
    m_answers.clear();
    txtword->clear();
    pnlpcword->setVisible(typing);
    btnpause->setText(u"暂停"_s);
    btnpause->setVisible(m_interval != 0);
    QWidget* screen = m_site.dictationRunningScreen();
    screen->show();
    screen->raise();
    // The layout reads m_typing, so it runs after m_typing is set. tingxie reads word 0 and sets
    // m_next to 1, so restartWordTimer then sees a running dictation.
    btn_wnnxshow();
    tingxie();
    restartWordTimer();
}

void DictationPanel::restartWordTimer()
{
    QTimer& timer = m_site.dictationWordTimer();
    if (m_interval > 0 && isRunning())
        timer.start(m_interval);
    else
        timer.stop();
}

// With 3 words, calls one to three read words 0, 1 and 2 and leave m_next at 1, 2 and 3. The
// fourth call reads nothing, stores the answer for word 2 and ends with finish(true), which also
// clears the countdown started on that call.
void DictationPanel::tingxie()
{
    const int total = m_run.size();
    const int word = m_next;
    IgnoreFailure(
        "stopping the sound before a dictated word", [this] { m_state.audio().stop(m_state.CurrentSound); });
    if (word < total)
        playWord(word);
    if (m_interval != 0)
        restartCountdown();
    else
        clearCountdown();
    if (word < total) {
        prog_In->setValue(DictationProgress(word + 1, total));
        lbl_wnnx_state->setText(DictationStatusText(word + 1, total, m_lessonName));
    }
    if (m_typing) {
        // What the box holds is the answer for the word read before this one.
        if (word > 0)
            storeTypedAnswer();
        txtword->clear();
        txtword->setFocus();
    }
    m_paused = false;
    btnpause->setText(u"暂停"_s);
    if (word < total) {
        m_next = word + 1;
        return;
    }
    finish(true);
}

// m_next - 1 is the word read last: with m_next at 2 the text goes to answers[1]. Growing the list
// with empty strings keeps answers aligned with word indexes when words were passed by without
// typing.
void DictationPanel::storeTypedAnswer()
{
    const int word = m_next - 1;
    if (word < 0)
        return;
    if (m_answers.size() <= word)
        m_answers.resize(word + 1);
    m_answers[word] = txtword->text().trimmed();
}

void DictationPanel::playWord(int index)
{
    const QString path = m_state.wordSoundPath(m_run.words().at(index).English);
    IgnoreFailure("playing a dictated word",
        [this, &path] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, path); });
}

// The label shows the full seconds at once, so the first tick shows one less: 15000 ms shows 15,
// and the first tick 14.
void DictationPanel::restartCountdown()
{
    QTimer& countdown = m_site.dictationCountdownTimer();
    countdown.stop();
    const int seconds = m_interval / 1000;
    lbltimeleft->setText(CountdownText(seconds));
    m_secondsLeft = seconds - 1;
    countdown.start(1000);
}

void DictationPanel::clearCountdown()
{
    m_secondsLeft = 0;
    lbltimeleft->clear();
    m_site.dictationCountdownTimer().stop();
}

// The count stops at "0" and holds there while the countdown timer keeps ticking until it is
// restarted or cleared.
void DictationPanel::tim_leftTimer()
{
    if (m_secondsLeft < 1) {
        lbltimeleft->setText(u"0"_s);
        return;
    }
    lbltimeleft->setText(CountdownText(m_secondsLeft));
    --m_secondsLeft;
}

void DictationPanel::tim_txTimer()
{
    QTimer& timer = m_site.dictationWordTimer();
    const Tfrm_wnnx_list* list = wordList();
    // An open word list, a dictation not running or manual mode all stop the timer instead of
    // reading.
    if ((list != nullptr && list->isVisible()) || !isRunning() || m_interval == 0) {
        timer.stop();
        return;
    }
    // After a pause the first tick came early, with what was left of the interval.
    if (timer.interval() != m_interval)
        timer.start(m_interval);
    tingxie();
}

// The timer is stopped first so no tick can read a second word in between. It is restarted
// afterwards so the new word gets a full interval; after the last word isRunning is false and it
// stays stopped.
void DictationPanel::btnnextClick()
{
    if (!isRunning())
        return;
    m_site.dictationWordTimer().stop();
    tingxie();
    restartWordTimer();
}

// Nothing was read before the first word, and nothing is left after the end.
void DictationPanel::btnreplayClick()
{
    const int word = m_next - 1;
    if (word < 0 || word >= m_run.size())
        return;
    IgnoreFailure(
        "stopping the sound before a replay", [this] { m_state.audio().stop(m_state.CurrentSound); });
    playWord(word);
}

void DictationPanel::btnpauseClick()
{
    QTimer& timer = m_site.dictationWordTimer();
    QTimer& countdown = m_site.dictationCountdownTimer();
    // Resuming waits out what was left of the interval. The countdown continues from
    // m_secondsLeft, since pausing did not change it.
    if (m_paused) {
        m_paused = false;
        btnpause->setText(u"暂停"_s);
        timer.start(m_pausedRemaining > 0 ? m_pausedRemaining : m_interval);
        countdown.start(1000);
        return;
    }
    // Pausing does nothing in manual mode or while the word timer is not active.
    if (!isRunning() || m_interval == 0 || !timer.isActive())
        return;
    m_pausedRemaining = timer.remainingTime();
    timer.stop();
    countdown.stop();
    m_paused = true;
    btnpause->setText(u"继续"_s);
}

void DictationPanel::btnstopClick()
{
    if (!isRunning())
        return;
    // Stopping early keeps what the pupil has typed for the word read last.
    if (m_typing && !txtword->text().trimmed().isEmpty())
        storeTypedAnswer();
    finish(false);
}

// Enter with text works as "下一个", Enter on an empty box does nothing, and any other key plays the
// click on the key-click channel.
void DictationPanel::txtwordKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!txtword->text().trimmed().isEmpty())
            btnnextClick();
        return;
    }
    IgnoreFailure("playing a key click of the dictation",
        [this] { PlaySoundFile(m_state.audio(), m_keyClick, m_state.dataPath(u"sndsoft/tip.mp3"_s)); });
}

DictationResult DictationPanel::result() const
{
    return { m_run.wordFile(), m_lessonName, m_run.words(), m_typing, m_answers };
}

void DictationPanel::finish(bool complete)
{
    m_site.dictationWordTimer().stop();
    clearCountdown();
    // The result is taken before the state is reset and is handed to the word list. The prompt
    // appears only when every word was read.
    const DictationResult ended = result();
    m_next = 0;
    m_paused = false;
    if (complete) {
        m_state.prompt().info(
            u"小朋友，本课程中的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s,
            u"听写练习说明！"_s);
    }
    if (Tfrm_wnnx_list* list = wordList()) {
        // An open list is closed before it gets the new result, then shown again at the main
        // window's position.
        if (list->isVisible())
            list->close();
        list->setResult(ended);
        if (m_state.mainWindow != nullptr)
            list->move(m_state.mainWindow->mainWindowWidget()->pos());
        list->show();
        list->raise();
        list->activateWindow();
    }
    m_site.showDictationChoice();
    pnlpcword->hide();
}

void DictationPanel::btn_wnnxprintClick()
{
    // The sheet uses the lesson selected now, not the one a running dictation keeps.
    const DictationSheet sheet { m_state.lesson.LessonDisplayName, DrillWordsOf(m_state.words) };
    PrintDictationSheet(sheet, m_choosePrinter, m_site.dictationPanel()->window(), m_state.prompt());
}

} // namespace lumoro
