// The spelling drill, the new-word book and the new-word practice, clicked and typed as a pupil
// does: from the card or the menu to the counters and marks on the word file.
#include "app/tests/pupil/pupil_path.h"
#include "widgets/word_report_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

const QString kMarked
    = u"拼写次数超过3次，该单词已被自动加入到生词本中！\r\r以后可通过生词练习，以达到巩固本词的目的！"_s;

class NewWordPaths : public PupilPath
{
protected:
    // "TestTotal/TestRight/Fav" of a word of volume 1, as the disk holds it.
    QString progress(const QString& english) const
    {
        const WordEntry word = wordRecord(1, english);
        return word.TestTotal + u"/"_s + word.TestRight + u"/"_s + word.Fav;
    }
    void openSpellingDrill()
    {
        startOnLesson(0, 0, 0);
        pressToolButton(main().toolButton(u"tb_word_practice"_s));
        clickMovie(u"study_pinxie"_s);
    }
    QString shown(const QString& label) const { return widget<QLabel>(label)->text(); }
};

TEST_F(NewWordPaths, SpellingDrillCountsEveryAnswerOnceWhateverTheKeyboardDoes)
{
    openSpellingDrill();
    ASSERT_NE(widget(u"txtword"_s), nullptr);
    EXPECT_EQ(shown(u"lblstate"_s), u"第1词，共4词"_s);
    EXPECT_EQ(shown(u"lblchinese"_s), u"  你好"_s);

    // A held Enter on a wrong word is one wrong attempt, not one per key repeat.
    type(u"txtword"_s, u"helo"_s);
    pressEnterHeld(u"txtword"_s, 15);
    EXPECT_EQ(progress(u"hello"_s), u"1//"_s);

    // The Enter that closes a message box is released in the answer box: no second answer.
    QTest::sendKeyEvent(QTest::Release, widget(u"txtword"_s), Qt::Key_Return, u"\r"_s, Qt::NoModifier);
    EXPECT_EQ(progress(u"hello"_s), u"1//"_s);

    // Three more wrong attempts put the word into the book, with the Part's message.
    for (int attempt = 2; attempt <= 4; ++attempt)
        pressEnterHeld(u"txtword"_s, 2);
    EXPECT_EQ(progress(u"hello"_s), u"4//1"_s);
    EXPECT_EQ(prompt.last().text, kMarked);

    // Typed right, with the keyboard's apostrophe-free word: recognised while typing.
    widget<QLineEdit>(u"txtword"_s)->clear();
    type(u"txtword"_s, u"hello"_s);
    EXPECT_EQ(progress(u"hello"_s), u"5/1/1"_s);
    EXPECT_EQ(shown(u"lblchinese"_s), u"  尺子"_s);

    // "加入生词本" marks the word shown and says so only after the save worked.
    click(u"btnfav"_s);
    EXPECT_EQ(progress(u"ruler"_s), u"//1"_s);
    EXPECT_TRUE(prompt.last().text.startsWith(u"单词[ ruler ]已经成功加入生词本！"_s));
}

TEST_F(NewWordPaths, AHeldEnterWhoseRepeatsAreNotMarkedIsStillOneAttempt)
{
    openSpellingDrill();
    type(u"txtword"_s, u"helo"_s);
    // Held for about 1.5 s: 30 repeats, each a release and a press stamped with one time.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        pressEnterHeldUnmarked(u"txtword"_s, 30);
        EXPECT_EQ(progress(u"hello"_s), QString::number(attempt) + (attempt < 4 ? u"//"_s : u"//1"_s));
    }
    // One message box, for the fourth attempt only.
    EXPECT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().text, kMarked);
}

TEST_F(NewWordPaths, TheBookListsTheMarkedWordsAndThePracticeTakesThemOut)
{
    openSpellingDrill();
    click(u"btnfav"_s); // hello
    type(u"txtword"_s, u"hello"_s);
    click(u"btnfav"_s); // ruler
    ASSERT_EQ(progress(u"hello"_s), u"1/1/1"_s);
    ASSERT_EQ(progress(u"ruler"_s), u"//1"_s);
    click(u"btnexit"_s); // 返回: the drill closes
    ASSERT_EQ(widget(u"txtword"_s), nullptr);

    // "我的生词本" lists both.
    openMenuItem(main().N5);
    auto* list = widget<WordReportList>(u"lv_shengci"_s);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cellText(0, 2), u"hello"_s);
    EXPECT_EQ(list->cellText(1, 2), u"ruler"_s);
    QWidget* book = widget(u"frmscb"_s);
    ASSERT_NE(book, nullptr);
    book->close();
    settle();

    // "生词练习" of 三年级上册: spelling each word right at the first attempt takes it out.
    openMenuItem(main().popshengciItems[0]);
    click(u"btn2"_s);
    const QHash<QString, QString> english { { u"你好"_s, u"hello"_s }, { u"尺子"_s, u"ruler"_s } };
    for (int word = 0; word < 2; ++word) {
        const QString meaning = shown(u"lblchinese"_s).trimmed();
        ASSERT_TRUE(english.contains(meaning)) << meaning.toStdString();
        if (word == 1)
            prompt.answerNext(false); // the last word asks to start again: no
        type(u"txtword"_s, english[meaning]);
    }
    EXPECT_EQ(progress(u"hello"_s), u"2/2/"_s);
    EXPECT_EQ(progress(u"ruler"_s), u"1/1/"_s);
}

} // namespace
} // namespace lumoro::testing
