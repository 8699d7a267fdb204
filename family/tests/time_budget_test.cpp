// The day's time on a stepped clock: it counts only while the program is in use, warns five minutes
// before the end, ends, grants fifteen minutes after the PIN, and neither setting the system time
// back nor restarting the program gives time back.
#include "family/time_budget.h"
#include "journal/journal.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

constexpr qint64 kMinute = 60'000;

qint64 Local(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 7).addDays(day), QTime(hour, minute)).toMSecsSinceEpoch(); // a Monday
}

BudgetSettings Minutes(int minutes)
{
    BudgetSettings settings;
    settings.minutesPerDay = minutes;
    return settings;
}

// The pupil practises: input now and then, the once-a-second timer's ticks between.
void Practise(TimeBudget& budget, SteppedClock& clock, int minutes)
{
    for (int i = 0; i < minutes * 2; ++i) {
        budget.noteInput();
        clock.step(kMinute / 2);
        budget.tick();
    }
}

TEST(TimeBudgetTest, WarnsEndsAndGrantsFifteenMoreMinutes)
{
    QTemporaryDir dir;
    SteppedClock clock(Local(0, 16));
    Journal journal(dir.path(), clock);
    TimeBudget budget(&journal, clock, Minutes(20));
    QSignalSpy warned(&budget, &TimeBudget::warning);
    QSignalSpy ended(&budget, &TimeBudget::ended);

    Practise(budget, clock, 14);
    EXPECT_EQ(warned.count(), 0);
    Practise(budget, clock, 1);
    ASSERT_EQ(warned.count(), 1);
    EXPECT_EQ(warned.at(0).at(0).toInt(), 5);
    Practise(budget, clock, 4);
    EXPECT_EQ(ended.count(), 0);
    Practise(budget, clock, 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(budget.hasEnded());
    EXPECT_EQ(budget.usedMs(), 20 * kMinute);

    budget.extend();
    EXPECT_FALSE(budget.hasEnded());
    EXPECT_EQ(budget.remainingMs(), 15 * kMinute);
    Practise(budget, clock, 10);
    EXPECT_EQ(warned.count(), 2);
    Practise(budget, clock, 5);
    EXPECT_EQ(ended.count(), 2);
}

TEST(TimeBudgetTest, CountsOnlyInputAndSound)
{
    SteppedClock clock(Local(0, 16));
    TimeBudget budget(nullptr, clock, Minutes(30));
    budget.noteInput();
    for (int i = 0; i < 10; ++i) {
        clock.step(kMinute);
        budget.tick();
    }
    // Input keeps the meter running for a minute, then the pupil has walked away.
    EXPECT_EQ(budget.usedMs(), TimeBudget::kIdleMs);

    budget.setSoundPlaying(true);
    clock.step(3 * kMinute);
    budget.tick();
    budget.setSoundPlaying(false);
    clock.step(5 * kMinute);
    budget.tick();
    EXPECT_EQ(budget.usedMs(), TimeBudget::kIdleMs + 3 * kMinute);
}

TEST(TimeBudgetTest, SettingTheClockBackOrRestartingGivesNoTimeBack)
{
    QTemporaryDir dir;
    SteppedClock clock(Local(0, 16));
    {
        Journal journal(dir.path(), clock);
        TimeBudget budget(&journal, clock, Minutes(20));
        Practise(budget, clock, 10);
        // The system time goes back a day: still today, still ten minutes used.
        clock.setWallClock(Local(-1, 16));
        budget.tick();
        EXPECT_EQ(budget.usedMs(), 10 * kMinute);
        Practise(budget, clock, 3);
        EXPECT_EQ(budget.usedMs(), 13 * kMinute);
        EXPECT_EQ(budget.remainingMs(), 7 * kMinute);
    }
    // The next run, the clock still set back: the journal holds today's thirteen minutes.
    clock.step(kMinute);
    Journal journal(dir.path(), clock);
    TimeBudget budget(&journal, clock, Minutes(20));
    EXPECT_EQ(budget.usedMs(), 13 * kMinute);

    // The program killed mid-practice: at most the last minute is lost.
    {
        Journal crashing(dir.path(), clock);
        // Never destroyed, as in a killed program: the closing record is never written.
        alignas(TimeBudget) static unsigned char storage[sizeof(TimeBudget)];
        auto* killed = new (storage) TimeBudget(&crashing, clock, Minutes(20));
        Practise(*killed, clock, 3);
    }
    Journal after(dir.path(), clock);
    TimeBudget next(&after, clock, Minutes(20));
    EXPECT_GE(next.usedMs(), 15 * kMinute);

    // A real new day starts afresh.
    clock.step(Local(1, 16) - Local(0, 16));
    next.tick();
    EXPECT_EQ(next.usedMs(), 0);
}

TEST(TimeBudgetTest, AllowedHoursEndTheDayAndThePinStillGrantsFifteenMinutes)
{
    BudgetSettings settings;
    settings.hours[0] = { 16, 18 }; // Monday
    SteppedClock clock(Local(0, 17, 50));
    TimeBudget budget(nullptr, clock, settings);
    QSignalSpy warned(&budget, &TimeBudget::warning);
    QSignalSpy ended(&budget, &TimeBudget::ended);
    Practise(budget, clock, 6);
    EXPECT_EQ(warned.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    Practise(budget, clock, 4);
    EXPECT_EQ(ended.count(), 1);
    budget.extend();
    EXPECT_EQ(budget.remainingMs(), 15 * kMinute);
    Practise(budget, clock, 15);
    EXPECT_EQ(ended.count(), 2);

    SteppedClock morning(Local(0, 9));
    TimeBudget early(nullptr, morning, settings);
    EXPECT_TRUE(early.hasEnded());
}

} // namespace
} // namespace lumoro
