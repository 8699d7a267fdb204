#pragma once
// The keyboard letter game `TfrmABCKeyboard` (键盘练习): letters and digits fall as balloons over a
// landscape; typing one knocks out the first balloon that shows it. The bottom bar chooses the
// speed and the practice time and shows the count; when the time is up the result is reported and
// the game stands still until the pupil changes speed or time. The window covers the whole
// screen, stays on top and has no border; "返回" or Esc closes it.
//
// What a child needs to see is drawn in the sky: how to play, on a card, until the first letter
// comes down to it (the status line keeps it until the first count); a key that hits nothing, for a
// moment; and, once the time is up, the result with how to play again.
//
// The window sees every key first: the controls of the bar never take the keyboard, so Space and
// Enter only ever reach the game (which ignores them). The game plays on a channel of its own,
// freed when the window closes; the sound engine the program shares is never touched.

#include "audio/audio_engine.h"
#include "drills/keyboard_game_rules.h"
#include "drills/keyboard_scene.h"
#include "widgets/activity_window.h"

#include <QList>
#include <QPixmap>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumoro {

class TfrmABCKeyboard final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit TfrmABCKeyboard(ProgramState& state, QWidget* parent = nullptr);
    ~TfrmABCKeyboard() override;

    const KeyboardGameRules& game() const { return m_game; }
    // Sets a scene up for a test.
    KeyboardGameRules& gameForTest() { return m_game; }
    const QList<GameBurst>& bursts() const { return m_bursts; }
    // The card in the sky, lines apart by "\n" (the first is its heading); empty: none.
    const QString& skyNotice() const { return m_notice; }
    // The key that hit nothing, while it is shown; null: none.
    QChar wrongKeyShown() const { return m_wrongKey.character; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    // A key the pupil typed (its character; auto-repeat never comes here).
    void FormKeyPress(QChar key);
    void Timer1Timer();
    void Timer2Timer();
    void cmb_timerChange(); // also the speed buttons
    void btnreturnClick();

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnl_bottom = nullptr;
    QLabel* lbl16 = nullptr;
    QRadioButton* rb1 = nullptr;
    QRadioButton* rb2 = nullptr;
    QRadioButton* rb3 = nullptr;
    QComboBox* cmb_timer = nullptr;
    QLabel* lblstate = nullptr;
    QPushButton* btnreturn = nullptr;

    QTimer Timer1; // the fall
    QTimer Timer2; // the countdown, every second

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildElements();
    void connectHandlers();
    void UpdateGameStatus();
    void ageMarks(int milliseconds);
    void playEffect(const QString& file);
    GameSpeed checkedSpeed() const;
    int floor() const { return height() - kGameBarHeight; }

    KeyboardGameRules m_game;
    QList<GameBurst> m_bursts;
    QString m_notice;
    GameWrongKey m_wrongKey;
    QPixmap m_landscape;
    AudioChannel m_sound = 0;
};

} // namespace lumoro
