// The new-word book window, offscreen: its list, its volumes, its buttons and how it opens the
// practice. The word file is read back from disk after every change.
#include "vocab/new_word_book_window.h"
#include "vocab/new_word_practice.h"
#include "widgets/progress_recorder.h"
#include "widgets/tests/window_test_support.h"
#include "widgets/word_report_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

class NewWordBookWindowTest : public WindowTest
{
protected:
    NewWordBookWindowTest()
    {
        // Each record's fields after its tag are English, Chinese, Fav, TestRight and TestTotal,
        // the order in which the deletion test reads them back.
        writeWords(1,
            {
                { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, u"2"_s, u"3"_s },
                { "lesson101", u"pear"_s, u"梨"_s, u"0"_s, u"1"_s, u"1"_s },
                { "lesson102", u"peach"_s, u"桃"_s, u"11"_s, {}, u"3"_s },
                { "lesson102", u"plum"_s, u"李子"_s, {}, {}, {} },
                { "lesson103", u"grape"_s, u"葡萄"_s, u"1"_s, {}, {} },
            });
        writeWords(2, { { "lesson101", u"tiger"_s, u"老虎"_s, u"1"_s, {}, {} } });
    }
    Tfrmscb& open()
    {
        book = std::make_unique<Tfrmscb>(state);
        book->show();
        return *book;
    }
    // Column 0 is left out, so a row is compared from column 1 onward.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int column = 1; column < book->lv_shengci->columnCount(); ++column)
            cells.append(book->lv_shengci->cellText(r, column));
        return cells;
    }

    std::unique_ptr<Tfrmscb> book;
};

TEST_F(NewWordBookWindowTest, ListsTheMarkedWordsWithTheirFigures)
{
    open();
    EXPECT_EQ(book->windowTitle(), u"生词本"_s);
    EXPECT_FALSE(book->Rb_danyuan->isHidden());
    EXPECT_EQ(book->volumeButtons->buttons().size(), 8);
    EXPECT_EQ(book->volumeButtons->button(0)->text(), u"三年级上册"_s);
    EXPECT_EQ(book->selectedVolume(), 0);
    ASSERT_EQ(book->lv_shengci->rowCount(), 3);
    // "Fav" = "11" is listed, "0" and "" are not; the hidden last column holds the NodeIndex.
    EXPECT_EQ(row(0), (QStringList { u"1"_s, u"apple"_s, u"苹果"_s, u"[x]"_s, u"3"_s, u"66%"_s, u"0"_s }));
    EXPECT_EQ(row(1), (QStringList { u"2"_s, u"peach"_s, u"桃"_s, u"[x]"_s, u"3"_s, u"0%"_s, u"2"_s }));
    EXPECT_EQ(row(2), (QStringList { u"3"_s, u"grape"_s, u"葡萄"_s, u"[x]"_s, u"未练习"_s, u""_s, u"4"_s }));

    // Choosing a row says its word.
    book->lv_shengci->selectRow(1);
    // Choosing a row starts the word's sound file, as the audio log records.
    EXPECT_EQ(audio.log().last(), u"create 0 "_s + state.wordSoundPath(u"peach"_s));

    // Another volume, then showing the window again: it starts at the first volume.
    book->selectVolume(1);
    ASSERT_EQ(book->lv_shengci->rowCount(), 1);
    EXPECT_EQ(book->lv_shengci->cellText(0, 2), u"tiger"_s);
    book->hide();
    book->show();
    EXPECT_EQ(book->selectedVolume(), 0);
    EXPECT_EQ(book->lv_shengci->rowCount(), 3);
}

TEST_F(NewWordBookWindowTest, DeletesTheCheckedWordsInOneSave)
{
    // With nothing checked only the explaining prompt appears, and nothing changes.
    open().btnclearClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"没有选中要删除的生词。\r请保证单词最前面的复选框选中"_s,
            u"删除生词说明！"_s, PromptIcon::Information }));

    book->lv_shengci->setChecked(0, true);
    book->lv_shengci->setChecked(2, true);
    // Apple and grape lose their Fav mark in the file while keeping their counts; peach is
    // renumbered 1, pear's "0" stays, and the remaining row comes back unchecked.
    book->btnclearClick();
    ASSERT_EQ(book->lv_shengci->rowCount(), 1);
    EXPECT_EQ(book->lv_shengci->cellText(0, 2), u"peach"_s);
    EXPECT_EQ(book->lv_shengci->cellText(0, 1), u"1"_s);
    EXPECT_FALSE(book->lv_shengci->isChecked(0));
    const QList<WordEntry> words = ReadWordEntries(wordFile(1));
    const QStringList favs { words[0].Fav, words[1].Fav, words[2].Fav, words[3].Fav, words[4].Fav };
    EXPECT_EQ(favs, (QStringList { u""_s, u"0"_s, u"11"_s, u""_s, u""_s }));
    EXPECT_EQ(words[0].TestTotal, u"3"_s);
    EXPECT_EQ(words[0].TestRight, u"2"_s);

    // chkall checks every listed row again.
    book->chkall->click();
    EXPECT_TRUE(book->lv_shengci->isChecked(0));
}

