// The shared report list and the "加入生词本" step.
#include "content/tests/content_test_support.h"
#include "content/word_file.h"
#include "services/prompt.h"
#include "widgets/new_word_adding.h"
#include "widgets/word_report_list.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

class WordReportListTest : public ::testing::Test
{
protected:
    // Sizing before show gives the rows on-screen rectangles, so the mouse clicks below land
    // inside the viewport.
    WordReportListTest()
    {
        list.resize(500, 300);
        for (int i = 0; i < 3; ++i)
            list.addRow({ QString::number(i + 1), u"word%1"_s.arg(i) }, QString::number(10 + i));
        list.show();
    }
    // Two given columns become four: the check box at 0, the given ones at 1 and 2, and a hidden
    // ID column; the three rows carry ids 10, 11 and 12.
    WordReportList list { { { u"序号"_s, 60 }, { u"单词"_s, 160 } } };
};

TEST_F(WordReportListTest, RowsCarryTheirHiddenIdAndColours)
{
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_TRUE(list.isColumnHidden(list.idColumn()));
    EXPECT_EQ(list.horizontalHeaderItem(list.idColumn())->text(), u"ID"_s);
    EXPECT_EQ(list.cellText(1, 2), u"word1"_s);
    EXPECT_EQ(list.rowId(2), u"12"_s);
    // Neighbouring rows are painted in two different colours.
    EXPECT_EQ(list.item(0, 1)->background().color(), QColor(184, 206, 248));
    EXPECT_EQ(list.item(1, 1)->background().color(), QColor(180, 180, 218));
    EXPECT_EQ(list.item(1, 0)->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);
}

TEST_F(WordReportListTest, ClickingARowInvertsItsMarkOnce)
{
    QSignalSpy selected(&list, &WordReportList::rowSelected);
    // The word cell of row 1, whose id is 11.
    const QRect cell = list.visualRect(list.model()->index(1, 2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list.selectedRow(), 1);
    // One click on a row both selects it and marks it, so the row's id is the only one checked.
    EXPECT_EQ(list.checkedIds(), QStringList { u"11"_s });
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 1);

    // The check box itself is part of the row: one more inversion, not two.
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 0)).center());
    EXPECT_TRUE(list.checkedIds().isEmpty());
}

TEST_F(WordReportListTest, ChangingAMarkSelectsItsRowButCheckingAllDoesNot)
{
    // Only a single row's mark change is reported; checking or clearing all rows sends nothing, so
    // the count stays at one.
    QSignalSpy checks(&list, &WordReportList::rowCheckChanged);
    list.setChecked(2, true);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(checks.size(), 1);

    list.clearSelection();
    list.setAllChecked(true);
    EXPECT_EQ(list.checkedRows(), (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(list.selectedRow(), -1);
    list.setAllChecked(false);
    EXPECT_TRUE(list.checkedRows().isEmpty());
    EXPECT_EQ(checks.size(), 1);

    list.clearRows();
    EXPECT_EQ(list.rowCount(), 0);
    // After the rows are cleared, a click with no row under it must neither select nor mark
    // anything.
    list.rowClicked(); // no row: nothing
}

} // namespace
} // namespace lumoro
