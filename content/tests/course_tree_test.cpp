/*
 * Checks the course-tree reader against a small unit.xml: which nodes are read and how positions
 * address them. It checks how a lesson's position yields its word file, tag, display name and
 * sound and timing stems under a program folder. It also checks that word sounds and pictures are
 * found whatever letter case the folders on disk have.
 */
#include "content/course_tree.h"
#include "content/text_codec.h"
#include "content_test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

// There are two volumes, the first with two units. Lesson 1 has a non-numeric SelectedIndex, and a
// comment between lessons shows that comments are not read as nodes.
const QByteArray kUnitXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<tree>
  <volume text="三年级上册" ImageIndex="0" SelectedIndex="0">
    <unit text="Unit 1" ImageIndex="1" SelectedIndex="1">
      <lesson text="Lesson 1" ImageIndex="2" SelectedIndex="x"/>
      <!-- a comment is no node -->
      <lesson text="Lesson 2" ImageIndex="2" SelectedIndex="2"/>
    </unit>
    <unit text="Unit 2" ImageIndex="1" SelectedIndex="1">
      <lesson text="Let's talk" ImageIndex="2" SelectedIndex="2"/>
    </unit>
  </volume>
  <volume text="三年级下册" ImageIndex="0" SelectedIndex="0"/>
</tree>
)";

class CourseTreeTest : public ::testing::Test
{
protected:
    QString folder() const { return dir.path() + u'/'; }
    QTemporaryDir dir;
};

TEST_F(CourseTreeTest, LoadsTheTableOfContents)
{
    WriteBytes(folder() + u"unit.xml"_s, kUnitXml);
    const CourseTree tree = LoadCourseTree(folder() + u"unit.xml"_s);
    ASSERT_EQ(tree.volumes.size(), 2);
    // Positions are indices from zero: volume 0, unit 0, lesson 1 is "Lesson 2". A position past
    // the children, or a negative one, gives null.
    const CourseNode* lesson = tree.nodeAt({ 0, 0, 1 });
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(*lesson, (CourseNode { u"Lesson 2"_s, 2, 2, {} }));
    EXPECT_EQ(tree.nodeAt({ 0, 0, 0 })->SelectedIndex, 0); // not a number
    EXPECT_EQ(tree.nodeAt({ 0, 1 })->children.size(), 1);
    EXPECT_EQ(tree.nodeAt({ 0, 2 }), nullptr);
    EXPECT_EQ(tree.nodeAt({ -1 }), nullptr);
    EXPECT_EQ(FirstLesson(tree), (LessonPosition { 0, 0, 0 }));

    // The first 120 bytes end inside an element. Broken XML, like a missing file, gives an empty
    // tree rather than an error.
    WriteBytes(folder() + u"broken.xml"_s, kUnitXml.left(120));
    EXPECT_TRUE(LoadCourseTree(folder() + u"broken.xml"_s).isEmpty());
    EXPECT_TRUE(LoadCourseTree(folder() + u"missing.xml"_s).isEmpty());
    EXPECT_EQ(FirstLesson(CourseTree {}), std::nullopt);
}

// The declaration names GBK, but the bytes are UTF-8 behind a byte order mark, and the Chinese
// caption must come back intact.
TEST_F(CourseTreeTest, AUtf8ByteOrderMarkWinsOverTheDeclaration)
{
    QByteArray bytes = kUnitXml;
    bytes.replace("encoding=\"UTF-8\"", "encoding=\"GBK\"");
    WriteBytes(folder() + u"unit.xml"_s, "\xEF\xBB\xBF" + bytes);
    const CourseTree tree = LoadCourseTree(folder() + u"unit.xml"_s);
    ASSERT_EQ(tree.volumes.size(), 2);
    EXPECT_EQ(tree.volumes[0].text, u"三年级上册"_s);
}

