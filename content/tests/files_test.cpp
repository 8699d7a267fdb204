#include "content/atomic_file.h"
#include "content/content_paths.h"
#include "content/text_encoding.h"
#include "content_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

class FilesTest : public ::testing::Test
{
protected:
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

    ASSERT_TRUE(SaveFileAtomically(at(u"new.xml"_s), ""));
    EXPECT_TRUE(QFileInfo(at(u"new.xml"_s)).isFile());

    // A link stays a link; the file it points to gets the content.
    ASSERT_TRUE(QFile::link(path, at(u"link.xml"_s)));
    ASSERT_TRUE(SaveFileAtomically(at(u"link.xml"_s), "through the link"));
    EXPECT_TRUE(QFileInfo(at(u"link.xml"_s)).isSymLink());
    EXPECT_EQ(ReadBytes(path), "through the link");
}

TEST_F(FilesTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    QDir().mkpath(at(u"folder"_s));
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
