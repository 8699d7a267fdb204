/*
 * Checks the word-file readers and the attribute writer against small files written into a fresh
 * temporary folder. Each test writes exact bytes through the fixture, calls ReadLessonWords,
 * ReadWordSentences, ReadAttributeList, ReadWordEntries, UpdateWordAttributes or
 * ChangeWordAttributes, and compares either the values read or the exact bytes left on disk. The
 * readers must pick the right elements and refuse unusable files with an AppError. The writer must
 * change only the attributes it writes, keep the file's form and encoding, count counters up with
 * a cap, and leave the bytes untouched whenever it reports failure. volumeFile gives the six-word
 * file most tests start from.
 */
#include "content/app_error.h"
#include "content/word_file.h"
#include "content_test_support.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

// Each test gets its own QTemporaryDir, so files never leak between tests; within one test, write
// overwrites the same file, so every loop case starts from its own bytes.
class WordFileTest : public ::testing::Test
{
protected:
    // The name may hold subfolders; the folder-case test relies on this.
    QString path(const QString& name = u"hanzi1.xml"_s) const { return dir.path() + u'/' + name; }
    // Returns the path so a reader call can take the freshly written file directly.
    QString write(const QByteArray& bytes, const QString& name = u"hanzi1.xml"_s)
    {
        WriteBytes(path(name), bytes);
        return path(name);
    }
    QTemporaryDir dir;
};

// Six words: two of lesson 1 of unit 1, one of lesson 10 of unit 1 (whose tag contains lesson101),
// and three others; a comment between the words does not count as a word.
QByteArray volumeFile()
{
    // Judging by what the lesson101 test reads back, the last three fields of a row become Fav,
    // TestRight and TestTotal; for apple that is "1", "2" and "3".
    QByteArray xml = WordFile({
        { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, u"2"_s, u"3"_s },
        { "lesson102", u"pear"_s, u"梨"_s, {}, {}, {} },
        { "lesson1010", u"peach"_s, u"桃"_s, {}, {}, {} },
        { "lesson201", u"cat"_s, u"猫"_s, {}, {}, {} },
        { "lesson101", u"banana"_s, u"香蕉"_s, {}, {}, {} },
        { "lesson202", u"dog"_s, u"狗"_s, {}, {}, {} },
    });
    // Puts a comment as the first child of the root so that node indices have to skip non-element
    // nodes; it relies on WordFile writing "<hanzi>" followed by a newline.
    return xml.replace("<hanzi>\n", "<hanzi>\n  <!-- unit 1 -->\n");
}

// The tag matches by containment, so lesson1010 (peach) is taken along with the two lesson101
// words. NodeIndex 0, 2, 4 are apple, peach and banana counted among elements only, although the
// comment comes first.
TEST_F(WordFileTest, ReadLessonWordsTakesEveryElementWhoseNameContainsTheTag)
{
    const LessonWords words = ReadLessonWords(write(volumeFile()), u"lesson101"_s);
    const LessonWordLists& l = words.lists;
    EXPECT_EQ(l.English, (QStringList { u"apple"_s, u"peach"_s, u"banana"_s }));
    EXPECT_EQ(l.Chinese, (QStringList { u"苹果"_s, u"桃"_s, u"香蕉"_s }));
    EXPECT_EQ(l.Info, (QStringList { u"apple info"_s, u"peach info"_s, u"banana info"_s }));
    EXPECT_EQ(l.Fav, (QStringList { u"1"_s, {}, {} }));
    EXPECT_EQ(l.TestRight, (QStringList { u"2"_s, {}, {} }));
    EXPECT_EQ(l.TestTotal, (QStringList { u"3"_s, {}, {} }));
    EXPECT_EQ(l.Yinbiao, (QStringList { u"[x]"_s, u"[x]"_s, u"[x]"_s }));
    EXPECT_EQ(l.NodeIndex, (QList<int> { 0, 2, 4 })); // the comment is not a word
    // The fillers are pear, peach, cat and banana here, and a tag that matches nothing still gets
    // four of them.
    EXPECT_EQ(words.fillers.English, (QStringList { u"pear"_s, u"peach"_s, u"cat"_s, u"banana"_s }));
    EXPECT_EQ(words.fillers.Chinese, (QStringList { u"梨"_s, u"桃"_s, u"猫"_s, u"香蕉"_s }));

    // Reads the file written just above again.
    const LessonWords none = ReadLessonWords(path(), u"lesson909"_s);
    EXPECT_TRUE(none.lists.isEmpty());
    EXPECT_TRUE(none.lists.NodeIndex.isEmpty());
    EXPECT_EQ(none.fillers.English.size(), 4);
}

