// The rules of the keyboard game on a seeded source of chance, stepped tick by tick.
#include "content/random.h"
#include "drills/keyboard_game_rules.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// The field is 1366 wide, and its floor is 768 minus the game bar height; the fixture passes both
// to setField.
constexpr int kWidth = 1366;
constexpr int kFloor = 768 - kGameBarHeight;

TEST(KeyboardGameRulesTest, RandomRangeNeverReachesTheLargerBound)
{
    struct Case
    {
        int a;
        int b;
        int lowest;
        int highest;
    };
    // Each case gives the two bounds, then the smallest and largest value expected over 2000
    // draws. Values run from the smaller bound to one below the larger one. So {1, 2} only ever
    // gives 1, {5, 1} behaves like {1, 5}, and {0, 0} gives 0.
    const Case cases[] = { { -250, -80, -250, -81 }, { -300, -220, -300, -221 }, { 1, 2, 1, 1 },
        { 1, 5, 1, 4 }, { 5, 1, 1, 4 }, { 0, 0, 0, 0 } };
    // A fixed seed gives the same draws on every run.
    Random random(3);
    for (const Case& c : cases) {
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = RandomRange(random, c.a, c.b);
            lowest = qMin(lowest, value);
            highest = qMax(highest, value);
        }
        EXPECT_EQ(lowest, c.lowest) << c.a << ", " << c.b;
        EXPECT_EQ(highest, c.highest) << c.a << ", " << c.b;
    }
}

class KeyboardRules : public ::testing::Test
{
protected:
    KeyboardRules() { game.setField(kWidth, kFloor); }
    // Puts a slot at left 100 with the given character and top; the step defaults to 1.
    void place(int slot, QChar character, int top, int step = 1)
    {
        game.setSlot(slot, { character, 100, top, step });
    }

    // Declared before game, because game is built from it and members are initialised in
    // declaration order.
    Random random { 11 };
    KeyboardGameRules game { random };
};

TEST_F(KeyboardRules, StartPlacesEverySlotAboveTheFieldAtItsSpeed)
{
    // Pairs each speed with the largest step a start may give a slot.
    const std::pair<GameSpeed, int> speeds[]
        = { { GameSpeed::Slow, 1 }, { GameSpeed::Medium, 2 }, { GameSpeed::Fast, 4 } };
    for (const auto& [speed, fastestStep] : speeds) {
        for (int round = 0; round < 30; ++round) {
            game.start(speed, 0);
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const FallingSlot& placed = game.slots().at(size_t(slot));
                EXPECT_TRUE(GameAlphabet().contains(placed.character));
                EXPECT_GE(placed.left, 0);
                // A slot's left edge stays more than one slot width short of the field's right
                // edge.
                EXPECT_LT(placed.left, kWidth - kSlotSize);
                EXPECT_GE(placed.step, 1);
                EXPECT_LE(placed.step, fastestStep);
                // Slots 9 and 10 start in their own bands above the field; every other slot starts
                // between -250 and -81.
                const std::pair<int, int> tops = slot == 9 ? std::pair(-310, -151)
                    : slot == 10                           ? std::pair(-300, -221)
                                                           : std::pair(-250, -81);
                EXPECT_GE(placed.top, tops.first) << slot;
                EXPECT_LE(placed.top, tops.second) << slot;
            }
        }
    }
    EXPECT_EQ(SpeedSettingOf(GameSpeed::Slow).tickMilliseconds, 50);
    EXPECT_EQ(SpeedSettingOf(GameSpeed::Medium).tickMilliseconds, 38);
    EXPECT_EQ(SpeedSettingOf(GameSpeed::Fast).tickMilliseconds, 30);
}

TEST_F(KeyboardRules, SlotsReachingTheFloorInOneTickCountOneMiss)
{
    game.start(GameSpeed::Medium, 0);
    // Every slot starts high with step 2, so only the slots placed next can reach the floor.
    for (int slot = 0; slot < kSlotCount; ++slot)
        place(slot, u'A', -200, 2);
    place(3, u'K', kFloor);
    place(7, u'M', kFloor + 5);
    place(8, u'N', kFloor - 1, 1);

    // Slots 3 and 7 both start at or below the floor, yet the tick counts a single miss: total and
    // wrong each rise by one.
    const KeyboardGameRules::TickResult first = game.tick();
    EXPECT_TRUE(first.missed);
    EXPECT_EQ(first.respawned, (QList<int> { 3, 7 }));
    EXPECT_EQ(game.total(), 1);
    EXPECT_EQ(game.wrong(), 1);
    EXPECT_EQ(game.right(), 0);
    // Placed anew above the field, then moved by their new step like every other slot.
    EXPECT_LT(game.slots()[3].top, 0);
    EXPECT_LT(game.slots()[7].top, 0);
    // Slot 0 moves by its step: -200 + 2 = -198. Slot 8 moves from kFloor - 1 to kFloor and is not
    // replaced yet; the second tick replaces it and counts the second miss.
    EXPECT_EQ(game.slots()[0].top, -198);
    EXPECT_EQ(game.slots()[8].top, kFloor);

    const KeyboardGameRules::TickResult second = game.tick();
    EXPECT_EQ(second.respawned, QList<int> { 8 });
    EXPECT_EQ(game.wrong(), 2);
    // No slot reaches the floor on the third tick, so total stays at 2.
    EXPECT_FALSE(game.tick().missed);
    EXPECT_EQ(game.total(), 2);
}

