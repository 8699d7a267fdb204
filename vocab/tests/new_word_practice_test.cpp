// The new-word practice window, offscreen, answering through its handlers. After every test the
// word file holds exactly the counters and marks the answers earned, read back from disk.
#include "vocab/new_word_practice.h"
#include "widgets/tests/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The three stored counters of a word, kept as text so that an attribute left empty is told apart
// from one holding "0".
struct Record
{
    QString fav;
    QString total;
    QString right;
    bool operator==(const Record&) const = default;
};

// gtest calls this to print a Record in a failed comparison, so a failure shows the three
// attribute values and not raw bytes.
void PrintTo(const Record& r, std::ostream* os)
{
    *os << "Fav=\"" << r.fav.toStdString() << "\" TestTotal=\"" << r.total.toStdString() << "\" TestRight=\""
        << r.right.toStdString() << "\"";
}

// The question asked when the spelling round runs out of words, compared verbatim with the last
// prompt shown.
const QString kSpellingAgain
    = u"本册中的生词已经全部拼写完毕，你是否要重新进行生词的拼写呢？\r\r点击是，将重新开始本册中生词的拼写练习，点击否，返回选择界面。"_s;
// The same kind of question, asked at the end of the choice round.
const QString kChoiceAgain
    = u"本册中的生词，在选择练习中已全部完成，你是否要重新进行生词的选择练习呢？\r\r点击是，将重新开始本册中生词的选择练习，点击否，返回选择界面。"_s;

class NewWordPracticeTest : public WindowTest
{
protected:
    // The effect sounds must exist on disk because the tests check which of these paths the window
    // plays; their contents are never read by these tests.
    NewWordPracticeTest()
    {
        for (const char* effect : { "good.mp3", "think.mp3", "tip.mp3" })
            WriteBytes(sound(u"sndsoft/"_s + QLatin1StringView(effect)), "x");
    }

    // Assigning a new window to practice destroys the one before it, so each case in a loop starts
    // from a freshly loaded word file; the caption and title come back in NothingToPractise as the
    // window title and the top label.
    Tfrm_shengci_Practice& open()
    {
        ActivityRequest request;
        request.volumeOrdinal = 1;
        request.caption = u"生词练习————三年级上册"_s;
        request.title = u"三年级上册生词练习"_s;
        practice = std::make_unique<Tfrm_shengci_Practice>(state, request);
        practice->show();
        return *practice;
    }
    // Reads the word back from the volume 1 file on disk, so each check sees what the window
    // saved, not what it holds in memory.
    Record record(int nodeIndex) const
    {
        const WordEntry word = storedWord(1, nodeIndex);
        return { word.Fav, word.TestTotal, word.TestRight };
    }
    // The node index of the word the spelling page asks for.
    int current() const { return practice->practiceWords()[practice->PracticeIndex()].nodeIndex; }
    // Sets the text without key events, so nothing is judged until the test calls txtwordKeyUp or
    // btnjudgeClick.
    void type(const QString& text) { practice->page->txtword->setText(text); }

    std::unique_ptr<Tfrm_shengci_Practice> practice;
};

