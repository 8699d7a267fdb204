// The memory model's formulas against values worked out by hand from the published formulas and
// default weights (to 4 decimals), and how answers of each activity grade.
#include "journal/activity_ids.h"
#include "journal/memory_model.h"

#include <functional>
#include <gtest/gtest.h>

namespace lumoro::memory {
namespace {

// Milliseconds, the unit of the qint64 times that Replay, RecallAt and Memory::lastMs use.
constexpr qint64 kDay = 86'400'000;
constexpr qint64 kHour = 3'600'000;

TEST(MemoryModelTest, FormulasMatchHandComputedValues)
{
    // D0(Good) is reused as the starting difficulty of later rows; the [=] lambdas copy it in.
    const double good = 5.282434; // D0(Good)
    struct Row
    {
        const char* name;
        std::function<double()> value;
        double expected;
    };
    // Each value is computed lazily through its lambda, so a failing row is reported under its own
    // name. The row with t = S pins the curve: recall is exactly 0.9 when elapsed days equal
    // stability. A negative time must give 1.0, not more.
    const Row rows[] = {
        { "R at t = S is 0.9", [] { return Retrievability(3.173, 3.173); }, 0.9 },
        { "R after 10 days on S0(Good)", [] { return Retrievability(10, 3.173); }, 0.758259 },
        { "R never above 1 for a time before the answer", [] { return Retrievability(-2, 3.173); }, 1.0 },
        { "S0(Again)", [] { return InitialStability(Grade::Again); }, 0.40255 },
        { "S0(Easy)", [] { return InitialStability(Grade::Easy); }, 15.69105 },
        { "D0(Again) = w4", [] { return InitialDifficulty(Grade::Again); }, 7.1949 },
        { "D0(Hard)", [] { return InitialDifficulty(Grade::Hard); }, 6.488305 },
        { "D0(Good)", [] { return InitialDifficulty(Grade::Good); }, good },
        { "D0(Easy)", [] { return InitialDifficulty(Grade::Easy); }, 3.224502 },
        { "D after Again, damped and reverted", [=] { return NextDifficulty(good, Grade::Again); },
            6.796933 },
        { "D after Easy", [=] { return NextDifficulty(good, Grade::Easy); }, 4.510986 },
        { "D stays at least 1", [] { return NextDifficulty(1.0, Grade::Easy); }, 1.0 },
        { "D at 10 reverts a little", [] { return NextDifficulty(10.0, Grade::Again); }, 9.968833 },
        { "S after Hard at R 0.9", [=] { return StabilityAfterRecall(good, 3.173, 0.9, Grade::Hard); },
            5.015337 },
        { "S after Good at R 0.9", [=] { return StabilityAfterRecall(good, 3.173, 0.9, Grade::Good); },
            11.131260 },
        { "S after Easy at R 0.9", [=] { return StabilityAfterRecall(good, 3.173, 0.9, Grade::Easy); },
            26.966605 },
        { "S after a lapse at R 0.9", [=] { return StabilityAfterForgetting(good, 3.173, 0.9); }, 1.066878 },
        { "S after a lapse never grows", [] { return StabilityAfterForgetting(7.1949, 0.40255, 0.5); },
            0.40255 },
        { "same sitting, Again", [] { return StabilityInSameSitting(3.173, Grade::Again); }, 1.589764 },
        { "same sitting, Good", [] { return StabilityInSameSitting(3.173, Grade::Good); }, 4.466858 },
    };
    // EXPECT_NEAR rather than an assertion, so every row is checked even after one fails. 1e-4
    // allows for the hand values worked to 4 decimals.
    for (const Row& row : rows)
        EXPECT_NEAR(row.value(), row.expected, 1e-4) << row.name;
}

TEST(MemoryModelTest, ReplayWalksAHistoryInTimeOrder)
{
    // An empty history gives no memory at all (an empty optional), not a default state.
    EXPECT_FALSE(Replay({}));
    // Good; three days later Again; an hour later Good in the same sitting; a week later Good. Given
    // out of order, as two program runs with a clock set back may have written them.
    const qint64 start = 1'796'000'000'000;
    // The four answers are listed out of time order. The expected results (lastMs the latest time,
    // the Again lapse counted before the recalls after it) only hold if Replay sorts them first.
    const std::optional<Memory> memory = Replay({ { start + 10 * kDay, Grade::Good }, { start, Grade::Good },
        { start + 3 * kDay, Grade::Again }, { start + 3 * kDay + kHour, Grade::Good } });
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->reviews, 4);
    EXPECT_EQ(memory->lastMs, start + 10 * kDay);
    EXPECT_NEAR(memory->state.stability, 11.899647, 1e-4);
    EXPECT_NEAR(memory->state.difficulty, 6.764142, 1e-4);
    // Recall two days after the last answer, read from the replayed stability and the 12-day
    // point.
    EXPECT_NEAR(RecallAt(*memory, start + 12 * kDay), 0.980852, 1e-4);
}

TEST(MemoryModelTest, TypedAnswersAreStrongerEvidenceThanChoices)
{
    using namespace activity_id;
    struct Row
    {
        QStringView activity;
        bool right;
        Grade grade;
    };
    // Right typed answers (dictation, spelling) grade Good, a right game answer only Hard, and any
    // wrong answer Again. An activity id not in the list still grades a right answer Hard.
    const Row rows[] = {
        { kDictation, true, Grade::Good },
        { kWordSpelling, true, Grade::Good },
        { kTodaysReview, false, Grade::Again },
        { kWordGames, true, Grade::Hard },
        { kEasyMemorising, false, Grade::Again },
        { u"a_later_activity", true, Grade::Hard },
    };
    for (const Row& row : rows)
        EXPECT_EQ(GradeOf(row.activity.toString(), row.right), row.grade);
}

} // namespace
} // namespace lumoro::memory