TEST_F(KeyboardRules, KeysKnockOutTheFirstLowEnoughSlotShowingThem)
{
    game.start(GameSpeed::Medium, 0);
    for (int slot = 0; slot < kSlotCount; ++slot)
        place(slot, u'Z', 100);
    // Slot 2 at -50 is not low enough. Slots 4 and 6 both are, and the lower-numbered slot 4 is
    // hit. Lowercase q matches Q.
    place(2, u'Q', -50); // not low enough yet
    place(4, u'Q', 120);
    place(6, u'Q', 300);
    place(9, u'7', 10);

    const KeyboardGameRules::KeyOutcome lower = game.key(u'q');
    EXPECT_EQ(lower.result, KeyboardGameRules::KeyResult::Hit);
    EXPECT_EQ(lower.slot, 4);
    EXPECT_EQ(lower.knockedOut.top, 120);
    EXPECT_LT(game.slots()[4].top, 0); // placed anew
    EXPECT_EQ(game.slots()[6].character, u'Q'); // the second one stays
    EXPECT_EQ(game.slots()[2].character, u'Q');
    EXPECT_EQ(game.key(u'7').slot, 9);
    EXPECT_EQ(game.total(), 2);
    EXPECT_EQ(game.right(), 2);

    // No slot shows B, so the key is a miss and adds to both total and wrong.
    EXPECT_EQ(game.key(u'B').result, KeyboardGameRules::KeyResult::Miss);
    EXPECT_EQ(game.total(), 3);
    EXPECT_EQ(game.wrong(), 1);

    // Space, Enter, marks and other scripts count nothing.
    for (QChar other : { QChar(u' '), QChar(u'\r'), QChar(u'!'), QChar(u'中'), QChar(u'Ｑ'), QChar(u'é') })
        EXPECT_EQ(game.key(other).result, KeyboardGameRules::KeyResult::Ignored);
    EXPECT_EQ(game.total(), 3);
    // 2 right out of 3 is 66.7%, and the text shows 66, so the rate is rounded down.
    EXPECT_EQ(GameStatusText(game.total(), game.wrong(), game.right()),
        u"共输入：[3]个字母，有[1]个不正确，正确率：【66%】"_s);
}

TEST_F(KeyboardRules, OneMinuteEndsWithItsSixtiethSecondAndKeysThenCountNothing)
{
    game.start(GameSpeed::Slow, 60);
    EXPECT_TRUE(game.timeLimited());
    // With a 60-second limit, 59 second ticks leave 1 second and do not end the game.
    for (int second = 1; second < 60; ++second)
        ASSERT_FALSE(game.secondTick()) << second;
    EXPECT_EQ(game.remainingSeconds(), 1);
    place(0, u'A', 100);
    // A hits slot 0 and B misses, so right and wrong are 1 each before the end.
    game.key(u'A');
    game.key(u'B');
    // The sixtieth second ends the game and empties every slot.
    EXPECT_TRUE(game.secondTick());
    EXPECT_TRUE(game.isOver());
    for (const FallingSlot& slot : game.slots())
        EXPECT_TRUE(slot.isEmpty());

    const int total = game.total();
    // Once the game is over, keys are ignored and a tick adds nothing.
    EXPECT_EQ(game.key(u'A').result, KeyboardGameRules::KeyResult::Ignored);
    EXPECT_EQ(game.key(u'b').result, KeyboardGameRules::KeyResult::Ignored);
    game.tick();
    EXPECT_EQ(game.total(), total);
    EXPECT_EQ(game.right(), 1);
    EXPECT_EQ(game.wrong(), 1);

    // A new practice counts again from nothing.
    game.start(GameSpeed::Medium, 0);
    EXPECT_FALSE(game.isOver());
    EXPECT_EQ(game.total(), 0);
    EXPECT_FALSE(game.secondTick());
}

} // namespace
} // namespace lumoro
