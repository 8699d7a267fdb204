// The easy-memorising drill: showing a word by the chosen mode, judging the typed word, moving on
// and the new-word mark.
#include "drills/easy_memorising.h"

#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/effect_sounds.h"
#include "widgets/new_word_adding.h"
#include "widgets/typed_answer.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Wait after a right answer before the word moves on by itself, if auto is checked.
constexpr int kMoveOnMilliseconds = 1800;
constexpr int kWrongSounds = 8; // wrong_0 .. wrong_7

const QString kTitle = u"轻松背单词说明！"_s;

} // namespace

// Frameless and on top, which is why keyPressEvent gives Escape its own way out.
Tfrm_qsbdc::Tfrm_qsbdc(ProgramState& state, WordRun run, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_run(std::move(run))
    , m_progress(state.prompt())
{
    setObjectName(u"frm_qsbdc"_s);
    setWindowTitle(u"轻松背单词"_s);
    timanswer.setInterval(kMoveOnMilliseconds);
    buildElements();
    connectHandlers();
}

Tfrm_qsbdc::~Tfrm_qsbdc()
{
    freeChannels();
}

void Tfrm_qsbdc::freeChannels()
{
    IgnoreFailure("freeing the channels of easy memorising", [this] {
        // A channel of 0 holds nothing; each is set back to 0 after freeing, so FormClose followed
        // by the destructor frees nothing twice.
        for (AudioChannel* channel : { &m_wordChannel, &m_keyClick }) {
            if (*channel != 0)
                m_state.audio().freeChannel(*channel);
            *channel = 0;
        }
    });
}

void Tfrm_qsbdc::FormShow()
{
    // The maximum is at least 1, so an empty run still gives the bar a usable range.
    pro_word->setRange(0, qMax(1, m_run.size()));
    FormResize();
    ShowMemoriseWord();
}

void Tfrm_qsbdc::FormClose()
{
    timanswer.stop();
    freeChannels();
}

void Tfrm_qsbdc::ShowMemoriseWord()
{
    // A right answer's move-on belongs to the word it answered: whatever changes the word first
    // ("我记住了") takes it along, so it can never skip the next word.
    timanswer.stop();
    imgjudge->hide();
    txtword->clear();
    txtword->setFocus();
    // Without a word the typing box and the word buttons are disabled and the display is cleared.
    if (!m_run.hasWord()) {
        for (QWidget* control :
            std::initializer_list<QWidget*> { txtword, btn_shengci, btn_remember, btnreplay })
            control->setEnabled(false);
        lbl_show->clear();
        lblposition->clear();
        return;
    }
    const DrillWord word = m_run.current();
    pro_word->setValue(m_run.index() + 1);
    lblposition->setText(m_run.positionText());
    // Reading modes say the word and leave lbl_show as it is, since chk_readenglishClick hides it.
    switch (m_mode) {
    case MemoriseMode::ShowEnglish:
        lbl_show->setText(word.English);
        break;
    case MemoriseMode::ShowChinese:
        lbl_show->setText(word.Chinese);
        break;
    case MemoriseMode::ReadEnglish:
        sayWord(word.English);
        break;
    case MemoriseMode::ReadChinese:
        sayWord(word.Chinese);
        break;
    }
}

void Tfrm_qsbdc::sayWord(const QString& text)
{
    IgnoreFailure("saying a word of easy memorising",
        [this, &text] { PlaySoundFile(m_state.audio(), m_wordChannel, m_state.wordSoundPath(text)); });
}

void Tfrm_qsbdc::playEffect(AudioChannel& channel, const QString& file)
{
    PlayEffect(m_state, channel, file, "playing an effect of easy memorising");
}

void Tfrm_qsbdc::txtwordKeyUp(int key)
{
    // Any key but Return or Enter hides the last judgement and plays a key click; only those two
    // judge the typed word.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        imgjudge->hide();
        playEffect(m_keyClick, u"tip.mp3"_s);
        return;
    }
    if (!m_run.hasWord())
        return;
    const bool right = AnswerMatches(txtword->text(), m_run.current().English, EasyMemorisingRule());
    showJudgement(right);
    // A wrong answer plays one of kWrongSounds sounds drawn at random and keeps the word for
    // another try.
    if (!right) {
        playEffect(
            m_wordChannel, u"wrong_"_s + QString::number(m_state.random().bounded(kWrongSounds)) + u".mp3"_s);
        return;
    }
    playEffect(m_wordChannel, DrawCheer(m_state.random()));
    // Only a right answer starts the timer, which moves on after 1.8 seconds when auto is checked.
    timanswer.start();
}

void Tfrm_qsbdc::timanswerTimer()
{
    timanswer.stop();
    if (chkauto->isChecked())
        btn_rememberClick();
}

