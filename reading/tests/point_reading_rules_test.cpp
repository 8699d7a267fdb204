// The point-reading rules without a window, and the week's heat map on disk.
#include "reading/point_reading_rules.h"
#include "reading/practice_heat_map.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Builds count labels: the contents label first, then "1-2", "3-4" and so on, so n=1 gives "1-2"
// and n=3 gives "5-6"; a count of 1 yields only the contents label.
QStringList Labels(int count)
{
    QStringList labels { u"目录"_s };
    for (int n = 1; n < count; ++n)
        labels.append(u"%1-%2"_s.arg(2 * n - 1).arg(2 * n));
    return labels;
}

TEST(PageTable, RowsAndShownCellsFollowThePageCount)
{
    // Each case pairs a page count and a label count with the rows and non-empty cells expected.
    // The rows follow (pageCount + 10) div 8 in every case: 110/8=13, 34/8=4, 10/8=1. The shown
    // cells are the contents cell plus one per two pages, capped by the labels given: 100 pages
    // need 51 of the 60 labels, while a list of 20 shows only 20.
    const struct
    {
        int pageCount;
        int labels;
        int rows;
        int shown;
    } cases[] = {
        { 100, 60, 13, 51 }, // (110 div 8) rows; cells n = 0 .. 50
        { 24, 13, 4, 13 }, { 0, 1, 1, 1 }, // a book without pages still has its contents
        { 100, 20, 13, 20 }, // a short label list leaves the rest empty, never stale
    };
    for (const auto& c : cases) {
        const QStringList cells = PageTableCells(c.pageCount, Labels(c.labels));
        EXPECT_EQ(PageTableRows(c.pageCount), c.rows) << c.pageCount;
        EXPECT_EQ(cells.size(), c.rows * kPageTableColumns) << c.pageCount;
        // Empty cells are null strings, so subtracting their count leaves the cells that carry a
        // label.
        EXPECT_EQ(cells.size() - cells.count(QString()), c.shown) << c.pageCount;
    }
}

TEST(PageTable, CellsAreFoundByTheirWholeLabel)
{
    // Eight cells make two rows of four, so index i maps to row i/4 and column i%4: "1-2" at index
    // 2 is (0,2) and "1" at index 5 is (1,1). "1" also occurs inside "1-2", "21-22" and "12-13",
    // so finding (1,1) shows that only a whole label matches.
    const QStringList cells { u"目录"_s, u"S1-S2"_s, u"1-2"_s, u"21-22"_s, u"12-13"_s, u"1"_s, {}, {} };
    EXPECT_EQ(FindPageCell(cells, u"1-2"_s), (std::pair { 0, 2 }));
    EXPECT_EQ(FindPageCell(cells, u"1"_s), (std::pair { 1, 1 }));
    EXPECT_EQ(FindPageCell(cells, u"2-3"_s), std::nullopt);
    EXPECT_EQ(FindPageCell(cells, QString()), std::nullopt) << "an empty target is no empty cell";
}

TEST(PageScale, FitZoomAndFloor)
{
    // Width 800/1600 gives 50 and height 600/1134 about 52.9, so the smaller width ratio wins; in
    // the next case 400/1134 is about 35.3, truncated to 35.
    EXPECT_EQ(FitScale({ 800, 600 }, { 1600, 1134 }), 50); // width decides
    EXPECT_EQ(FitScale({ 1600, 400 }, { 1600, 1134 }), 35); // height decides
    EXPECT_EQ(FitScale({ 0, 0 }, { 1600, 1134 }), kMinPageScale);
    // A zero width falls back to the 1600x1134 page, while a full size is kept as given.
    EXPECT_EQ(StoredPageSize(0, 900), QSize(1600, 1134));
    EXPECT_EQ(StoredPageSize(1200, 850), QSize(1200, 850));

    const QSize page(1600, 1134);
    // Each zoom step multiplies by the percentage and truncates: 50*110/100=55, then 55*1.1=60.5
    // gives 60.
    EXPECT_EQ(ZoomedScale(50, 110, page), 55);
    EXPECT_EQ(ZoomedScale(55, 110, page), 60);
    int scale = 50;
    for (int i = 0; i < 40; ++i)
        scale = ZoomedScale(scale, 90, page);
    EXPECT_EQ(scale, kMinPageScale);
    EXPECT_GT(ZoomedScale(scale, 110, page), scale) << "the floor can grow again";
    EXPECT_EQ(ZoomedScale(kMaxPageScale, 110, page), kMaxPageScale);
    // Each value is scaled by 55% and truncated, and the offset is added to the position only:
    // 100*0.55+7=62, 40*0.55=22, 200*0.55=110, 50*0.55=27.5 gives 27.
    EXPECT_EQ(ScaledRect({ 100, 40, 200, 50 }, 55, { 7, 0 }), QRect(62, 22, 110, 27));
}