// Every case is written over the same hanzi1.xml and must throw an AppError whose message speaks
// to the pupil, while its details name the file.
TEST_F(WordFileTest, ReadLessonWordsRefusesFilesThatCannotServeALesson)
{
    const QByteArray good = volumeFile();
    QByteArray noFav = good;
    // Only apple carries Fav="1", so this drops Fav from a lesson word alone; the trailing space
    // keeps the attribute spacing well-formed.
    noFav.replace("Fav=\"1\" ", ""); // the first lesson101 word
    QByteArray fillerWithoutChinese = good;
    const qsizetype cat = fillerWithoutChinese.indexOf("<lesson201");
    // Renames exactly the eight characters "Chinese=" of cat, the first match after its tag, so
    // only that filler loses its Chinese.
    fillerWithoutChinese.replace(fillerWithoutChinese.indexOf("Chinese=", cat), 8, "Chinois=");
    // Four words, one fewer than the five the case below calls for, even though one of them
    // belongs to the lesson.
    const QByteArray fourWords
        = WordFile({ { "lesson101", u"a"_s, u"甲"_s, {}, {}, {} }, { "x", u"b"_s, u"乙"_s, {}, {}, {} },
            { "x", u"c"_s, u"丙"_s, {}, {}, {} }, { "x", u"d"_s, u"丁"_s, {}, {}, {} } });

    struct Case
    {
        const char* what;
        QByteArray bytes;
    } const cases[] = {
        { "a lesson word without Fav", noFav },
        { "a filler word without Chinese", fillerWithoutChinese },
        { "fewer than five words", fourWords },
        { "not well-formed", good.left(good.size() / 2) },
        { "empty", {} },
    };
    for (const Case& c : cases) {
        try {
            ReadLessonWords(write(c.bytes), u"lesson101"_s);
            // Reached only when nothing was thrown; ADD_FAILURE records the miss and the loop goes
            // on to the next case.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const AppError& error) {
            // The pupil reads Chinese without paths or parser wording; the log gets both.
            EXPECT_TRUE(error.message().startsWith(u"本册的单词文件"_s)) << c.what;
            // The message must not leak the folder.
            EXPECT_FALSE(error.message().contains(dir.path())) << c.what;
            // path() with no name is the file each case was just written to.
            EXPECT_TRUE(error.details().contains(path())) << c.what << ": " << error.what();
        }
    }
    // A missing file is refused in the same way as a broken one.
    EXPECT_THROW(ReadLessonWords(path(u"missing.xml"_s), u"lesson101"_s), AppError);

    // Present but empty is not missing.
    QByteArray emptyFav = good;
    // Fav stays present with an empty value, and the lesson is served with an empty first Fav
    // instead of being refused.
    emptyFav.replace("Fav=\"1\"", "Fav=\"\"");
    EXPECT_EQ(ReadLessonWords(write(emptyFav), u"lesson101"_s).lists.Fav.first(), QString());
}

TEST_F(WordFileTest, ReadsTheLetterCaseOfFoldersAsWindowsDid)
{
    // Created with upper-case folder names and read below through a path that differs from it only
    // in letter case.
    write(volumeFile(), u"DATA/PQ/XML/hanzi1.xml"_s);
    EXPECT_EQ(ReadLessonWords(path(u"Data/PQ/xml/hanzi1.xml"_s), u"lesson102"_s).lists.English,
        QStringList { u"pear"_s });
}

