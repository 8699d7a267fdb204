#include "services/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace lumoro {

Q_LOGGING_CATEGORY(lcLumoro, "lumoro")

namespace {

constexpr qint64 kLogSizeToRotate = 1024 * 1024;

// The open log and the handler it replaced; written only by InstallFileLog, before any message.
QFile* g_logFile = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QMutex g_logMutex;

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
    {
        const QMutexLocker lock(&g_logMutex);
        if (g_logFile != nullptr) {
            const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' '
                + KindName(type) + ' ' + (context.category != nullptr ? context.category : "default") + ": "
                + message.toUtf8() + '\n';
            g_logFile->write(line);
            g_logFile->flush();
        }
    }
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}

} // namespace

QString DefaultLogFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/lumoro.log"_s;
}

void InstallFileLog(const QString& path)
{
    if (g_logFile != nullptr)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > kLogSizeToRotate) {
        QFile::remove(path + u".old"_s);
        QFile::rename(path, path + u".old"_s);
    }
    auto* file = new QFile(path);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "lumoro: the log %s cannot be written\n", qPrintable(path));
        delete file;
        return;
    }
    g_logFile = file; // lives until the process ends, as the messages may come from anywhere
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
