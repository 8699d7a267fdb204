#pragma once
// How well a pupil remembers one word, from the answers the journal holds: the three-variable memory
// model with its published version-5 formulas and default weights (stability S in days, difficulty D
// from 1 to 10, retrievability R, the chance of recalling the word now). Plain functions, so the
// planner, the benchmarks' simulated pupils and the tests share one definition.
//
// Why this model and not a simpler one (e.g. the share of right answers): the planner must say how
// much of a word is left on a given later day, and only a model with a forgetting curve answers
// that; docs/journal.md gives the figure.

#include <QList>

#include <array>
#include <optional>

namespace lumoro::memory {

// The four grades of an answer: forgotten, recalled with effort, recalled, recalled at once.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The default weights w0..w18.
inline constexpr std::array<double, 19> kDefaultWeights { 0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345,
    1.4604, 0.0046, 1.54575, 0.1192, 1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655,
    0.6621 };

// Answers closer together than this count as one sitting: the stability then changes by the
// short-term rule, since the pupil has just seen the word and its recall says little about memory.
inline constexpr double kSameSittingDays = 0.5;

struct State
{
    double stability = 0; // days until R falls to 0.9
    double difficulty = 0; // 1..10

    bool operator==(const State&) const = default;
};

// R after `elapsedDays` (clamped at 0) with stability S: (1 + 19/81 * t / S)^-0.5, 0.9 at t = S.
double Retrievability(double elapsedDays, double stability);

double InitialStability(Grade grade);
// D0(G) = w4 - e^(w5 (G-1)) + 1, clamped to 1..10.
double InitialDifficulty(Grade grade);
// Linear damping towards 10 and mean reversion towards D0(Easy).
double NextDifficulty(double difficulty, Grade grade);
double StabilityAfterRecall(double difficulty, double stability, double retrievability, Grade grade);
// Never above the stability before the lapse.
double StabilityAfterForgetting(double difficulty, double stability, double retrievability);
double StabilityInSameSitting(double stability, Grade grade);

// The state after the first answer.
State FirstState(Grade grade);
// The state after an answer `elapsedDays` after the previous one.
State NextState(const State& state, double elapsedDays, Grade grade);

// One answer of a word's history, in milliseconds since the epoch.
struct Review
{
    qint64 atMs = 0;
    Grade grade = Grade::Good;
};

// A word's state after its history (sorted by time; answers out of order are taken in time order).
struct Memory
{
    State state;
    qint64 lastMs = 0;
    int reviews = 0;
};
// nullopt for a word never answered.
std::optional<Memory> Replay(QList<Review> history);

// The predicted recall of a remembered word at `atMs`.
double RecallAt(const Memory& memory, qint64 atMs);

} // namespace lumoro::memory
