// A build with one activity more: its folder (this one) and its row. The row alone puts it on the
// tool bar at its place, opens it, starts it again for each lesson and asks before it ends a
// running dictation.
#include "app/activity_table.h"
#include "app/pictures.h"
#include "app/tests/new_activity/stamp_page.h"
#include "app/tests/pupil/pupil_path.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// The row, as it would stand in ProgramToolBar().
ToolBarActivity StampRow()
{
    return { .id = u"tb_stamps"_s,
        .caption = u"盖章乐园"_s,
        .icon = [] { return ToolBarIcon(ToolIcon::WordStudy); },
        .group = 2,
        .opening = Opening::WorkArea,
        .factory = [](ProgramState& state, QWidget* workArea, const ActivityRequest&) -> QWidget* {
            return new StampPage(state, workArea);
        },
        .pressed = true,
        .asksLeaving = true,
        .restartsWithLesson = true,
        .shows = u"frm_stamps"_s,
        .pupilPaths = u"NewActivityPaths"_s };
}

class NewActivityPaths : public PupilPath
{
protected:
    ActivityCatalog activities() const override
    {
        ActivityCatalog catalog = ProgramActivities();
        catalog.addToolBarActivity(StampRow());
        return catalog;
    }
};

TEST_F(NewActivityPaths, OneRowPutsItOnTheBarOpensItAndRestartsItForEachLesson)
{
    startOnLesson(0, 0, 0);
    QToolButton* stamps = main().toolButton(u"tb_stamps"_s);
    ASSERT_NE(stamps, nullptr);
    // In its group: after 轻松背单词, before the separator and 综合训练.
    const QList<QAction*> bar = main().TOBzhuanti->actions();
    const auto place = [&bar, this](const QString& id) {
        for (qsizetype i = 0; i < bar.size(); ++i) {
            if (main().TOBzhuanti->widgetForAction(bar.at(i)) == main().toolButton(id))
                return i;
        }
        return qsizetype(-1);
    };
    EXPECT_EQ(place(u"tb_stamps"_s), place(u"tb_sentence"_s) + 1);
    EXPECT_TRUE(bar.at(place(u"tb_stamps"_s) + 1)->isSeparator());
    EXPECT_EQ(stamps->toolTip(), u"盖章乐园"_s);

    pressToolButton(stamps);
    EXPECT_TRUE(stamps->isChecked());
    ASSERT_NE(widget<QLabel>(u"lbl_word"_s), nullptr);
    EXPECT_EQ(widget<QLabel>(u"lbl_word"_s)->text(), u"hello"_s);
    click(u"btn_stamp"_s);
    EXPECT_EQ(widget<QLabel>(u"lbl_word"_s)->text(), u"ruler"_s);

    // Lesson 2: a fresh page on its words.
    clickLesson(0, 0, 1);
    ASSERT_NE(widget<QLabel>(u"lbl_word"_s), nullptr);
    EXPECT_EQ(widget<QLabel>(u"lbl_word"_s)->text(), u"bag"_s);

    // A running dictation is not given up without a word.
    pressToolButton(main().toolButton(u"TB_listenAndWrite"_s));
    click(u"btn_wnnx1"_s);
    ASSERT_TRUE(main().tim_tx.isActive());
    ASSERT_TRUE(main().toolButton(u"TB_listenAndWrite"_s)->isChecked());
    ASSERT_FALSE(stamps->isChecked());
    prompt.clear();
    prompt.answerNext(false);
    pressToolButton(stamps);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(main().tim_tx.isActive());
    EXPECT_TRUE(main().toolButton(u"TB_listenAndWrite"_s)->isChecked());
    EXPECT_FALSE(stamps->isChecked());
    EXPECT_EQ(widget(u"frm_stamps"_s), nullptr);
}

} // namespace
} // namespace lumoro::testing
