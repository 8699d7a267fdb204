#include "services/log.h"

#include "content/content_limits.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace lumoro {

Q_LOGGING_CATEGORY(lcLumoro, "lumoro")

namespace {

constexpr qint64 kWindowMs = 1000;
// Distinct lines counted in one second; past it, new lines are written uncounted (the size cap
// still holds them).
constexpr qsizetype kMostCountedLines = 4096;
// How much of a held-back line its count repeats.
constexpr qsizetype kCountedLineShown = 200;

// The log and the handler it replaced; written only by InstallFileLog, before any message.
CappedLog* g_log = nullptr;
QtMessageHandler g_previousHandler = nullptr;

const char* KindName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

void WriteToLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The log's own file operations may report through this handler: they go to the error
    // output only, rather than into the lock the writing thread already holds.
    thread_local bool writing = false;
    bool written = true;
    if (g_log != nullptr && !writing) {
        writing = true;
        written = g_log->write(QLatin1StringView(KindName(type)) + u' '
            + QLatin1StringView(context.category != nullptr ? context.category : "default") + u": "_s
            + message);
        writing = false;
    }
    if ((written || type == QtFatalMsg) && g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}

} // namespace

CappedLog::CappedLog(const QString& path, LogLimits limits, Clock clock)
    : m_path(path)
    , m_limits(limits)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_file(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.open(QIODevice::Append);
}

CappedLog::~CappedLog()
{
    const QMutexLocker lock(&m_mutex);
    closeWindow(m_clock());
}

bool CappedLog::isOpen() const
{
    const QMutexLocker lock(&m_mutex);
    return m_file.isOpen();
}

bool CappedLog::write(const QString& message)
{
    const QString line = limits::CutText(message, m_limits.longestLine);
    const QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    // A clock set back starts a new second as well.
    if (now < m_windowStart || now >= m_windowStart + kWindowMs) {
        closeWindow(now);
        m_windowStart = now;
    }
    if (const auto seen = m_seen.find(line); seen != m_seen.end()) {
        if (++*seen > m_limits.sameLinePerSecond)
            return false;
    } else if (m_seen.size() < kMostCountedLines) {
        m_seen.insert(line, 1);
    }
    writeLine(now, line);
    return m_file.isOpen();
}

void CappedLog::closeWindow(qint64 now)
{
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
        if (it.value() > m_limits.sameLinePerSecond) {
            writeLine(now,
                QString::number(it.value() - m_limits.sameLinePerSecond)
                    + u" more of this line within one second were left out: "_s
                    + limits::CutText(it.key(), kCountedLineShown));
        }
    }
    m_seen.clear();
}

void CappedLog::writeLine(qint64 now, const QString& line)
{
    if (!m_file.isOpen())
        return;
    const QByteArray bytes = QDateTime::fromMSecsSinceEpoch(now).toString(Qt::ISODateWithMs).toUtf8() + ' '
        + line.toUtf8() + '\n';
    if (m_file.size() > 0 && m_file.size() + bytes.size() > m_limits.rotateBytes) {
        m_file.close();
        const QString old = m_path + u".old"_s;
        QFile::remove(old);
        // Where the old one cannot be kept, the log is emptied rather than let grow.
        const QIODevice::OpenMode mode
            = QFile::rename(m_path, old) ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
        if (!m_file.open(mode))
            return;
    }
    m_file.write(bytes);
    m_file.flush();
}

QString DefaultLogFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/lumoro.log"_s;
}

void InstallFileLog(const QString& path)
{
    if (g_log != nullptr)
        return;
    auto* log = new CappedLog(path);
    if (!log->isOpen()) {
        std::fprintf(stderr, "lumoro: the log %s cannot be written\n", qPrintable(path));
        delete log;
        return;
    }
    g_log = log; // lives until the process ends, as the messages may come from anywhere
    g_previousHandler = qInstallMessageHandler(WriteToLog);
}

void LogProblem(const QString& what, const QString& details)
{
    if (details.isEmpty())
        qCWarning(lcLumoro).noquote() << what;
    else
        qCWarning(lcLumoro).noquote() << what << "--" << details;
}

} // namespace lumoro
