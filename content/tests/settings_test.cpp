/*
 * Tests the settings reader, the mapping from label and start keys to a GradeStart, the volume
 * lists and menus built from a GradeStart, and the loading of an edition's Set<code>.ini. kIni is
 * fed in several encodings and line ends and must read the same each time. The LoadEdition tests
 * write a settings file into a temporary folder, call LoadTextbookSettings and check the values,
 * the course tree and the failures it reports, including which failures end the program.
 */
#include "content/ini_file.h"
#include "content/textbook_settings.h"
#include "content_test_support.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

// One text for many reader rules. Blanks around keys and values are trimmed, and surrounding
// double or single quotes are stripped. Sections and keys match without case, and the first of two
// keys that differ only in case wins. A repeated section adds to the first one, and a line with no
// '=' gives no key.
const QString kIni = u"; written on Windows\n"
                     u"[basicset]\n"
                     u"  JIAOCAI = \"人民教育出版社(PEP版)\"  \n"
                     u"RCLabel=P\n"
                     u"rclabel=W\n" // the first occurrence wins
                     u"Width= 0x20 \n"
                     u"Bad=12abc\n"
                     u"Neg=-7\n"
                     u"Empty=\n"
                     u"Quoted='q'\n"
                     u"no equals sign\n"
                     u"[Book]\n"
                     u"page=1,2 3\n"
                     u"[BASICSET]\n"
                     u"GBegin=Q\n"_s;

TEST(IniFile, ReadsEveryEncodingAndLineEndTheSame)
{
    // Every "\n" is replaced, so the lone-CR case has no LF anywhere and the reader must split on
    // CR alone.
    for (const QString& lineEnd : { u"\n"_s, u"\r\n"_s, u"\r"_s }) {
        const QString text = QString(kIni).replace(u"\n"_s, lineEnd);
        // Plain UTF-8, UTF-8 with a byte-order mark, UTF-16 little- and big-endian each with its
        // mark, and GBK with no mark at all; loadBytes gets only the bytes and must tell these
        // apart itself.
        const QByteArray encodings[] = {
            text.toUtf8(),
            "\xEF\xBB\xBF" + text.toUtf8(),
            "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text)),
            "\xFE\xFF" + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text)),
            QByteArray(QStringEncoder("GBK")(text)),
        };
        for (const QByteArray& bytes : encodings) {
            IniFile ini;
            ini.loadBytes(bytes);
            // "BasicSet"/"JiaoCai" finds "[basicset]" and "JIAOCAI" despite the case, and the
            // value comes back without its blanks or its double quotes.
            EXPECT_EQ(ini.readString(u"BasicSet"_s, u"JiaoCai"_s), u"人民教育出版社(PEP版)"_s);
            // "rclabel=W" comes later in the same section, so the earlier "P" must survive it.
            EXPECT_EQ(ini.readString(u"BasicSet"_s, u"RCLabel"_s), u"P"_s);
            EXPECT_EQ(
                ini.readString(u"basicSET"_s, u"gbegin"_s), u"Q"_s); // a repeated section joins the first
            // The value keeps its inner comma and blank; splitting it is left to
            // SplitSettingsList.
            EXPECT_EQ(ini.readString(u"Book"_s, u"page"_s), u"1,2 3"_s);
        }
    }
}

