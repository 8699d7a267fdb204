// Dictation as the pupil meets it: from the tool button " 单词听写 " through the choice and running
// screens to the word list window and the word file on disk. Time passes one tick at a time.
#include "app/tests/pupil/pupil_path.h"
#include "drills/dictation_panel.h"
#include "drills/dictation_word_list.h"
#include "widgets/word_report_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// The whole text of the info prompt shown when the last word of the lesson is done, either
// answered by hand or read out by the last tick; the tests compare it in full.
const QString kFinished
    = u"小朋友，本课程中的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s;
// The display name of the lesson that startOnLesson(0, 0, 1) chooses; the state line ends with it,
// and the lesson-switch test compares it with the main window's state.
const QString kLesson2 = u"三年级上册→【Lesson 2】"_s;

class DictationPaths : public PupilPath
{
protected:
    // Opens the interval list with a click and picks the entry with the arrow keys and Enter (a
    // click on an entry right after the list opened is taken for the opening click's release).
    void chooseInterval(const QString& caption)
    {
        // The interval list belongs to the choice screen, so callers must be on that screen,
        // before a start or after the tool button was pressed again.
        auto* list = widget<QComboBox>(u"cmb_timer"_s);
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        const int index = list->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        QAbstractItemView* entries = list->view();
        ASSERT_TRUE(entries->isVisible());
        // Home first, so that the number of Down presses equals the entry's index whatever entry
        // was current before.
        QTest::keyClick(entries, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(entries, Qt::Key_Down);
        QTest::keyClick(entries, Qt::Key_Return);
        settle();
        // The popup closing shows that Return was taken as a choice and did not just move the
        // highlight.
        ASSERT_FALSE(entries->isVisible());
        ASSERT_EQ(list->currentText(), caption);
    }
    QString stateLine() const
    {
        const auto* line = widget<QLabel>(u"lbl_wnnx_state"_s);
        // An empty string when the label is gone, which the tests use to tell that the running
        // screen has closed.
        return line != nullptr ? line->text() : QString();
    }
    // The first count includes the word being read, so a fresh start of the two-word lesson shows
    // status(1, 2) and one answer later it shows status(2, 2).
    QString status(int read, int total) const
    {
        return u"已经听写【"_s + QString::number(read) + u"】词，共【"_s + QString::number(total)
            + u"】词_______当前课程："_s + kLesson2;
    }
    // Null while the word list window is not open.
    WordReportList* wordList() const { return widget<WordReportList>(u"lv_wordlist"_s); }
    // Lesson 2 (bag, book) typed by hand: "Bag" right, "boook" wrong.
    void typeLessonTwo()
    {
        startOnLesson(0, 0, 1);
        pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
        chooseInterval(u"手动"_s);
        click(u"btnonpc"_s);
        type(u"txtword"_s, u"Bag"_s);
        pressEnterHeld(u"txtword"_s, 0);
        type(u"txtword"_s, u"boook"_s);
        pressEnterHeld(u"txtword"_s, 0);
    }
    QByteArray fileBytes(int ordinal) const
    {
        // The ordinal counts from 1, so the lesson clicked as volume index 1 keeps its words in
        // hanzi2.xml; an empty array means the file could not be opened.
        QFile file(dataFile(u"PQ/xml/hanzi"_s + QString::number(ordinal) + u".xml"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DictationPaths, TwoWordsTypedByHandAreJudgedAndTheWrongOneGoesIntoTheBook)
{
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    ASSERT_NE(widget(u"btnonpc"_s), nullptr);
    chooseInterval(u"手动"_s);
    click(u"btnonpc"_s);
    // The manual interval leaves the word timer stopped.
    EXPECT_FALSE(main().tim_tx.isActive());
    EXPECT_EQ(stateLine(), status(1, 2));

    // Enter in an empty box reads nothing; Enter held down answers once.
    pressEnterHeld(u"txtword"_s, 0);
    EXPECT_EQ(stateLine(), status(1, 2));
    type(u"txtword"_s, u"Bag"_s);
    pressEnterHeld(u"txtword"_s, 3);
    // Going from 1 to 2 while Enter stayed down shows that only one answer was taken.
    EXPECT_EQ(stateLine(), status(2, 2));
    // No prompt appears before the last word is answered.
    EXPECT_TRUE(prompt.shown().isEmpty());
    type(u"txtword"_s, u"boook"_s);
    pressEnterHeld(u"txtword"_s, 0);
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, kFinished, u"听写练习说明！"_s, PromptIcon::Information } }));
    EXPECT_EQ(stateLine(), QString()); // the running screen is gone: the choice screen again
    EXPECT_NE(widget(u"btn_wnnx1"_s), nullptr);

