// The rules of dictation without a window: the interval list, the judged rows and totals of the
// word list, its column widths, and the panel's layout by formula.
#include "drills/dictation_layout.h"
#include "drills/dictation_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Eight intervals with "手动" last at 0 ms; the default index points at 15 seconds.
TEST(DictationRules, IntervalListFromFiveSecondsToManualStartsAtFifteen)
{
    QStringList captions;
    QList<int> milliseconds;
    for (const DictationInterval& interval : DictationIntervals()) {
        captions.append(interval.caption);
        milliseconds.append(interval.milliseconds);
    }
    EXPECT_EQ(captions,
        (QStringList {
            u"5秒"_s, u"8秒"_s, u"10秒"_s, u"15秒"_s, u"20秒"_s, u"30秒"_s, u"60秒"_s, u"手动"_s }));
    EXPECT_EQ(milliseconds, (QList<int> { 5000, 8000, 10000, 15000, 20000, 30000, 60000, 0 }));
    EXPECT_EQ(DictationIntervals().at(kDefaultDictationInterval).caption, u"15秒"_s);
    // A countdown figure is followed by an ideographic space.
    EXPECT_EQ(CountdownText(15), u"15\u3000"_s);
}

TEST(DictationRules, StatusLineAndProgressCountTheWordsRead)
{
    EXPECT_EQ(DictationStatusText(2, 3, u"三年级上册 Unit 1"_s),
        u"已经听写【2】词，共【3】词_______当前课程：三年级上册 Unit 1"_s);
    // Progress is cut down, not rounded: 2 of 3 gives 66, not 67.
    EXPECT_EQ(DictationProgress(1, 3), 33);
    EXPECT_EQ(DictationProgress(2, 3), 66);
    EXPECT_EQ(DictationProgress(3, 3), 100);
}

// One typed answer, the English it is judged against, and the mark expected for it.
struct JudgedCase
{
    const char* name;
    QString english;
    QString answer;
    QString judgement;
};

TEST(DictationRules, TypedAnswersAreJudgedLetterCaseAsideWithTheTypedApostrophe)
{
    const QList<JudgedCase> cases {
        { "capital letter", u"apple"_s, u"Apple"_s, u"√"_s },
        { "all capitals", u"Good morning"_s, u"GOOD MORNING"_s, u"√"_s },
        { "typed apostrophe", u"don\u2019t"_s, u"don't"_s, u"√"_s },
        { "misspelt", u"apple"_s, u"aple"_s, u"×"_s },
        { "empty answer", u"pen"_s, QString(), u"×"_s },
        { "final full stop counts", u"pen"_s, u"pen."_s, u"×"_s },
    };
    DictationResult result;
    result.typed = true;
    for (int i = 0; i < cases.size(); ++i) {
        // Each word gets node index 10 + i, so the test can check that each row carries its word's
        // index through.
        result.words.append({ cases[i].english, u"词"_s + QString::number(i), 10 + i });
        result.answers.append(cases[i].answer);
    }
    // The last word was never answered: the dictation ended before it.
    result.words.append({ u"ruler"_s, u"尺子"_s, 40 });

    const QList<DictationRow> rows = DictationRows(result);
    ASSERT_EQ(rows.size(), cases.size() + 1);
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows[i].texts,
            (QStringList { QString::number(i + 1), cases[i].english, u"词"_s + QString::number(i),
                cases[i].answer, cases[i].judgement }));
        // A row is marked wrong exactly when its judgement is ×.
        EXPECT_EQ(rows[i].wrong, cases[i].judgement == u"×"_s);
        EXPECT_EQ(rows[i].nodeIndex, 10 + i);
    }
    // The unanswered word's row has only a number, the English and the Chinese, and does not count
    // as wrong.
    EXPECT_EQ(rows.last().texts, (QStringList { u"7"_s, u"ruler"_s, u"尺子"_s }));
    EXPECT_FALSE(rows.last().wrong);
    // 7 words and 3 wrong: the misspelt one, the empty one and the one with a final full stop.
    EXPECT_EQ(DictationTotals(result), u"单词总数：7，错词数：3 "_s);

    // Paper dictation keeps no answers; every row gets "纸上听写" in place of an answer and no
    // judgement cell.
    result.typed = false;
    result.answers.clear();
    for (const DictationRow& row : DictationRows(result)) {
        EXPECT_EQ(row.texts.value(3), u"纸上听写"_s);
        EXPECT_EQ(row.texts.size(), 4);
        EXPECT_FALSE(row.wrong);
    }
    EXPECT_EQ(DictationTotals(result), u"单词总数：7个，在纸上听写。"_s);
}

