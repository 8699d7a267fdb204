// The word table offscreen on the fake engine: a small edition of two volumes written here, the
// tree and list as the pupil meets them, the search over every volume and the recorder's place.
#include "vocab/word_search.h"
#include "vocab/word_table.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/tests/window_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// Two volumes as top-level nodes: the first has one unit with lessons 1 and 2, and the second has
// units 1 and 2 with one lesson each. Only leaves are lessons, so words tagged lesson103 or
// lesson301 below never reach a list, and lesson102 has no words at all.
const QByteArray kTree = R"(<?xml version="1.0" encoding="UTF-8"?>
<tree>
  <node text="三年级上册" ImageIndex="0" SelectedIndex="0">
    <node text="Unit 1" ImageIndex="1" SelectedIndex="1">
      <node text="Lesson 1" ImageIndex="2" SelectedIndex="2"/>
      <node text="Lesson 2" ImageIndex="2" SelectedIndex="2"/>
    </node>
  </node>
  <node text="三年级下册" ImageIndex="0" SelectedIndex="0">
    <node text="Unit 1" ImageIndex="1" SelectedIndex="1">
      <node text="Lesson 1" ImageIndex="2" SelectedIndex="2"/>
    </node>
    <node text="Unit 2" ImageIndex="1" SelectedIndex="1">
      <node text="Lesson 1" ImageIndex="2" SelectedIndex="2"/>
    </node>
  </node>
</tree>
)";

// Each test starts from the same edition: the tree above for the state's edition, one word file
// per volume, and a sound file for five of the words. The table itself is made only by open().
class WordTableTest : public WindowTest
{
protected:
    WordTableTest()
    {
        WriteBytes(CourseTreePath(state.programFolder, state.editionCode()), kTree);
        // Volume 1: each entry is element name, English and Chinese, with three fields left empty.
        // Two words are for lesson101 and three for lesson103.
        writeWords(1,
            { { "lesson101", u"pen"_s, u"钢笔"_s, {}, {}, {} },
                { "lesson101", u"ruler"_s, u"尺子"_s, {}, {}, {} },
                { "lesson103", u"bag"_s, u"书包"_s, {}, {}, {} },
                { "lesson103", u"book"_s, u"书"_s, {}, {}, {} },
                { "lesson103", u"desk"_s, u"书桌"_s, {}, {}, {} } });
        // Volume 2: lesson201 holds dog, Ice cream and pen in that order, so a hit on Ice cream is
        // row 1 and a hit on pen is row 2. Pen also stands in volume 1, for the search tests.
        writeWords(2,
            { { "lesson101", u"cat"_s, u"猫"_s, {}, {}, {} }, { "lesson201", u"dog"_s, u"狗"_s, {}, {}, {} },
                { "lesson201", u"Ice cream"_s, u"冰淇淋"_s, {}, {}, {} },
                { "lesson201", u"pen"_s, u"钢笔"_s, {}, {}, {} },
                { "lesson301", u"sun"_s, u"太阳"_s, {}, {}, {} } });
        for (const char* word : { "pen", "ruler", "cat", "dog", "Ice cream" })
            WriteBytes(state.wordSoundPath(QString::fromUtf8(word)), "x");
    }
    // Makes a fresh table on each call and the unique_ptr destroys the previous one, so a second
    // open() sees state changes made in between.
    Tfrmdcb& open()
    {
        table = std::make_unique<Tfrmdcb>(state);
        table->resize(1200, 700);
        table->show();
        return *table;
    }
    // Texts of the first four columns of row r; every one of those cells must hold an item.
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < 4; ++c)
            texts.append(table->lv_shengci->item(r, c)->text());
        return texts;
    }
    // Tree item by zero-based volume, unit and lesson, the same indices a WordHit's lesson
    // position uses.
    QTreeWidgetItem* lesson(int v, int u, int l) const
    {
        return table->tv_mulu->topLevelItem(v)->child(u)->child(l);
    }
    // Empty when nothing was played, because value() at index -1 gives a default QString.
    QString lastPlayed() const { return audio.playedFiles().value(audio.playedFiles().size() - 1); }
    // Goes through typing and Return in the box, so the key handling is covered too.
    void search(const QString& text)
    {
        table->txtwordfind->setText(text);
        table->txtwordfind->setFocus();
        QTest::keyClick(table->txtwordfind, Qt::Key_Return);
    }

    std::unique_ptr<Tfrmdcb> table;
};