TEST_F(NewWordPracticeTest, JudgesAgainstMarksAndApostrophes)
{
    // Enter and the judge button judge once and count a wrong answer; any other key goes to the
    // typing judge, which acts only on a match.
    enum class Judge { Enter, Typing, Button };
    struct Case
    {
        QString expected;
        QString typed;
        Judge judge;
        bool right; // false: counted wrong, or (typing) not judged at all
    };
    const Case cases[] = {
        { u"Good morning."_s, u"good morning"_s, Judge::Enter, true },
        { u"Good morning."_s, u"good morning"_s, Judge::Button, false },
        { u"Good morning."_s, u"good morning"_s, Judge::Typing, false },
        { u"Good morning."_s, u"Good morning."_s, Judge::Typing, true },
        { u"How are you?"_s, u"  HOW ARE YOU "_s, Judge::Enter, true },
        { u"How are you?"_s, u"how are you"_s, Judge::Button, false },
        { u"Let\u2019s go"_s, u"lets go"_s, Judge::Enter, true },
        { u"Let\u2019s go"_s, u"let's go"_s, Judge::Enter,
            true }, // the keyboard's apostrophe is the course's
        { u"apple"_s, u" Apple "_s, Judge::Button, true },
        { u"apple"_s, u"Apple"_s, Judge::Typing, true },
    };
    for (const Case& c : cases) {
        const std::string label = c.expected.toStdString() + " <- " + c.typed.toStdString();
        // Only the first word is marked, so it is the one practice word; rewriting the file for
        // each case starts its counters empty.
        writeWords(1,
            { { "lesson101", c.expected, u"意思"_s, u"1"_s, {}, {} },
                { "lesson101", u"cat"_s, u"猫"_s, {}, {}, {} } });
        // The default answer of false makes the restart question answer "No", which leads back to
        // the start page.
        prompt.clear();
        prompt.setDefaultAnswer(false);
        open().btn2Click();
        ASSERT_EQ(practice->ExpectedWord(), c.expected) << label;
        type(c.typed);
        switch (c.judge) {
        case Judge::Enter:
            practice->txtwordKeyUp(Qt::Key_Return);
            break;
        case Judge::Button:
            practice->btnjudgeClick();
            break;
        case Judge::Typing:
            practice->txtwordKeyUp(Qt::Key_A);
            break;
        }
        // A typed text that does not match is not an attempt, so only Enter and the button can
        // count a word wrong.
        const bool judgedWrong = !c.right && c.judge != Judge::Typing;
        // Right clears the mark and writes total 1, right 1; judged wrong keeps the mark and
        // writes only total 1; an unjudged typing case leaves the word as written.
        const Record expected = c.right ? Record { u""_s, u"1"_s, u"1"_s }
            : judgedWrong               ? Record { u"1"_s, u"1"_s, u""_s }
                                        : Record { u"1"_s, u""_s, u""_s };
        EXPECT_EQ(record(0), expected) << label;
        // The unmarked word is never touched, whatever the answer.
        EXPECT_EQ(record(1), (Record { u""_s, u""_s, u""_s })) << label;
        if (c.right) {
            // The typing judge's notice carries an extra word before the bracket that the other
            // two judges' notice does not.
            const QString notice = c.judge == Judge::Typing ? u"单词[ "_s : u"[ "_s;
            EXPECT_EQ(practice->lblxiaoshi->text(), notice + c.expected + u" ]已从生词本删除。"_s) << label;
            EXPECT_TRUE(practice->lblxiaoshi->isVisibleTo(practice->pnlmain)) << label;
            // With its only word gone from the book, the round ends on the restart question.
            EXPECT_EQ(prompt.last().text, kSpellingAgain) << label;
            EXPECT_TRUE(practice->pnl_init->isVisible()) << label; // "No": back to the start page
        } else {
            // A wrong or unjudged answer stays in the field for correction and asks nothing.
            EXPECT_EQ(practice->WrongTries(), judgedWrong ? 1 : 0) << label;
            EXPECT_EQ(practice->page->txtword->text(), c.typed) << label;
            EXPECT_TRUE(prompt.shown().isEmpty()) << label;
        }
    }
}

TEST_F(NewWordPracticeTest, WrongThenRightKeepsTheWordAndCountsBoth)
{
    // The tuple order is Fav, TestRight, TestTotal, so apple starts with right 1 and total 3, and
    // pear starts with no counters.
    writeWords(1,
        { { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, u"1"_s, u"3"_s },
            { "lesson101", u"pear"_s, u"梨"_s, u"1"_s, {}, {} } });
    open().btn2Click();
    // The list is shuffled, so the first word is read from the window and the other node is 1
    // minus it.
    const int first = current();
    const int second = 1 - first;
    type(u"wrong"_s);
    practice->btnjudgeClick();
    EXPECT_EQ(practice->WrongTries(), 1);
    EXPECT_EQ(practice->PracticeIndex(), 0);
    type(practice->ExpectedWord());
    practice->txtwordKeyUp(Qt::Key_Return);

    // Enter moves on at once; the next word starts with no wrong attempt.
    EXPECT_EQ(pause.calls(), 0);
    EXPECT_EQ(practice->PracticeIndex(), 1);
    EXPECT_EQ(practice->WrongTries(), 0);
    EXPECT_TRUE(practice->lblxiaoshi->isHidden());
    EXPECT_EQ(practice->page->lblstate->text(), u"第2词，共2词"_s);
    // A worked case: when apple comes first, its total goes from 3 to 5 and its right from 1 to 2,
    // and its mark stays because it had a wrong attempt.
    const Record before = first == 0 ? Record { u"1"_s, u"3"_s, u"1"_s } : Record { u"1"_s, u""_s, u""_s };
    const auto raised = [](const Record& r, int total, int right) {
        return Record { r.fav, QString::number(r.total.toInt() + total),
            QString::number(r.right.toInt() + right) };
    };
    EXPECT_EQ(record(first), raised(before, 2, 1));
    // The second word is shown but not yet judged, so only its mark is checked.
    EXPECT_EQ(record(second).fav, u"1"_s);
    // The wrong answer plays the think sound and the right one the good sound, in that order.
    EXPECT_EQ(audio.playedFiles().filter(u"sndsoft/"_s),
        (QStringList { sound(u"sndsoft/think.mp3"_s), sound(u"sndsoft/good.mp3"_s) }));
}

