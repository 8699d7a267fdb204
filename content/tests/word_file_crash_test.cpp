// A writer killed at any moment must leave a word file that parses, with every counter holding its
// old or its new value. The writer runs in a forked child that counts answers without end and
// reports each finished save through a pipe; the parent kills it after a random number of saves,
// so the kill lands at a random point of the next one.
#include "content/word_file.h"
#include "content_test_support.h"

#include <QDir>

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

constexpr int kKills = 200;
constexpr int kWord = 17;

[[noreturn]] void countAnswersForever(const QString& path, int reportFd)
{
    for (;;) {
        if (!UpdateWordAttributes(path, kWord, u"TestTotal"_s, u"1"_s, u"TestRight"_s, u"1"_s))
            ::_exit(3);
        const char done = 'x';
        if (::write(reportFd, &done, 1) != 1)
            ::_exit(4);
    }
}

int readReports(int fd, int wanted)
{
    int got = 0;
    char buffer[64];
    while (wanted < 0 || got < wanted) {
        const ssize_t n = ::read(fd, buffer, wanted < 0 ? sizeof buffer : size_t(std::min(wanted - got, 64)));
        if (n <= 0)
            break;
        got += int(n);
    }
    return got;
}

TEST(WordFileCrash, KilledWritersLeaveOldOrNewCounters)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/hanzi1.xml"_s;
    QByteArray words = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hanzi>\n";
    for (int i = 0; i < 40; ++i)
        words += WordElement({ "lesson101", u"word %1"_s.arg(i), u"词 %1"_s.arg(i), {}, {}, {} });
    words += "</hanzi>\n";
    WriteBytes(path, words);
    const QList<WordEntry> original = ReadWordEntries(path);

    std::mt19937 random(20240601);
    long long saved = 0; // saves known to have finished
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            countAnswersForever(path, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        saved += readReports(pipeFds[0], int(random() % 4));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer failed on its own, exit status " << WEXITSTATUS(status);
        saved += readReports(pipeFds[0], -1);
        ::close(pipeFds[0]);

        const QList<WordEntry> now = ReadWordEntries(path); // throws when the file does not parse
        ASSERT_EQ(now.size(), original.size());
        const long long total = now[kWord].TestTotal.toLongLong();
        // The kill may strike after a save reached the disk but before it was reported.
        ASSERT_TRUE(total == saved || total == saved + 1)
            << "kill " << kill << ": " << total << " vs " << saved;
        ASSERT_EQ(now[kWord].TestRight, now[kWord].TestTotal) << "both counters are written in one save";
        saved = total;
        for (int i : { 0, kWord - 1, kWord + 1, 39 }) {
            ASSERT_EQ(now[i].English, original[i].English);
            ASSERT_EQ(now[i].TestTotal, original[i].TestTotal);
        }
    }
    EXPECT_GT(saved, kKills / 2);
}

} // namespace