// All the slots set here belong to pear, word 1.
TEST_F(WordFileTest, ReadWordSentencesGivesFiveSlots)
{
    QByteArray xml = volumeFile();
    const qsizetype pear = xml.indexOf("<lesson102");
    // Finds pear's ' name=""' and steps past the space, the name, '=' and the opening quote: for
    // juzi1 that is 1 + 5 + 2 = 8 characters, which lands between the two quotes. It needs
    // WordFile to write every sentence attribute empty.
    const auto setSlot = [&](const QByteArray& attribute, const QString& text) {
        const qsizetype at = xml.indexOf(QByteArray(' ' + attribute + "=\"\""), pear) + attribute.size() + 3;
        // EncodeStoredText is base64 of the UTF-8 text, so the stored slot is base64.
        xml.insert(at, EncodeStoredText(text).toUtf8());
    };
    setSlot("juzi1", u"I like pears."_s);
    setSlot("juyi1", u"我喜欢梨。"_s);
    setSlot("snd_juzi1", u"0:03.5,0:06.25"_s);
    setSlot("juzi3", u"Pears are sweet."_s);
    // A time with no comma gives neither a start nor an end, which the starts and ends checks
    // below show as empty.
    setSlot("snd_juzi3", u"0:07.0"_s); // no end: both times stay empty

    // Index 1 is pear; the comment does not count.
    const WordSentences s = ReadWordSentences(write(xml), 1);
    EXPECT_EQ(s.sentences, (QStringList { u"I like pears."_s, {}, u"Pears are sweet."_s, {}, {} }));
    EXPECT_EQ(s.translations, (QStringList { u"我喜欢梨。"_s, {}, {}, {}, {} }));
    EXPECT_EQ(s.starts, (QStringList { u"0:03.5"_s, {}, {}, {}, {} }));
    EXPECT_EQ(s.ends, (QStringList { u"0:06.25"_s, {}, {}, {}, {} }));

    // Six words take indices 0 to 5, so 6 is out of range.
    EXPECT_THROW(ReadWordSentences(path(), 6), AppError);
    // Renaming one of the five juyi attributes makes the read fail: every slot attribute must be
    // present.
    xml.replace(xml.indexOf(" juyi5=", pear), 7, " juyiV=");
    EXPECT_THROW(ReadWordSentences(write(xml), 1), AppError);

    // ReadWordEntries gives the same slots as records and keeps each element's own name.
    const QList<WordEntry> entries = ReadWordEntries(path());
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[1].sentences[0],
        (SentenceEntry { u"I like pears."_s, u"我喜欢梨。"_s, u"0:03.5"_s, u"0:06.25"_s }));
    EXPECT_EQ(entries[2].elementName, u"lesson1010"_s);
}

TEST_F(WordFileTest, ReadAttributeListStaysParallelToTheLessonWords)
{
    QByteArray xml = volumeFile();
    // Renames peach's info; the list below keeps an empty entry in peach's place, so it stays
    // index-aligned with the lesson words.
    xml.replace(xml.indexOf("info=", xml.indexOf("<lesson1010")), 5, "into=");
    EXPECT_EQ(ReadAttributeList(write(xml), u"lesson101"_s, u"info"_s),
        (QStringList { u"apple info"_s, {}, u"banana info"_s }));
    EXPECT_THROW(ReadAttributeList(path(u"missing.xml"_s), u"lesson101"_s, u"info"_s), AppError);
}

// before and after hold the attribute text of the second word element; the two name/value pairs go
// straight to UpdateWordAttributes.
struct UpdateCase
{
    const char* what;
    const char* before; // attributes of the word element
    QString firstName, firstValue, secondName, secondValue;
    const char* after;
};