TEST_F(NewWordPracticeTest, HintCostsAnAttemptButTheWordStillLeavesTheBook)
{
    writeWords(1,
        { { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, {}, {} },
            { "lesson101", u"pear"_s, u"梨"_s, u"1"_s, {}, {} } });
    open().btn2Click();
    const int word = current();
    const QString english = practice->ExpectedWord();
    // The hint writes one attempt to disk at once (total 1) but leaves WrongTries at 0, which is
    // why the word can still leave the book.
    practice->btnhintClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"要拼写的单词为：【"_s + english
                + u"】\r\r小朋友在生词强化练习时，不要经常使用本功能！\r\r说明：使用本功能，本词的做错记录自动增加1次！"_s,
            u"提示！"_s, PromptIcon::Information }));
    EXPECT_EQ(practice->WrongTries(), 0);
    EXPECT_EQ(record(word), (Record { u"1"_s, u"1"_s, u""_s }));

    // Typed letter by letter: the typing judge takes it at its last letter, after the pause.
    for (int length = 1; length <= english.size(); ++length) {
        type(english.left(length));
        // The letter is passed upper-cased because Qt's key codes for letters are the upper-case
        // code points.
        practice->txtwordKeyUp(english[length - 1].toUpper().unicode());
    }
    // The hint and the right answer make total 2 with right 1, and the mark is cleared.
    EXPECT_EQ(record(word), (Record { u""_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(record(1 - word), (Record { u"1"_s, u""_s, u""_s }));
    // The typing judge waits 1500 ms once before moving on, where Enter does not wait at all.
    EXPECT_EQ(pause.calls(), 1);
    EXPECT_EQ(pause.totalMilliseconds(), 1500);
    EXPECT_EQ(practice->PracticeIndex(), 1);
    EXPECT_EQ(practice->lblxiaoshi->text(), u"单词[ "_s + english + u" ]已从生词本删除。"_s);
    // Every key but Enter clicked on the window's own channel, apart from the word sounds.
    EXPECT_EQ(audio.playedFiles().count(sound(u"sndsoft/tip.mp3"_s)), english.size());
    // Firing the hint timer by hand hides the notice label.
    practice->timhintTimer();
    EXPECT_TRUE(practice->lblxiaoshi->isHidden());
}

TEST_F(NewWordPracticeTest, SpellingRestartDropsRemovedWordsChoiceRestartKeepsTheOrder)
{
    // Three marked words across two lessons and two unmarked ones; the start page counts only the
    // three.
    writeWords(1,
        { { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, {}, {} },
            { "lesson101", u"pear"_s, u"梨"_s, u"1"_s, {}, {} },
            { "lesson102", u"plum"_s, u"李子"_s, u"1"_s, {}, {} },
            { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} }, { "lesson102", u"dog"_s, u"狗"_s, {}, {}, {} } });
    open();
    EXPECT_EQ(practice->lblunitinfo->text(), u"本册共有生词3个。"_s);

    // Choice: every question right, one wrong choice on the way; then "Yes" starts again.
    practice->btn1Click();
    QStringList firstPass;
    for (int i = 0; i < 3; ++i) {
        firstPass.append(practice->lbl_topic->text());
        EXPECT_EQ(practice->lblchoicestate->text(), u"　第%1词，共3词"_s.arg(i + 1));
        ASSERT_EQ(practice->optionCount(), 4);
        if (i == 0)
            practice->lblaClick((practice->CorrectOption() + 1) % 4);
        practice->lblaClick(practice->CorrectOption());
        // After a right choice the panel is disabled until the pass timer fires; the test fires it
        // by hand, while the last question ends on the restart question instead.
        if (i < 2) {
            EXPECT_FALSE(practice->pnl_choice->isEnabled());
            EXPECT_TRUE(practice->tim_pass.isActive());
            practice->tim_passTimer();
        }
    }
    EXPECT_EQ(prompt.last().text, kChoiceAgain);
    // The restart goes back to index 0, and the second pass, moved on only by the timer, shows the
    // questions in the first pass's order.
    EXPECT_EQ(practice->PracticeIndex(), 0);
    QStringList secondPass;
    for (int i = 0; i < 3; ++i) {
        secondPass.append(practice->lbl_topic->text());
        practice->tim_passTimer();
    }
    EXPECT_EQ(secondPass, firstPass);
    const int choiceFirst = practice->practiceWords()[0].nodeIndex;
    // Only the first question had the wrong choice, so its word totals 2 and the others 1; the
    // choice round never clears a mark.
    const auto choiceTotal = [&](int node) { return node == choiceFirst ? 2 : 1; };
    for (int node = 0; node < 3; ++node)
        EXPECT_EQ(record(node), (Record { u"1"_s, QString::number(choiceTotal(node)), u"1"_s })) << node;
    practice->btnbackClick();

    // Spelling: the middle word needs two attempts, the others leave the book.
    practice->btn2Click();
    // The second spelling word gets a wrong Enter before the right one, so it keeps its mark.
    int kept = -1;
    for (int i = 0; i < 3; ++i) {
        if (i == 1) {
            kept = current();
            type(u"x"_s);
            practice->txtwordKeyUp(Qt::Key_Return);
        }
        type(practice->ExpectedWord());
        practice->txtwordKeyUp(Qt::Key_Return);
    }
    EXPECT_EQ(prompt.last().text, kSpellingAgain);
    // After the restart the spelling list is rebuilt from the marks, so only the kept word is
    // left.
    ASSERT_EQ(practice->practiceWords().size(), 1);
    EXPECT_EQ(current(), kept);
    EXPECT_EQ(practice->page->lblstate->text(), u"第1词，共1词"_s);
    for (int node = 0; node < 3; ++node) {
        // The spelling adds one to every right count and one or two to the totals; for example, if
        // the kept word was also the choice round's first, its total is 2 + 2 = 4.
        const Record expected = node == kept
            ? Record { u"1"_s, QString::number(choiceTotal(node) + 2), u"2"_s }
            : Record { u""_s, QString::number(choiceTotal(node) + 1), u"2"_s };
        EXPECT_EQ(record(node), expected) << node;
    }
    EXPECT_EQ(record(3), (Record { u""_s, u""_s, u""_s }));
}

TEST_F(NewWordPracticeTest, NothingToPractise)
{
    // A Fav of "0" is not a mark, so the volume has nothing to practise.
    writeWords(1, { { "lesson101", u"cat"_s, u"猫"_s, u"0"_s, {}, {} } });
    open();
    EXPECT_EQ(practice->lblunitinfo->text(), u"本册共有生词0个。"_s);
    EXPECT_EQ(practice->lblfirsttop->text(), u"三年级上册生词练习"_s);
    EXPECT_EQ(practice->windowTitle(), u"生词练习————三年级上册"_s);
    practice->btn1Click();
    EXPECT_EQ(practice->lblchoicestate->text(), u"本册目前还没有可以练习的生词噢！ "_s);
    EXPECT_EQ(practice->lbl_topic->text(), u"没有可以练习的生词噢~~"_s);
    EXPECT_TRUE(practice->pnl_choice->isHidden());
    practice->btnbackClick();
    practice->btn2Click();
    EXPECT_EQ(practice->page->lblchinese->text(), u" 生词强化练习 "_s);
    EXPECT_EQ(practice->page->lblstate->text(), u"本册目前还没有可以练习的生词噢！ "_s);
    // The placeholder word is not judged by Enter, typing or the button, and only the hint shows a
    // prompt.
    EXPECT_EQ(practice->ExpectedWord(), u"无单词"_s);
    type(u"无单词"_s);
    practice->txtwordKeyUp(Qt::Key_Return);
    practice->txtwordKeyUp(Qt::Key_A);
    practice->btnjudgeClick();
    practice->btnhintClick();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, u"没有生词提示！"_s, u"生词提示！"_s, PromptIcon::Information } }));
    // An empty field on Enter shows the info label instead, which the hint timer hides again.
    type(QString());
    practice->txtwordKeyUp(Qt::Key_Return);
    EXPECT_TRUE(practice->page->lblinfo->isVisibleTo(practice->pnlmain));
    practice->tim_hintTimer();
    EXPECT_TRUE(practice->page->lblinfo->isHidden());
    EXPECT_EQ(record(0), (Record { u"0"_s, u""_s, u""_s }));
}

TEST_F(NewWordPracticeTest, OpenedFromTheMainWindowBringsItBackOnClosing)
{
    writeWords(1, { { "lesson101", u"cat"_s, u"猫"_s, u"1"_s, {}, {} } });
    // The window takes the main window's geometry on opening.
    host.window.setGeometry(40, 30, 900, 640);
    open();
    EXPECT_EQ(practice->geometry(), QRect(40, 30, 900, 640));
    host.parked = true;
    // Closing unparks the host exactly once.
    practice->btncloseClick();
    EXPECT_FALSE(host.parked);
    EXPECT_EQ(host.unparks, 1);
    EXPECT_EQ(practice->OpenerMark(), QString());
    EXPECT_EQ(practice->Tag(), 1);
}

} // namespace
} // namespace lumoro