TEST(IniFile, LookupsAndDefaults)
{
    IniFile ini;
    ini.loadBytes(kIni.toUtf8());
    EXPECT_EQ(ini.readString(u"BasicSet"_s, u"Missing"_s, u"d"_s), u"d"_s);
    // A key that is present with an empty value gives the empty string, not the default.
    EXPECT_EQ(ini.readString(u"BasicSet"_s, u"Empty"_s, u"d"_s), QString());
    EXPECT_EQ(ini.readString(u"BasicSet"_s, u"Quoted"_s), u"q"_s);
    EXPECT_EQ(ini.readString(u"Nowhere"_s, u"RCLabel"_s, u"d"_s), u"d"_s);
    // The line with no '=' must not become a key named after the whole line.
    EXPECT_FALSE(ini.contains(u"BasicSet"_s, u"no equals sign"_s));

    // " 0x20 " is read as hexadecimal after trimming, so the result is 32.
    EXPECT_EQ(ini.readInteger(u"BasicSet"_s, u"Width"_s, 1), 32);
    EXPECT_EQ(ini.readInteger(u"BasicSet"_s, u"Neg"_s, 1), -7);
    // "12abc" is not a number at all, so the result is the default 1600, not 12.
    EXPECT_EQ(ini.readInteger(u"BasicSet"_s, u"Bad"_s, 1600), 1600);
    EXPECT_EQ(ini.readInteger(u"BasicSet"_s, u"Missing"_s, 1134), 1134);
    EXPECT_TRUE(ini.readBool(u"BasicSet"_s, u"Missing"_s, true));
    // -7 reads as true even though the default is false.
    EXPECT_TRUE(ini.readBool(u"BasicSet"_s, u"Neg"_s, false));
    // Commas and blanks both separate items, so "1,2 3" gives three items.
    EXPECT_EQ(
        SplitSettingsList(ini.readString(u"Book"_s, u"page"_s)), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
}

// The label and the start key are joined and the whole text is compared without case. "p"+"q" and
// "SL"+"Q" both give mode "3" from volume 5. "W"+"1Q" and "W1"+"Q" both give "W1Q", so only the
// joined text matters. "PP"+"Q" gives no result because the match must be whole, not a substring.
TEST(GradeStart, KeysAreComparedWholeAndWithoutCase)
{
    struct Case
    {
        QString rcLabel, gBegin;
        std::optional<GradeStart> expected;
    } const cases[] = {
        { u"p"_s, u"q"_s, GradeStart { u"3"_s, 5 } },
        { u"SL"_s, u"Q"_s, GradeStart { u"3"_s, 5 } },
        { u"W"_s, u"1Q"_s, GradeStart { u"1"_s, 1 } },
        { u"W1"_s, u"Q"_s, GradeStart { u"1"_s, 1 } },
        { u"P"_s, u"5"_s, GradeStart { u"0"_s, 5 } }, // the defaults: a single volume
        { u"PP"_s, u"Q"_s, std::nullopt }, // "PPQ" contains "PQ" but is not it
        { u"W"_s, u"3"_s, GradeStart { u"0"_s, 3 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeStartFor(c.rcLabel, c.gBegin), c.expected)
            << QString(c.rcLabel + c.gBegin).toStdString();
}

TEST(Volumes, ListsOrdinalsAndCaptionsPerMode)
{
    // Mode "3" from volume 5 lists volumes 5 to 12, eight in all, numbered 1 to 8. Mode "1" from
    // volume 1 lists all twelve. Mode "0" lists only its own volume.
    const QList<AvailableVolume> three = AvailableVolumes({ u"3"_s, 5 });
    ASSERT_EQ(three.size(), 8);
    EXPECT_EQ(three.first(), (AvailableVolume { 1, 5, u"三年级上册"_s }));
    EXPECT_EQ(three.last(), (AvailableVolume { 8, 12, u"六年级下册"_s }));
    const QList<AvailableVolume> one = AvailableVolumes({ u"1"_s, 1 });
    ASSERT_EQ(one.size(), 12);
    EXPECT_EQ(one[2], (AvailableVolume { 3, 3, u"二年级上册"_s }));
    EXPECT_EQ(AvailableVolumes({ u"0"_s, 5 }), (QList<AvailableVolume> { { 1, 5, u"三年级上册"_s } }));

    // VolumeOrdinal is the volume's 1-based place in its mode's list, or 0 when the volume is not
    // in that list. For mode "3" from 5, volume 12 gives 12-5+1 = 8 and volume 4 gives 0. For mode
    // "0" from 9, only volume 9 gives 1.
    const std::tuple<GradeStart, int, int> ordinals[] = {
        { { u"3"_s, 5 }, 5, 1 },
        { { u"3"_s, 5 }, 12, 8 },
        { { u"3"_s, 5 }, 4, 0 },
        { { u"1"_s, 1 }, 7, 7 },
        { { u"0"_s, 9 }, 9, 1 },
        { { u"0"_s, 9 }, 5, 0 },
    };
    for (const auto& [gradeStart, volumeNo, ordinal] : ordinals)
        EXPECT_EQ(VolumeOrdinal(gradeStart, volumeNo), ordinal) << gradeStart.mode.toStdString() << volumeNo;
    // Volume numbers outside 1 to 12, such as 0 and 13, have an empty caption.
    EXPECT_EQ(VolumeCaption(0), QString());
    EXPECT_EQ(VolumeCaption(13), QString());
}

TEST(Volumes, MenusPerMode)
{
    // Entry 8 exists even in mode "3": only entries 0 to 7 are visible, and the hidden entry still
    // carries tag 9, its index plus one.
    const VolumeMenus three = VolumeMenusFor({ u"3"_s, 5 });
    EXPECT_EQ(three.training[0].caption, u"三年级上册"_s);
    EXPECT_TRUE(three.training[7].visible);
    EXPECT_FALSE(three.training[8].visible);
    EXPECT_EQ(three.training[8].tag, 9);
    // A new-word entry's caption is the volume caption followed by "__" and a suffix, while its
    // hint is the bare volume caption.
    EXPECT_EQ(three.newWordPractice[1].caption, u"三年级下册__生词"_s);
    EXPECT_EQ(three.newWordPractice[1].hint, u"三年级下册"_s);
    EXPECT_EQ(three.singleNewWordItemHint, u"三年级上册"_s);
    // Modes with several volumes show the drop-down and the submenu and hide the single item. The
    // single item's hint is still the first listed volume's caption.
    EXPECT_TRUE(three.trainingHasDropDown && three.newWordSubmenuVisible && !three.singleNewWordItemVisible);

    const VolumeMenus one = VolumeMenusFor({ u"1"_s, 1 });
    EXPECT_TRUE(one.training[11].visible);
    EXPECT_EQ(one.newWordPractice[11].caption, u"六年级下册__生词"_s);
    EXPECT_EQ(one.singleNewWordItemHint, u"一年级上册"_s);

    // Mode "0" is the reverse: one visible single item with tag 1, whose hint is the caption of
    // its volume. Volume 13 has no caption, so its hint is nullopt.
    const VolumeMenus single = VolumeMenusFor({ u"0"_s, 9 });
    EXPECT_FALSE(single.trainingHasDropDown || single.newWordSubmenuVisible);
    EXPECT_TRUE(single.singleNewWordItemVisible);
    EXPECT_EQ(single.singleNewWordItemTag, 1);
    EXPECT_EQ(single.singleNewWordItemHint, u"五年级上册"_s);
    EXPECT_EQ(VolumeMenusFor({ u"0"_s, 13 }).singleNewWordItemHint, std::nullopt);
}

// folder() ends with '/' while ReadsEveryValueAndTheCourseTree passes dir.path() without it;
// LoadTextbookSettings accepts both forms.
class LoadEdition : public ::testing::Test
{
protected:
    QString folder() const { return dir.path() + u'/'; }
    void settings(const QString& text, const QString& code = u"PQ"_s)
    {
        // The settings text is written as UTF-8 to Data/systxt/Set<code>.ini, where the code
        // defaults to "PQ".
        WriteBytes(folder() + u"Data/systxt/Set"_s + code + u".ini"_s, text.toUtf8());
    }
    QTemporaryDir dir;
};

// The first three counts are separated by blanks and the rest by commas; both are accepted.
const QString kPages12 = u"20 22 24,26,28,30,32,34,36,38,40,42"_s;

TEST_F(LoadEdition, ReadsEveryValueAndTheCourseTree)
{
    // BanBen=W1 names the edition, and the course tree is read from Data/w1/XML/unit.xml. RLabel
    // and ibook_width are absent from this file and come out as "XXYY_PQ" and 1600.
    settings(u"[BasicSet]\nDianDu=0\nJiaoCai=外研版\nRCLabel=W\nGBegin=1Q\nBanBen=W1\nibook_height=900\n"
             u"[Book]\npage="_s
        + kPages12 + u"\npage2=1, 2 ,封面\n"_s);
    WriteBytes(folder() + u"Data/w1/XML/unit.xml"_s,
        R"(<u><v text="一年级上册" ImageIndex="0" SelectedIndex="2"/></u>)");

    const TextbookLoad load = LoadTextbookSettings(dir.path(), u"PQ"_s);
    EXPECT_TRUE(load.failures.isEmpty());
    const TextbookSettings& s = load.settings;
    EXPECT_FALSE(s.DianDu);
    EXPECT_EQ(s.JiaoCai, u"外研版"_s);
    EXPECT_EQ(s.EditionCode(), u"W1"_s);
    EXPECT_EQ(s.RLabel, u"XXYY_PQ"_s);
    EXPECT_EQ(s.ibookWidth, 1600);
    EXPECT_EQ(s.ibookHeight, 900);
    EXPECT_EQ(s.pageCounts, (std::array<int, 12> { 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42 }));
    // "W"+"1Q" joins to "W1Q", which gives mode "1" from volume 1, as in the GradeStart cases.
    EXPECT_EQ(load.gradeStart, (GradeStart { u"1"_s, 1 }));
    ASSERT_EQ(load.courseTree.volumes.size(), 1);
    EXPECT_EQ(load.courseTree.volumes[0].SelectedIndex, 2);
    // PageLabels(…, 2) reads "page2", splits it on commas and trims each item. The file has no
    // "page3", so that list is empty.
    EXPECT_EQ(PageLabels(*load.settingsFile, 2), (QStringList { u"1"_s, u"2"_s, u"封面"_s }));
    EXPECT_TRUE(PageLabels(*load.settingsFile, 3).isEmpty());
}

// The first twelve elements must all be numbers. Anything after the twelfth is ignored, even a
// word or an empty element. Fewer than twelve, a word, an empty or blank element among the first
// twelve, a leading comma, or no file at all is one failure.
TEST_F(LoadEdition, PageListsAndMissingFiles)
{
    struct Case
    {
        const char* what;
        QString page; // the "page" line; empty: no settings file at all
        bool fails;
    } const cases[] = {
        { "12 elements", kPages12, false },
        { "13 elements: the 13th is ignored", kPages12 + u",99"_s, false },
        { "11 elements", u"1,2,3,4,5,6,7,8,9,10,11"_s, true },
        { "a word among the first 12", u"1,2,3,4,5,six,7,8,9,10,11,12"_s, true },
        { "a word after the first 12", kPages12 + u",x"_s, false },
        { "an empty element among the first 12", u"1,2,,4,5,6,7,8,9,10,11,12,13"_s, true },
        { "a blank element among the first 12", u"1, ,3,4,5,6,7,8,9,10,11,12,13"_s, true },
        { "a list that starts with a comma", u",1,2,3,4,5,6,7,8,9,10,11,12"_s, true },
        { "an empty element after the 12th", kPages12 + u",,13"_s, false },
        { "no settings file", {}, true },
    };
    for (const Case& c : cases) {
        // The file is removed before each case so that the "no settings file" case really has
        // none.
        QFile::remove(folder() + u"Data/systxt/SetPQ.ini"_s);
        if (!c.page.isEmpty())
            settings(u"[Book]\npage="_s + c.page + u'\n');
        const TextbookLoad load = LoadTextbookSettings(folder(), u"PQ"_s);
        ASSERT_EQ(load.failures.size(), c.fails ? 1 : 0) << c.what;
        if (c.fails) {
            EXPECT_EQ(
                load.failures[0].error.message(), u"无法载入软件所需资源！\r\r请重新安装软件，或联系客服"_s);
            EXPECT_EQ(load.failures[0].error.title(), u"程序错误！"_s);
            EXPECT_TRUE(load.failures[0].error.details().contains(u"SetPQ.ini"_s)) << c.what;
            // A bad page list is reported but does not end the program.
            EXPECT_FALSE(load.endsProgram()) << c.what;
        }
        // Loading goes on either way: the defaults give the single volume 5.
        EXPECT_EQ(load.gradeStart, (GradeStart { u"0"_s, 5 })) << c.what;
        // The "a word among the first 12" case still has 12 as its twelfth element, yet the count
        // is 0, so numbers read before a failure are not kept.
        EXPECT_EQ(load.settings.pageCounts[11], c.fails ? 0 : 42) << c.what;
    }
}

TEST_F(LoadEdition, AnEmptyCoreKeyEndsTheProgram)
{
    for (const QString& key : { u"RLabel"_s, u"BanBen"_s }) {
        // The key is present but blank. That is a failure of its own that ends the program, with a
        // different message and title from the page-list failure.
        settings(u"[BasicSet]\nRCLabel=P\nGBegin=Q\n"_s + key + u"=  \n[Book]\npage="_s + kPages12);
        const TextbookLoad load = LoadTextbookSettings(folder(), u"PQ"_s);
        ASSERT_EQ(load.failures.size(), 1);
        EXPECT_EQ(load.failures[0].error.message(), u"无法载入软件核心文件。"_s);
        EXPECT_EQ(load.failures[0].error.title(), u"请重新安装软件或联系客服"_s);
        EXPECT_TRUE(load.endsProgram());
    }
    // Both failures at once: the missing page list is reported first.
    settings(u"[BasicSet]\nBanBen=\n"_s);
    // No [Book] section and a blank BanBen: two failures, in that order, and only the second one
    // ends the program.
    const TextbookLoad load = LoadTextbookSettings(folder(), u"PQ"_s);
    ASSERT_EQ(load.failures.size(), 2);
    EXPECT_FALSE(load.failures[0].endsProgram);
    EXPECT_TRUE(load.failures[1].endsProgram);
}

TEST_F(LoadEdition, ASingleVolumeEditionMustNameItsVolume)
{
    // "Z"+"Q" gives "ZQ", which is no known key. That is one failure that does not end the
    // program, mode "0" follows, and its one volume has no caption.
    settings(u"[BasicSet]\nRCLabel=Z\nGBegin=Q\n[Book]\npage="_s + kPages12);
    const TextbookLoad load = LoadTextbookSettings(folder(), u"PQ"_s);
    ASSERT_EQ(load.failures.size(), 1);
    EXPECT_FALSE(load.failures[0].endsProgram);
    EXPECT_EQ(load.gradeStart.mode, u"0"_s);
    EXPECT_TRUE(AvailableVolumes(load.gradeStart).first().caption.isEmpty());
}

} // namespace