void Tfrm_qsbdc::btn_rememberClick()
{
    timanswer.stop();
    txtword->setFocus();
    if (!m_run.hasWord())
        return;
    // advance is false past the last word, so the run stays on it.
    if (m_run.advance()) {
        ShowMemoriseWord();
        return;
    }
    // Past the last word: the drill stays on it, and every further press says so again.
    m_finished = true;
    playEffect(m_wordChannel, u"ok.mp3"_s);
    m_state.prompt().info(u"恭喜你完成本组的单词背诵！\r\r继续努力，相信你一定会越来越好！"_s, kTitle);
}

void Tfrm_qsbdc::btn_shengciClick()
{
    txtword->setFocus();
    if (!m_run.hasWord())
        return;
    const DrillWord word = m_run.current();
    AddToNewWordBook(m_progress, m_state.prompt(), m_run.wordFile(), word.nodeIndex, word.English, kTitle);
}

void Tfrm_qsbdc::chooseMode(MemoriseMode mode)
{
    // The four boxes act as one choice: only the chosen mode's box stays checked.
    const std::pair<QCheckBox*, MemoriseMode> boxes[] = { { chk_engtext, MemoriseMode::ShowEnglish },
        { chk_chinesetext, MemoriseMode::ShowChinese }, { chk_readenglish, MemoriseMode::ReadEnglish },
        { chk_readchinese, MemoriseMode::ReadChinese } };
    for (const auto& [box, boxMode] : boxes)
        box->setChecked(boxMode == mode);
    if (mode == MemoriseMode::ShowEnglish || mode == MemoriseMode::ShowChinese)
        chk_engtextClick();
    else
        chk_readenglishClick();
}

void Tfrm_qsbdc::chk_engtextClick()
{
    // The mode is read back from the boxes, so the choice also holds when a box itself was
    // clicked.
    m_mode = chk_chinesetext->isChecked() ? MemoriseMode::ShowChinese : MemoriseMode::ShowEnglish;
    btnreplay->hide();
    lbllisten->hide();
    const DrillWord word = m_run.current();
    lbl_show->setText(m_mode == MemoriseMode::ShowEnglish ? word.English : word.Chinese);
    lbl_show->show();
    // The note comes up each time English prompting is chosen.
    if (m_mode == MemoriseMode::ShowEnglish) {
        m_state.prompt().info(
            u"[ 特别说明 ]：\r\r提示英文，是单词记忆中最简单的，只推荐英语基础比较差的小朋友使用噢~~"_s,
            kTitle);
    }
    txtword->setFocus();
}

void Tfrm_qsbdc::chk_readenglishClick()
{
    m_mode = chk_readchinese->isChecked() ? MemoriseMode::ReadChinese : MemoriseMode::ReadEnglish;
    lbl_show->hide();
    btnreplay->show();
    lbllisten->show();
    // Says the current word at once in the newly chosen reading mode.
    btnreplayClick();
}

void Tfrm_qsbdc::btnreplayClick()
{
    txtword->setFocus();
    if (!m_run.hasWord())
        return;
    const DrillWord word = m_run.current();
    sayWord(m_mode == MemoriseMode::ReadChinese ? word.Chinese : word.English);
}

void Tfrm_qsbdc::lbl_showClick()
{
    txtword->setFocus();
    if (!m_run.hasWord())
        return;
    const DrillWord word = m_run.current();
    // In the showing modes a click on the shown text says it, in the language shown.
    sayWord(m_mode == MemoriseMode::ShowChinese ? word.Chinese : word.English);
}

void Tfrm_qsbdc::chkautoClick()
{
    txtword->setFocus();
}

void Tfrm_qsbdc::Label1Click()
{
    chooseMode(MemoriseMode::ShowEnglish);
}

void Tfrm_qsbdc::Label2Click()
{
    chooseMode(MemoriseMode::ShowChinese);
}

void Tfrm_qsbdc::Label3Click()
{
    chooseMode(MemoriseMode::ReadEnglish);
}

void Tfrm_qsbdc::Label4Click()
{
    chooseMode(MemoriseMode::ReadChinese);
}

void Tfrm_qsbdc::Label8Click()
{
    // The label beside the auto box turns it over, as a click on the box would.
    chkauto->setChecked(!chkauto->isChecked());
    chkautoClick();
}

void Tfrm_qsbdc::btnexitClick()
{
    close();
}

void Tfrm_qsbdc::keyPressEvent(QKeyEvent* event)
{
    // A window without a border must still let a child out at once.
    if (event->key() == Qt::Key_Escape) {
        // Escape closes through the same guard as the other handlers, so the key never reaches the
        // base class.
        Guarded(m_state.prompt(), [this] { btnexitClick(); });
        return;
    }
    ActivityWindow::keyPressEvent(event);
}

} // namespace lumoro
