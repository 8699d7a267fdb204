// Progress of a program whose Data/ folder takes no writes goes to the user's own folder.
#include "content/content_paths.h"
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content/word_file_backups.h"
#include "content_test_support.h"
#include "tests/support/folder_state.h"

#include <QCryptographicHash>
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
    QString userCopy() const { return user() + u'/' + DataFolderKey(data()) + u"/PQ/xml/hanzi1.xml"_s; }
    QString outside() const { return dir.path() + u"/outside"_s; }
    QMap<QString, QByteArray> outsideState() const { return FolderState(outside()); }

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

// A backup name planted as a link, to a file of the user's or to nothing yet: the first answer
// must neither change nor create what it points to; the backup becomes a real file.
TEST_F(ProgressStoreTest, ABackupNameThatIsALinkBecomesARealFile)
{
    WriteBytes(outside() + u"/.profile"_s, "# the user's own\n");
    for (const QString& target : QStringList { outside() + u"/.profile"_s, outside() + u"/created"_s }) {
        QFile::remove(wordFile() + u".bak"_s);
        ASSERT_TRUE(QFile::link(target, wordFile() + u".bak"_s));
        const QMap<QString, QByteArray> before = outsideState();
        const QByteArray wordsBefore = ReadBytes(wordFile());
        ProgressStore run { data(), user() };
        QString error;
        ASSERT_TRUE(UpdateWordAttributes(wordFile(), 0, u"TestTotal"_s, {}, {}, {}, &error, &run))
            << error.toStdString();
        EXPECT_EQ(outsideState(), before) << target.toStdString();
        const QFileInfo backup(wordFile() + u".bak"_s);
        EXPECT_FALSE(backup.isSymLink()) << target.toStdString();
        EXPECT_EQ(ReadBytes(backup.filePath()), wordsBefore);
    }
    EXPECT_EQ(ReadBytes(outside() + u"/.profile"_s), "# the user's own\n");
    EXPECT_FALSE(QFileInfo::exists(outside() + u"/created"_s));
}

// A word file, or its xml/ folder, that is a link out of a writable Data/: what it points to is not
// Data/'s to change, so it stays byte for byte and the answers go to the user's copy.
TEST_F(ProgressStoreTest, AWordFileOrFolderLinkedOutOfDataIsReadOnly)
{
    const struct
    {
        QString linkAt; // below Data/PQ
        QString movedTo; // what the link points to, below the decoy folder
    } rows[] = { { u"xml/hanzi1.xml"_s, u"hanzi1.xml"_s }, { u"xml"_s, u"xml"_s } };
    for (const auto& row : rows) {
        const QString link = data() + u"/PQ/"_s + row.linkAt;
        const QString target = outside() + u'/' + row.movedTo;
        QDir(outside()).removeRecursively();
        QDir().mkpath(outside());
        ASSERT_TRUE(QDir().rename(link, target)) << link.toStdString();
        ASSERT_TRUE(QFile::link(target, link));
        const QMap<QString, QByteArray> before = outsideState();

        ProgressStore run { data(), user() };
        InstallProgressStore(&run);
        QString error;
        ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s, {}, {}, &error))
            << error.toStdString();
        EXPECT_EQ(outsideState(), before) << row.linkAt.toStdString();
        EXPECT_EQ(ReadWordEntries(userCopy())[1].Fav, u"1"_s) << row.linkAt.toStdString();
        EXPECT_EQ(ReadBytes(userCopy() + u".bak"_s), words);
        InstallProgressStore(&store);

        // Back as it was for the next row.
        QDir(user()).removeRecursively();
        QFile::remove(link);
        ASSERT_TRUE(QDir().rename(target, link));
    }
}