TEST_F(WordTableTest, FirstShowingBuildsTheTreeAndShowsTheFirstLessonsFirstWord)
{
    open();
    EXPECT_EQ(table->tv_mulu->topLevelItemCount(), 2);
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(0, 0, 0));
    ASSERT_EQ(table->lv_shengci->rowCount(), 2);
    EXPECT_EQ(row(0), (QStringList { u"1"_s, u"pen"_s, u"钢笔"_s, u"[x]"_s }));
    EXPECT_EQ(row(1), (QStringList { u"2"_s, u"ruler"_s, u"尺子"_s, u"[x]"_s }));
    EXPECT_EQ(table->lv_shengci->item(0, 1)->background().color(), QColor(124, 206, 248));
    EXPECT_EQ(table->lv_shengci->item(1, 1)->background().color(), QColor(120, 180, 218));
    EXPECT_EQ(table->lv_shengci->currentRow(), 0);
    EXPECT_EQ(table->txtword->text(), u"pen"_s);
    EXPECT_EQ(table->lblyinbiao->text(), u"[x]"_s);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"pen"_s));
    // Unit and lesson numbers count from 1, so lesson(0, 0, 0) gives 1 and 1.
    EXPECT_EQ(table->iunit, 1);
    EXPECT_EQ(table->ilesson, 1);

    // A click on a row plays it and shows its phonetic; the word label plays its word.
    table->txtwordfind->setText(u"x"_s);
    // Stale values are set first, so the checks below prove the click rewrote the phonetic and
    // emptied the search box.
    table->lblyinbiao->setText(u"?"_s);
    table->lv_shengci->setCurrentCell(1, 1);
    table->lv_shengciClick(1);
    EXPECT_EQ(table->txtword->text(), u"ruler"_s);
    EXPECT_EQ(table->lblyinbiao->text(), u"[x]"_s);
    EXPECT_TRUE(table->txtwordfind->text().isEmpty());
    // Cleared so the last played file can only come from the click on the word label.
    audio.clearLog();
    QTest::mouseClick(table->txtword, Qt::LeftButton);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"ruler"_s));
}

TEST_F(WordTableTest, UnitsKeepTheListAndAnEmptyLessonSelectsNothing)
{
    open();
    table->tv_mulu->setCurrentItem(table->tv_mulu->topLevelItem(0)->child(0));
    EXPECT_EQ(table->lv_shengci->rowCount(), 2) << "a unit leaves the last lesson's list";

    table->tv_mulu->setCurrentItem(lesson(0, 0, 1)); // lesson102: no word
    EXPECT_EQ(table->lv_shengci->rowCount(), 0);
    table->lblyinbiao->setText(u"as it was"_s);
    // Hiding and showing again must not reselect the first lesson, pick a row, touch the phonetic
    // label or play anything.
    table->hide();
    audio.clearLog();
    table->show();
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(0, 0, 1)) << "the lesson chosen before stays";
    EXPECT_EQ(table->lv_shengci->currentRow(), -1);
    EXPECT_EQ(table->lblyinbiao->text(), u"as it was"_s);
    EXPECT_TRUE(audio.log().filter(u"play"_s).isEmpty()) << "nothing to play";

    // A word file that cannot be read leaves the list empty, without a message.
    QFile::remove(wordFile(2));
    table->tv_mulu->setCurrentItem(lesson(1, 0, 0));
    EXPECT_EQ(table->lv_shengci->rowCount(), 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// The tree is kept between showings, but not across a change of edition: a leaf of the old tree
// would read the new edition's word files.
TEST_F(WordTableTest, AnotherEditionBringsItsOwnTree)
{
    open();
    table->tv_mulu->setCurrentItem(lesson(1, 1, 0));
    table->hide();
    // Switches the edition code. The new edition's tree below keeps only the first volume:
    // everything before the second top-level node, then a closing tag.
    state.edition.BanBen = u"W1Q"_s;
    WriteBytes(CourseTreePath(state.programFolder, u"W1Q"_s),
        kTree.left(kTree.indexOf("  <node text=\"三年级下册\"")) + "</tree>\n");
    writeWords(1, { { "lesson101", u"cat"_s, u"猫"_s, {}, {}, {} } });
    table->show();
    EXPECT_EQ(table->tv_mulu->topLevelItemCount(), 1);
    // The old selection, lesson(1, 1, 0), has no place in the new tree, so the first lesson is
    // chosen and its only word shown.
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(0, 0, 0));
    ASSERT_EQ(table->lv_shengci->rowCount(), 1);
    EXPECT_EQ(table->txtword->text(), u"cat"_s);
}

TEST_F(WordTableTest, SearchFindsAWordInAnotherVolumeAndGoesOnToItsNextPlace)
{
    open();
    // Blanks are collapsed and case is ignored, so this matches Ice cream in lesson201 of volume
    // 2, row 1 after dog.
    search(u"  ice   CREAM "_s);
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(1, 1, 0));
    ASSERT_EQ(table->lv_shengci->rowCount(), 3);
    EXPECT_EQ(table->lv_shengci->currentRow(), 1);
    EXPECT_EQ(table->txtword->text(), u"Ice cream"_s);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"Ice cream"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());

    // "pen" stands in volume 1 and in volume 2: each search goes on to the next place.
    table->txtwordfind->setText(u"pen"_s);
    // The hits for pen are ({0,0,0}, 0) and ({1,1,0}, 2). Shown is ({1,1,0}, 1), so the next is
    // row 2 of the same lesson; after that nothing follows and the search wraps to volume 1, row
    // 0.
    table->CnSpeedButton1Click();
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(1, 1, 0));
    EXPECT_EQ(table->lv_shengci->currentRow(), 2);
    table->CnSpeedButton1Click();
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(0, 0, 0));
    EXPECT_EQ(table->lv_shengci->currentRow(), 0);
}

