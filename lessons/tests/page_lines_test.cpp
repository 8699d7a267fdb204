/*
 * Tests the point-reading parsers: hotspot lines, the "#13 " mark, page numbers including "S"
 * starter pages, finding a page's lesson in the page index, and collecting a page's hotspots by
 * exact label. Corrupt lines of any of these kinds must not crash a reader. The timed-line and
 * order-sentence readers must also handle corrupt input, throwing AppError or keeping nothing.
 * Each table-driven case prints its input on failure.
 */
#include "content/app_error.h"
#include "content/random.h"
#include "lessons/order_sentences.h"
#include "lessons/page_lines.h"
#include "lessons/timed_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

TEST(ParsePageHotspotLine, KindsTextsAndSlots)
{
    using enum HotspotKind;
    // A link's text is the label between "<" and ">", and its slot is the name before "＠". Kind 3
    // plays a sentence for the 17-character span "[0:03.10,0:05.80]" and the 8-character
    // "[1:2.5,]", but not for the 5-character "[1,2]", which stays as word text.
    const struct
    {
        QString line;
        HotspotKind kind;
        QString text;
        QString slot;
        bool playsSentence;
    } cases[] = {
        { u"｛12-13,10,20,30,40,0｝<14-15>Lesson3＠"_s, LinkHotspot, u"14-15"_s, u"Lesson3"_s, false },
        { u"｛12-13,10,20,30,40,1｝pencil box"_s, WordHotspot, u"pencil box"_s, {}, false },
        { u"｛12-13,10,20,30,40,2｝[0:03.10,0:05.80]Hello!＠你好！#13 再见"_s, SentenceHotspot,
            u"[0:03.10,0:05.80]"_s, u"你好！#13 再见"_s, true },
        { u"｛12-13,10,20,30,40,3｝[0:03.10,0:05.80]Hello!＠你好！"_s, SentenceOrWordHotspot,
            u"[0:03.10,0:05.80]"_s, u"你好！"_s, true },
        { u"｛12-13,10,20,30,40,3｝[1:2.5,]Hi!＠嗨！"_s, SentenceOrWordHotspot, u"[1:2.5,]"_s, u"嗨！"_s,
            true },
        // A span text under 6 characters makes the hotspot a word, or a dead one without a word.
        { u"｛12-13,10,20,30,40,3｝apple＠苹果"_s, SentenceOrWordHotspot, u"apple"_s, u"苹果"_s, false },
        { u"｛12-13,10,20,30,40,3｝[1,2]＠苹果"_s, SentenceOrWordHotspot, u"[1,2]"_s, u"苹果"_s, false },
        { u"｛12-13,10,20,30,40,3｝＠苹果"_s, SentenceOrWordHotspot, {}, u"苹果"_s, false },
        { u"｛12-13,10,20,30,40,4｝＠Look at the picture.#13 看图。"_s, NoteHotspot,
            u"Look at the picture.#13 看图。"_s, {}, false },
        { u"｛12-13,10,20,30,40,7｝whatever"_s, OtherHotspot, {}, {}, false },
        { u"｛12-13,10,20,30,40, 2 ,extra｝[0:03.10,0:05.80]＠"_s, SentenceHotspot, u"[0:03.10,0:05.80]"_s,
            {}, true },
    };
    // The last case shows that spaces around the kind and a seventh field are tolerated.
    for (const auto& c : cases) {
        const auto hotspot = ParsePageHotspotLine(c.line);
        ASSERT_TRUE(hotspot) << c.line.toStdString();
        EXPECT_EQ(hotspot->pageKey, u"12-13"_s);
        EXPECT_EQ(hotspot->rect, QRect(10, 20, 30, 40));
        EXPECT_EQ(hotspot->kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(hotspot->text, c.text) << c.line.toStdString();
        EXPECT_EQ(hotspot->slot, c.slot) << c.line.toStdString();
        EXPECT_EQ(hotspot->playsSentence, c.playsSentence) << c.line.toStdString();
    }
}

TEST(ParsePageHotspotLine, LinesWithoutGeometryAreSkipped)
{
    // Refused lines include one with only five numbers, a letter as y, no closing "｝", the label
    // closed before the numbers, and an x at the int maximum, where x plus the width no longer
    // fits an int.
    for (const QString& line : { u""_s, u"no marks at all"_s, u"｛12-13,10,20,30,2｝word"_s,
             u"｛12-13,10,x,30,40,1｝word"_s, u"｛12-13,10,20,30,40,1 word"_s, u"｛12-13｝10,20,30,40,1"_s,
             u"｛12-13,2147483647,20,30,40,2｝[0:01.00,0:02.00]"_s }) {
        EXPECT_FALSE(ParsePageHotspotLine(line)) << line.toStdString();
    }
}

TEST(ExpandLineMarks, OnlyTheMarkWithItsSpaceBreaksTheLine)
{
    EXPECT_EQ(ExpandLineMarks(u"第一行#13 第二行#13第三行"_s), u"第一行\n第二行#13第三行"_s);
}

TEST(PageNumber, LabelsAndStarterPages)
{
    const struct
    {
        QString label;
        std::optional<int> number;
    } cases[] = {
        { u"12-13"_s, 12 },
        { u"7"_s, 7 },
        { u"S2-S3"_s, -48 },
        { u"S4"_s, -46 },
        { u"SS2"_s, -48 },
        { u"目录"_s, std::nullopt },
        { u""_s, std::nullopt },
        { u"-3"_s, std::nullopt },
        { u"S-2147483647"_s, std::nullopt },
    };
    // Only the part before the first "-" counts. "SS2" loses both S's to give 2 − 50 = −48, while
    // "-3" and "S-2147483647" leave nothing numeric before the "-".
    for (const auto& c : cases)
        EXPECT_EQ(PageNumber(c.label), c.number) << c.label.toStdString();
    EXPECT_LT(*PageNumber(u"S2-S3"_s), *PageNumber(u"2-3"_s));
}

TEST(FindPageLessons, ExactLabelsAndPagesBetweenLessons)
{
    // The page numbers of these lines are −48, 2, 8 and 14; "附录" has none.
    const QStringList index = {
        u"<S2-S3>Starter＠Starter unit"_s, u"<2-3>Unit1＠Hello"_s, u"<8-9>Unit2＠Colours"_s,
        u"<14-15>Unit3＠Animals"_s,
        u"<附录>Appendix＠"_s, // no page number: never a bound of a range
    };
    const struct
    {
        QString page;
        QString current;
        QString previous;
    } cases[] = {
        { u"S2-S3"_s, u"Starter"_s, {} },
        { u"2-3"_s, u"Unit1"_s, u"Starter"_s },
        { u"S4-S5"_s, u"Starter"_s, {} },
        { u"4-5"_s, u"Unit1"_s, {} },
        { u"10-11"_s, u"Unit2"_s, {} },
        { u"14-15"_s, u"Unit3"_s, u"Unit2"_s },
        { u"20-21"_s, u"Appendix"_s, {} },
        { u"附录"_s, u"Appendix"_s, u"Unit3"_s },
        { u"目录"_s, u"Appendix"_s, {} },
    };
    // S4-S5 (−46) lies between −48 and 2 and takes Starter. 20-21 follows 14, but the next line
    // has no number, so it falls back to the last line, Appendix, as does the numberless "目录".
    // previous is set only for an exact label that is not on the first line.
    for (const auto& c : cases) {
        const PageLessons found = FindPageLessons(c.page, index);
        EXPECT_EQ(found.current, c.current) << c.page.toStdString();
        EXPECT_EQ(found.previous, c.previous) << c.page.toStdString();
    }
    // An empty index gives an empty lesson.
    EXPECT_TRUE(FindPageLessons(u"2-3"_s, {}).current.isEmpty());
}

TEST(PageHotspots, TakeTheLinesOfTheWholePageLabelOnly)
{
    // Labels that hold another page's label inside them, in both files.
    const QStringList previous
        = { u"｛21-22,1,1,5,5,1｝twenty-one"_s, u"｛1-2,2,2,5,5,1｝one"_s, u"｛S1-2,3,3,5,5,1｝starter"_s };
    const QStringList current = { u"｛12-13,4,4,5,5,1｝twelve"_s, u"｛1,5,5,5,5,1｝page one"_s,
        u"｛1-2,6,6,5,5,1｝one again"_s, u"｛1-2x,7,7,5,5,1｝not a page"_s };
    const struct
    {
        QString page;
        QStringList texts;
    } cases[] = {
        { u"1-2"_s, { u"one"_s, u"one again"_s } },
        { u"1"_s, { u"page one"_s } },
        { u"21-22"_s, { u"twenty-one"_s } },
        { u"12-13"_s, { u"twelve"_s } },
        { u"2"_s, {} },
    };
    // "21-22" and "S1-2" contain "1-2", and "12-13" contains "1", yet only lines whose label
    // equals the page's are expected. "1-2x" matches no page.
    for (const auto& c : cases) {
        QStringList texts;
        for (const PageHotspot& hotspot : PageHotspots(c.page, previous, current))
            texts.append(hotspot.line.text);
        EXPECT_EQ(texts, c.texts) << c.page.toStdString();
    }
}

TEST(CorruptLines, NeverCrashAReader)
{
    const QStringList corrupt = {
        u""_s,
        u"["_s,
        u"]＠["_s,
        u"｛,｝"_s,
        u"｛,,,,,｝"_s,
        u"｛1,1,1,1,1,3｝["_s,
        u"｛1,1,1,1,1,0｝><＠"_s,
        u"<>＠"_s,
        u"-"_s,
        u"S"_s,
        u"\uFFFD\uFFFD\uFFFD"_s,
        QString(300, u'['),
    };
    // Each reader's result is discarded, because the test only needs them to return;
    // ReadTimedLines, however, must throw AppError on every one of these lines.
    for (const QString& line : corrupt) {
        (void)ParsePageHotspotLine(line);
        (void)ParsePageIndexLine(line);
        (void)PageNumber(line);
        (void)FindPageLessons(line, corrupt);
        EXPECT_THROW(ReadTimedLines({ line }, 1, 1), AppError) << line.toStdString();
    }
    EXPECT_EQ(SectionRanges(corrupt, u"P"_s).size(), 1);
    Random random(7);
    OrderSentencePool pool;
    DrawOrderSentences(corrupt, random, pool);
    EXPECT_TRUE(pool.english.isEmpty());
}

} // namespace
