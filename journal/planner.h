#pragma once
// Today's review before a dictation: which of the dictation's words to practise today, in which
// order, and how ready the pupil is. Plain functions of the words, the journal's answers and the
// time, so the window layer, the benchmarks and the tests call the same thing.
//
// The rule: a word is worth practising today when the memory model predicts its recall on the
// dictation day below the target and waiting would not serve it better, i.e. its recall now has
// fallen to the due mark or the dictation is close (a review is worth most when the word is about to
// slip, and a word reviewed too early barely gains). Never-practised words come first, then the
// lowest predicted recall on the day. The list is cut to the daily length, measured in the pupil's
// own answer times from the journal.
//
// Without a readable journal the planner goes by the word files' counters alone; so it does for a
// word the journal has not seen but the counters have (practised before the journal began).

#include "journal/journal.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumoro {

// One word of the dictation's lessons or of the new-word book, as the word file gives it.
struct PlanWord
{
    QString edition;
    int volume = 0;
    int nodeIndex = 0;
    QString lesson; // element name
    QString english;
    QString chinese;
    QString testTotal; // as stored
    QString testRight; // as stored
    QString fav; // as stored

    bool operator==(const PlanWord&) const = default;
};

struct PlanSettings
{
    qint64 nowMs = 0;
    qint64 dictationMs = 0; // when the dictation is held
    int dailyMinutes = 10;
    // A word counts as ready when its predicted recall on the day reaches this.
    double readyRecall = 0.9;
    // The planner aims above the readiness mark: the model's defaults are not the pupil's own memory.
    double targetRecall = 0.95;
    // A word short of the target waits until its recall now falls to this: a review gains most when
    // the word is about to slip.
    double dueRecall = 0.9;
    // The dictation is this close: every word below the target is practised now, due or not.
    qint64 lastChanceMs = 36 * 3600 * 1000LL;
    // An answer's time when the journal holds none.
    int defaultAnswerMs = 8000;
    // The pupil's latest answer durations, newest first (Journal::recentDurations), when the answers
    // handed to the planner are only the dictation's words'; otherwise their own durations count.
    std::optional<QList<int>> recentDurations;
};

struct PlannedWord
{
    PlanWord word;
    bool practised = false; // in the journal, or TestTotal > 0
    std::optional<double> recallOnDay; // from the journal; none for a new word or one judged by its counters
};

struct Plan
{
    QList<PlannedWord> today; // in the order to practise
    int ready = 0; // words whose predicted recall on the day reaches readyRecall
    int total = 0; // the dictation's distinct words
    int answerMs = 0; // the time of one answer the list was cut with
    bool fromCounters = false; // no journal: planned from TestTotal, TestRight and Fav
};

// The typical time of one answer: the median of the journal's last answer durations (answers
// over two minutes are a pupil who walked away); defaultMs when there are none.
int TypicalAnswerMs(const QList<int>& newestFirst, int defaultMs);
int TypicalAnswerMs(const QList<AnswerRecord>& answers, int defaultMs);

// Words are one word when edition, volume and English text agree (the lessons and the book may
// name the same word); the first mention is kept. `journal` is nullopt when it cannot be read; it
// may hold every answer or only those to these words (Journal::answersTo).
Plan PlanReview(const QList<PlanWord>& words, const std::optional<QList<AnswerRecord>>& journal,
    const PlanSettings& settings);

// One sitting of today's review: a right answer takes the word out, a wrong one brings it back a
// few words later (at the end when fewer are left).
class ReviewSession
{
public:
    static constexpr int kComeBackAfter = 3;

    explicit ReviewSession(QList<PlannedWord> words);

    bool isDone() const { return m_queue.isEmpty(); }
    // The word asked now; only while not done.
    const PlannedWord& current() const { return m_words[m_queue.front()]; }
    // Words still to answer right today.
    int left() const { return int(m_queue.size()); }
    int answers() const { return m_answers; }
    void answer(bool right);

private:
    QList<PlannedWord> m_words;
    QList<qsizetype> m_queue;
    int m_answers = 0;
};

} // namespace lumoro