TEST_F(NewWordBookWindowTest, AFailedDeletionIsToldAndChangesNothing)
{
    open();
    // The file breaks after it was listed: the save cannot happen.
    const QByteArray broken = "<?xml version=\"1.0\"?><words><lesson101 English=";
    WriteBytes(wordFile(1), broken);
    book->lv_shengci->setChecked(0, true);
    book->btnclearClick();
    EXPECT_EQ(prompt.last().text, ProgressNotSavedText());
    EXPECT_EQ(ReadBytes(wordFile(1)), broken);
}

TEST_F(NewWordBookWindowTest, ClearsThePracticeRecordsAfterAYes)
{
    open();
    // Only the first question is answered No, so nothing is cleared; the second question is a Yes,
    // which clears the listed words' counts.
    prompt.answerNext(false);
    book->CnSpeedButton1Click();
    EXPECT_EQ(prompt.last().kind, PromptKind::Question);
    EXPECT_EQ(storedWord(1, 0).TestTotal, u"3"_s);

    book->CnSpeedButton1Click();
    EXPECT_EQ(row(0).mid(4, 2), (QStringList { u"未练习"_s, u""_s }));
    EXPECT_EQ(book->lv_shengci->rowCount(), 3);
    // Cleared records keep their Fav mark, so all three stay listed.
    for (int node : { 0, 2 }) {
        EXPECT_EQ(storedWord(1, node).TestTotal, QString()) << node;
        EXPECT_EQ(storedWord(1, node).TestRight, QString()) << node;
        EXPECT_EQ(storedWord(1, node).Fav.isEmpty(), false) << node;
    }
    EXPECT_EQ(storedWord(1, 1).TestTotal, u"1"_s); // not in the book, not listed, not cleared

    // Once apple is rewritten without a mark and the volume is selected again, the list is empty,
    // so only the info prompt shows and no question is asked.
    writeWords(1, { { "lesson101", u"apple"_s, u"苹果"_s, {}, u"2"_s, u"3"_s } });
    book->selectVolume(1);
    book->selectVolume(0);
    prompt.clear();
    book->CnSpeedButton1Click();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info, u"没有要删除的生词信息。"_s, u"生词学习记录删除说明！"_s,
            PromptIcon::Information } }));
}

TEST_F(NewWordBookWindowTest, SingleVolumeBookOpensItsPracticeAndComesBack)
{
    // With this grade start the book shows a single volume: the volume choice is hidden, the title
    // names the volume, and its file is listed.
    state.gradeStart = GradeStart { u"0"_s, 3 };
    open();
    EXPECT_TRUE(book->Rb_danyuan->isHidden());
    EXPECT_EQ(book->windowTitle(), u"生词本（二年级上册）"_s);
    EXPECT_EQ(book->listedFile(), wordFile(1));
    EXPECT_EQ(book->lv_shengci->rowCount(), 3);

    // Opening the practice hides the book and passes volume 1, the "生词" mark and the caption and
    // heading texts to the practice window.
    book->btnjudgeClick();
    auto* practice = static_cast<Tfrm_shengci_Practice*>(book->practice());
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(book->isHidden());
    EXPECT_EQ(practice->Tag(), 1);
    EXPECT_EQ(practice->OpenerMark(), u"生词"_s);
    EXPECT_EQ(practice->windowTitle(), u"生词练习————二年级上册"_s);
    EXPECT_EQ(practice->lblfirsttop->text(), u"二年级上册生词练习"_s);
    EXPECT_EQ(practice->practiceWords().size(), 3);

    // Closing a practice opened from the book shows the book again, and the main window stays
    // parked.
    practice->btncloseClick();
    EXPECT_TRUE(book->isVisible());
    EXPECT_EQ(host.unparks, 0);
    EXPECT_FALSE(host.window.isVisible()); // the book is open again, not the main window
}

TEST_F(NewWordBookWindowTest, ClosingBringsTheMainWindowBack)
{
    open();
    // Closing the book itself brings the hidden main window back.
    host.window.hide();
    book->close();
    EXPECT_TRUE(host.window.isVisible());
}

} // namespace
} // namespace lumoro
