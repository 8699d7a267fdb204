/*
 * Implements the window-free rules: the alphabet, speed and practice-time tables, and the
 * KeyboardGameRules state. start() resets the counters and places every slot through
 * respawnAtStart. tick() and key() then move, replace and score slots, each replacement going
 * through respawn(), which draws top, character, left and step from the shared Random and reads
 * the width last given to setField (800 by default). secondTick() counts down and, at zero,
 * empties the slots and sets m_over; after that tick(), key() and secondTick() do nothing until
 * start() runs again.
 */
#include "drills/keyboard_game_rules.h"

#include "content/random.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// How far above the field a slot starts: lbl1 .. lbl9 share one range, lbl10 and lbl11 have their
// own, so that they rarely arrive together.
struct TopRange
{
    int a;
    int b;
};

// Slot indices are 0-based, so 9 and 10 are the tenth and eleventh slots; every other index falls
// to the shared range.
TopRange RespawnTops(int slot)
{
    if (slot == 9)
        return { -310, -120 };
    if (slot == 10)
        return { -300, -220 };
    return { -250, -80 };
}

} // namespace

const QString& GameAlphabet()
{
    static const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
    return alphabet;
}

int RandomRange(Random& random, int a, int b)
{
    // Example: a = -250, b = -80 gives -250 + bounded(170), a top from -250 to -81. Swapped bounds
    // give the same range, because the minimum and the absolute difference are used.
    return qMin(a, b) + random.bounded(std::abs(b - a));
}

const SpeedSetting& SpeedSettingOf(GameSpeed speed)
{
    static const SpeedSetting slow { 50, 1, 2, u"转换字母下落速度为：[较慢]，重新记录数据。"_s };
    static const SpeedSetting medium { 38, 1, 3, u"转换字母下落速度为：[一般]，重新记录数据。"_s };
    static const SpeedSetting fast { 30, 1, 5, u"转换字母下落速度为：[稍快]，重新记录数据。"_s };
    switch (speed) {
    case GameSpeed::Slow:
        return slow;
    case GameSpeed::Fast:
        return fast;
    case GameSpeed::Medium:
        break;
    }
    return medium;
}

const QList<PracticeTime>& PracticeTimes()
{
    static const QList<PracticeTime> times { { u"无时间限制"_s, 0 }, { u"１分钟练习"_s, 60 },
        { u"３分钟练习"_s, 180 }, { u"５分钟练习"_s, 300 } };
    return times;
}

QString GameStatusText(int total, int wrong, int right)
{
    // Whole percent, rounded down: 7 right of 9 gives 77. With nothing typed yet it is 0 instead
    // of a division by zero.
    const int rate = total > 0 ? right * 100 / total : 0;
    return u"共输入：["_s + QString::number(total) + u"]个字母，有["_s + QString::number(wrong)
        + u"]个不正确，正确率：【"_s + QString::number(rate) + u"%】"_s;
}

KeyboardGameRules::KeyboardGameRules(Random& random)
    : m_random(random)
{ }

void KeyboardGameRules::setField(int width, int floor)
{
    m_width = width;
    m_floor = floor;
}

void KeyboardGameRules::respawn(int slot)
{
    FallingSlot& placed = m_slots.at(size_t(slot));
    const TopRange tops = RespawnTops(slot);
    placed.top = RandomRange(m_random, tops.a, tops.b);
    // Uniform over all 36 characters and independent of the other slots, so two slots may show the
    // same one.
    placed.character = GameAlphabet().at(m_random.bounded(int(GameAlphabet().size())));
    // Keeps the whole 80-pixel balloon inside the width: with width 800 the left edge is in [0,
    // 720).
    placed.left = RandomRange(m_random, 0, m_width - kSlotSize);
    const SpeedSetting& speed = SpeedSettingOf(m_speed);
    // Medium gives RandomRange(1, 3), a step of 1 or 2 pixels per tick; Slow always gives 1.
    placed.step = RandomRange(m_random, speed.stepLow, speed.stepHigh);
}

void KeyboardGameRules::respawnAtStart(int slot)
{
    respawn(slot);
    // At start the tenth slot's top is redrawn from -310 to -151, replacing the height its respawn
    // range gave it.
    if (slot == 9)
        m_slots.at(size_t(slot)).top = RandomRange(m_random, -310, -150);
}

void KeyboardGameRules::start(GameSpeed speed, int seconds)
{
    m_speed = speed;
    m_total = 0;
    m_wrong = 0;
    m_right = 0;
    // Negative seconds behave like 0: no limit and 0 remaining.
    m_limited = seconds > 0;
    m_remaining = qMax(0, seconds);
    m_over = false;
    for (int slot = 0; slot < kSlotCount; ++slot)
        respawnAtStart(slot);
}

KeyboardGameRules::TickResult KeyboardGameRules::tick()
{
    TickResult result;
    if (m_over)
        return result;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Empty slots, as after the time ran out, are skipped. The floor is checked before moving,
        // so a slot can sit past the floor for one tick before it is replaced.
        if (!m_slots.at(size_t(slot)).isEmpty() && m_slots.at(size_t(slot)).top >= m_floor)
            result.respawned.append(slot);
    }
    // Several slots landing on the same tick add one to total and one to wrong, not one each.
    if (!result.respawned.isEmpty()) {
        result.missed = true;
        ++m_total;
        ++m_wrong;
    }
    for (int slot : std::as_const(result.respawned))
        respawn(slot);
    for (FallingSlot& slot : m_slots)
        slot.top += slot.step;
    return result;
}

KeyboardGameRules::KeyOutcome KeyboardGameRules::key(QChar typed)
{
    KeyOutcome outcome;
    const char16_t code = typed.unicode();
    const bool counts
        = (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
    // After the time is up, or for any other character, nothing is counted and the outcome stays
    // Ignored with slot -1.
    if (m_over || !counts)
        return outcome;
    const QChar wanted = typed.toUpper();
    ++m_total;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const FallingSlot& candidate = m_slots.at(size_t(slot));
        // The lowest matching index wins, whichever balloon is nearer the floor; a balloon whose
        // top is at or above -50 cannot be hit yet.
        if (candidate.top > kHittableTop && candidate.character == wanted) {
            // The slot is copied before respawn replaces it, so the caller still knows where the
            // balloon was.
            outcome = { KeyResult::Hit, slot, candidate };
            ++m_right;
            respawn(slot);
            return outcome;
        }
    }
    ++m_wrong;
    outcome.result = KeyResult::Miss;
    return outcome;
}

bool KeyboardGameRules::secondTick()
{
    if (!m_limited || m_over)
        return false;
    // Example: a 60-second practice reaches 0 on the 60th call, which ends it and returns true;
    // later calls return false.
    --m_remaining;
    if (m_remaining > 0)
        return false;
    m_remaining = 0;
    m_over = true;
    for (FallingSlot& slot : m_slots)
        slot = FallingSlot {};
    return true;
}

} // namespace lumoro