    WordReportList* rows = wordList();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->cellText(0, Tfrm_wnnx_list::Answer), u"Bag"_s);
    // "Bag" is judged right against "bag", so letter case is ignored.
    EXPECT_EQ(rows->cellText(0, Tfrm_wnnx_list::Judgement), u"√"_s);
    EXPECT_EQ(rows->cellText(1, Tfrm_wnnx_list::Answer), u"boook"_s);
    EXPECT_EQ(rows->cellText(1, Tfrm_wnnx_list::Judgement), u"×"_s);
    // Wrong rows come already checked, ready to be added to the new-word book.
    EXPECT_EQ(rows->checkedRows(), (QList<int> { 1 }));

    // Answers the confirmation that btnjudge asks before it adds the checked rows.
    prompt.answerNext(true);
    click(u"btnjudge"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"已经成功将选中的1个单词加入生词！"_s, u"生词添加成功！"_s }));
    EXPECT_EQ(wordRecord(1, u"book"_s).Fav, u"1"_s);
    EXPECT_EQ(wordRecord(1, u"bag"_s).Fav, QString());
}

TEST_F(DictationPaths, TimedOnPaperEachTickReadsAWordAndTheLastTickEndsIt)
{
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    click(u"btn_wnnx1"_s);
    // Pressing btn_wnnx1 right away uses the interval already shown in the list, 15 seconds.
    EXPECT_EQ(main().tim_tx.interval(), 15000);
    // The countdown shows whole seconds followed by an ideographic space.
    EXPECT_EQ(widget<QLabel>(u"lbltimeleft"_s)->text(), u"15\u3000"_s);
    fire(main().tim_left);
    EXPECT_EQ(widget<QLabel>(u"lbltimeleft"_s)->text(), u"14\u3000"_s);

    fire(main().tim_tx);
    EXPECT_EQ(stateLine(), status(2, 2));
    // Each word tick puts the countdown back to the full interval.
    EXPECT_EQ(widget<QLabel>(u"lbltimeleft"_s)->text(), u"15\u3000"_s);
    fire(main().tim_tx);
    EXPECT_EQ(prompt.last().text, kFinished);
    // The last tick stops both the word timer and the countdown timer.
    EXPECT_FALSE(main().tim_tx.isActive());
    EXPECT_FALSE(main().tim_left.isActive());
    ASSERT_NE(wordList(), nullptr);
    // Words dictated on paper have no typed answer, so a fixed text stands in the answer cell and
    // no row is checked.
    EXPECT_EQ(wordList()->cellText(1, Tfrm_wnnx_list::Answer), u"纸上听写"_s);
    EXPECT_TRUE(wordList()->checkedRows().isEmpty());
}

TEST_F(DictationPaths, EachIntervalOfTheListTimesTheWords)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    const QList<std::pair<QString, int>> table { { u"5秒"_s, 5000 }, { u"8秒"_s, 8000 }, { u"10秒"_s, 10000 },
        { u"15秒"_s, 15000 }, { u"20秒"_s, 20000 }, { u"30秒"_s, 30000 }, { u"60秒"_s, 60000 },
        { u"手动"_s, 0 } };
    for (const auto& [caption, milliseconds] : table) {
        SCOPED_TRACE(caption.toStdString());
        chooseInterval(caption);
        click(u"btn_wnnx1"_s);
        // The manual entry starts no timer and leaves the countdown label empty; each timed entry
        // runs the timer at its interval.
        EXPECT_EQ(main().tim_tx.isActive(), milliseconds != 0);
        if (milliseconds != 0) {
            EXPECT_EQ(main().tim_tx.interval(), milliseconds);
        }
        EXPECT_EQ(widget<QLabel>(u"lbltimeleft"_s)->text(),
            milliseconds != 0 ? QString::number(milliseconds / 1000) + u"\u3000"_s : QString());
        // The tool button again: the dictation starts afresh on the choice screen.
        pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
        EXPECT_FALSE(main().tim_tx.isActive());
    }
}

