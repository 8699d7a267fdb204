#pragma once
// The program's log on disk. The pupil reads short Chinese messages; what a maintainer needs to
// find a fault (file paths, the reader's own explanation, what a guarded step ignored) goes here.
// Everything is logged through Qt's message functions under the category "lumoro"; the program
// sends them to the log file (InstallFileLog), tests leave them on the error output.

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

#include <functional>

namespace lumoro {

Q_DECLARE_LOGGING_CATEGORY(lcLumoro)

// The bounds of a CappedLog.
struct LogLimits
{
    qint64 rotateBytes = 1024 * 1024;
    int sameLinePerSecond = 10;
    qsizetype longestLine = 8 * 1024; // UTF-16 units; the rest of a longer line is cut
};

// A log file that stays small whatever arrives. Messages can come in floods (a damaged file
// reported on every frame, a loop in content): the log once filled a small home folder in
// seconds, and every later save failed. So a line that would take the file past the cap starts
// it afresh, the previous file kept as `<path>.old` (one only), and the same line arriving more
// often than the rate in one second is counted instead of written, the count written once the
// second is over. Safe to call from any thread.
class CappedLog
{
public:
    // Milliseconds since the epoch; the lines' times and the one-second windows are read from it.
    using Clock = std::function<qint64()>;

    // Opens `path` for appending (the folder is made when missing); the wall clock when none.
    explicit CappedLog(const QString& path, LogLimits limits = {}, Clock clock = {});
    // Writes the counts of lines still held back.
    ~CappedLog();
    CappedLog(const CappedLog&) = delete;
    CappedLog& operator=(const CappedLog&) = delete;

    bool isOpen() const;
    // Appends "<local time> <line>". False when the line was held back as a repeat or could not
    // be written.
    bool write(const QString& line);

private:
    void writeLine(qint64 now, const QString& line);
    void closeWindow(qint64 now);

    const QString m_path;
    const LogLimits m_limits;
    const Clock m_clock;
    mutable QMutex m_mutex;
    QFile m_file;
    qint64 m_windowStart = 0;
    QHash<QString, int> m_seen; // lines of the current second and how often each came
};

// <the user's application data folder>/lumoro.log, e.g. ~/.local/share/Lumoro/lumoro.log.
QString DefaultLogFilePath();

// From now on every Qt message of the process is appended to `path` through a CappedLog with the
// default limits (1 MiB, then `<path>.old`) as well as written to the error output; a repeat held
// back from the log is held back from the error output too. A log that cannot be opened leaves
// the messages on the error output only. Call once, from main().
void InstallFileLog(const QString& path);

// One line in the log: what happened and its details.
void LogProblem(const QString& what, const QString& details = {});

} // namespace lumoro
