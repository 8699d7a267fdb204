/*
 * Tests the file layer beneath the content readers and writers. It covers resolving a path's
 * letter case one component at a time and saving by replacing a file whole. Saves keep the file's
 * mode, never write through a link, stay inside a given root and report failure with the path. It
 * also covers clearing old temporaries left by interrupted saves, and detecting and decoding text
 * file encodings.
 */
#include "content/atomic_file.h"
#include "content/content_paths.h"
#include "content/text_encoding.h"
#include "content_test_support.h"

#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

class FilesTest : public ::testing::Test
{
protected:
    // entries lists hidden files too, so a leftover temporary whose name starts with a dot would
    // show.
    QString at(const QString& relative) const { return dir.path() + u'/' + relative; }
    QStringList entries(const QString& relative = {}) const
    {
        return QDir(at(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(FilesTest, ResolvesLetterCaseComponentByComponent)
{
    WriteBytes(at(u"DATA/PQ/Sound/a.mp3"_s), "a");
    WriteBytes(at(u"DATA/PQ/xml/hanzi1.xml"_s), "x");
    // Each component is matched against the disk on its own, so the file name's case is corrected
    // too. A path that does not exist comes back exactly as asked, and a trailing slash is kept.
    const std::pair<QString, QString> cases[] = {
        { u"DATA/PQ/Sound/a.mp3"_s, u"DATA/PQ/Sound/a.mp3"_s },
        { u"Data/PQ/sound/a.mp3"_s, u"DATA/PQ/Sound/a.mp3"_s },
        { u"data/pq/XML/HANZI1.XML"_s, u"DATA/PQ/xml/hanzi1.xml"_s },
        { u"Data/PQ/sound/b.mp3"_s, u"Data/PQ/sound/b.mp3"_s }, // no such file: as asked
        { u"Data/PQ/sound/"_s, u"DATA/PQ/Sound/"_s },
    };
    for (const auto& [asked, found] : cases)
        EXPECT_EQ(ResolveContentPath(at(asked)), at(found)) << asked.toStdString();
}

TEST_F(FilesTest, AtomicSaveReplacesTheFileAndKeepsItsPermissions)
{
    const QString path = at(u"hanzi1.xml"_s);
    WriteBytes(path, "old");
    // Setting mode 0640 first lets the test tell a kept mode from the mode a fresh file would get.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QString error;
    ASSERT_TRUE(SaveFileAtomically(path, "new content", &error)) << error.toStdString();
    EXPECT_EQ(ReadBytes(path), "new content");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList { u"hanzi1.xml"_s }); // no temporary file left

    // A save to a file that does not exist creates it, even with empty content.
    ASSERT_TRUE(SaveFileAtomically(at(u"new.xml"_s), ""));
    EXPECT_TRUE(QFileInfo(at(u"new.xml"_s)).isFile());

    // A link is never written through: it is replaced by a real file, and what it pointed to, or
    // would have created, stays as it was.
    ASSERT_TRUE(QFile::link(path, at(u"link.xml"_s)));
    ASSERT_TRUE(QFile::link(at(u"nothing.xml"_s), at(u"dangling.xml"_s)));
    // The link to an existing file and the dangling link both become regular files holding the new
    // bytes. The file the first pointed to keeps its content, and the dangling target is never
    // created.
    for (const QString& link : { at(u"link.xml"_s), at(u"dangling.xml"_s) }) {
        ASSERT_TRUE(SaveFileAtomically(link, "in place of the link")) << link.toStdString();
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(ReadBytes(link), "in place of the link");
    }
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_FALSE(QFileInfo::exists(at(u"nothing.xml"_s)));
}

TEST_F(FilesTest, AtomicSaveStaysInItsRoot)
{
    WriteBytes(at(u"outside/hanzi1.xml"_s), "outside");
    QDir().mkpath(at(u"root/xml"_s));
    ASSERT_TRUE(QFile::link(at(u"outside"_s), at(u"root/out"_s)));
    QString error;
    // out/ is a link inside root that leads outside it, so the write is refused with an error
    // mentioning the outside. A path plainly outside root is refused too, and outside/ gains no
    // file.
    EXPECT_FALSE(SaveFileAtomically(at(u"root/out/hanzi1.xml"_s), "x", &error, {}, at(u"root"_s)));
    EXPECT_TRUE(error.contains(u"outside"_s)) << error.toStdString();
    EXPECT_FALSE(SaveFileAtomically(at(u"outside/new.xml"_s), "x", nullptr, {}, at(u"root"_s)));
    EXPECT_EQ(entries(u"outside"_s), QStringList { u"hanzi1.xml"_s });
    EXPECT_EQ(ReadBytes(at(u"outside/hanzi1.xml"_s)), "outside");
    EXPECT_TRUE(SaveFileAtomically(at(u"root/xml/hanzi1.xml"_s), "inside", &error, {}, at(u"root"_s)))
        << error.toStdString();
}

// Only the writer's own temporaries, and only old ones: a second running copy may be saving.
TEST_F(FilesTest, StaleTemporaryFilesAreRemovedAndFreshOnesKept)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The rows vary age, the leading dot, the suffix's letter case and an empty suffix. Only the
    // two old, hidden, lower-case, suffixed names count as stale.
    const struct
    {
        QString name;
        int ageSeconds;
        bool removed;
    } rows[] = {
        { u".hanzi1.xml.tmp-3k9zq0a1b2c3d"_s, 120, true },
        { u".hanzi1.xml.bak.tmp-1"_s, 3600, true },
        { u".hanzi1.xml.tmp-3k9zq0"_s, 5, false }, // a save under way
        { u"hanzi1.xml.tmp-3k9zq0"_s, 3600, false }, // not hidden: not ours
        { u".hanzi1.xml.tmp-3K9ZQ0"_s, 3600, false },
        { u".hanzi1.xml.tmp-"_s, 3600, false },
        { u".notes.txt"_s, 3600, false },
        { u"hanzi1.xml"_s, 3600, false },
    };
    for (const auto& row : rows) {
        WriteBytes(at(u"xml/"_s + row.name), "x");
        const QByteArray name = QFile::encodeName(at(u"xml/"_s + row.name));
        // Sets both the access and the modification time back by the row's age.
        const timespec times[2] = { { now.toSecsSinceEpoch() - row.ageSeconds, 0 },
            { now.toSecsSinceEpoch() - row.ageSeconds, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    }
    // A link of our naming is no temporary file of ours, whatever it points to.
    ASSERT_TRUE(QFile::link(at(u"xml/hanzi1.xml"_s), at(u"xml/.x.tmp-1"_s)));

    // The result counts removed files: exactly the two rows marked removed. The link named like a
    // temporary stays.
    EXPECT_EQ(RemoveStaleTemporaryFiles(at(u"xml"_s), now), 2);
    for (const auto& row : rows)
        EXPECT_EQ(QFileInfo::exists(at(u"xml/"_s + row.name)), !row.removed) << row.name.toStdString();
    EXPECT_TRUE(QFileInfo(at(u"xml/.x.tmp-1"_s)).isSymLink());
}

TEST_F(FilesTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    QDir().mkpath(at(u"folder"_s));
    // One path's folder is missing, and the other path is itself a folder. Both fail with the path
    // in the error, and the folder is left with no temporary inside.
    const QString cases[] = { at(u"missing/hanzi1.xml"_s), at(u"folder"_s) };
    for (const QString& path : cases) {
        QString error;
        EXPECT_FALSE(SaveFileAtomically(path, "x", &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
    EXPECT_TRUE(QFileInfo(at(u"folder"_s)).isDir());
    EXPECT_TRUE(entries(u"folder"_s).isEmpty());
}

TEST(TextEncoding, DetectsAndDecodes)
{
    const QString text = u"教材 abc"_s;
    // The first cases are plain UTF-8 or carry a byte order mark. The last bytes are expected to
    // be detected as GBK and decode to the same text as the others.
    const std::pair<QByteArray, TextFileEncoding> cases[] = {
        { text.toUtf8(), TextFileEncoding::Utf8 },
        { "\xEF\xBB\xBF" + text.toUtf8(), TextFileEncoding::Utf8Bom },
        { "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
            TextFileEncoding::Utf16LE },
        { "\xBD\xCC\xB2\xC4 abc", TextFileEncoding::Gbk },
    };
    for (const auto& [bytes, encoding] : cases) {
        EXPECT_EQ(DetectTextFileEncoding(bytes), encoding);
        EXPECT_EQ(DecodeTextFile(bytes), text);
    }
}

} // namespace
