// The dictation's word list window, offscreen: adding the checked words to the new-word book of
// the file the words came from, read back from disk, and every way that saves nothing.
#include "drills/dictation_word_list.h"
#include "widgets/tests/window_test_support.h"
#include "widgets/word_report_list.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The question text the window asks before it writes; the first test expects it as the Question
// prompt that comes before the success note.
const QString kConfirm
    = u"请注意：点击“是”按钮，将全部选中的单词加入生词库。\r\r你是否确认要将选中的单词加入生词库？"_s;
// The Info prompt that each spoiled save in the second test must end with, after the confirmation.
const PromptRequest kFailed { PromptKind::Info, u"词库信息错误，添加生词失败！"_s, u"添加生词说明！"_s,
    PromptIcon::Information };

class DictationWordListTest : public WindowTest
{
protected:
    DictationWordListTest()
    {
        // Volume 1 holds the three lesson101 words at positions 0 to 2 and then two lesson102
        // words, so favs(1) reads back five marks in that order.
        writeWords(1,
            {
                { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} },
                { "lesson101", u"pear"_s, u"梨"_s, {}, {}, {} },
                { "lesson101", u"peach"_s, u"桃子"_s, {}, {}, {} },
                { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} },
                { "lesson102", u"dog"_s, u"狗"_s, {}, {}, {} },
            });
        // Volume 2 is written only so the first test can show its bytes stay the same when the
        // state points at it.
        writeWords(2,
            {
                { "lesson201", u"red"_s, u"红色"_s, {}, {}, {} },
                { "lesson201", u"blue"_s, u"蓝色"_s, {}, {}, {} },
                { "lesson201", u"green"_s, u"绿色"_s, {}, {}, {} },
                { "lesson202", u"one"_s, u"一"_s, {}, {}, {} },
                { "lesson202", u"two"_s, u"二"_s, {}, {}, {} },
            });
        // Only "pear" gets a sound file, so clicking "peach" plays nothing.
        WriteBytes(state.wordSoundPath(u"pear"_s), "x");
    }
    ~DictationWordListTest() override { list.close(); }

    // A typed dictation of lesson101 in which "pear" was wrong.
    void showTyped()
    {
        // The numbers 0 to 2 match the words' positions in volume 1. true marks a typed dictation,
        // and the last list holds the pupil's answers. Only "paer" is wrong; "Peach" differs only
        // by case and still counts as right.
        list.setResult({ wordFile(1), u"Unit 1"_s,
            { { u"apple"_s, u"苹果"_s, 0 }, { u"pear"_s, u"梨"_s, 1 }, { u"peach"_s, u"桃子"_s, 2 } }, true,
            { u"apple"_s, u"paer"_s, u"Peach"_s } });
        list.show();
    }
    // Reads the file back from disk and collects each entry's Fav mark in file order, so a check
    // sees what was saved rather than what the window shows.
    QStringList favs(int ordinal) const
    {
        QStringList marks;
        for (const WordEntry& word : ReadWordEntries(wordFile(ordinal)))
            marks.append(word.Fav);
        return marks;
    }

    // The window shares the fixture's state, so a test that changes state.lesson changes what the
    // window sees.
    Tfrm_wnnx_list list { state };
};

TEST_F(DictationWordListTest, CheckedWordsGoIntoTheBookOfTheFileTheyCameFrom)
{
    showTyped();
    // Only the wrong answer, row 1, starts checked.
    EXPECT_EQ(list.lv_wordlist->checkedRows(), (QList<int> { 1 }));
    // A click on a row says its word and checks it.
    const QRect cell = list.lv_wordlist->visualItemRect(list.lv_wordlist->item(2, Tfrm_wnnx_list::English));
    // A click toggles the row: row 2 becomes checked here, and the next click on row 1 unchecks
    // it.
    QTest::mouseClick(list.lv_wordlist->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list.lv_wordlist->checkedRows(), (QList<int> { 1, 2 }));
    QTest::mouseClick(list.lv_wordlist->viewport(), Qt::LeftButton, {},
        list.lv_wordlist->visualItemRect(list.lv_wordlist->item(1, Tfrm_wnnx_list::English)).center());
    EXPECT_EQ(audio.playedFiles(), (QStringList { state.wordSoundPath(u"pear"_s) })); // "peach" has no sound
    EXPECT_EQ(list.lv_wordlist->checkedRows(), (QList<int> { 2 }));
    // Checking all and then unchecking row 0 leaves rows 1 and 2. That matches the "2" in the
    // success note and the two "1" marks at positions 1 and 2.
    list.chkall->click();
    EXPECT_EQ(list.lv_wordlist->checkedRows(), (QList<int> { 0, 1, 2 }));
    list.lv_wordlist->setChecked(0, false);

    // The pupil has moved on to a lesson of the other volume meanwhile.
    state.lesson.VolumeWordFile = wordFile(2);
    const QByteArray otherVolume = ReadBytes(wordFile(2));
    // Answers yes to the confirmation question, so the write goes ahead.
    prompt.answerNext(true);
    list.btnjudgeClick();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Question, kConfirm, u"加入生词确认？"_s, PromptIcon::Question },
            { PromptKind::Info, u"已经成功将选中的2个单词加入生词！"_s, u"生词添加成功！"_s,
                PromptIcon::Information } }));
    EXPECT_EQ(favs(1), (QStringList { u""_s, u"1"_s, u"1"_s, u""_s, u""_s }));
    EXPECT_EQ(ReadBytes(wordFile(2)), otherVolume);
}

