/*
 * Plans today's review. PlanReview drops repeated words, groups the journal's answers into one
 * history per word through a hash of string views, replays each history through the memory model,
 * and keeps the words that are due before the dictation. Words with no history, or every word when
 * the journal is unreadable, are judged by the file counters through FromCounters.
 * CutToDailyLength puts unpractised words first and cuts the list to the daily minutes at the
 * typical answer time. ReviewSession then walks the list as a queue of indexes into its own copy
 * of the words.
 */
#include "journal/planner.h"

#include "content/new_word_book.h"
#include "journal/activity_ids.h"
#include "journal/memory_model.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
// Longer durations, and zero or negative ones, are left out of the median.
constexpr int kLongestAnswerMs = 120'000;
constexpr qsizetype kAnswersForTypicalTime = 200;

// A word's identity, as views into texts that outlive the lookup: planning builds no text per answer.
struct WordId
{
    // Views only: the texts viewed must outlive the set or hash they are keys of; here they are
    // `words`, `distinct` and the journal's records.
    QStringView edition;
    int volume = 0;
    QStringView english;

    bool operator==(const WordId&) const = default;
};

size_t qHash(const WordId& id, size_t seed = 0)
{
    return qHashMulti(seed, id.edition, id.volume, id.english);
}

QList<PlanWord> DistinctWords(const QList<PlanWord>& words)
{
    QList<PlanWord> distinct;
    // The first mention wins: a later duplicate is dropped even when its lesson or counters
    // differ.
    QSet<WordId> seen;
    for (const PlanWord& word : words) {
        const WordId id { word.edition, word.volume, word.english };
        if (!seen.contains(id)) {
            seen.insert(id);
            distinct.append(word);
        }
    }
    return distinct;
}

struct Candidate
{
    PlannedWord planned;
    double recallNow = 0.5; // the chance of a right answer today, for the expected repeats
    double order = 0; // lower first
};

// Candidates in order, cut where their expected answers (one, plus a repeat for each expected wrong
// answer) fill the daily length; at least one word when there is any.
QList<PlannedWord> CutToDailyLength(QList<Candidate> candidates, const PlanSettings& settings, int answerMs)
{
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Unpractised words sort before practised ones; within each group the lower order comes
        // first.
        if (a.planned.practised != b.planned.practised)
            return !a.planned.practised;
        return a.order < b.order;
    });
    // The budget is counted in answers: 10 minutes at 8000 ms gives 600000 / 8000 = 75. The max
    // guards against a zero answer time.
    const double budget = double(settings.dailyMinutes) * 60'000.0 / std::max(answerMs, 1);
    QList<PlannedWord> today;
    double spent = 0;
    for (const Candidate& candidate : candidates) {
        // Each word costs one answer plus the expected repeat 1 - recall: a word at recall 0.3
        // costs 1.7.
        spent += 2.0 - std::clamp(candidate.recallNow, 0.0, 1.0);
        // The check comes after the addition, so the word that overflows is dropped, except the
        // first, which is always kept.
        if (spent > budget && !today.isEmpty())
            break;
        today.append(candidate.planned);
    }
    return today;
}

// What the word file's counters say of a word.
struct Counted
{
    bool practised = false;
    bool ready = false;
    Candidate candidate;
};

Counted FromCounters(const PlanWord& word, const PlanSettings& settings)
{
    bool totalOk = false;
    bool rightOk = false;
    // Text that does not parse as a number leaves the word unpractised.
    const int total = word.testTotal.trimmed().toInt(&totalOk);
    const int right = word.testRight.trimmed().toInt(&rightOk);
    const bool practised = totalOk && total > 0;
    const double accuracy = practised && rightOk ? std::clamp(double(right) / total, 0.0, 1.0) : 0.0;
    // Book words get order 0 + accuracy, the rest 1 + accuracy, so book words lead. An unpractised
    // word gets recall 0.5, i.e. 1.5 answers. A word is ready only when practised, outside the
    // book and accurate enough: 9 right of 10 reaches the default 0.9.
    const bool inBook = IsNewWord(word.fav);
    // The new-word book's words before the others, each group by accuracy.
    return { practised, practised && !inBook && accuracy >= settings.readyRecall,
        { { word, practised, std::nullopt }, practised ? accuracy : 0.5, (inBook ? 0.0 : 1.0) + accuracy } };
}

Plan PlanFromCounters(const QList<PlanWord>& words, const PlanSettings& settings)
{
    Plan plan;
    plan.fromCounters = true;
    plan.total = int(words.size());
    plan.answerMs = settings.defaultAnswerMs;
    QList<Candidate> candidates;
    for (const PlanWord& word : words) {
        const Counted counted = FromCounters(word, settings);
        // Ready words are left off today's list.
        if (counted.ready)
            ++plan.ready;
        else
            candidates.append(counted.candidate);
    }
    plan.today = CutToDailyLength(candidates, settings, plan.answerMs);
    return plan;
}

} // namespace

