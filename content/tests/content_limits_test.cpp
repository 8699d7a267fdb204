// Content far beyond what real files hold is cut or refused where content_limits.h says, and
// reading it stays quick.
#include "content/app_error.h"
#include "content/content_limits.h"
#include "content/course_tree.h"
#include "content/new_word_book.h"
#include "content/textbook_settings.h"
#include "content/word_file.h"
#include "content_test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

// Each test gets its own scratch folder, removed with the fixture; at() names a file directly
// inside it.
class ContentLimitsTest : public ::testing::Test
{
protected:
    QString at(const QString& name) const { return dir.path() + u'/' + name; }
    QTemporaryDir dir;
};

// The tree holds three volumes: one with a 10 MiB caption, a chain of 100 nested nodes, and one
// unit with 30000 lessons. Each is cut to its own limit rather than refused, so all three volumes
// are still there.
TEST_F(ContentLimitsTest, TheCourseTreeIsCutToATableOfContents)
{
    const QByteArray hugeCaption(10 * 1024 * 1024, 'x');
    QByteArray deep;
    for (int i = 0; i < 100; ++i)
        deep += "<n text=\"level\">";
    for (int i = 0; i < 100; ++i)
        deep += "</n>";
    QByteArray wide = "<v text=\"many\"><u text=\"unit\">";
    for (int i = 0; i < 30000; ++i)
        wide += "<l text=\"lesson\"/>";
    wide += "</u></v>";
    WriteBytes(at(u"unit.xml"_s), "<tree><v text=\"" + hugeCaption + "\"/>" + deep + wide + "</tree>");

    const CourseTree tree = LoadCourseTree(at(u"unit.xml"_s));
    ASSERT_EQ(tree.volumes.size(), 3);
    EXPECT_EQ(tree.volumes[0].text.size(), limits::kMaxLineTextLength);
    int depth = 0;
    // Follows the first child down from the second volume. The count of nodes met equals the depth
    // limit, so nesting below it is dropped.
    for (const CourseNode* node = &tree.volumes[1]; node;
         node = node->children.isEmpty() ? nullptr : &node->children[0])
        ++depth;
    EXPECT_EQ(depth, limits::kMaxCourseTreeDepth);
    // Only bounds are checked: fewer lessons than the node limit, yet no more than 200 short of
    // it.
    const qsizetype lessons = tree.volumes[2].children[0].children.size();
    EXPECT_LT(lessons, limits::kMaxCourseTreeNodes);
    EXPECT_GT(lessons, limits::kMaxCourseTreeNodes - 200);
}

// 1500 words share one lesson tag, the first with a 100000-character English text. The lesson
// reader, the attribute reader and the whole-file reader each cut, and the NodeIndex column stays
// as long as the word lists.
TEST_F(ContentLimitsTest, WordFilesAreCutToWhatALessonAndALineHold)
{
    QByteArray xml = "<hanzi>\n";
    const QString longWord(100000, u'a');
    xml += WordElement({ "lesson101", longWord, u"长"_s, {}, {}, {} });
    for (int i = 1; i < 1500; ++i)
        xml += WordElement({ "lesson101", u"w%1"_s.arg(i), u"词"_s, {}, {}, {} });
    WriteBytes(at(u"hanzi1.xml"_s), xml + "</hanzi>\n");

    const LessonWordLists lists = ReadLessonWords(at(u"hanzi1.xml"_s), u"lesson101"_s).lists;
    EXPECT_EQ(lists.size(), limits::kMaxWordsPerLesson);
    EXPECT_EQ(lists.NodeIndex.size(), limits::kMaxWordsPerLesson);
    EXPECT_EQ(lists.English.first(), longWord.left(limits::kMaxLineTextLength));
    EXPECT_EQ(ReadAttributeList(at(u"hanzi1.xml"_s), u"lesson101"_s, u"English"_s).size(),
        limits::kMaxWordsPerLesson);
    EXPECT_EQ(ReadWordEntries(at(u"hanzi1.xml"_s)).first().English.size(), limits::kMaxLineTextLength);

    // A file larger than any word file is refused before it is read (the file is sparse).
    QFile huge(at(u"huge.xml"_s));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // resize extends the file without writing data, so only the size can cause the refusal. Each
    // reader reports it its own way: the lesson reader throws, the new-word list comes back empty
    // and the attribute update returns false.
    ASSERT_TRUE(huge.resize(limits::kMaxXmlFileBytes + 1));
    huge.close();
    EXPECT_THROW(ReadLessonWords(at(u"huge.xml"_s), u"lesson101"_s), AppError);
    EXPECT_TRUE(ListNewWords(at(u"huge.xml"_s)).isEmpty());
    EXPECT_FALSE(UpdateWordAttributes(at(u"huge.xml"_s), 0, u"Fav"_s, u"1"_s));
}

// "ab" plus the pair is four units. A cut at 3 would fall between the pair's two halves, so the
// whole pair is dropped and two units remain; at 4 the pair fits whole.
TEST_F(ContentLimitsTest, ACutNeverSplitsACharacter)
{
    const QString pair = u"😀"_s; // two UTF-16 units
    EXPECT_EQ(limits::CutText(u"ab"_s + pair, 3), u"ab"_s);
    EXPECT_EQ(limits::CutText(u"ab"_s + pair, 4), u"ab"_s + pair);
    EXPECT_EQ(limits::CutText(u"abc"_s, 2), u"ab"_s);
}

// The file has 5000 page numbers and a 5000-character edition name, with CRLF line ends. The name
// is cut to the line limit and page list 1 to kMaxPageLabels entries.
TEST_F(ContentLimitsTest, SettingsShowAShortNameAndALimitedPageList)
{
    QString pages;
    for (int i = 0; i < 5000; ++i)
        pages += QString::number(i) + u',';
    WriteBytes(at(u"Data/systxt/SetPQ.ini"_s),
        (u"[BasicSet]\r\nJiaoCai="_s + QString(5000, u'版')
            + u"\r\n[Book]\r\npage=1,2,3,4,5,6,7,8,9,10,11,12\r\npage1="_s + pages)
            .toUtf8());
    const TextbookLoad load = LoadTextbookSettings(dir.path(), u"PQ"_s);
    EXPECT_EQ(load.settings.JiaoCai.size(), limits::kMaxLineTextLength);
    EXPECT_EQ(PageLabels(*load.settingsFile, 1).size(), limits::kMaxPageLabels);
}

} // namespace
