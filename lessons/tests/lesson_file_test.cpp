/*
 * Tests the decoding of lesson timing files. Stored bytes must give the same lines whatever their
 * byte-order mark, encoding and line ends, and blank lines and broken bytes are checked too.
 * Reading from disk must throw AppError for a path that is not a readable file. Every encoding
 * case is built from kLines through test::StoredLines and compared back against it.
 */
#include "content/app_error.h"
#include "content/text_codec.h"
#include "lessons/lesson_file.h"
#include "lessons/tests/stored_file.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// The empty line in the middle checks that inner blank lines survive, and the Chinese after "＠"
// checks non-Latin text in every encoding.
const QStringList kLines = {
    u"5,9,14"_s,
    u"[0:01.20]★Unit 1 Hello!＠第一单元"_s,
    u""_s, // an empty stored line stays empty
    u"[0:03.00]Hello.＠你好。"_s,
};

TEST(DecodeLessonTimingFile, EveryEncodingAndLineEndGivesTheSameLines)
{
    struct Encoding
    {
        const char* name;
        QByteArray bom;
        QStringEncoder::Encoding encoding;
    };
    const Encoding encodings[] = {
        { "8-bit", {}, QStringEncoder::Latin1 },
        { "UTF-8", "\xEF\xBB\xBF", QStringEncoder::Utf8 },
        { "UTF-16 LE", "\xFF\xFE", QStringEncoder::Utf16LE },
        { "UTF-16 BE", "\xFE\xFF", QStringEncoder::Utf16BE },
    };
    for (const auto& e : encodings) {
        // 4 encodings × 3 line ends × 2 choices of a final line end give 24 byte strings, and each
        // is expected to decode to kLines.
        for (const QString& lineEnd : { u"\r\n"_s, u"\n"_s, u"\r"_s }) {
            for (const bool finalLineEnd : { false, true }) {
                QStringEncoder encoder(e.encoding);
                const QByteArray bytes
                    = e.bom + QByteArray(encoder.encode(test::StoredLines(kLines, lineEnd, finalLineEnd)));
                EXPECT_EQ(DecodeLessonTimingFile(bytes), kLines)
                    << e.name << " " << lineEnd.toLatin1().toHex().constData()
                    << (finalLineEnd ? " final" : "");
            }
        }
    }
}

TEST(DecodeLessonTimingFile, MixedLineEndsAndBrokenBytes)
{
    const QString ab = EncodeStoredText(u"ab"_s);
    // A lone CR, a lone LF and CR LF each end a line, and "\n\r" counts as two breaks, so
    // "ab\n\rab\r" gives ab, an empty line and ab. A line of only a space at the end is blank too.
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        { QByteArray(), {} },
        // Blank lines at the end are no lines; blank lines between lines stay.
        { "\n\n", {} },
        { "\r\n", {} },
        { " \r", {} },
        { ab.toLatin1() + "\r\n\r\n \r\n", { u"ab"_s } },
        { ab.toLatin1() + "\r\r\n" + ab.toLatin1(), { u"ab"_s, u""_s, u"ab"_s } }, // CR, then CR LF
        { ab.toLatin1() + "\n\r" + ab.toLatin1() + "\r", { u"ab"_s, u""_s, u"ab"_s } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeLessonTimingFile(c.bytes), c.lines) << c.bytes.toHex().constData();
    // Invalid UTF-8 bytes before the LF still leave two lines, so a bad sequence does not swallow
    // the line break.
    EXPECT_EQ(DecodeLessonTimingFile(QByteArray("\xC3\x28\n\x41", 4)).size(), 2);
}

TEST(ReadLessonTimingFile, ReadsTheFileAndReportsOneThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = test::WriteStoredFile(dir, u"课文.lrc"_s, kLines);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(ReadLessonTimingFile(path), kLines);

    // The directory path exists but is not a file, so it must fail just as a missing file does.
    for (const QString& unreadable : { dir.filePath(u"missing.lrc"_s), dir.path() }) {
        try {
            ReadLessonTimingFile(unreadable);
            ADD_FAILURE() << "no error for " << unreadable.toStdString();
        } catch (const AppError& error) {
            // The pupil reads Chinese without paths; the log gets the path and the reason.
            EXPECT_EQ(error.message(), u"无法读取课文文件，请重新安装软件，或联系客服。"_s);
            EXPECT_TRUE(error.details().contains(unreadable)) << error.what();
        }
    }
}

} // namespace
