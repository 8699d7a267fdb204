#pragma once
// The program's log on disk. The pupil reads short Chinese messages; what a maintainer needs to
// find a fault (file paths, the reader's own explanation, what a guarded step ignored) goes here.
// Everything is logged through Qt's message functions under the category "lumoro"; the program
// sends them to the log file (InstallFileLog), tests leave them on the error output.

#include <QLoggingCategory>
#include <QString>

namespace lumoro {

Q_DECLARE_LOGGING_CATEGORY(lcLumoro)

// <the user's application data folder>/lumoro.log, e.g. ~/.local/share/Lumoro/lumoro.log.
QString DefaultLogFilePath();

// From now on every Qt message of the process is appended to `path` (the folder is made when
// missing) as well as written to the error output. A log that cannot be opened leaves the messages
// on the error output only. A log over 1 MiB is started afresh at the next start, keeping the
// previous one as `<path>.old`. Call once, from main().
void InstallFileLog(const QString& path);

// One line in the log: what happened and its details.
void LogProblem(const QString& what, const QString& details = {});

} // namespace lumoro