// From the cases: TestTotal and TestRight count up from their stored value and ignore the value
// passed, with text counting as 0. Names are trimmed and blank ones skipped. An existing attribute
// keeps its quote style. A new one is appended in double quotes. An empty value stores an empty
// attribute and does not remove it.
TEST_F(WordFileTest, UpdateWordAttributesChangesOnlyWhatItWrites)
{
    const UpdateCase cases[] = {
        { "counter from text", R"(TestTotal="abc")", u"TestTotal"_s, u"1"_s, {}, {}, R"(TestTotal="1")" },
        { "both counters added", R"(English="YQ==")", u"TestTotal"_s, u"1"_s, u"TestRight"_s, u"1"_s,
            R"(English="YQ==" TestTotal="1" TestRight="1")" },
        { "counters count up, their value is ignored", R"(TestRight="9" TestTotal='41')", u" TestTotal "_s,
            u"7"_s, u"TestRight"_s, u"0"_s, R"(TestRight="10" TestTotal='42')" },
        { "a mark already set", R"(Fav="1")", u"Fav"_s, u"1"_s, {}, {}, R"(Fav="1")" },
        { "an empty name is skipped", R"(Fav="")", u"  "_s, u"x"_s, u"Fav"_s, u"1"_s, R"(Fav="1")" },
        { "unmarking", R"(Fav="1" TestTotal="3")", u"Fav"_s, {}, {}, {}, R"(Fav="" TestTotal="3")" },
        { "a value is escaped for its quotes", R"(note='a')", u"note"_s, u"it's <\"1\"> & \t"_s, {}, {},
            R"(note='it&apos;s &lt;"1"&gt; &amp; &#9;')" },
        { "no attributes yet", "", u"Fav"_s, u"1"_s, {}, {}, R"(Fav="1" )" },
    };
    // The element before the target makes index 1 select the second element.
    for (const UpdateCase& c : cases) {
        const auto file = [&](const char* attributes) -> QByteArray {
            // The file is rebuilt around each case's attributes, so the byte comparison covers
            // everything outside them as well.
            return "<?xml version=\"1.0\"?>\n<hanzi>\n<w0 a=\"0\"/>\n<w1 " + QByteArray(attributes)
                + "/>\n</hanzi>\n";
        };
        write(file(c.before));
        QString error;
        EXPECT_TRUE(
            UpdateWordAttributes(path(), 1, c.firstName, c.firstValue, c.secondName, c.secondValue, &error))
            << c.what << ": " << error.toStdString();
        EXPECT_EQ(ReadBytes(path()), file(c.after)) << c.what;
    }
}

// Everything about the file's form must survive: declaration, comments, entities, quoting,
// spacing, self-closing and open tags, line endings, attribute order.
TEST_F(WordFileTest, AByteComparisonShowsOnlyTheWrittenAttributeChanged)
{
    // A byte-order mark, CRLF line endings, a comment, single and double quotes, doubled spaces,
    // spaces around '=', entities, a processing instruction, and self-closing, open and CDATA
    // elements all have to come through unchanged.
    const QByteArray before
        = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
          "<!-- volume 1 -->\r\n"
          "<hanzi  version='2'>\r\n"
          "\t<lesson101 English=\"YQ==\"  yinbiao='[&quot;&#230;]' Fav=\"\"\tTestTotal = \"7\" />\r\n"
          "\t<?pi stays?>\r\n"
          "\t<lesson102 English=\"Yg==\" Fav=\"\" TestTotal=\"2\"></lesson102>\r\n"
          "\t<lesson103 English=\"Yw==\" Fav=\"\" TestTotal=\"\"><![CDATA[x]]></lesson103>\r\n"
          "</hanzi>\r\n";
    write(before);
    // Index 1 is lesson102: the processing instruction between the words is not counted. Its
    // TestTotal goes from 2 to 3 and Fav is set.
    ASSERT_TRUE(UpdateWordAttributes(path(), 1, u"TestTotal"_s, u"1"_s, u"Fav"_s, u"1"_s));
    // TestTotal of lesson101 goes from 7 to 8, and the spaces around its '=' stay.
    ASSERT_TRUE(UpdateWordAttributes(path(), 0, u"TestTotal"_s, u"1"_s));
    QByteArray expected = before;
    expected.replace("<lesson102 English=\"Yg==\" Fav=\"\" TestTotal=\"2\">",
        "<lesson102 English=\"Yg==\" Fav=\"1\" TestTotal=\"3\">");
    expected.replace("TestTotal = \"7\"", "TestTotal = \"8\"");
    EXPECT_EQ(ReadBytes(path()), expected);
}

