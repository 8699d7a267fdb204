#pragma once
// What the pupil practised on the point-reading pages this week, per hotspot: heard (played),
// drilled (a sentence heard through all its repeats) and recorded (a recording made right after
// hearing it). A parent sees it over the page as a heat map.
//
// One small JSON file per edition in the pupil's own data folder, never among the content files:
// { "week": "2026-W50", "spots": { "<book>|<page>|x,y,w,h": [heard, drilled, recorded] } }.
// A file of another week reads as empty, so the map always shows the current week. Every change is
// saved at once through QSaveFile: a crash never leaves half a file.

#include <QDate>
#include <QHash>
#include <QRect>
#include <QString>

#include <array>

namespace lumoro {

enum class Practice { Heard, Drilled, Recorded };

struct SpotPractice
{
    std::array<int, 3> counts {}; // by Practice
    int count(Practice practice) const { return counts[size_t(practice)]; }
    bool any() const { return counts[0] + counts[1] + counts[2] > 0; }
};

// "2026-W50": the ISO week of `day`.
QString IsoWeekStamp(const QDate& day);

class PracticeHeatMap
{
public:
    // `file` may be empty: the map then lives in memory only.
    explicit PracticeHeatMap(QString file = {});

    // The file of an edition under QStandardPaths::AppDataLocation ("heat-map/<edition>.json");
    // empty when the edition code is no plain file name.
    static QString EditionFile(const QString& editionCode);

    // Reads the file for the week of `today`; a missing, damaged or older file gives an empty map.
    void load(const QDate& today);
    // Counts one practice of the hotspot and saves; false (the map in memory still counts it) when
    // the file could not be written.
    bool mark(
        const QString& book, const QString& page, const QRect& stored, Practice practice, const QDate& today);

    SpotPractice practice(const QString& book, const QString& page, const QRect& stored) const;
    QString week() const { return m_week; }

private:
    static QString key(const QString& book, const QString& page, const QRect& stored);
    bool save() const;

    QString m_file;
    QString m_week;
    QHash<QString, SpotPractice> m_spots;
};

} // namespace lumoro
