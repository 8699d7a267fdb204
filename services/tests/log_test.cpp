// The log file's bounds. The clock is a variable the test steps; nothing waits for real time.
#include "services/log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// The lines of a log file without their times.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        if (raw.isEmpty())
            continue;
        const QString line = QString::fromUtf8(raw);
        lines.append(line.mid(line.indexOf(u' ') + 1));
    }
    return lines;
}

class CappedLogTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(u"logs/lumoro.log"_s);
    QString old = path + u".old"_s;
    qint64 now = 1'700'000'000'000;
    CappedLog::Clock clock = [this] { return now; };
};

// A flood of distinct lines keeps the log and its one old copy under the cap, and the two files
// together end with the newest lines in order. A large log left by an earlier run is moved aside
// by the first line that would pass the cap.
TEST_F(CappedLogTest, RotatesAtTheCapKeepingOneOldFile)
{
    QDir().mkpath(dir.filePath(u"logs"_s));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(5000, 'x') + '\n');
    earlier.close();

    const LogLimits limits { .rotateBytes = 400, .sameLinePerSecond = 10, .longestLine = 100 };
    {
        CappedLog log(path, limits, clock);
        ASSERT_TRUE(log.isOpen());
        for (int i = 0; i < 200; ++i) {
            ++now;
            ASSERT_TRUE(log.write(u"line "_s + QString::number(i)));
            ASSERT_LE(QFile(path).size(), limits.rotateBytes) << i;
        }
    }
    EXPECT_LE(QFile(old).size(), limits.rotateBytes);
    EXPECT_EQ(QDir(dir.filePath(u"logs"_s)).entryList(QDir::Files).size(), 2);
    const QStringList both = Lines(old) + Lines(path);
    ASSERT_GE(both.size(), 20);
    for (qsizetype i = 0; i < both.size(); ++i)
        EXPECT_EQ(both.at(i), u"line "_s + QString::number(200 - both.size() + i));
}

// The same line more often than the rate within a second is held back and counted; the count is
// written once the second is over (or the log closes), other lines pass meanwhile. A clock set
// back starts a new second.
TEST_F(CappedLogTest, RepeatsPastTheRateAreCountedNotWritten)
{
    {
        CappedLog log(path, { .rotateBytes = 1 << 20, .sameLinePerSecond = 3, .longestLine = 100 }, clock);
        int written = 0;
        for (int i = 0; i < 50; ++i) {
            now += 10;
            written += log.write(u"warning lumoro: sound missing"_s);
        }
        EXPECT_EQ(written, 3);
        EXPECT_TRUE(log.write(u"another line"_s));
        now += 1000;
        EXPECT_TRUE(log.write(u"warning lumoro: sound missing"_s));
        now -= 60'000;
        for (int i = 0; i < 5; ++i)
            log.write(u"warning lumoro: sound missing"_s);
    }
    EXPECT_EQ(Lines(path),
        QStringList({
            u"warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"another line"_s,
            u"47 more of this line within one second were left out: warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"warning lumoro: sound missing"_s,
            u"2 more of this line within one second were left out: warning lumoro: sound missing"_s,
        }));
}

// One line of megabytes is cut, so no single message can take the log past its cap by itself.
TEST_F(CappedLogTest, ALongLineIsCut)
{
    {
        CappedLog log(path, { .rotateBytes = 4096, .sameLinePerSecond = 3, .longestLine = 100 }, clock);
        log.write(QString(2'000'000, u'字'));
    }
    const QStringList lines = Lines(path);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.constFirst(), QString(100, u'字'));
}

// Qt's messages come from any thread: lines from several at once stay whole through rotations.
TEST_F(CappedLogTest, LinesFromSeveralThreadsStayWhole)
{
    const LogLimits limits { .rotateBytes = 2048, .sameLinePerSecond = 10, .longestLine = 100 };
    std::atomic<qint64> ticks { 0 };
    {
        CappedLog log(path, limits, [&ticks] { return 1'700'000'000'000 + ticks++; });
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&log, t] {
                for (int i = 0; i < 300; ++i)
                    log.write(u"thread "_s + QString::number(t) + u" line "_s + QString::number(i));
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
    const QRegularExpression whole(u"^thread [0-3] line \\d{1,3}$"_s);
    const QStringList lines = Lines(old) + Lines(path);
    EXPECT_GT(lines.size(), 20);
    for (const QString& line : lines)
        EXPECT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
    EXPECT_LE(QFile(path).size(), limits.rotateBytes);
    EXPECT_LE(QFile(old).size(), limits.rotateBytes);
}

} // namespace
} // namespace lumoro