int TypicalAnswerMs(const QList<int>& newestFirst, int defaultMs)
{
    std::vector<int> durations;
    for (const int duration : newestFirst) {
        if (qsizetype(durations.size()) == kAnswersForTypicalTime)
            break;
        if (duration > 0 && duration <= kLongestAnswerMs)
            durations.push_back(duration);
    }
    if (durations.empty())
        return defaultMs;
    // For an even count this takes the upper middle: {3000, 5000} gives 5000.
    const auto middle = durations.begin() + std::ptrdiff_t(durations.size() / 2);
    std::nth_element(durations.begin(), middle, durations.end());
    return *middle;
}

int TypicalAnswerMs(const QList<AnswerRecord>& answers, int defaultMs)
{
    QList<int> newestFirst;
    // Walks from the newest answer back, keeping at most 200 durations. The overload above may
    // still drop some of them as too long.
    for (qsizetype i = answers.size() - 1; i >= 0 && newestFirst.size() < kAnswersForTypicalTime; --i) {
        if (answers[i].durationMs)
            newestFirst.append(*answers[i].durationMs);
    }
    return TypicalAnswerMs(newestFirst, defaultMs);
}

Plan PlanReview(const QList<PlanWord>& words, const std::optional<QList<AnswerRecord>>& journal,
    const PlanSettings& settings)
{
    const QList<PlanWord> distinct = DistinctWords(words);
    if (!journal)
        return PlanFromCounters(distinct, settings);

    QHash<WordId, qsizetype> indexOf;
    indexOf.reserve(distinct.size());
    for (qsizetype i = 0; i < distinct.size(); ++i)
        indexOf.insert({ distinct[i].edition, distinct[i].volume, distinct[i].english }, i);
    QList<QList<memory::Review>> histories(distinct.size());
    for (const AnswerRecord& answer : *journal) {
        // Answers to words outside this dictation find -1 and are skipped.
        const qsizetype index = indexOf.value({ answer.edition, answer.volume, answer.word }, -1);
        if (index >= 0)
            histories[index].append({ answer.atMs, activity_id::GradeOf(answer.activity, answer.right) });
    }

    Plan plan;
    plan.total = int(distinct.size());
    // recentDurations are used when the journal given holds only the dictation's words.
    plan.answerMs = settings.recentDurations
        ? TypicalAnswerMs(*settings.recentDurations, settings.defaultAnswerMs)
        : TypicalAnswerMs(*journal, settings.defaultAnswerMs);
    // Also true once the dictation time has passed, as the difference is then negative.
    const bool lastChance = settings.dictationMs - settings.nowMs <= settings.lastChanceMs;
    const auto sameSitting = qint64(memory::kSameSittingDays * kMsPerDay);
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        const std::optional<memory::Memory> memory = memory::Replay(histories[i]);
        if (!memory) {
            // Practised before the journal began: the counters judge it, and as the least known of the
            // practised words it comes right after the new ones.
            Counted counted = FromCounters(distinct[i], settings);
            // Counter orders lie in 0..2, so these fall in -2..0 and sort before journal-judged
            // words, whose order is a recall in 0..1.
            counted.candidate.order -= 2;
            if (counted.ready)
                ++plan.ready;
            else
                candidates.append(counted.candidate);
            continue;
        }
        const double onDay = memory::RecallAt(*memory, settings.dictationMs);
        const double now = memory::RecallAt(*memory, settings.nowMs);
        // Ready and due are judged apart: a recall of 0.92 on the day counts as ready, yet is
        // still below the 0.95 target and may be planned.
        if (onDay >= settings.readyRecall)
            ++plan.ready;
        // Replay sorts by time; the latest answer decides whether the word was just got right.
        const auto latest = std::max_element(histories[i].cbegin(), histories[i].cend(),
            [](const memory::Review& a, const memory::Review& b) { return a.atMs < b.atMs; });
        const bool justRight
            = latest->grade != memory::Grade::Again && settings.nowMs - latest->atMs < sameSitting;
        // For example, a recall of 0.8 on the day but 0.93 now waits, unless the dictation is
        // close.
        const bool due = onDay < settings.targetRecall && (now <= settings.dueRecall || lastChance);
        if (due && !justRight)
            candidates.append({ { distinct[i], true, onDay }, now, onDay });
    }
    plan.today = CutToDailyLength(candidates, settings, plan.answerMs);
    return plan;
}

ReviewSession::ReviewSession(QList<PlannedWord> words)
    : m_words(std::move(words))
{
    for (qsizetype i = 0; i < m_words.size(); ++i)
        m_queue.append(i);
}

void ReviewSession::answer(bool right)
{
    // An answer after the session is done changes nothing.
    if (m_queue.isEmpty())
        return;
    ++m_answers;
    const qsizetype word = m_queue.takeFirst();
    // A wrong word returns after three others, or at the end when fewer are queued; left() counts
    // it again.
    if (!right)
        m_queue.insert(std::min<qsizetype>(kComeBackAfter, m_queue.size()), word);
}

} // namespace lumoro
