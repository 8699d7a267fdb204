#pragma once
// A volume word file that no longer parses (a broken disk, a copy cut short) holds the pupil's
// progress of a whole volume. It is never written to; where a good backup of it exists (the file
// as it was before this run's first change), the pupil is asked whether to bring it back.

#include <QString>

namespace lumoro {

class Prompt;

QString WordFileDamagedText();
QString WordFileRestoreTitle();

// When `file` is there but does not parse and has a backup that does, asks the pupil whether to restore it
// and restores it on Yes. Returns true only when the file was restored (and then parses again). A failed
// restore is told and logged; the file and the backup stay as they were.
bool OfferWordFileRestore(Prompt& prompt, const QString& file);

} // namespace lumoro
