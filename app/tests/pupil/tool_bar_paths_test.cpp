// The tool bar, row by row of the program's table: each button opens what its row says the pupil
// sees, a pressed activity starts again for the next lesson, and the rows that ask before a
// running dictation is given up do ask. A new row is covered here without a new test.
#include "app/activity_table.h"
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "lessons/tests/compressed_fixture.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {

void PrintTo(const ToolBarActivity& row, std::ostream* os)
{
    *os << row.id.toStdString();
}

namespace {

class ToolBarPaths : public PupilPath, public ::testing::WithParamInterface<ToolBarActivity>
{
protected:
    // Lessons 1 and 2 of 三年级上册 get a text and its sound (the sentence activities need them).
    ToolBarPaths()
    {
        for (int lesson : { 1, 2 }) {
            const QStringList lines { u"[0:00.00]★Lesson＠课文"_s,
                u"[0:00.50]Is it a red pen?＠它是一支红钢笔吗？"_s,
                u"[0:02.50]I like red and I like blue.＠我喜欢红色，也喜欢蓝色。"_s,
                u"[0:04.50]This is my pencil.＠这是我的铅笔。"_s, u"[0:06.50]"_s };
            QStringList stored;
            for (const QString& line : lines)
                stored.append(EncodeStoredText(line));
            writeDataFile(
                u"PQ/Lesson/Unit 1/original/Lesson %1.lrc"_s.arg(lesson), stored.join(u"\r\n"_s).toLatin1());
            writeDataFile(u"PQ/Lesson/Unit 1/Lesson/Lesson %1.mp3"_s.arg(lesson), Deflate("lesson sound"));
        }
    }
    // Whether what the row names is in front of the pupil: the movie of the movie panel, or a
    // visible window or panel of that name.
    bool shown(const ToolBarActivity& row) const
    {
        return movieShown() == row.shows || widget(row.shows) != nullptr;
    }
    // A timed dictation of Lesson 2 under way.
    void runDictation()
    {
        clickLesson(0, 0, 1);
        pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
        click(u"btn_wnnx1"_s);
        ASSERT_TRUE(main().tim_tx.isActive());
    }
};

TEST_P(ToolBarPaths, TheButtonOpensWhatItsRowShowsAndALessonStartsItAgain)
{
    const ToolBarActivity& row = GetParam();
    startOnLesson(0, 0, 0);
    QToolButton* button = main().toolButton(row.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), row.caption);
    EXPECT_FALSE(button->icon().isNull());

    if (row.opening == Opening::Menu) {
        // It drops its menu down on the press (a loop of its own that a test must not enter).
        ASSERT_NE(button->menu(), nullptr);
        EXPECT_EQ(button->menu()->objectName(), row.shows);
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        return;
    }
    if (row.opening == Opening::Exit) {
        button->click();
        EXPECT_TRUE(main().programEnded());
        return;
    }
    pressToolButton(button);
    EXPECT_TRUE(shown(row)) << row.shows.toStdString();
    EXPECT_EQ(button->isChecked(), row.pressed);
    if (!row.restartsWithLesson)
        return;

    const QPointer<QWidget> before = widget(row.shows);
    clickLesson(0, 0, 1);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(shown(row)) << row.shows.toStdString();
    if (row.opening == Opening::WorkArea) {
        EXPECT_NE(widget(row.shows), before.data()) << "the same window, not a fresh one";
    }
}

TEST_P(ToolBarPaths, ARowThatAsksBeforeEndingADictationKeepsItWhenThePupilStays)
{
    const ToolBarActivity& row = GetParam();
    if (!row.asksLeaving)
        GTEST_SKIP() << "opening it ends a dictation without asking";
    start();
    runDictation();
    prompt.clear();
    prompt.answerNext(false);
    pressToolButton(main().toolButton(row.id));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().title, u"确定不进行单词听写了吗？"_s);
    EXPECT_TRUE(main().tim_tx.isActive());
    EXPECT_TRUE(main().toolButton(u"TB_listenAndWrite"_s)->isChecked());
    EXPECT_EQ(widget(row.shows), nullptr);
    EXPECT_FALSE(main().isMainWindowParked());
}

TEST_P(ToolBarPaths, TheRowNamesPupilPathsThatExist)
{
    const ToolBarActivity& row = GetParam();
    if (row.opening == Opening::Exit)
        GTEST_SKIP();
    bool found = false;
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i)
        found = found || row.pupilPaths == QString::fromUtf8(tests.GetTestSuite(i)->name());
    EXPECT_TRUE(found) << row.pupilPaths.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Program, ToolBarPaths, ::testing::ValuesIn(ProgramToolBar()),
    [](const auto& info) { return info.param.id.toStdString(); });

} // namespace
} // namespace lumoro::testing
