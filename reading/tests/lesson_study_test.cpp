// Lesson study, offscreen, built through its handlers on lessons written in the test: the section
// table of each kind of edition, what the rows play, the translations, and the cover coming down
// whatever the file holds.
#include "reading/lesson_study.h"
#include "reading/tests/lesson_fixture.h"
#include "services/error_report.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// Line k (1-based) of the lessons below starts at 0.4 * (k - 1) seconds.
double TimeOf(int line)
{
    return 0.4 * (line - 1);
}

// Header 5,9,14 on 20 lines: 首页 2-4, 课文 A 5-8, 课文 B 9-13, 课文 C 14-19; line 20 only ends 19.
// Line 16 has no English; line 17 lasts no time (line 18 has its time).
QStringList PartsLesson()
{
    QStringList lines { u"5,9,14"_s };
    for (int k = 2; k <= 19; ++k) {
        QString english = u"Sentence number %1.＠第%1句。"_s.arg(k);
        if (k == 2 || k == 14)
            english = u"★Section %1＠第%1部分"_s.arg(k);
        if (k == 16)
            english = u"＠没有英文"_s;
        lines.append(Timed(k == 17 ? TimeOf(18) : TimeOf(k), english));
    }
    lines.append(Timed(TimeOf(20)));
    return lines;
}

class LessonStudyTest : public LessonTest
{
protected:
    Tfrm_kwxx& open(const QString& rcLabel)
    {
        state.edition.RCLabel = rcLabel;
        window = new Tfrm_kwxx(state, &area);
        area.show();
        window->setGeometry(area.rect());
        window->show();
        return *window;
    }
    Tfrm_kwxx& build(const QString& rcLabel)
    {
        open(rcLabel);
        window->Timer1Timer();
        return *window;
    }
    QList<int> rowLines() const
    {
        QList<int> lines;
        for (const Tfrm_kwxx::Row& row : window->rows())
            lines.append(row.line.line);
        return lines;
    }
    QStringList shownButtons() const
    {
        QStringList captions;
        for (QPushButton* button : window->btn)
            captions.append(button->isVisibleTo(window) ? button->text() : u"-"_s);
        return captions;
    }

    Tfrm_kwxx* window = nullptr;
};

TEST_F(LessonStudyTest, FourPartsOpenOnTheFirstPageAndPartCPlaysToTheEndMark)
{
    writeLesson(PartsLesson());
    writeSound();
    open(u"P"_s);
    EXPECT_TRUE(window->Timer1.isActive());
    EXPECT_TRUE(window->pnlhide->isVisibleTo(window));
    EXPECT_EQ(window->lblper->text(), u"正在准备单词列表"_s);

    window->Timer1Timer();
    EXPECT_EQ(shownButtons(), (QStringList { u"首　页"_s, u"课文 A"_s, u"课文 B"_s, u"课文 C"_s }));
    EXPECT_EQ(rowLines(), (QList<int> { 2, 3, 4 }));
    EXPECT_FALSE(window->pnlhide->isVisibleTo(window));
    EXPECT_FALSE(window->progress->isVisibleTo(window));
    EXPECT_EQ(window->lblper->text(), u"已完成百分比：100%"_s);
    EXPECT_EQ(window->lbl_topic1->text(), u"    Lesson 1    "_s);
    EXPECT_EQ(window->btnchinese->text(), u"中英对照"_s);
    EXPECT_TRUE(window->btnsndall->isVisibleTo(window));
    // A title line is larger and yellow; every English text ends in an ideographic space.
    EXPECT_EQ(window->rows()[0].english->text(), u"★Section 2　"_s);
    EXPECT_GT(window->rows()[0].english->font().pointSize(), window->rows()[1].english->font().pointSize());

    window->ShowSection(3);
    EXPECT_EQ(rowLines(), (QList<int> { 14, 15, 17, 18, 19 }));
    EXPECT_EQ(window->SectionRange(), std::make_pair(13, 18));
    EXPECT_EQ(window->rows()[1].english->objectName(), u"lbl_listjuzi14"_s);
    EXPECT_FALSE(window->pnlhide->isVisibleTo(window));

    window->btnsndallClick();
    EXPECT_NEAR(playing(window->span()).first, TimeOf(14), 1e-3);
    EXPECT_NEAR(playing(window->span()).second, TimeOf(20), 1e-3);

    // Line 15 ends where line 16 starts, although line 16 shows no row.
    window->lbl_listjuziClick(1);
    EXPECT_NEAR(playing(window->span()).first, TimeOf(15), 1e-3);
    EXPECT_NEAR(playing(window->span()).second, TimeOf(16), 1e-3);
    // Line 17 starts where line 18 starts: it has nothing to play.
    const int before = plays(window->span());
    window->lbl_listjuziClick(2);
    EXPECT_EQ(plays(window->span()), before);
}