TEST_F(CourseTreeTest, LessonContextFromTheLessonsPosition)
{
    WriteBytes(folder() + u"unit.xml"_s, kUnitXml);
    const CourseTree tree = LoadCourseTree(folder() + u"unit.xml"_s);

    // The program folder is given here without a trailing slash and below with one; both give a
    // single slash before Data. The stems use the unit caption as a folder and the lesson caption
    // as the file name, under Lesson/ for sound and original/ for timing.
    const std::optional<LessonContext> first = LessonContextFor(tree, { 0, 0, 0 }, u"/opt/lumoro"_s, u"PQ"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->VolumeWordFile, u"/opt/lumoro/Data/PQ/xml/hanzi1.xml"_s);
    EXPECT_EQ(first->LessonTag, u"lesson101"_s);
    // The display name is the volume caption, an arrow, and the lesson caption in brackets.
    EXPECT_EQ(first->LessonDisplayName, u"三年级上册→【Lesson 1】"_s);
    EXPECT_EQ(first->LessonTitle, u"Lesson 1"_s);
    EXPECT_EQ(first->LessonSoundStem, u"/opt/lumoro/Data/PQ/Lesson/Unit 1/Lesson/Lesson 1"_s);
    EXPECT_EQ(first->LessonTimingStem, u"/opt/lumoro/Data/PQ/Lesson/Unit 1/original/Lesson 1"_s);

    const std::optional<LessonContext> talk = LessonContextFor(tree, { 0, 1, 0 }, u"/p/"_s, u"PQ"_s);
    ASSERT_TRUE(talk);
    // Unit index 1 is the second unit, so its first lesson is lesson201: the tag counts units and
    // lessons from one.
    EXPECT_EQ(talk->LessonTag, u"lesson201"_s);
    EXPECT_EQ(talk->LessonSoundStem, u"/p/Data/PQ/Lesson/Unit 2/Lesson/Let's talk"_s);

    // Units, volumes and nodes that are not there are no lessons.
    EXPECT_FALSE(LessonContextFor(tree, { 0, 0, 5 }, u"/p/"_s, u"PQ"_s));
    // {1, 0, 0} names the second volume, which has no units.
    EXPECT_FALSE(LessonContextFor(tree, { 1, 0, 0 }, u"/p/"_s, u"PQ"_s));

    // The lesson number takes at least two digits and the unit none extra. Unit 10, lesson 1 gives
    // lesson1001; unit 2, lesson 100 gives lesson2100.
    const std::pair<std::pair<int, int>, QString> tags[] = {
        { { 1, 1 }, u"lesson101"_s },
        { { 1, 10 }, u"lesson110"_s },
        { { 10, 1 }, u"lesson1001"_s },
        { { 12, 3 }, u"lesson1203"_s },
        { { 2, 100 }, u"lesson2100"_s },
    };
    for (const auto& [numbers, tag] : tags)
        EXPECT_EQ(LessonTagFor(numbers.first, numbers.second), tag);
}

TEST_F(CourseTreeTest, MovieBaseDir)
{
    // Backslashes become slashes, a drive colon becomes "|", a leading slash is dropped, and the
    // base ends in one slash. The root folder gives an empty base.
    const std::pair<QString, QString> cases[] = {
        { u"C:\\Apps\\Learn\\"_s, u"C|/Apps/Learn/"_s },
        { u"D:\\a b\\"_s, u"D|/a b/"_s },
        { u"/opt/lumoro/"_s, u"opt/lumoro/"_s },
        { u"/opt/lumoro"_s, u"opt/lumoro/"_s },
        { u"/"_s, u""_s },
    };
    for (const auto& [folder, base] : cases)
        EXPECT_EQ(MovieBaseDir(folder), base) << folder.toStdString();
}

TEST_F(CourseTreeTest, WordSoundsAndPicturesAreFoundWhateverTheFoldersLetterCase)
{
    // The sound file name is the word encoded with EncodeSafeText plus .mp3. With no file on disk,
    // the path keeps the letter case as asked.
    const QString name = EncodeSafeText(u"apple"_s) + u".mp3"_s;
    EXPECT_EQ(WordSoundPath(folder(), u"PQ"_s, u"apple"_s), folder() + u"Data/PQ/sound/"_s + name);
    // The URL has three slashes before the path, because mid(1) drops the folder's own leading
    // slash. The program folder here has no trailing slash.
    EXPECT_EQ(WordSoundUrl(dir.path(), u"PQ"_s, u"apple"_s),
        u"file:///"_s + folder().mid(1) + u"Data/PQ/sound/YXBwbGU=.mp3"_s);

    // Once DATA/PQ/Sound exists, each folder in the result takes the letter case found on disk.
    WriteBytes(folder() + u"DATA/PQ/Sound/"_s + name, "mp3");
    EXPECT_EQ(WordSoundPath(folder(), u"PQ"_s, u"apple"_s), folder() + u"DATA/PQ/Sound/"_s + name);
    EXPECT_TRUE(WordSoundUrl(folder(), u"PQ"_s, u"apple"_s).endsWith(u"/DATA/PQ/Sound/YXBwbGU=.mp3"_s));

    // With no picture the path is empty. A .PNG is returned over a .jpg, and a .swf over both,
    // whatever the extension's letter case.
    EXPECT_EQ(WordPicturePath(folder(), u"apple"_s), QString());
    WriteBytes(folder() + u"Data/picture/apple.jpg"_s, "jpg");
    EXPECT_EQ(WordPicturePath(folder(), u"apple"_s), folder() + u"Data/picture/apple.jpg"_s);
    WriteBytes(folder() + u"Data/picture/apple.PNG"_s, "png");
    EXPECT_EQ(WordPicturePath(folder(), u"apple"_s), folder() + u"Data/picture/apple.PNG"_s);
    WriteBytes(folder() + u"Data/picture/apple.swf"_s, "swf");
    EXPECT_EQ(WordPicturePath(folder(), u"apple"_s), folder() + u"Data/picture/apple.swf"_s);
}

} // namespace
