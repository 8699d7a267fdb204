#pragma once
// How long a pupil may practise today, and the meter that counts it. Time counts only while the
// program is in use: input came in the last minute, or a sound is playing. It is measured on the
// steady clock and written to the pupil's journal as "active_time" opening and closing records (a
// fresh pair every minute, so that ending the program early never gives time back), from which the
// next run reads what today has used.
//
// Setting the system time back gives no more time: the budget's day and hours go by the latest of
// the wall clock, the run's start plus the steady time since, and the newest record in the journal.

#include "journal/clock.h"

#include <QObject>
#include <QString>

#include <array>

namespace lumoro {

class Journal;

struct BudgetSettings
{
    int minutesPerDay = 0; // 0: no daily limit
    // Allowed hours per weekday, Monday first: from hour (0..23) to hour (1..24), whole hours.
    struct Hours
    {
        int from = 0;
        int to = 24;
        bool operator==(const Hours&) const = default;
    };
    std::array<Hours, 7> hours {};

    bool operator==(const BudgetSettings&) const = default;

    static QString FileName() { return QStringLiteral("parent-settings.json"); }
    // A missing or damaged file gives no limits; values out of range are clamped.
    static BudgetSettings Load(const QString& userFolder);
    bool save(const QString& userFolder, QString* error = nullptr) const;
};

class TimeBudget : public QObject
{
    Q_OBJECT
public:
    static QString ActivityName() { return QStringLiteral("active_time"); }
    static constexpr qint64 kIdleMs = 60'000;
    static constexpr qint64 kWarnMs = 5 * 60'000;
    static constexpr qint64 kExtensionMs = 15 * 60'000;
    static constexpr qint64 kCheckpointMs = 60'000;

    // `journal` may be null (nothing is recorded and nothing read back); otherwise it must outlive
    // the budget, which writes its last closing record when destroyed. Reads today's use from it.
    TimeBudget(
        Journal* journal, const JournalClock& clock, BudgetSettings settings, QObject* parent = nullptr);
    ~TimeBudget() override;

    void setSettings(const BudgetSettings& settings);
    // From the program's input event filter (InputActivityFilter).
    void noteInput();
    void setSoundPlaying(bool playing);
    // Called by the program's once-a-second timer (and by tests after stepping the clock).
    void tick();

    qint64 usedMs() const { return m_usedMs; }
    // Until the end: the day's budget or the allowed hours, whichever comes first.
    qint64 remainingMs() const;
    bool hasEnded() const { return m_ended; }
    // After the parent's PIN: 15 more minutes, also outside the allowed hours.
    void extend();
    // The budget's own notion of now (see above).
    qint64 effectiveNowMs() const;

Q_SIGNALS:
    void warning(int minutesLeft);
    void ended();

private:
    void account(qint64 steady);
    void setActive(bool active);
    void evaluate();
    // Today's use from the journal's records; also sets the newest record's time and so the day.
    qint64 usedFromJournal();

    Journal* m_journal;
    const JournalClock& m_clock;
    BudgetSettings m_settings;
    qint64 m_startWall = 0;
    qint64 m_startSteady = 0;
    qint64 m_latestRecordMs = 0;
    qint64 m_dayStartMs = 0;
    qint64 m_usedMs = 0;
    qint64 m_extraMs = 0;
    qint64 m_extensionEndsAtUsed = -1; // the hours are waived while used < this
    qint64 m_lastSteady = 0;
    qint64 m_activeUntil = -1; // steady; input keeps the meter running until then
    qint64 m_lastCheckpoint = 0;
    bool m_sound = false;
    bool m_active = false;
    bool m_warned = false;
    bool m_ended = false;
};

// Feeds the budget from the application's input events (keys, clicks, wheel, touch).
class InputActivityFilter : public QObject
{
public:
    InputActivityFilter(TimeBudget& budget, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TimeBudget& m_budget;
};

} // namespace lumoro
