/*
 * Implements the memory model's formulas over the default weights and replays a word's answers
 * into one state. Replay sorts a copy of the history by time, seeds stability and difficulty from
 * the first grade with FirstState, then folds each later answer through NextState with the days
 * since the previous one. NextState picks the same-sitting rule, the lapse rule or the recall
 * rule. RecallAt then reads the forgetting curve from the last answer to any instant.
 */
#include "journal/memory_model.h"

#include <algorithm>
#include <cmath>

namespace lumoro::memory {

namespace {

constexpr double kDecay = -0.5;
// With kDecay this makes R exactly 0.9 at t = S: (1 + 19/81)^-0.5 = (100/81)^-0.5 = 9/10.
constexpr double kFactor = 19.0 / 81.0;
// Floor for stability, so the division in Retrievability and the negative power in
// StabilityAfterRecall stay finite.
constexpr double kMinStability = 0.01;
constexpr double kMsPerDay = 86'400'000.0;

double w(int i)
{
    return kDefaultWeights[std::size_t(i)];
}

int g(Grade grade)
{
    // Again..Easy map to 1..4, so InitialStability's g - 1 indexes w0..w3.
    return int(grade);
}

double ClampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}

} // namespace

double Retrievability(double elapsedDays, double stability)
{
    // A negative elapsed time, from an instant before the last answer, counts as 0 and gives R =
    // 1. At t = 3S: (1 + 57/81)^-0.5 ≈ 0.77.
    return std::pow(1.0 + kFactor * std::max(elapsedDays, 0.0) / std::max(stability, kMinStability), kDecay);
}

double InitialStability(Grade grade)
{
    return std::max(w(g(grade) - 1), kMinStability);
}

double InitialDifficulty(Grade grade)
{
    return ClampDifficulty(w(4) - std::exp(w(5) * (g(grade) - 1)) + 1.0);
}

double NextDifficulty(double difficulty, Grade grade)
{
    // Good leaves the difficulty as it was, Again and Hard raise it, Easy lowers it.
    const double delta = -w(6) * (g(grade) - 3);
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    const double easyStart = w(4) - std::exp(w(5) * 3.0) + 1.0;
    return ClampDifficulty(w(7) * easyStart + (1.0 - w(7)) * damped);
}

double StabilityAfterRecall(double difficulty, double stability, double retrievability, Grade grade)
{
    const double hardPenalty = grade == Grade::Hard ? w(15) : 1.0;
    const double easyBonus = grade == Grade::Easy ? w(16) : 1.0;
    return stability
        * (std::exp(w(8)) * (11.0 - difficulty) * std::pow(stability, -w(9))
                * (std::exp(w(10) * (1.0 - retrievability)) - 1.0) * hardPenalty * easyBonus
            + 1.0);
}

double StabilityAfterForgetting(double difficulty, double stability, double retrievability)
{
    const double after = w(11) * std::pow(difficulty, -w(12)) * (std::pow(stability + 1.0, w(13)) - 1.0)
        * std::exp(w(14) * (1.0 - retrievability));
    // The upper bound is floored as well, so std::clamp's low bound never exceeds its high bound.
    return std::clamp(after, kMinStability, std::max(stability, kMinStability));
}

double StabilityInSameSitting(double stability, Grade grade)
{
    return std::max(stability * std::exp(w(17) * (g(grade) - 3 + w(18))), kMinStability);
}

State FirstState(Grade grade)
{
    return { InitialStability(grade), InitialDifficulty(grade) };
}

State NextState(const State& state, double elapsedDays, Grade grade)
{
    State next;
    next.difficulty = NextDifficulty(state.difficulty, grade);
    if (elapsedDays < kSameSittingDays) {
        next.stability = StabilityInSameSitting(state.stability, grade);
        return next;
    }
    // Stability below uses the difficulty from before this answer, not next.difficulty.
    const double r = Retrievability(elapsedDays, state.stability);
    next.stability = grade == Grade::Again
        ? StabilityAfterForgetting(state.difficulty, state.stability, r)
        : StabilityAfterRecall(state.difficulty, state.stability, r, grade);
    return next;
}

std::optional<Memory> Replay(QList<Review> history)
{
    if (history.isEmpty())
        return std::nullopt;
    // Answers with equal times keep their given order.
    std::stable_sort(
        history.begin(), history.end(), [](const Review& a, const Review& b) { return a.atMs < b.atMs; });
    Memory memory { FirstState(history.front().grade), history.front().atMs, 1 };
    for (qsizetype i = 1; i < history.size(); ++i) {
        const Review& review = history[i];
        // For example, 36 hours after the last answer is 1.5 days, past the same-sitting mark.
        memory.state = NextState(memory.state, double(review.atMs - memory.lastMs) / kMsPerDay, review.grade);
        memory.lastMs = review.atMs;
        ++memory.reviews;
    }
    return memory;
}

double RecallAt(const Memory& memory, qint64 atMs)
{
    return Retrievability(double(atMs - memory.lastMs) / kMsPerDay, memory.state.stability);
}

} // namespace lumoro::memory