// Whatever size the settings claim for the pictures, the picture shown stays a few megapixels.
TEST(PageScale, TheShownPictureStaysWithinItsSidesWhateverTheStoredSize)
{
    // For 20000x14000 in 800x600, 800/20000 gives the fit 4. The last case is not the smaller raw
    // ratio: 60/2268 would give 2, yet 5 is expected, so a lower bound holds for that size.
    const struct
    {
        QSize stored;
        QSize box;
        int fit;
    } cases[] = {
        { { 100000, 70000 }, { 800, 600 }, 1 },
        { { 100000, 70000 }, { 0, 0 }, 1 },
        { { 20000, 14000 }, { 800, 600 }, 4 },
        { { 1, 1 }, { 800, 600 }, kMaxPageScale },
        { { 3200, 2268 }, { 100, 60 }, 5 },
    };
    for (const auto& c : cases) {
        const int fit = FitScale(c.box, c.stored);
        EXPECT_EQ(fit, c.fit) << c.stored.width();
        int scale = fit;
        // Fifty steps up and then ten down; after each, the longest shown side must stay within
        // kMaxShownSide and the scale must not drop below 1.
        for (int step = 0; step < 60; ++step) {
            scale = ZoomedScale(scale, step < 50 ? 110 : 90, c.stored);
            // Computed in 64 bits so a side of 100000 times the scale cannot overflow int.
            const qint64 side = qint64(std::max(c.stored.width(), c.stored.height())) * scale / 100;
            ASSERT_LE(side, kMaxShownSide) << c.stored.width() << " at " << scale;
            ASSERT_GE(scale, 1);
        }
    }
}

TEST(Speed, StepsMultiplyTheFactorWithinBounds)
{
    float factor = 1.0f;
    // Two steps of 1.1 from 1 give 1.21; thirty more overshoot and must stop at kMaxSpeedFactor,
    // and thirty steps of 0.9 must stop at kMinSpeedFactor.
    factor = SteppedSpeedFactor(factor, 1.1f);
    factor = SteppedSpeedFactor(factor, 1.1f);
    EXPECT_FLOAT_EQ(factor, 1.21f);
    for (int i = 0; i < 30; ++i)
        factor = SteppedSpeedFactor(factor, 1.1f);
    EXPECT_FLOAT_EQ(factor, kMaxSpeedFactor);
    for (int i = 0; i < 30; ++i)
        factor = SteppedSpeedFactor(factor, 0.9f);
    EXPECT_FLOAT_EQ(factor, kMinSpeedFactor);
}

TEST(BubbleSize, StepsStopAtTheirBounds)
{
    // The size moves by one between 6 and 60; a step that would leave that range returns nullopt
    // rather than a clamped value.
    EXPECT_EQ(SteppedBubbleSize(59, +1), 60);
    EXPECT_EQ(SteppedBubbleSize(60, +1), std::nullopt);
    EXPECT_EQ(SteppedBubbleSize(7, -1), 6);
    EXPECT_EQ(SteppedBubbleSize(6, -1), std::nullopt);
    // Screen widths against default sizes: up to 1024 gives 12, 1366 gives 14, 1800 and 1999 give
    // 15, and 2000 gives 17.
    const std::pair<int, int> screens[]
        = { { 800, 12 }, { 1024, 12 }, { 1366, 14 }, { 1800, 15 }, { 1999, 15 }, { 2000, 17 } };
    for (const auto& [width, size] : screens)
        EXPECT_EQ(DefaultBubbleSize(width), size) << width;
}