TEST_F(WordFileTest, Utf16AndGbkFilesKeepTheirEncoding)
{
    const QString text
        = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<hanzi>\n<w yinbiao=\"ˈæpl\" Fav=\"\"/>\n"
          u"<w yinbiao=\"pɛə\" Fav=\"\" TestTotal=\"\"/>\n</hanzi>\n"_s;
    // The byte-order mark is added by hand, since the encoder output here has none.
    for (const auto encoding : { QStringConverter::Utf16LE, QStringConverter::Utf16BE }) {
        const auto encoded = [&](const QString& t) -> QByteArray {
            const QByteArray bom = encoding == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
            return bom + QByteArray(QStringEncoder(encoding)(t));
        };
        write(encoded(text));
        ASSERT_TRUE(UpdateWordAttributes(path(), 1, u"TestTotal"_s, {}, u"Fav"_s, u"1"_s));
        QString expected = text;
        // The empty TestTotal counts up to "1"; the first word has no TestTotal and gains none.
        expected.replace(u"pɛə\" Fav=\"\" TestTotal=\"\""_s, u"pɛə\" Fav=\"1\" TestTotal=\"1\""_s);
        EXPECT_EQ(ReadBytes(path()), encoded(expected));
        EXPECT_EQ(ReadWordEntries(path())[1].yinbiao, u"pɛə"_s);
    }

    // An 8-bit file: the bytes around stay GBK and what it cannot hold is written as references.
    const QByteArray gbk = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<hanzi><w yinbiao=\"\xC6\xBB\xB9\xFB\" "
                           "note=\"\"/></hanzi>";
    write(gbk);
    ASSERT_TRUE(UpdateWordAttributes(path(), 0, u"note"_s, u"梨ə"_s));
    QByteArray expected = gbk;
    expected.replace("note=\"\"", "note=\"&#x68A8;&#x259;\"");
    EXPECT_EQ(ReadBytes(path()), expected);
    const WordEntry word = ReadWordEntries(path()).first();
    // Reading back decodes the GBK bytes of yinbiao.
    EXPECT_EQ(word.yinbiao, u"苹果"_s);
}