TEST_F(DictationWordListTest, AFailedSaveIsToldEveryTimeAndChangesNothing)
{
    // Each case spoils the save in one way after the window is shown with row 2 checked.
    struct Case
    {
        const char* name;
        std::function<void()> breakFile;
    };
    const QList<Case> cases {
        { "a word that is no longer in the file",
            [&] { list.lv_wordlist->item(2, list.lv_wordlist->idColumn())->setText(u"9"_s); } },
        { "a file that does not load", [&] { WriteBytes(wordFile(1), "<hanzi><lesson101 English="); } },
        { "a file that is gone", [&] { QFile::remove(wordFile(1)); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten and the window reopened for each case, because the case before may
        // have removed or corrupted the file.
        writeWords(1,
            { { "lesson101", u"apple"_s, u"苹果"_s, {}, {}, {} },
                { "lesson101", u"pear"_s, u"梨"_s, {}, {}, {} },
                { "lesson101", u"peach"_s, u"桃子"_s, {}, {}, {} },
                { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} },
                { "lesson102", u"dog"_s, u"狗"_s, {}, {}, {} } });
        list.close();
        showTyped();
        list.lv_wordlist->setChecked(2, true);
        c.breakFile();
        const QByteArray before = ReadBytes(wordFile(1));
        // Two attempts show the failure is reported every time, not just once. Each attempt must
        // show exactly two prompts: the confirmation and then kFailed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            prompt.clear();
            prompt.answerNext(true);
            list.btnjudgeClick();
            ASSERT_EQ(prompt.shown().size(), 2);
            EXPECT_EQ(prompt.last(), kFailed);
        }
        // After both attempts, the bytes on disk match the ones read before them.
        EXPECT_EQ(ReadBytes(wordFile(1)), before);
    }
}

TEST_F(DictationWordListTest, NothingIsSavedWithoutRowsChecksOrConsent)
{
    // No result has been set, so the list has no rows and the click ends in the no-records note.
    list.show();
    list.btnjudgeClick();
    EXPECT_EQ(
        prompt.last(), (PromptRequest { PromptKind::Info, u"没有选中单词记录。"_s, u"加入生词库说明！"_s }));
    list.close();

    // On paper nothing is judged and nothing comes checked.
    list.setResult(
        { wordFile(1), u"Unit 1"_s, { { u"apple"_s, u"苹果"_s, 0 }, { u"pear"_s, u"梨"_s, 1 } }, false, {} });
    list.show();
    EXPECT_TRUE(list.lv_wordlist->checkedRows().isEmpty());
    EXPECT_TRUE(list.lv_wordlist->isColumnHidden(Tfrm_wnnx_list::Judgement));
    const QByteArray before = ReadBytes(wordFile(1));
    prompt.clear();
    prompt.answerNext(true);
    // There are rows but none is checked, so the click ends in a different note.
    list.btnjudgeClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"没有选中要加入的生词。\r请保证单词最前面的复选框选中"_s,
            u"添加生词说明！"_s }));

    list.lv_wordlist->setChecked(0, true);
    // Answering no to the confirmation leaves the file's bytes as they were.
    prompt.answerNext(false);
    list.btnjudgeClick();
    EXPECT_EQ(prompt.last().kind, PromptKind::Question);
    EXPECT_EQ(ReadBytes(wordFile(1)), before);

    // Closing empties both the rows and the stored result's words.
    list.close();
    EXPECT_EQ(list.lv_wordlist->rowCount(), 0);
    EXPECT_TRUE(list.result().words.isEmpty());
}

} // namespace
} // namespace lumoro