TEST(Bubbles, StayOnThePicture)
{
    // The picture spans x 100 to 900. A text of 80x20 gives a 90x40 bubble, centred on the
    // hotspot's middle (450-45=405) and ending 6 above it (200-40-6=154). The right-hand case
    // starts 20 past the hotspot's right edge (250+20=270), centred on its middle height
    // (25-20=5); the case below starts 10 under the hotspot (40+10=50).
    const QRect picture(100, 0, 800, 567);
    // A short text centred above its hotspot.
    EXPECT_EQ(TranslationBubbleRect({ 400, 200, 100, 30 }, { 80, 20 }, picture), QRect(405, 154, 90, 40));
    // Near the left edge: moved onto the picture.
    EXPECT_EQ(TranslationBubbleRect({ 100, 200, 20, 30 }, { 200, 20 }, picture).left(), 100);
    // A long text wraps into two lines of half its width.
    EXPECT_EQ(TranslationBubbleRect({ 400, 200, 100, 30 }, { 500, 20 }, picture).size(), QSize(265, 60));
    // No room above, in the left half: to the hotspot's right.
    EXPECT_EQ(TranslationBubbleRect({ 150, 10, 100, 30 }, { 80, 20 }, picture), QRect(270, 5, 90, 40));
    // No room above, across the centre: below.
    EXPECT_EQ(TranslationBubbleRect({ 480, 10, 40, 30 }, { 80, 20 }, picture), QRect(455, 50, 90, 40));

    // The slot bubble keeps the hotspot's left edge and ends 2 above it (100-40-2=58); the longer
    // text widens it from 150 to 300.
    EXPECT_EQ(SlotBubbleRect({ 10, 100, 50, 20 }, u"你好"_s), QRect(10, 58, 150, 40));
    EXPECT_EQ(SlotBubbleRect({ 10, 100, 50, 20 }, u"同学们早上好！"_s).width(), 300);
    // The hint goes 2 above the hotspot when there is room (100-40-2=58), otherwise 4 to its right
    // at the same top (10+40+4=54).
    EXPECT_EQ(NoteHintRect({ 10, 100, 40, 40 }), QRect(10, 58, 180, 40));
    EXPECT_EQ(NoteHintRect({ 10, 20, 40, 40 }), QRect(54, 20, 180, 40));
    // The expected points read as: left of the hotspot with a gap of 15 (600-448-15=137); below it
    // (100+40=140) when the left has no room; and above it (400-260=140) when a panel at its top
    // would pass the height 567 (400+260=660).
    EXPECT_EQ(NotePanelPosition({ 600, 100, 40, 40 }, { 448, 260 }, 567), QPoint(137, 100));
    EXPECT_EQ(NotePanelPosition({ 100, 100, 40, 40 }, { 448, 260 }, 567), QPoint(100, 140));
    EXPECT_EQ(NotePanelPosition({ 600, 400, 40, 40 }, { 448, 260 }, 567), QPoint(600, 140));
}

TEST(Sentences, TheLeftHalfPlaysThePreviousLesson)
{
    // With the picture at x 50 and 800 wide, its centre is 450: 449 is in the left half and 450 is
    // not; with no previous lesson named the answer is false even on the left.
    const QRect picture(50, 0, 800, 567);
    EXPECT_TRUE(PlaysFromPreviousLesson(449, picture, u"L1"_s));
    EXPECT_FALSE(PlaysFromPreviousLesson(450, picture, u"L1"_s));
    EXPECT_FALSE(PlaysFromPreviousLesson(60, picture, QString()));
}

