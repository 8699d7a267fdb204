// The wrong-words window: the tally it was made with as a list (running number, word, count, a
// speaker), a click on a row saying the word, and nothing said without a row.
#include "vocab/wrong_words_window.h"
#include "widgets/tests/window_test_support.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// Helpers to build a tally, read a row's texts and click a row as the pupil does.
class WrongWordsWindowTest : public WindowTest
{
protected:
    // Adds each mistake in turn, so a repeat raises a word's count and its first mistake fixes its
    // place.
    static WrongWordTally Tally(const QStringList& mistakes)
    {
        WrongWordTally tally;
        for (const QString& word : mistakes)
            tally.add(word);
        return tally;
    }
    static QStringList Row(const QTableWidget& list, int row)
    {
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts.append(list.item(row, column)->text());
        return texts;
    }
    void clickRow(Tfrmcuoci& window, int row)
    {
        QTableWidget& list = *window.LVmodify;
        // Clicks the centre of the word cell through the viewport, so the table's own mouse
        // handling chooses the row.
        const QRect cell = list.visualRect(list.model()->index(row, 2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(WrongWordsWindowTest, ListsTheTallyInTheOrderOfFirstMistakes)
{
    // Counting is case-sensitive: pen three times and ruler once, with Pen once as a separate
    // third row.
    Tfrmcuoci window(state, Tally({ u"pen"_s, u"ruler"_s, u"pen"_s, u"Pen"_s, u"pen"_s }));
    window.show();
    EXPECT_EQ(window.windowTitle(), u"错词情况统计"_s);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QTableWidget& list = *window.LVmodify;
    QStringList captions;
    QList<int> widths;
    for (int column = 0; column < list.columnCount(); ++column) {
        captions.append(list.horizontalHeaderItem(column)->text());
        widths.append(list.columnWidth(column));
    }
    EXPECT_EQ(captions, (QStringList { u" "_s, u"序号"_s, u"单词"_s, u"做错次数"_s, u"发音"_s }));
    EXPECT_EQ(widths, (QList<int> { 1, 100, 360, 150, 81 }));

    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(Row(list, 0), (QStringList { {}, u"1"_s, u"pen"_s, u"3"_s, {} }));
    EXPECT_EQ(Row(list, 1), (QStringList { {}, u"2"_s, u"ruler"_s, u"1"_s, {} }));
    EXPECT_EQ(Row(list, 2), (QStringList { {}, u"3"_s, u"Pen"_s, u"1"_s, {} }));
    // The speaker column holds a label widget with a 32 by 32 pixmap, and its item text stays
    // empty.
    const auto* speaker = qobject_cast<QLabel*>(list.cellWidget(1, 4));
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(window.findChild<QLabel*>(u"lblempty"_s)->isHidden());

    // The whole list shows at once, the window centred on the screen.
    EXPECT_GE(list.viewport()->width(), 692);
    // The frame centre must lie within 2 pixels, by Manhattan distance, of the centre of the
    // available screen area.
    EXPECT_LE(
        (window.frameGeometry().center() - window.screen()->availableGeometry().center()).manhattanLength(),
        2);
}

TEST_F(WrongWordsWindowTest, AnEmptyTallyShowsAnEmptyListThatSaysSo)
{
    // An empty tally leaves no rows and shows the lblempty label instead.
    Tfrmcuoci window(state, {});
    window.show();
    EXPECT_EQ(window.LVmodify->rowCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel*>(u"lblempty"_s)->isVisible());
}

TEST_F(WrongWordsWindowTest, AClickOnARowSaysItsWord)
{
    // Sound files for two of the three words; "no sound" has none.
    WriteBytes(state.wordSoundPath(u"ruler"_s), "x");
    WriteBytes(state.wordSoundPath(u"How are you?"_s), "x");
    Tfrmcuoci window(state, Tally({ u"ruler"_s, u"How are you?"_s, u"no sound"_s }));
    window.show();
    window.LVmodifyClick(); // no row chosen yet
    EXPECT_TRUE(audio.log().isEmpty());

    clickRow(window, 1);
    EXPECT_EQ(audio.playedFiles(), QStringList { state.wordSoundPath(u"How are you?"_s) });
    // The state's current channel is the one the fake audio used last.
    EXPECT_EQ(state.CurrentSound, audio.lastChannel());
    clickRow(window, 0);
    clickRow(window, 2); // no sound file: silent
    // Row 2 added no file and raised no prompt: a missing sound is passed over.
    EXPECT_EQ(audio.playedFiles(),
        (QStringList { state.wordSoundPath(u"How are you?"_s), state.wordSoundPath(u"ruler"_s) }));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace lumoro