// One word whose plain "yinbiao" holds "[é]" and whose "note" gets a new value, in the encodings
// a word file may come in. What fits the file's encoding is written as itself, the rest as a
// character reference; either way the value reads back and no other byte changes.
TEST_F(WordFileTest, ValuesAreWrittenInTheFilesDeclaredEncoding)
{
    // written is the exact byte form the note's new value must take in each encoding.
    struct Case
    {
        const char* what;
        QByteArray before; // with "@NOTE@" where the note's value stands
        QString note;
        QByteArray written; // the note's value as it must stand in the file
    } const cases[] = {
        { "UTF-8",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><h><w yinbiao=\"[\xC3\xA9]\" note=\"@NOTE@\"/></h>",
            u"梨ï\uFEFF😀"_s, "\xE6\xA2\xA8\xC3\xAF\xEF\xBB\xBF\xF0\x9F\x98\x80" },
        { "a UTF-8 byte-order mark wins over the declaration",
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?><h><w yinbiao=\"[\xC3\xA9]\" "
            "note=\"@NOTE@\"/></h>",
            u"梨"_s, "\xE6\xA2\xA8" },
        { "ISO-8859-1",
            "<?xml version='1.0' encoding='ISO-8859-1'?><h><w yinbiao=\"[\xE9]\" note=\"@NOTE@\"/></h>",
            u"naïve 梨"_s, "na\xEFve &#x68A8;" },
        { "latin1 by another name",
            "<?xml version=\"1.0\" encoding=\"latin1\"?><h><w yinbiao=\"[\xE9]\" note=\"@NOTE@\"/></h>",
            u"ï"_s, "\xEF" },
        { "windows-1252",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><h><w yinbiao=\"[\xE9]\" note=\"@NOTE@\"/></h>",
            u"€ï"_s, "&#x20AC;&#xEF;" },
        { "GBK",
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><h><w yinbiao=\"[\xA8\xA6]\" note=\"@NOTE@\"/></h>",
            u"梨"_s, "&#x68A8;" },
    };
    for (const Case& c : cases) {
        QByteArray before = c.before;
        // replace works in place on the copy, so c.before keeps the placeholder for building the
        // expected bytes.
        write(before.replace("@NOTE@", "old"));
        QString error;
        ASSERT_TRUE(UpdateWordAttributes(path(), 0, u"note"_s, c.note, {}, {}, &error))
            << c.what << ": " << error.toStdString();
        QByteArray expected = c.before;
        EXPECT_EQ(ReadBytes(path()), expected.replace("@NOTE@", c.written)) << c.what;
        // This reader gives one empty entry for yinbiao, while ReadWordEntries below gives the
        // plain text, so the two readers treat this attribute differently.
        EXPECT_EQ(ReadAttributeList(path(), u"w"_s, u"yinbiao"_s), QStringList { QString() }) << c.what;
        EXPECT_EQ(ReadWordEntries(path()).first().yinbiao, u"[é]"_s) << c.what;
    }

    // UTF-32 with its byte-order mark.
    const QString text = u"<?xml version=\"1.0\"?><h><w yinbiao=\"[é]\" Fav=\"\"/></h>"_s;
    const auto utf32 = [](const QString& t) -> QByteArray {
        // FF FE 00 00 is the UTF-32 little-endian byte-order mark; the encoder output carries
        // none.
        return QByteArray("\xFF\xFE\0\0", 4) + QByteArray(QStringEncoder(QStringConverter::Utf32LE)(t));
    };
    write(utf32(text));
    ASSERT_TRUE(UpdateWordAttributes(path(), 0, u"Fav"_s, u"1"_s));
    EXPECT_EQ(ReadBytes(path()), utf32(QString(text).replace(u"Fav=\"\""_s, u"Fav=\"1\""_s)));
    EXPECT_EQ(ReadWordEntries(path()).first().yinbiao, u"[é]"_s);
}

