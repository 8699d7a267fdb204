#pragma once
// The parent's weekly report of one pupil: a self-contained HTML page (no scripts, no network,
// charts as inline SVG) that prints on A4, and the same figures as a PDF through Qt's PDF writer.
// Every figure carries a data-figure attribute, so that a program (and the tests) can read it back.

#include "journal/journal.h"
#include "journal/planner.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace lumoro {

struct WeeklyReportInput
{
    QString pupilName;
    QDate monday; // the week's first day (local time)
    std::optional<QList<AnswerRecord>> answers; // every answer of the journal; nullopt when unreadable
    std::optional<QList<ActivityRecord>> activities; // the week's activity records
    // The pupil's heat-map folder (point-reading practice per edition); empty for none.
    QString heatMapFolder;
    // The next dictation's words and day, when one is planned.
    QList<PlanWord> dictationWords;
    qint64 dictationMs = 0;
    qint64 nowMs = 0; // when the report is made
};

struct WeeklyReport
{
    struct Tally
    {
        int answers = 0;
        int right = 0;
        bool operator==(const Tally&) const = default;
    };
    struct Page
    {
        QString edition, book, page;
        int heard = 0, drilled = 0, recorded = 0;
    };

    QString pupilName;
    QDate monday;
    bool journalReadable = true;
    std::array<int, 7> minutesPerDay {};
    QMap<QString, int> minutesPerActivity;
    QMap<QString, Tally> answersPerActivity;
    QMap<QString, Tally> answersPerVolume; // "<edition> <volume>"
    QStringList wordsLearned;
    QStringList wordsWeak;
    QList<std::pair<QString, int>> bookSizeByWeek; // ISO week, oldest first
    QList<Page> pages;
    std::optional<int> ready; // the next dictation's ready words
    int dictationTotal = 0;
};

WeeklyReport BuildWeeklyReport(const WeeklyReportInput& input);

// `forPdf`: tables in place of the SVG charts, which Qt's rich text does not draw.
QString WeeklyReportHtml(const WeeklyReport& report, bool forPdf = false);

// "周报-<pupil id>-2026-W50.html" etc.: the file name a report is saved under.
QString WeeklyReportFileName(const QString& pupilId, const QDate& monday, const QString& suffix);

bool SaveWeeklyReportPdf(const WeeklyReport& report, const QString& path, QString* error = nullptr);

} // namespace lumoro