TEST_F(DictationPaths, AFailedSaveSaysSoAndLeavesTheFileAsItWas)
{
    typeLessonTwo();
    ASSERT_NE(wordList(), nullptr);
    // The word file was damaged meanwhile.
    writeDataFile(u"PQ/xml/hanzi1.xml"_s, "<words><lesson101 English=");
    prompt.answerNext(true);
    click(u"btnjudge"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info, u"词库信息错误，添加生词失败！"_s, u"添加生词说明！"_s }));
    // The failed save leaves the damaged bytes exactly as they were written.
    EXPECT_EQ(fileBytes(1), QByteArray("<words><lesson101 English="));
}

TEST_F(DictationPaths, TheListMarksItsOwnVolumeAfterALessonOfAnotherIsChosen)
{
    typeLessonTwo();
    ASSERT_NE(wordList(), nullptr);
    // Leaves dictation for word study and picks a lesson of the second volume while the word list
    // is still open.
    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    clickLesson(1, 0, 0);
    const QByteArray otherVolume = fileBytes(2);
    ASSERT_NE(wordList(), nullptr); // the list stays open over the main window
    prompt.answerNext(true);
    click(u"btnjudge"_s);
    EXPECT_EQ(prompt.last().title, u"生词添加成功！"_s);
    EXPECT_EQ(wordRecord(1, u"book"_s).Fav, u"1"_s);
    // The book word goes into the first volume's file and the second volume's file stays byte for
    // byte the same.
    EXPECT_EQ(fileBytes(2), otherVolume);
}

TEST_F(DictationPaths, ALessonOfOneWordIsRefusedAndOneOfNoneShowsTheNoWordsPanel)
{
    // Volume 2's lesson keeps one of its five words.
    QFile original(dataFile(u"PQ/xml/hanzi2.xml"_s));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Every word of the lesson is renamed first, then the first one only is renamed back; 11 is
    // the length of "<lesson101 ".
    QByteArray words = original.readAll().replace("<lesson101 ", "<lesson109 ");
    words.replace(words.indexOf("<lesson109 "), 11, "<lesson101 ");
    original.close();
    writeDataFile(u"PQ/xml/hanzi2.xml"_s, words);

    startOnLesson(1, 0, 0);
    // Drops the prompts of start-up, so shown() holds only what the tool button causes.
    prompt.clear();
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, u"本单元中用于听写的单词数量少于2个！\r请选择其它单元进行相关单词的练习！"_s,
                u"单词听写说明！"_s, PromptIcon::Information } }));
    // The refusal leaves no choice screen open.
    EXPECT_EQ(widget(u"btn_wnnx1"_s), nullptr);

    // The button stays pressed: a lesson without words gets the no-words panel.
    clickLesson(0, 1, 0);
    EXPECT_EQ(prompt.last().title, u"单词听写说明！"_s);
    EXPECT_TRUE(main().pnl_wordinfo->isVisible());
    EXPECT_EQ(widget(u"btn_wnnx1"_s), nullptr);
}