TEST(ContentNames, OnlyPlainNamesMakePaths)
{
    // Spaces, dots and Chinese characters pass; an empty name, "..", either slash, a drive colon
    // and a line break are refused.
    for (const QString& name : { u"Unit 1 Hello Lesson 1"_s, u"S1-S2"_s, u"目录"_s, u"a.b"_s })
        EXPECT_TRUE(IsPlainContentName(name)) << name.toStdString();
    for (const QString& name : { QString(), u".."_s, u"../Set"_s, u"a/b"_s, u"a\\b"_s, u"C:x"_s, u"a\nb"_s })
        EXPECT_FALSE(IsPlainContentName(name)) << name.toStdString();
}

TEST(PracticeHeatMap, CountsTheWeekAndForgetsTheWeekBefore)
{
    // The dates below are offsets from one Monday: the same week's Sunday keeps the counts and the
    // next Monday starts an empty week.
    QTemporaryDir dir;
    // The heat folder does not exist yet, so the first mark returning true shows it gets created.
    const QString file = dir.filePath(u"heat/PQ.json"_s);
    const QDate monday(2026, 12, 7);
    const QRect spot(10, 20, 30, 40);
    {
        // The inner block destroys this map before another instance loads the file, so the counts
        // checked below come from disk.
        PracticeHeatMap map(file);
        map.load(monday);
        EXPECT_TRUE(map.mark(u"三年级上册"_s, u"1-2"_s, spot, Practice::Heard, monday));
        // A second Heard on a later day of the same week adds to the first, so the count read back
        // is 2.
        EXPECT_TRUE(map.mark(u"三年级上册"_s, u"1-2"_s, spot, Practice::Heard, monday.addDays(3)));
        EXPECT_TRUE(map.mark(u"三年级上册"_s, u"1-2"_s, spot, Practice::Recorded, monday));
    }
    PracticeHeatMap again(file);
    again.load(monday.addDays(6)); // Sunday of the same week
    EXPECT_EQ(again.week(), u"2026-W50"_s);
    const SpotPractice practice = again.practice(u"三年级上册"_s, u"1-2"_s, spot);
    EXPECT_EQ(practice.count(Practice::Heard), 2);
    EXPECT_EQ(practice.count(Practice::Recorded), 1);
    EXPECT_EQ(practice.count(Practice::Drilled), 0);
    EXPECT_FALSE(again.practice(u"三年级上册"_s, u"3-4"_s, spot).any());
    EXPECT_FALSE(again.practice(u"三年级下册"_s, u"1-2"_s, spot).any());

    again.load(monday.addDays(7));
    EXPECT_FALSE(again.practice(u"三年级上册"_s, u"1-2"_s, spot).any()) << "a new week starts empty";

    // Text that is not JSON: load must give an empty map, and the next mark must still succeed.
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    again.load(monday);
    EXPECT_FALSE(again.practice(u"三年级上册"_s, u"1-2"_s, spot).any());
    EXPECT_TRUE(again.mark(u"三年级上册"_s, u"1-2"_s, spot, Practice::Drilled, monday))
        << "a damaged file is replaced";
}

TEST(PracticeHeatMap, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    // A plain file under the folder's name keeps that folder from being created, so writing the
    // heat map must fail.
    QFile blocker(dir.filePath(u"not-a-folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PracticeHeatMap map(dir.filePath(u"not-a-folder/PQ.json"_s));
    map.load(QDate(2026, 12, 7));
    EXPECT_FALSE(map.mark(u"b"_s, u"1-2"_s, { 1, 2, 3, 4 }, Practice::Heard, QDate(2026, 12, 7)));
    // mark returns false, yet the count held in memory still records the practice.
    EXPECT_EQ(map.practice(u"b"_s, u"1-2"_s, { 1, 2, 3, 4 }).count(Practice::Heard), 1)
        << "the window still shows what was practised";
    // A name with ".." gives no file path.
    EXPECT_TRUE(PracticeHeatMap::EditionFile(u"../PQ"_s).isEmpty());
}

} // namespace
} // namespace lumoro