TEST_F(WordTableTest, ASearchWithoutAHitSaysSoOnce)
{
    open();
    search(u"elephant"_s);
    // Exactly one information prompt, quoting the typed word, and the selection stays on the first
    // lesson.
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info, u"没有找到单词“elephant”，请检查拼写后再查找一次。"_s,
            u"单词查找说明！"_s } }));
    EXPECT_EQ(table->tv_mulu->currentItem(), lesson(0, 0, 0));
    // The Enter that closes the message box is released in the search box: no second search.
    QTest::keyRelease(table->txtwordfind, Qt::Key_Return);
    EXPECT_EQ(prompt.shown().size(), 1);

    // With an empty box the button asks for a word instead of searching.
    prompt.clear();
    table->txtwordfind->clear();
    table->CnSpeedButton1Click();
    EXPECT_EQ(prompt.last().text, u"请先在查找框中输入要查找的英语单词！"_s);
}

TEST_F(WordTableTest, WithoutAKnownDeviceTheRecorderGivesWayToAHint)
{
    open();
    // Without a known recording device the record button is hidden and the recorder's position
    // label carries a hint.
    EXPECT_TRUE(table->recorder->bRecord->isHidden());
    EXPECT_EQ(table->recorder->lPos->text(), u"可点击上面的单词，朗读单词。"_s);
    EXPECT_EQ(table->lblinfo->text(), u"输入要查找的单词，可以在全册中进行单词查找。"_s);

    // Fake audio now reports recording and one microphone input, and open() builds a new table
    // that sees them.
    audio.setRecordingAvailable(true);
    state.RecordingAvailable = true;
    audio.setRecordInputs({ { u"Microphone"_s, true, RecordInputKind::Microphone, 0.5f } });
    open();
    EXPECT_TRUE(table->recorder->isVisible());
    EXPECT_TRUE(table->recorder->ComboBox1->isVisible()) << "the word table shows the input selector";
    QTest::mouseClick(table->recorder->bRecord, Qt::LeftButton);
    ASSERT_TRUE(table->recorder->isRecording());
    // With the host marked parked, closing the table must stop recording and unpark it exactly
    // once.
    host.parked = true;
    table->close();
    EXPECT_FALSE(table->recorder->isRecording()) << "closing stops the recording";
    EXPECT_EQ(host.unparks, 1);
}

TEST(WordSearch, EveryPlaceInTreeOrderAndTheNextAfterTheOneShown)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    WriteBytes(CourseTreePath(folder, u"PQ"_s), kTree);
    // Volume 1 of this edition: lesson1010 contains the tag lesson101, so Don’t counts as row 1 of
    // lesson 1. Lesson103 has no leaf, so its pen is never a hit.
    WriteBytes(VolumeWordFilePath(folder, u"PQ"_s, 1),
        WordFile({ { "lesson101", u"pen"_s, u"钢笔"_s, {}, {}, {} },
            { "lesson1010", u"Don’t"_s, u"不要"_s, {}, {}, {} },
            { "lesson103", u"pen"_s, u"钢笔"_s, {}, {}, {} } }));
    // Volume 2 cannot be read as a word file, so its lessons give no hit and the search still
    // returns.
    WriteBytes(VolumeWordFilePath(folder, u"PQ"_s, 2), "not xml");
    const CourseTree tree = LoadCourseTree(CourseTreePath(folder, u"PQ"_s));

    // Case is ignored: PEN finds pen at row 0 of the first lesson only.
    EXPECT_EQ(FindWordInEdition(tree, folder, u"PQ"_s, u"PEN"_s), (QList<WordHit> { { { 0, 0, 0 }, 0 } }));
    // lesson1010 holds the tag lesson101: its word is in lesson 1's list; the typed apostrophe
    // finds the course's.
    EXPECT_EQ(FindWordInEdition(tree, folder, u"PQ"_s, u"don't"_s), (QList<WordHit> { { { 0, 0, 0 }, 1 } }));
    // Blanks alone reduce to an empty search form, which finds nothing.
    EXPECT_TRUE(FindWordInEdition(tree, folder, u"PQ"_s, u"   "_s).isEmpty());

    const QList<WordHit> hits { { { 0, 0, 0 }, 0 }, { { 1, 1, 0 }, 2 } };
    // Nothing shown gives the first hit, and after the first comes the second. After the last, the
    // list wraps round; an empty list gives none.
    EXPECT_EQ(NextHit(hits, std::nullopt), hits[0]);
    EXPECT_EQ(NextHit(hits, WordHit { { 0, 0, 0 }, 0 }), hits[1]);
    EXPECT_EQ(NextHit(hits, WordHit { { 1, 1, 0 }, 2 }), hits[0]);
    EXPECT_EQ(NextHit({}, std::nullopt), std::nullopt);
}

} // namespace
} // namespace lumoro
