// The keyboard game's window: its timers and keys on the rules, and its sounds.
#include "drills/keyboard_game.h"

#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/effect_sounds.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const QString kInstruction = u"敲击键盘上对应字母，打掉下落的字母！"_s;

// The card of a practice whose time is up: the result and the way to play again.
QString TimeUpNotice(const QString& result)
{
    return u"时间到！\n"_s + result + u"\n再玩一次：点下面的“慢”“中”“快”，或者换一个练习时间。"_s;
}

} // namespace

TfrmABCKeyboard::TfrmABCKeyboard(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_game(state.random())
{
    setObjectName(u"frmABCKeyboard"_s);
    setWindowTitle(u"键盘练习"_s);
    // Letters go to the game, not to an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setInterval(SpeedSettingOf(GameSpeed::Medium).tickMilliseconds);
    Timer2.setInterval(1000);
    buildElements();
    connectHandlers();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

TfrmABCKeyboard::~TfrmABCKeyboard()
{
    FormClose();
}

void TfrmABCKeyboard::FormShow()
{
    rb2->setChecked(true);
    Timer1.setInterval(SpeedSettingOf(GameSpeed::Medium).tickMilliseconds);
    Timer1.start();
    FormResize();
    cmb_timerChange();
    // The speed's own line means nothing to a child who has changed nothing yet: the line says how
    // to play until there is something to count.
    lblstate->setText(kInstruction);
}

void TfrmABCKeyboard::FormClose()
{
    Timer1.stop();
    Timer2.stop();
    IgnoreFailure("freeing the keyboard game's channel", [this] {
        if (m_sound != 0)
            m_state.audio().freeChannel(m_sound);
        m_sound = 0;
    });
}

GameSpeed TfrmABCKeyboard::checkedSpeed() const
{
    if (rb1->isChecked())
        return GameSpeed::Slow;
    if (rb3->isChecked())
        return GameSpeed::Fast;
    return GameSpeed::Medium;
}

void TfrmABCKeyboard::cmb_timerChange()
{
    const int seconds = PracticeTimes().value(cmb_timer->currentIndex()).seconds;
    if (seconds > 0)
        Timer2.start();
    else
        Timer2.stop();
    const GameSpeed speed = checkedSpeed();
    Timer1.setInterval(SpeedSettingOf(speed).tickMilliseconds);
    Timer1.start();
    m_game.setField(width(), floor());
    m_game.start(speed, seconds);
    m_bursts.clear();
    m_wrongKey = {};
    m_notice = kInstruction;
    lblstate->setText(SpeedSettingOf(speed).statusText);
    // The keyboard stays with the game (the button just clicked must not take Space or Enter).
    setFocus();
    update();
}

void TfrmABCKeyboard::UpdateGameStatus()
{
    lblstate->setText(GameStatusText(m_game.total(), m_game.wrong(), m_game.right()));
}

void TfrmABCKeyboard::playEffect(const QString& file)
{
    PlayEffect(m_state, m_sound, file, "playing a sound of the keyboard game");
}

void TfrmABCKeyboard::Timer1Timer()
{
    const KeyboardGameRules::TickResult result = m_game.tick();
    if (result.missed)
        UpdateGameStatus();
    if (m_notice == kInstruction) {
        // The card goes when the first letter comes down to it: it must hide none.
        for (const FallingSlot& slot : m_game.slots()) {
            if (!slot.isEmpty() && slot.top + kSlotSize >= SkyNoticeTop(floor()))
                m_notice.clear();
        }
    }
    ageMarks(Timer1.interval());
    update();
}

void TfrmABCKeyboard::ageMarks(int milliseconds)
{
    for (GameBurst& burst : m_bursts)
        burst.ageMilliseconds += milliseconds;
    m_bursts.removeIf([](const GameBurst& burst) { return burst.ageMilliseconds >= kBurstMilliseconds; });
    if (!m_wrongKey.character.isNull()) {
        m_wrongKey.ageMilliseconds += milliseconds;
        if (m_wrongKey.ageMilliseconds >= kWrongKeyMilliseconds)
            m_wrongKey = {};
    }
}

void TfrmABCKeyboard::Timer2Timer()
{
    if (!m_game.secondTick()) {
        update();
        return;
    }
    Timer1.stop();
    Timer2.stop();
    m_bursts.clear();
    m_wrongKey = {};
    m_notice = TimeUpNotice(lblstate->text());
    update();
    m_state.prompt().info(
        u"【 "_s + cmb_timer->currentText() + u" 】键盘字母的水平："_s + u"\r\r"_s + lblstate->text(),
        u"键盘练习提示！"_s);
}

void TfrmABCKeyboard::FormKeyPress(QChar key)
{
    const KeyboardGameRules::KeyOutcome outcome = m_game.key(key);
    switch (outcome.result) {
    case KeyboardGameRules::KeyResult::Ignored:
        return;
    case KeyboardGameRules::KeyResult::Hit:
        m_bursts.append(
            { QRectF(outcome.knockedOut.left, outcome.knockedOut.top, kSlotSize, kSlotSize).center(),
                SlotColour(outcome.slot), outcome.knockedOut.character, 0 });
        UpdateGameStatus();
        playEffect(u"ding.wav"_s);
        break;
    case KeyboardGameRules::KeyResult::Miss:
        m_wrongKey = { key.toUpper(), 0 };
        UpdateGameStatus();
        playEffect(u"wrong.WAV"_s);
        break;
    }
    update();
}

void TfrmABCKeyboard::btnreturnClick()
{
    close();
}

void TfrmABCKeyboard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Guarded(m_state.prompt(), [this] { btnreturnClick(); });
        return;
    }
    // A held key is one press: its repeats would knock out letters the pupil never looked for.
    if (!event->isAutoRepeat() && event->text().size() == 1) {
        const QChar key = event->text().at(0);
        Guarded(m_state.prompt(), [this, key] { FormKeyPress(key); });
    }
    event->accept();
}

} // namespace lumoro
