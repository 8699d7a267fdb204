/*
 * Tests the one ".bak" kept beside a word file, where each ProgressStore passed in stands for one
 * run of the program. The first write of a run by UpdateWordAttributes saves the file as it was,
 * and later writes in that run leave the backup alone. A file that does not parse is neither
 * written nor backed up. RestoreWordFileBackup puts back a backup only when that backup parses.
 */
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content/word_file_backups.h"
#include "content_test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

class WordFileBackupsTest : public ::testing::Test
{
protected:
    QString path() const { return dir.path() + u"/hanzi1.xml"_s; }
    QString backup() const { return path() + u".bak"_s; }
    bool count(ProgressStore& run)
    {
        // Each call raises word 0's TestTotal by one; two calls make it "2".
        return UpdateWordAttributes(path(), 0, u"TestTotal"_s, {}, {}, {}, nullptr, &run);
    }

    QTemporaryDir dir;
    const QByteArray words = WordFile({ { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} } });
};

TEST_F(WordFileBackupsTest, TheFileBeforeTheFirstWriteOfARunIsKept)
{
    WriteBytes(path(), words);
    // Owner-only permissions, so the backup can be checked for the same permissions.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    ProgressStore firstRun;
    ASSERT_TRUE(count(firstRun));
    EXPECT_EQ(ReadBytes(backup()), words);
    EXPECT_EQ(QFile::permissions(backup()), QFile::permissions(path())) << "as private as the file";
    const QByteArray afterOne = ReadBytes(path());
    ASSERT_TRUE(count(firstRun));
    EXPECT_EQ(ReadBytes(backup()), words) << "only the first write of a run keeps a backup";
    EXPECT_EQ(ReadWordEntries(path()).first().TestTotal, u"2"_s);

    const QByteArray afterTwo = ReadBytes(path());
    ProgressStore secondRun;
    ASSERT_TRUE(count(secondRun));
    // A new run's first write saves the file as the previous run left it, replacing the older
    // backup.
    EXPECT_EQ(ReadBytes(backup()), afterTwo) << "one rotating backup: the next run keeps its own";
    EXPECT_NE(afterOne, afterTwo);
}

TEST_F(WordFileBackupsTest, ADamagedFileIsNeverWrittenAndCanBeRestored)
{
    WriteBytes(path(), words);
    ProgressStore run;
    ASSERT_TRUE(count(run));
    EXPECT_TRUE(WordFileParses(path(), nullptr, &run));
    EXPECT_TRUE(HasGoodWordFileBackup(path(), &run));

    // Cutting the file in half leaves XML that does not parse.
    const QByteArray damaged = words.left(words.size() / 2);
    WriteBytes(path(), damaged);
    QString why;
    EXPECT_FALSE(WordFileParses(path(), &why, &run));
    EXPECT_FALSE(why.isEmpty());
    ProgressStore nextRun;
    // Both the run that already wrote and a fresh run refuse, and the error names the parse
    // failure.
    for (ProgressStore* store : { &run, &nextRun }) {
        QString error;
        EXPECT_FALSE(UpdateWordAttributes(path(), 0, u"Fav"_s, u"1"_s, {}, {}, &error, store));
        EXPECT_TRUE(error.contains(u"does not parse"_s)) << error.toStdString();
        EXPECT_EQ(ReadBytes(path()), damaged) << "a file that does not parse is never written";
        EXPECT_EQ(ReadBytes(backup()), words) << "and never becomes the backup";
    }

    QString error;
    ASSERT_TRUE(RestoreWordFileBackup(path(), &error, &run)) << error.toStdString();
    EXPECT_EQ(ReadBytes(path()), words);
    EXPECT_TRUE(WordFileParses(path(), nullptr, &run));
}

TEST_F(WordFileBackupsTest, NothingToRestoreLeavesTheFile)
{
    const QByteArray damaged = "<hanzi><lesson101";
    WriteBytes(path(), damaged);
    ProgressStore run;
    // With no backup, or with a backup that does not parse either, restoring fails with an error
    // and the damaged file stays as it is. An empty backup here means that no backup file is
    // written.
    const struct
    {
        const char* what;
        QByteArray backup; // empty: no backup file
    } cases[] = { { "no backup", {} }, { "a backup that does not parse either", "<hanzi" } };
    for (const auto& c : cases) {
        QFile::remove(backup());
        if (!c.backup.isEmpty())
            WriteBytes(backup(), c.backup);
        EXPECT_FALSE(HasGoodWordFileBackup(path(), &run)) << c.what;
        QString error;
        EXPECT_FALSE(RestoreWordFileBackup(path(), &error, &run)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(ReadBytes(path()), damaged) << c.what;
    }
}

} // namespace
