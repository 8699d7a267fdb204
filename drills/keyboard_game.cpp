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
    lblstate->setText(u"敲击键盘上对应字母，打掉下落的字母！"_s);
    rb2->setChecked(true);
    Timer1.setInterval(SpeedSettingOf(GameSpeed::Medium).tickMilliseconds);
    Timer1.start();
    FormResize();
    cmb_timerChange();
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
    const int elapsed = Timer1.interval();
    for (GameBurst& burst : m_bursts)
        burst.ageMilliseconds += elapsed;
    m_bursts.removeIf([](const GameBurst& burst) { return burst.ageMilliseconds >= kBurstMilliseconds; });
    update();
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
