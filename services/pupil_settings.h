#pragma once
// The few choices a pupil makes that the program keeps between runs (the learning progress itself
// lives in the word files). They are the pupil's, not the content's: a small INI file in the
// user's configuration folder, never in Data/, with one group per edition, so that each edition
// comes back as the pupil left it.

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace lumoro {

// <the user's configuration folder for the program>/pupil.ini
QString DefaultPupilSettingsFile();

// The value stored under `key` for `edition`; an invalid QVariant when there is none or the file
// cannot be read.
QVariant ReadPupilSetting(const QString& file, const QString& edition, const QString& key);

// Stores every entry of `values` for `edition` in one write. False (and a line in the log) when
// the file could not be written; a choice that is not remembered is no reason to trouble the
// pupil, so callers go on.
bool WritePupilSettings(const QString& file, const QString& edition, const QVariantMap& values);

} // namespace lumoro
