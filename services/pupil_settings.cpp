#include "services/pupil_settings.h"

#include "services/log.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// An edition code is a short name from the settings files; a separator in it would make a nested
// group, so it never gets one.
QString EditionGroup(const QString& edition)
{
    QString group = edition.isEmpty() ? u"default"_s : edition;
    group.replace(u'/', u'_');
    group.replace(u'\\', u'_');
    return group;
}

} // namespace

QString DefaultPupilSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/pupil.ini"_s;
}

QVariant ReadPupilSetting(const QString& file, const QString& edition, const QString& key)
{
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(EditionGroup(edition) + u'/' + key);
}

bool WritePupilSettings(const QString& file, const QString& edition, const QVariantMap& values)
{
    // The settings writer would write through a symbolic link, to wherever it points: the link
    // goes, and the choices are kept in a real file in its place.
    if (QFileInfo(file).isSymLink()) {
        LogProblem(u"pupil settings file was a symbolic link, replaced by a file"_s, file);
        if (!QFile::remove(file))
            return false;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(EditionGroup(edition));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    LogProblem(u"pupil settings not saved in "_s + file,
        settings.status() == QSettings::AccessError ? u"access error"_s : u"format error"_s);
    return false;
}

} // namespace lumoro