TEST_F(DictationPaths, AnotherLessonClickedDuringADictationAsksFirstAndStayingKeepsTheAnswers)
{
    // A timed dictation typed on the computer, one answer in.
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    click(u"btnonpc"_s);
    type(u"txtword"_s, u"Bag"_s);
    pressEnterHeld(u"txtword"_s, 0);
    // The cast reaches TypedAnswers, which the main window's dictation accessor does not offer.
    auto* dictation = dynamic_cast<DictationPanel*>(main().dictation());
    ASSERT_NE(dictation, nullptr);
    ASSERT_EQ(dictation->TypedAnswers(), QStringList { u"Bag"_s });
    // The default interval is timed, so the word timer runs after the first answer.
    ASSERT_TRUE(main().tim_tx.isActive());

    QTreeWidget* tree = main().tv_mulu;
    QTreeWidgetItem* lessonTwo = tree->currentItem();
    QTreeWidgetItem* lessonOne = lessonTwo->parent()->child(0);
    // A plain mouse click on the row, so that a refused switch can be seen; clickLesson insists
    // that the lesson becomes current.
    const auto clickLessonOne = [&] {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(lessonOne).center());
        settle();
    };
    prompt.clear();
    prompt.answerNext(false);
    clickLessonOne();
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().title, u"确定不进行单词听写了吗？"_s);
    // Answering no keeps everything: the current and selected lesson, the lesson name, the running
    // timer, the answers and the state line.
    EXPECT_EQ(tree->currentItem(), lessonTwo);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*> { lessonTwo });
    EXPECT_EQ(main().state().lesson.LessonDisplayName, kLesson2);
    EXPECT_TRUE(main().tim_tx.isActive());
    EXPECT_EQ(dictation->TypedAnswers(), QStringList { u"Bag"_s });
    EXPECT_EQ(stateLine(), status(2, 2));

    prompt.answerNext(true);
    clickLessonOne();
    // Answering yes switches lesson, stops the timer and drops the typed answers.
    EXPECT_EQ(tree->currentItem(), lessonOne);
    EXPECT_FALSE(main().tim_tx.isActive());
    EXPECT_TRUE(dictation->TypedAnswers().isEmpty());
    EXPECT_NE(widget(u"btnonpc"_s), nullptr) << "the new lesson's dictation waits to be started";
}

TEST_F(DictationPaths, AScreenReadersPressOrToggleOfTheButtonOpensTheDictation)
{
    startOnLesson(0, 0, 0);
    QToolButton* button = main().toolButton(u"TB_listenAndWrite"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"单词听写"_s);
    for (const QString& action :
        { QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction() }) {
        SCOPED_TRACE(action.toStdString());
        // Word study is pressed first, so each action starts with the dictation button up.
        pressToolButton(main().toolButton(u"tb_wordStudy"_s));
        ASSERT_FALSE(button->isChecked());
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(action));
        accessible->actionInterface()->doAction(action);
        settle();
        EXPECT_TRUE(button->isChecked());
        EXPECT_NE(widget(u"btn_wnnx1"_s), nullptr) << "the dictation's choice screen";
        // Again: it opens afresh and never takes the button back out.
        accessible->actionInterface()->doAction(action);
        settle();
        EXPECT_TRUE(button->isChecked());
        EXPECT_NE(widget(u"btn_wnnx1"_s), nullptr);
    }
}

TEST_F(DictationPaths, LeavingAPausedDictationAsksFirst)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    click(u"btn_wnnx1"_s);
    click(u"btnpause"_s);
    EXPECT_FALSE(main().tim_tx.isActive());
    prompt.clear();
    prompt.answerNext(false);
    // Opens another menu item while the dictation is paused; answering no keeps the dictation
    // open.
    openMenuItem(main().N5);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().title, u"确定不进行单词听写了吗？"_s);
    // The caption still offers to continue, so the pause is kept; pressing it again restarts the
    // word timer.
    EXPECT_EQ(widget<QPushButton>(u"btnpause"_s)->text(), u"继续"_s);
    click(u"btnpause"_s);
    EXPECT_TRUE(main().tim_tx.isActive());
}

TEST_F(DictationPaths, TheSheetOfTheChoiceScreenHoldsTheLessonsWords)
{
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    auto* dictation = dynamic_cast<DictationPanel*>(main().dictation());
    ASSERT_NE(dictation, nullptr);
    const QString pdf = programFolder() + u"sheet.pdf"_s;
    // Replaces the print dialog: the printer writes a PDF to the test's folder, and the print goes
    // ahead.
    dictation->setPrinterChooser([&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    click(u"btn_wnnxprint"_s);
    QProcess text;
    // pdftotext is looked up on PATH and writes the text to standard output because of the "-"
    // argument.
    text.start(QStandardPaths::findExecutable(u"pdftotext"_s), { pdf, u"-"_s });
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    // The sheet must hold the Chinese of one word and the English of the other, so both columns of
    // the lesson are printed.
    EXPECT_TRUE(sheet.contains(u"书包"_s)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"book"_s));
}

} // namespace
} // namespace lumoro::testing