TEST(DictationRules, ListColumnsShareWhatTheFixedColumnsLeave)
{
    struct Case
    {
        int width;
        bool judged;
        DictationColumnWidths expected;
    };
    // The three text columns share what is left: all 1000 without judgement (330 + 340 + 330), 900
    // with its column of 100 (297 + 306 + 297); at 60 wide they get nothing, while the judgement
    // column keeps its 100.
    for (const Case& c : { Case { 1000, false, { 330, 340, 330, 0 } },
             Case { 1000, true, { 297, 306, 297, 100 } }, Case { 60, true, { 0, 0, 0, 100 } } }) {
        const DictationColumnWidths columns = DictationListColumns(c.width, c.judged);
        EXPECT_EQ(columns.english, c.expected.english) << c.width;
        EXPECT_EQ(columns.chinese, c.expected.chinese) << c.width;
        EXPECT_EQ(columns.answer, c.expected.answer) << c.width;
        EXPECT_EQ(columns.judgement, c.expected.judgement) << c.width;
    }
}

TEST(DictationLayout, ButtonsCentredAroundTheMiddleOfThePanel)
{
    // The panel is 1001 wide, so centring a 380 wide button gives (1001 - 380) / 2 = 310.
    const DictationChoicePlacement choice = DictationChoiceLayout(QSize(1001, 600),
        { QSize(500, 60), QSize(380, 76), QSize(380, 76), QSize(260, 54), QSize(120, 44), QSize(80, 30) });
    EXPECT_EQ(choice.paper, QRect(310, 312, 380, 76)); // 600 / 2 - 76 / 2 + 50
    EXPECT_EQ(choice.typing.topLeft(), QPoint(310, 418));
    // The interval list sits 5 from the top right corner, the print button 5 from the top left.
    EXPECT_EQ(choice.interval.topLeft(), QPoint(1001 - 120 - 5, 5));
    EXPECT_LT(choice.intervalCaption.right(), choice.interval.left());
    EXPECT_LT(choice.heading.bottom(), choice.paper.top());
    EXPECT_EQ(choice.print.topLeft(), QPoint(5, 5));

    const DictationRunningSizes sizes { QSize(260, 120), QSize(260, 68), QSize(410, 112), QSize(240, 100),
        QSize(120, 50), QSize(160, 50), 40, 24 };
    const DictationRunningPlacement paper = DictationRunningLayout(QSize(1000, 600), false, sizes);
    // The replay button is centred: x = (1000 - 260) / 2 = 370, and y centres it in what the
    // status line and the progress bar leave.
    EXPECT_EQ(paper.replay, QRect(370, (600 - 120 - 24 - 40) / 2, 260, 120));
    EXPECT_EQ(paper.next.top(), paper.replay.bottom() + 1 + 20);
    // The progress bar is the bottom 24 of the panel, and the status line the 40 above it.
    EXPECT_EQ(paper.progress, QRect(0, 576, 1000, 24));
    EXPECT_EQ(paper.status, QRect(0, 536, 1000, 40));

    const DictationRunningPlacement typing = DictationRunningLayout(QSize(1000, 600), true, sizes);
    // The typing box is centred across, (1000 - 410) / 2 = 295, and the buttons stack above it
    // with gaps of 20.
    EXPECT_EQ(typing.typingBox, QRect(295, 340, 410, 112));
    EXPECT_EQ(typing.next.bottom() + 1 + 20, typing.typingBox.top());
    EXPECT_EQ(typing.replay.bottom() + 1 + 20, typing.next.top());
    // The smallest main window leaves a panel of about 650 x 470: nothing overlaps.
    const DictationRunningPlacement low = DictationRunningLayout(QSize(650, 470), true, sizes);
    EXPECT_GT(low.replay.top(), low.stop.bottom());
    EXPECT_LT(low.replay.bottom(), low.next.top());
    EXPECT_LT(low.typingBox.bottom(), low.status.top());
    // The box is 5/12 of the panel's width, though never narrower than 410: 1200 gives 500, while
    // 900 would give 375 and stays at 410.
    EXPECT_EQ(DictationTypingBoxWidth(1200), 500);
    EXPECT_EQ(DictationTypingBoxWidth(900), 410);
}

} // namespace
} // namespace lumoro
