/*
 * Counts practice per hotspot for one week in a hash keyed by book, page and stored rectangle, and
 * mirrors the hash to a JSON file. load sets the current week and refills the hash from the file
 * only when the file's week matches. mark reloads whenever its day falls in a different week from
 * the stored one, which also covers a first mark made before any load. It then counts the practice
 * and rewrites the whole file through save.
 */
#include "reading/practice_heat_map.h"

#include "content/atomic_file.h"
#include "content/content_paths.h"
#include "reading/point_reading_rules.h"
#include "services/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The file holds a few hundred spots a week; anything far larger is not ours.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

} // namespace

QString IsoWeekStamp(const QDate& day)
{
    // weekNumber reports the ISO year, which around the turn of the year can differ from the
    // calendar year, so the stamp's year always matches its week number.
    int year = 0;
    const int week = day.weekNumber(&year);
    return QString::asprintf("%04d-W%02d", year, week);
}

PracticeHeatMap::PracticeHeatMap(QString file)
    : m_file(std::move(file))
{ }

QString PracticeHeatMap::EditionFile(const QString& editionCode)
{
    // The plain-name check keeps the file inside the heat-map folder.
    if (!IsPlainContentName(editionCode))
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    return JoinContentPath(folder, { u"heat-map"_s, editionCode + u".json"_s });
}

QString PracticeHeatMap::key(const QString& book, const QString& page, const QRect& stored)
{
    // The stored, unscaled rectangle is used, so a spot keeps the same key at every zoom.
    return book + u'|' + page + u'|' + QString::number(stored.x()) + u',' + QString::number(stored.y()) + u','
        + QString::number(stored.width()) + u',' + QString::number(stored.height());
}

void PracticeHeatMap::load(const QDate& today)
{
    m_week = IsoWeekStamp(today);
    // The hash is emptied before any read, so each early return below leaves an empty map for the
    // new week.
    m_spots.clear();
    if (m_file.isEmpty())
        return;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return;
    // Text that is not a JSON object gives an empty object, whose week never matches.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value(u"week"_s).toString() != m_week)
        return;
    const QJsonObject spots = root.value(u"spots"_s).toObject();
    for (auto it = spots.begin(); it != spots.end(); ++it) {
        const QJsonArray counts = it.value().toArray();
        SpotPractice spot;
        // Extra numbers are ignored, missing ones stay 0 and negative ones become 0; a spot with
        // nothing counted is not kept.
        for (qsizetype i = 0; i < qsizetype(spot.counts.size()) && i < counts.size(); ++i)
            spot.counts[size_t(i)] = std::max(0, counts.at(i).toInt());
        if (spot.any())
            m_spots.insert(it.key(), spot);
    }
}

bool PracticeHeatMap::mark(
    const QString& book, const QString& page, const QRect& stored, Practice practice, const QDate& today)
{
    if (IsoWeekStamp(today) != m_week)
        load(today);
    // operator[] inserts a zero spot the first time a hotspot is practised.
    SpotPractice& spot = m_spots[key(book, page, stored)];
    ++spot.counts[size_t(practice)];
    return save();
}

SpotPractice PracticeHeatMap::practice(const QString& book, const QString& page, const QRect& stored) const
{
    return m_spots.value(key(book, page, stored));
}

bool PracticeHeatMap::save() const
{
    // With no file, the map lives only in memory and saving always succeeds.
    if (m_file.isEmpty())
        return true;
    QJsonObject spots;
    for (auto it = m_spots.begin(); it != m_spots.end(); ++it) {
        const SpotPractice& spot = it.value();
        spots.insert(it.key(), QJsonArray { spot.counts[0], spot.counts[1], spot.counts[2] });
    }
    const QJsonObject root { { u"week"_s, m_week }, { u"spots"_s, spots } };
    // A link at the file is replaced by the file, never written through.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QString error;
    if (!SaveFileAtomically(m_file, QJsonDocument(root).toJson(QJsonDocument::Compact), &error)) {
        LogProblem(u"The practice heat map could not be saved"_s, error);
        return false;
    }
    return true;
}

} // namespace lumoro