// What a file cannot hold is refused, with a reason, and the file stays as it was.
TEST_F(WordFileTest, WhatTheFileCannotHoldIsRefused)
{
    const QByteArray utf8 = "<?xml version=\"1.0\"?><h><w note=\"\"/></h>";
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><h><w note=\"\"/></h>";
    QByteArray brokenUtf16
        = "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"<h><w note=\"\"/></h>"_s));
    // The first 'w' byte is the low byte of the w's own code unit, so the two bytes inserted
    // before it form one whole unit.
    brokenUtf16.insert(brokenUtf16.indexOf('w'), QByteArray("\x00\xD8", 2)); // a lone surrogate
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString name;
        QString value;
    } cases[] = {
        { "a control character", utf8, u"note"_s, u"a\u0001b"_s },
        { "a lone surrogate", utf8, u"note"_s, QString(QChar(0xD800)) },
        { "a name outside ASCII in an 8-bit file", latin1, u"nöte"_s, u"1"_s },
        { "a UTF-16 file that is not well-formed", brokenUtf16, u"note"_s, u"1"_s },
    };
    // Each case must be refused, with a reason, and leave its bytes untouched.
    for (const auto& c : cases) {
        write(c.bytes);
        QString error;
        EXPECT_FALSE(UpdateWordAttributes(path(), 0, c.name, c.value, {}, {}, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(ReadBytes(path()), c.bytes) << c.what;
    }
}

// Counters saturate: 2147483646 goes to 2147483647 and stays there, and larger numbers are capped
// before counting. -99999999999 is clamped to the lowest int and becomes -2147483647 after one
// step. Surrounding spaces are ignored, and "4x" counts as 0, giving 1.
TEST_F(WordFileTest, CountersStopAtTheLargestInt)
{
    const std::pair<const char*, const char*> cases[] = {
        { "2147483646", "2147483647" },
        { "2147483647", "2147483647" },
        { "99999999999", "2147483647" },
        { "123456789012345678901234567890", "2147483647" },
        { "-3", "-2" },
        { "-99999999999", "-2147483647" },
        { " 41 ", "42" },
        { "4x", "1" },
    };
    for (const auto& [stored, counted] : cases) {
        // A minimal file with no declaration; index 0 is the only element.
        write("<h><w TestTotal=\"" + QByteArray(stored) + "\"/></h>");
        ASSERT_TRUE(UpdateWordAttributes(path(), 0, u"TestTotal"_s, u"1"_s)) << stored;
        EXPECT_EQ(ReadBytes(path()), "<h><w TestTotal=\"" + QByteArray(counted) + "\"/></h>") << stored;
    }
}

TEST_F(WordFileTest, AFailedUpdateLeavesTheFileAsItWas)
{
    const QByteArray good = volumeFile();
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // Six words give indices 0 to 5, so 6 and -1 both miss.
        int nodeIndex;
        QString name;
    } const cases[] = {
        { "no such word", good, 6, u"Fav"_s },
        { "negative index", good, -1, u"Fav"_s },
        { "not an attribute name", good, 0, u"Fa v"_s },
        // The readers read the bytes that are not UTF-8 as U+FFFD: the writer would add a second
        // attribute that they take for the first.
        { "a name the readers take for another", "<h><w Fa\xffv=\"0\"/></h>", 0, u"Fa\uFFFDv"_s },
        { "not well-formed", good.left(200), 0, u"Fav"_s },
    };
    for (const Case& c : cases) {
        write(c.bytes);
        QString error;
        EXPECT_FALSE(UpdateWordAttributes(path(), c.nodeIndex, c.name, u"1"_s, {}, {}, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // A failed update must leave every byte as it was, whatever the cause.
        EXPECT_EQ(ReadBytes(path()), c.bytes) << c.what;
    }
    // A missing file is refused and is not created by the attempt.
    EXPECT_FALSE(UpdateWordAttributes(path(u"missing.xml"_s), 0, u"Fav"_s, u"1"_s));
    EXPECT_FALSE(QFile::exists(path(u"missing.xml"_s)));
}

TEST_F(WordFileTest, ChangesToManyWordsGoInOneSave)
{
    write(volumeFile());
    // Word 3 gets Fav set and two increments from an empty TestTotal, which gives 2; the changes
    // are listed in the order they apply.
    ASSERT_TRUE(ChangeWordAttributes(path(),
        { { 1, u"Fav"_s, u"1"_s }, { 3, u"Fav"_s, u"1"_s },
            { 3, u"TestTotal"_s, {}, AttributeChange::Kind::Increment },
            { 3, u"TestTotal"_s, {}, AttributeChange::Kind::Increment } }));
    const QList<WordEntry> words = ReadWordEntries(path());
    EXPECT_EQ(words[1].Fav, u"1"_s);
    EXPECT_EQ(words[3].Fav, u"1"_s);
    EXPECT_EQ(words[3].TestTotal, u"2"_s);
    // Apple is not in the list and keeps its stored 3.
    EXPECT_EQ(words[0].TestTotal, u"3"_s);
}

} // namespace