// Two Data/ folders of one edition, the first read-only: each keeps its own progress.
TEST_F(ProgressStoreTest, TwoDataFoldersOfOneEditionNeverShareACopy)
{
    const QString otherData = dir.path() + u"/other/Data"_s;
    const QString otherWordFile = otherData + u"/PQ/xml/hanzi1.xml"_s;
    WriteBytes(otherWordFile, words);
    setDataWritable(false);
    ASSERT_TRUE(UpdateWordAttributes(wordFile(), 1, u"Fav"_s, u"1"_s));
    ASSERT_TRUE(QFileInfo(userCopy()).isFile());

    ProgressStore other { otherData, user() };
    InstallProgressStore(&other);
    EXPECT_EQ(ReadWordEntries(otherWordFile)[1].Fav, QString()) << "the other folder's words, not the copy";
    ASSERT_TRUE(UpdateWordAttributes(otherWordFile, 0, u"TestTotal"_s, {}));
    EXPECT_EQ(ReadWordEntries(otherWordFile)[0].TestTotal, u"1"_s);
    EXPECT_NE(ReadBytes(otherWordFile), words) << "a writable folder keeps its progress in place";
    EXPECT_EQ(other.userCopyOf(otherWordFile).section(u'/', 0, -4), user() + u'/' + DataFolderKey(otherData));
    EXPECT_NE(DataFolderKey(otherData), DataFolderKey(data()));
    EXPECT_EQ(ReadWordEntries(userCopy())[0].TestTotal, QString()) << "the first folder's copy is untouched";
}

// A copy kept where copies were kept before (<user>/PQ/xml/hanzi1.xml) is taken over by the first
// Data/ folder of that edition that sends its progress to the user's folder, and by that one only;
// a folder that keeps its progress in place never takes it.
TEST_F(ProgressStoreTest, AnOldCopyIsTakenOverOnce)
{
    const QByteArray answered = WordFile({ { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, u"1"_s, u"2"_s } });
    WriteBytes(user() + u"/PQ/xml/hanzi1.xml"_s, answered);
    const QString writableData = dir.path() + u"/writable/Data"_s;
    WriteBytes(writableData + u"/PQ/xml/hanzi1.xml"_s, words);
    ProgressStore writable { writableData, user() };
    writable.takeOverOldCopies();
    EXPECT_EQ(ReadBytes(user() + u"/PQ/xml/hanzi1.xml"_s), answered) << "in place: not taken";

    setDataWritable(false);
    store.takeOverOldCopies();
    EXPECT_FALSE(QFileInfo::exists(user() + u"/PQ"_s));
    EXPECT_EQ(ReadBytes(userCopy()), answered);
    EXPECT_EQ(ReadWordEntries(wordFile())[0].TestTotal, u"2"_s);

    const QString otherData = dir.path() + u"/other/Data"_s;
    WriteBytes(otherData + u"/PQ/xml/hanzi1.xml"_s, words);
    ProgressStore other { otherData, user(), ProgressStore::Placement::UserFolderAlways };
    other.takeOverOldCopies();
    InstallProgressStore(&other);
    EXPECT_EQ(ReadWordEntries(otherData + u"/PQ/xml/hanzi1.xml"_s)[0].TestTotal, QString());
    EXPECT_EQ(ReadBytes(userCopy()), answered);
    EXPECT_FALSE(QFileInfo::exists(other.userCopyFolder()));
}

// What killed saves left beside the word files, in Data/ and in the user's copies, goes at start.
TEST_F(ProgressStoreTest, StartClearsStaleTemporariesBesideTheWordFiles)
{
    const QString inData = data() + u"/PQ/xml/.hanzi1.xml.tmp-1a"_s;
    const QString inCopy = QFileInfo(userCopy()).absolutePath() + u"/.hanzi1.xml.tmp-2b"_s;
    const QString elsewhere = data() + u"/PQ/.hanzi1.xml.tmp-3c"_s;
    for (const QString& file : { inData, inCopy, elsewhere })
        WriteBytes(file, "x");
    store.removeStaleTemporaryFiles(QDateTime::currentDateTime());
    EXPECT_TRUE(QFileInfo::exists(inData)) << "a save of another running copy may be under way";
    store.removeStaleTemporaryFiles(QDateTime::currentDateTime().addSecs(120));
    EXPECT_FALSE(QFileInfo::exists(inData));
    EXPECT_FALSE(QFileInfo::exists(inCopy));
    EXPECT_TRUE(QFileInfo::exists(elsewhere)) << "only beside the word files";
}

} // namespace
