#pragma once
// The pupil's journal of practice: every judged answer and every opening and closing of an activity,
// in an SQLite database in the pupil's own data folder (never in Data/, which may be read-only and
// is shared by every pupil). The word files keep their counters as before; the journal adds when a
// word was practised, how, and how long it took, which the planner, the parent's report and the
// time budget read. docs/journal.md says why it is the SQLite C library and how the schema grows.
//
// The journal never stands in the way of practice: a journal that cannot be opened or written (a
// read-only folder, a full disk, a damaged file, a file of a newer program) is written to the log
// once, and the failure handler is called once, for the window layer's one message to the pupil.
// Every later call still tries (a disk that was full may have room again) and fails quietly.
// Nothing here deletes or rewrites a damaged file: the planner then falls back to the counters.
//
// One object per pupil, used from the window thread.

#include "journal/clock.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct sqlite3;

namespace lumoro {

struct AnswerRecord
{
    qint64 atMs = 0; // set from the clock when the journal writes it
    QString edition; // the edition's folder name under Data/, e.g. "PQ"
    int volume = 0; // the volume ordinal of the word file (hanzi<volume>.xml)
    QString lesson; // the word's element name, e.g. "lesson101"
    int nodeIndex = -1; // the word's position in its file
    QString word; // the English text
    QString activity; // activity_ids.h
    bool right = false;
    std::optional<int> durationMs; // from showing the word to the judged answer, when known

    bool operator==(const AnswerRecord&) const = default;
};

enum class ActivityEvent { Opened = 1, Closed = 2 };

struct ActivityRecord
{
    qint64 atMs = 0; // wall clock
    qint64 runId = 0; // one per journal opening, i.e. per program run
    qint64 steadyMs = 0; // steady clock of that run: durations within a run ignore changes of the system time
    QString activity;
    ActivityEvent event = ActivityEvent::Opened;

    bool operator==(const ActivityRecord&) const = default;
};

class Journal
{
public:
    static constexpr int kSchemaVersion = 2;
    static QString FileName() { return QStringLiteral("journal.sqlite"); }

    // Opens (or makes) `folder`/journal.sqlite. A failure here is reported at the first record.
    Journal(const QString& folder, const JournalClock& clock);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Called once, at the first failure (at once when one has already happened).
    void setFailureHandler(std::function<void()> handler);
    bool hasFailed() const { return m_failed; }
    QString path() const { return m_path; }

    // Whether the record was written. The time is the clock's.
    bool recordAnswer(AnswerRecord record);
    bool recordActivity(const QString& activity, ActivityEvent event);

    // The answers of an edition (all editions for an empty text) in the order written; nullopt when the
    // journal cannot be read.
    std::optional<QList<AnswerRecord>> answers(const QString& edition = {});
    // The answers to some words of an edition (volume and English text), in the order written: what
    // the planner reads, so that its cost follows the dictation's words and not the journal's age.
    struct WordOfEdition
    {
        int volume = 0;
        QString english;
    };
    std::optional<QList<AnswerRecord>> answersTo(const QString& edition, const QList<WordOfEdition>& words);
    // The durations of the latest `count` answers that have one, newest first.
    std::optional<QList<int>> recentDurations(int count);
    // The activity records with fromMs <= atMs < toMs, in the order written; nullopt when unreadable.
    std::optional<QList<ActivityRecord>> activities(qint64 fromMs, qint64 toMs);

private:
    bool open();
    void close();
    void fail(const QString& what, const QString& details);

    QString m_path;
    const JournalClock& m_clock;
    sqlite3* m_db = nullptr;
    qint64 m_runId = 0;
    bool m_failed = false;
    bool m_told = false;
    std::function<void()> m_onFailure;
};

} // namespace lumoro
