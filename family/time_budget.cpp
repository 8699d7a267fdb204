/*
 * Counts a pupil's daily use on the steady clock and emits warning and ended as the daily minutes
 * or the allowed hours run out. Input (passed in by InputActivityFilter) and playing sound keep
 * the meter active: noteInput, setSoundPlaying and tick each call account to add the active steady
 * time since the last call, then evaluate to compare what remains against the thresholds. Active
 * periods go to the journal as Opened and Closed records under ActivityName, and the constructor
 * sums today's spans from them. The day and "now" come from effectiveNowMs, which never falls
 * behind the run's start or the latest record plus the steady time since. BudgetSettings keeps the
 * daily minutes and weekday hours in a JSON file.
 */
#include "family/time_budget.h"

#include "content/atomic_file.h"
#include "journal/journal.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Local midnight of the day that holds atMs. For example, Monday 17:50 gives Monday 00:00.
qint64 DayStartMs(qint64 atMs)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(atMs).date();
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

// A file that is missing, unreadable or larger than 64 KiB yields the defaults. Text that is not a
// JSON object reads as an empty object, so minutesPerDay becomes 0.
BudgetSettings BudgetSettings::Load(const QString& userFolder)
{
    BudgetSettings settings;
    QFile file(QDir(userFolder).filePath(FileName()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return settings;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    settings.minutesPerDay = std::clamp(root.value(u"minutesPerDay").toInt(), 0, 24 * 60);
    const QJsonArray hours = root.value(u"hours").toArray();
    // Only the first seven entries are read. A missing start reads as 0 and a missing end as 24. A
    // pair such as [20, 8] ends at or before its start and is reset to default Hours.
    for (int day = 0; day < 7 && day < hours.size(); ++day) {
        const QJsonArray pair = hours.at(day).toArray();
        Hours h { std::clamp(pair.at(0).toInt(0), 0, 23), std::clamp(pair.at(1).toInt(24), 1, 24) };
        if (h.to <= h.from)
            h = {};
        settings.hours[size_t(day)] = h;
    }
    return settings;
}

// Every weekday's hours are written. The folder is made first, so a first save into a new pupil
// folder works.
bool BudgetSettings::save(const QString& userFolder, QString* error) const
{
    QJsonArray list;
    for (const Hours& h : hours)
        list.append(QJsonArray { h.from, h.to });
    const QJsonObject root { { u"minutesPerDay"_s, minutesPerDay }, { u"hours"_s, list } };
    if (!QDir().mkpath(userFolder)) {
        if (error)
            *error = u"cannot make "_s + userFolder;
        return false;
    }
    return SaveFileAtomically(QDir(userFolder).filePath(FileName()), QJsonDocument(root).toJson(), error);
}

// The start wall and steady times anchor effectiveNowMs. Both the last accounted time and the last
// checkpoint begin now.
TimeBudget::TimeBudget(Journal* journal, const JournalClock& clock, BudgetSettings settings, QObject* parent)
    : QObject(parent)
    , m_journal(journal)
    , m_clock(clock)
    , m_settings(settings)
    , m_startWall(clock.nowMs())
    , m_startSteady(clock.steadyMs())
    , m_lastSteady(m_startSteady)
    , m_lastCheckpoint(m_startSteady)
{
    m_dayStartMs = DayStartMs(effectiveNowMs());
    // The day start set on the line before is recomputed inside, once the latest journal time is
    // known. evaluate can emit ended at once, for example when the program starts before the
    // allowed hours.
    m_usedMs = usedFromJournal();
    evaluate();
}

// The time up to now is counted and a Closed record is written. A killed run never gets here, and
// its open span is lost from the total.
TimeBudget::~TimeBudget()
{
    account(m_clock.steadyMs());
    setActive(false);
}

// Rebuilds today's use from the journal, so a restart gives no time back.
qint64 TimeBudget::usedFromJournal()
{
    if (!m_journal)
        return 0;
    // From a week back to any time ahead: a run with the system time set back wrote earlier times
    // than the real ones, a run with it set forward later ones.
    const auto records
        = m_journal->activities(m_startWall - 7 * 86'400'000LL, std::numeric_limits<qint64>::max());
    if (!records)
        return 0;
    // Each record's time as the budget sees it: never before the record written before it, and
    // within one run at least as far on as the steady clock moved.
    qint64 floor = 0;
    qint64 run = -1;
    qint64 runSteady = 0;
    struct Span
    {
        qint64 run = -1;
        qint64 steady = 0;
        qint64 at = 0;
    } open;
    QList<std::pair<qint64, qint64>> spans; // effective start, length
    for (const ActivityRecord& record : *records) {
        // For example, a record at 16:10 with steady 1000 is followed in the same run by one
        // written at 15:00 with steady 61000. The second is placed at max(15:00, 16:10), then at
        // max(16:10, 16:10 + 60 s), which is 16:11.
        qint64 at = qMax(record.atMs, floor);
        if (record.runId == run)
            at = qMax(at, floor + (record.steadyMs - runSteady));
        run = record.runId;
        runSteady = record.steadyMs;
        floor = at;
        if (record.activity != ActivityName())
            continue;
        // A span closes only on a Closed record from the same run whose steady time is not behind
        // the opening one. An Opened record without a Closed one adds nothing.
        if (record.event == ActivityEvent::Opened) {
            open = { record.runId, record.steadyMs, at };
        } else if (record.runId == open.run && record.steadyMs >= open.steady) {
            spans.append({ open.at, record.steadyMs - open.steady });
            open.run = -1;
        }
    }
    // The latest record time keeps effectiveNowMs from falling behind anything already written.
    m_latestRecordMs = floor;
    m_dayStartMs = DayStartMs(effectiveNowMs());
    // Adding 36 hours and taking that day's midnight gives the next midnight, even on 23- or
    // 25-hour days.
    const qint64 dayEndMs = DayStartMs(m_dayStartMs + 36 * 3'600'000LL);
    qint64 used = 0;
    for (const auto& [at, length] : spans) {
        // A span counts toward the day in which it started, even if it runs past midnight.
        if (at >= m_dayStartMs && at < dayEndMs)
            used += length;
    }
    return used;
}

qint64 TimeBudget::effectiveNowMs() const
{
    // Suppose the run started at 16:00, the system time was set back a day and the steady clock
    // moved 10 minutes. The result is max(yesterday 16:10, today 16:10), which is today 16:10.
    return qMax(m_clock.nowMs(), qMax(m_startWall, m_latestRecordMs) + (m_clock.steadyMs() - m_startSteady));
}

void TimeBudget::setSettings(const BudgetSettings& settings)
{
    m_settings = settings;
    // New settings re-arm the warning.
    m_warned = false;
    evaluate();
}

void TimeBudget::account(qint64 steady)
{
    // Without sound, time counts only up to the end of the input window. For example, input at
    // steady 0 followed by a tick ten minutes later adds just kIdleMs. m_lastSteady never moves
    // back.
    const qint64 until = m_sound ? steady : qMin(steady, m_activeUntil);
    if (until > m_lastSteady)
        m_usedMs += until - m_lastSteady;
    m_lastSteady = qMax(m_lastSteady, steady);
}

// Only a change writes a journal record. Every write restarts the checkpoint interval.
void TimeBudget::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (m_journal)
        m_journal->recordActivity(ActivityName(), active ? ActivityEvent::Opened : ActivityEvent::Closed);
    m_lastCheckpoint = m_clock.steadyMs();
}

void TimeBudget::noteInput()
{
    const qint64 steady = m_clock.steadyMs();
    // The time before this input is accounted first, so an idle gap is not counted by the new
    // window.
    account(steady);
    m_activeUntil = steady + kIdleMs;
    setActive(true);
    evaluate();
}

void TimeBudget::setSoundPlaying(bool playing)
{
    const qint64 steady = m_clock.steadyMs();
    account(steady);
    m_sound = playing;
    if (!playing)
        m_activeUntil = qMax(m_activeUntil, steady);
    setActive(m_sound || steady < m_activeUntil);
    evaluate();
}

void TimeBudget::tick()
{
    const qint64 steady = m_clock.steadyMs();
    account(steady);
    const bool active = m_sound || steady < m_activeUntil;
    // Closing and reopening the span writes a finished span at each checkpoint. A killed run then
    // loses only the time since the last checkpoint.
    if (active && m_active && steady - m_lastCheckpoint >= kCheckpointMs) {
        setActive(false);
        setActive(true);
    }
    setActive(active);
    const qint64 dayStart = DayStartMs(effectiveNowMs());
    // Only a later day resets the counts. effectiveNowMs does not go back with the system time, so
    // setting the clock back does not reset them.
    if (dayStart > m_dayStartMs) {
        // A new day: yesterday's use and extensions are over.
        m_dayStartMs = dayStart;
        m_usedMs = 0;
        m_extraMs = 0;
        m_extensionEndsAtUsed = -1;
        m_warned = false;
        m_ended = false;
    }
    evaluate();
}

qint64 TimeBudget::remainingMs() const
{
    qint64 remaining = std::numeric_limits<qint64>::max();
    // A daily cap of 0 minutes means no cap.
    if (m_settings.minutesPerDay > 0)
        remaining = m_settings.minutesPerDay * 60'000LL + m_extraMs - m_usedMs;
    // While an extension lasts, its remainder, capped by the daily minutes, is returned and the
    // allowed hours are skipped. That is how the PIN grants time after the hours end.
    if (m_extensionEndsAtUsed >= 0 && m_usedMs < m_extensionEndsAtUsed)
        return qMin(remaining, m_extensionEndsAtUsed - m_usedMs);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(effectiveNowMs());
    const BudgetSettings::Hours hours = m_settings.hours[size_t(now.date().dayOfWeek() - 1)];
    const qint64 from = QDateTime(now.date(), QTime(0, 0)).addSecs(hours.from * 3600).toMSecsSinceEpoch();
    const qint64 to = QDateTime(now.date(), QTime(0, 0)).addSecs(hours.to * 3600).toMSecsSinceEpoch();
    // Outside the allowed hours nothing remains. An end of 24 puts no cut at midnight.
    if (now.toMSecsSinceEpoch() < from || now.toMSecsSinceEpoch() >= to)
        return 0;
    // For example, with hours 16 to 18 at 17:50, at most 10 minutes remain. After six minutes of
    // practice, 4 remain and the warning fires.
    if (hours.to < 24)
        remaining = qMin(remaining, to - now.toMSecsSinceEpoch());
    return qMax<qint64>(0, remaining);
}

void TimeBudget::extend()
{
    // If use already passed the daily cap, the extra first covers the overshoot. For example, with
    // a cap of 20 minutes and 20 used, the extra becomes 15 and remainingMs gives 20 + 15 - 20 =
    // 15.
    m_extraMs += qMax<qint64>(0, m_usedMs - (m_settings.minutesPerDay * 60'000LL + m_extraMs)) + kExtensionMs;
    m_extensionEndsAtUsed = m_usedMs + kExtensionMs;
    m_ended = false;
    m_warned = false;
    evaluate();
}

void TimeBudget::evaluate()
{
    const qint64 remaining = remainingMs();
    if (remaining <= 0) {
        if (!m_ended) {
            m_ended = true;
            Q_EMIT ended();
        }
        // ended fires once until extend, a new day or new settings clear it.
        return;
    }
    if (remaining <= kWarnMs && !m_warned) {
        m_warned = true;
        // Rounds up to whole minutes: 5:00 left shows 5, and 4:01 also shows 5.
        Q_EMIT warning(int((remaining + 59'999) / 60'000));
    }
}

InputActivityFilter::InputActivityFilter(TimeBudget& budget, QObject* parent)
    : QObject(parent)
    , m_budget(budget)
{ }

// Only presses, wheel turns and touch starts count, not moves. The event always goes on to the
// base filter, so the input is never swallowed.
bool InputActivityFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        m_budget.noteInput();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumoro
