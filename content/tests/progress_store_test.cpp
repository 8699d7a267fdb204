// Progress of a program whose Data/ folder takes no writes goes to the user's own folder.
#include "content/content_paths.h"
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content/word_file_backups.h"
#include "content_test_support.h"

#include <QDirIterator>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

class ProgressStoreTest : public ::testing::Test
{
protected:
    ProgressStoreTest()
    {
        WriteBytes(wordFile(), words);
        InstallProgressStore(&store);
    }
    ~ProgressStoreTest() override
    {
        InstallProgressStore(nullptr);
        setDataWritable(true); // so that the folder can be removed
    }

    QString data() const { return dir.path() + u"/program/Data"_s; }
    QString user() const { return dir.path() + u"/user"_s; }
    QString wordFile() const { return data() + u"/PQ/xml/hanzi1.xml"_s; }
    QString userCopy() const { return user() + u"/PQ/xml/hanzi1.xml"_s; }

    // Read-only as installed programs are: by permission bits, which this program honours even
    // when it runs as the administrator.
    void setDataWritable(bool writable)
    {
        for (const QString& folder : QStringList { data(), data() + u"/PQ"_s, data() + u"/PQ/xml"_s })
            ::chmod(QFile::encodeName(folder).constData(), writable ? 0755 : 0555);
        ::chmod(QFile::encodeName(wordFile()).constData(), writable ? 0644 : 0444);
    }
    // Every file under Data/ with its bytes.
    QMap<QString, QByteArray> dataFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(data(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, ReadBytes(path));
        }
        return files;
    }

    QTemporaryDir dir;
    const QByteArray words = WordFile({ { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} },
        { "lesson101", u"pear"_s, u"梨"_s, {}, {}, {} }, { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} },
        { "lesson102", u"dog"_s, u"狗"_s, {}, {}, {} }, { "lesson103", u"egg"_s, u"蛋"_s, {}, {}, {} } });
    ProgressStore store { dir.path() + u"/program/Data"_s, dir.path() + u"/user"_s };
};

TEST_F(ProgressStoreTest, AReadOnlyDataFolderSendsProgressToTheUsersFolder)
{
    setDataWritable(false);
    const QMap<QString, QByteArray> before = dataFiles();

    QString error;
    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s, {}, {}, &error)) << error.toStdString();
    EXPECT_EQ(dataFiles(), before) << "nothing under a read-only Data/ is written";
    EXPECT_EQ(ReadBytes(userCopy() + u".bak"_s), words) << "the copy's backup is the file as installed";
    EXPECT_EQ(ReadLessonWords(wordFile(), u"lesson101"_s).lists.Fav, (QStringList { {}, u"1"_s }))
        << "later reads see the change";

    // Later writes go to the copy, whatever letter case the path is asked in.
    ASSERT_TRUE(
        UpdateWordAttributes(dir.path() + u"/program/DATA/pq/XML/HANZI1.xml"_s, 0, u"TestTotal"_s, {}));
    EXPECT_EQ(dataFiles(), before);
    const QList<WordEntry> entries = ReadWordEntries(wordFile());
    EXPECT_EQ(entries[0].TestTotal, u"1"_s);
    EXPECT_EQ(entries[1].Fav, u"1"_s);
    EXPECT_TRUE(WordFileParses(wordFile()));
    EXPECT_TRUE(HasGoodWordFileBackup(wordFile()));

    // Restoring the backup restores the user's copy; the installed file is never touched.
    ASSERT_TRUE(RestoreWordFileBackup(wordFile()));
    EXPECT_EQ(ReadBytes(userCopy()), words);
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(ProgressStoreTest, AWritableDataFolderKeepsProgressInPlace)
{
    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s));
    EXPECT_FALSE(QFileInfo::exists(user())) << "no copy while Data/ takes writes";
    EXPECT_EQ(ReadWordEntries(wordFile())[1].Fav, u"1"_s);
    EXPECT_EQ(ReadBytes(wordFile() + u".bak"_s), words);

    // Paths outside Data/ are never redirected.
    EXPECT_EQ(store.readPath(dir.path() + u"/elsewhere.xml"_s), dir.path() + u"/elsewhere.xml"_s);
    EXPECT_EQ(store.writePath(dir.path() + u"/elsewhere.xml"_s), dir.path() + u"/elsewhere.xml"_s);
}

// The installed program's Data/ belongs to the package: an administrator running the program
// could write there by its permission bits, and must not.
TEST_F(ProgressStoreTest, AnInstalledDataFolderIsNeverWrittenEvenWhereItTakesWrites)
{
    ProgressStore installed { data(), user(), ProgressStore::Placement::UserFolderAlways };
    InstallProgressStore(&installed);
    const QMap<QString, QByteArray> before = dataFiles();

    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s));
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(ReadWordEntries(userCopy())[1].Fav, u"1"_s);
    EXPECT_EQ(ReadWordEntries(wordFile())[1].Fav, u"1"_s) << "reads find the user's copy";
}

TEST_F(ProgressStoreTest, OnceThereIsACopyItIsTheProgressEvenWhenDataTakesWritesAgain)
{
    setDataWritable(false);
    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s));
    setDataWritable(true);
    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"TestTotal"_s, {}));
    EXPECT_EQ(ReadBytes(wordFile()), words);
    const WordEntry pear = ReadWordEntries(wordFile())[1];
    EXPECT_EQ(pear.Fav, u"1"_s);
    EXPECT_EQ(pear.TestTotal, u"1"_s);
    EXPECT_EQ(ResolveContentPath(wordFile()), userCopy());
}

} // namespace