TEST_F(LessonStudyTest, TranslationsShowByRowByLabelAndAllAtOnce)
{
    writeLesson(PartsLesson());
    build(u"P"_s);
    window->ShowSection(3);
    const auto shown = [this] {
        QStringList texts;
        for (const Tfrm_kwxx::Row& row : window->rows())
            texts.append(row.translation->text());
        return texts;
    };
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(window->rows()[1].translation->toolTip(), u"第15句。"_s);

    window->btnchineseClick();
    EXPECT_EQ(
        shown(), (QStringList { u"第14部分"_s, u"第15句。"_s, u"第17句。"_s, u"第18句。"_s, u"第19句。"_s }));
    EXPECT_EQ(window->btnchinese->text(), u"显示英文"_s);
    window->btnchineseClick();
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(window->btnchinese->text(), u"中英对照"_s);

    window->lbl_listjuyiClick(1);
    EXPECT_EQ(window->rows()[1].translation->text(), u"第15句。"_s);
    window->lbl_listjuyiClick(1);
    EXPECT_EQ(window->rows()[1].translation->text(), QString());
    window->btn_listjuyiClick(4);
    EXPECT_EQ(window->rows()[4].translation->text(), u"第19句。"_s);
    EXPECT_EQ(window->rows()[4].button->toolTip(), u"显示中文翻译"_s);
}

TEST_F(LessonStudyTest, WholeFilePlaysFromZeroToTheEndOfTheSound)
{
    writeLesson({ Timed(0, u"★Lesson 1 Hello＠第一课 你好"_s), Timed(1.5, u"Hello, Bobo!＠你好，波波！"_s),
        Timed(3.25, u"Goodbye!＠再见！"_s) });
    writeSound();
    build(u"XP"_s);
    EXPECT_EQ(shownButtons(), QStringList(4, u"-"_s));
    EXPECT_EQ(rowLines(), (QList<int> { 1, 2, 3 }));

    window->btnsndallClick();
    EXPECT_EQ(playing(window->span()), std::make_pair(0.0, 0.0));
    window->lbl_listjuziClick(2);
    EXPECT_NEAR(playing(window->span()).first, 3.25, 1e-3);
    EXPECT_EQ(playing(window->span()).second, 0.0);
    window->lbl_listjuziClick(0);
    EXPECT_EQ(playing(window->span()), std::make_pair(0.0, 1.5));

    // Hiding the window (the main window closing it for another activity) stops the sentence.
    window->hide();
    EXPECT_EQ(playing(window->span()), std::make_pair(-1.0, -1.0));
    EXPECT_FALSE(window->span().FTimer.isActive());
}

TEST_F(LessonStudyTest, TwoUnitsOpenOnTheFirstUnit)
{
    QStringList lines { u"4"_s };
    for (int k = 2; k <= 6; ++k)
        lines.append(Timed(TimeOf(k), u"Unit sentence %1.＠句%1"_s.arg(k)));
    lines.append(Timed(TimeOf(7)));
    writeLesson(lines);
    build(u"W"_s);
    EXPECT_EQ(shownButtons(), (QStringList { u"-"_s, u"-"_s, u"Unit 1 (第1单元)"_s, u"Unit 2 (第2单元)"_s }));
    EXPECT_GE(window->btn[2]->width(), 150);
    EXPECT_EQ(rowLines(), (QList<int> { 2, 3 }));
    window->ShowSection(3);
    EXPECT_EQ(rowLines(), (QList<int> { 4, 5, 6 }));
}

TEST_F(LessonStudyTest, CoverComesDownOnAnEmptyPartABadTimeAndAMissingFile)
{
    QStringList lines = PartsLesson();
    lines[0] = u"5,9,40"_s;
    writeLesson(lines);
    writeSound();
    build(u"P"_s);
    window->ShowSection(3); // 课文 C would begin at line 40 of 20
    EXPECT_TRUE(window->rows().isEmpty());
    EXPECT_FALSE(window->pnlhide->isVisibleTo(window));
    window->btnsndallClick();
    EXPECT_EQ(plays(window->span()), 0);

    // Line 7's time cannot be read: 首页 builds, 课文 A stops at line 6 (which ends at line 7).
    lines = PartsLesson();
    lines[6] = u"[0:0x.40]Broken time.＠坏"_s;
    writeLesson(lines);
    window->hide();
    window->show();
    window->Timer1Timer();
    EXPECT_EQ(rowLines(), (QList<int> { 2, 3, 4 }));
    EXPECT_FALSE(Guarded(prompt, [this] { window->ShowSection(1); }));
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    EXPECT_FALSE(window->pnlhide->isVisibleTo(window));

    QFile::remove(state.lesson.LessonTimingStem + u".lrc"_s);
    window->hide();
    window->show();
    EXPECT_FALSE(Guarded(prompt, [this] { window->Timer1Timer(); }));
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    EXPECT_FALSE(window->pnlhide->isVisibleTo(window));
}

} // namespace
} // namespace lumoro
