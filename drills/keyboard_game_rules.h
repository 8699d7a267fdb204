#pragma once
// The rules of the keyboard letter game, without a window: eleven falling slots, each showing a
// letter or digit; a tick moves them down, a key knocks out the first slot that shows it, and a
// countdown ends the practice. The window (keyboard_game.h) draws the slots and runs the timers.

#include <QChar>
#include <QList>
#include <QString>

#include <array>

namespace lumoro {

class Random;

inline constexpr int kSlotCount = 11;
inline constexpr int kSlotSize = 80; // pixels, square
inline constexpr int kGameBarHeight = 55; // the bottom bar, whose top edge is the floor
// A slot can be knocked out once its top is below this line (at least 30 pixels of it show).
inline constexpr int kHittableTop = -50;

// "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
const QString& GameAlphabet();

// The smaller of a and b plus a uniform whole number in [0, |b - a|): the larger bound is never
// reached.
int RandomRange(Random& random, int a, int b);

enum class GameSpeed { Slow, Medium, Fast };

struct SpeedSetting
{
    int tickMilliseconds = 38;
    int stepLow = 1; // steps are RandomRange(stepLow, stepHigh)
    int stepHigh = 3;
    QString statusText; // shown when the speed is chosen
};
const SpeedSetting& SpeedSettingOf(GameSpeed speed);

// The items of the practice-time list (`cmb_timer`); 0 seconds is no time limit.
struct PracticeTime
{
    QString caption;
    int seconds = 0;
};
const QList<PracticeTime>& PracticeTimes();
inline constexpr int kDefaultPracticeTime = 2; // "３分钟练习"

struct FallingSlot
{
    QChar character; // null: empty
    int left = 0;
    int top = 0; // may be negative: above the visible area
    int step = 0; // pixels per tick

    bool isEmpty() const { return character.isNull(); }
};

// "共输入：[" + total + "]个字母，有[" + wrong + "]个不正确，正确率：【" + right×100 div total + "%】"
QString GameStatusText(int total, int wrong, int right);

class KeyboardGameRules
{
public:
    explicit KeyboardGameRules(Random& random);

    // The playing field: the window's width (slots are placed across it) and the floor (the top
    // edge of the bottom bar), both in pixels.
    void setField(int width, int floor);
    int width() const { return m_width; }
    int floor() const { return m_floor; }

    // A new practice: the speed's steps, counters at 0, every slot placed anew above the field,
    // and the countdown at `seconds` (0: none). Keys count from now on.
    void start(GameSpeed speed, int seconds);

    struct TickResult
    {
        bool missed = false; // a miss was counted: at least one slot reached the floor
        QList<int> respawned; // the slots that reached it, placed anew
    };
    // One tick of the falling timer: every slot that reached the floor is placed anew, counting
    // one miss however many reached it; then every slot moves down by its step.
    TickResult tick();

    enum class KeyResult { Ignored, Hit, Miss };
    struct KeyOutcome
    {
        KeyResult result = KeyResult::Ignored;
        int slot = -1; // the slot knocked out
        FallingSlot knockedOut; // where it was when it was hit
    };
    // A typed character: '0'-'9', 'A'-'Z' and 'a'-'z' count, anything else is ignored, and so is
    // everything once the practice time is up. A counting key knocks out the first slot (in slot
    // order) that is low enough and shows it, upper-cased; without one it is a miss.
    KeyOutcome key(QChar typed);

    // One second of the countdown; true when this second ended the practice: the slots are
    // emptied and keys are ignored until the next start. "１分钟练习" ends with its 60th second.
    bool secondTick();
    bool timeLimited() const { return m_limited; }
    int remainingSeconds() const { return m_remaining; }
    bool isOver() const { return m_over; }

    const std::array<FallingSlot, kSlotCount>& slots() const { return m_slots; }
    int total() const { return m_total; }
    int wrong() const { return m_wrong; }
    int right() const { return m_right; }
    GameSpeed speed() const { return m_speed; }

    // Places one slot anew (also used by tests to set a scene up).
    void respawn(int slot);
    void setSlot(int slot, const FallingSlot& value) { m_slots.at(size_t(slot)) = value; }

private:
    void respawnAtStart(int slot);

    Random& m_random;
    std::array<FallingSlot, kSlotCount> m_slots {};
    int m_width = 800;
    int m_floor = 600;
    GameSpeed m_speed = GameSpeed::Medium;
    int m_total = 0;
    int m_wrong = 0;
    int m_right = 0;
    bool m_limited = false;
    int m_remaining = 0;
    bool m_over = false;
};

} // namespace lumoro
