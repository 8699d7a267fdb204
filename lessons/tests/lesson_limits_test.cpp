// Lesson files far beyond what real ones hold are cut where content_limits.h says.
#include "content/content_limits.h"
#include "lessons/compressed_sound.h"
#include "lessons/lesson_file.h"
#include "lessons/page_lines.h"
#include "lessons/tests/compressed_fixture.h"
#include "lessons/tests/stored_file.h"
#include "lessons/timed_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

TEST(LessonLimits, LinesSentencesAndTexts)
{
    const QByteArray manyLines = QByteArray("x\n").repeated(limits::kMaxLessonFileLines + 500);
    EXPECT_EQ(DecodeLessonTimingFile(manyLines).size(), limits::kMaxLessonFileLines);

    QStringList lines;
    for (int i = 0; i < limits::kMaxSentencesPerLesson + 10; ++i)
        lines.append(u"[0:01.00]Hello.＠你好。"_s);
    lines.append(u"[0:01.00]"_s + QString(100000, u'x') + u"＠"_s + QString(100000, u'中'));
    // The arguments 1 and size select every line, while size and size select only the last, long
    // one, so the range is 1-based and inclusive.
    const QList<TimedLine> all = ReadTimedLines(lines, 1, int(lines.size()));
    // kMaxSentencesPerLesson + 10 short sentences plus the long one are cut to exactly the limit.
    EXPECT_EQ(all.size(), limits::kMaxSentencesPerLesson);
    const QList<TimedLine> longOne = ReadTimedLines(lines, int(lines.size()), int(lines.size()));
    ASSERT_EQ(longOne.size(), 1);
    EXPECT_EQ(longOne[0].english.size(), limits::kMaxLineTextLength);
    EXPECT_EQ(longOne[0].chinese.size(), limits::kMaxLineTextLength);
}

TEST(LessonLimits, APageHasAtMostItsHotspots)
{
    QStringList previous;
    QStringList current;
    for (int i = 0; i < 200; ++i) {
        previous.append(u"｛12-13,%1,0,10,10,1｝word%1"_s.arg(i));
        current.append(u"｛12-13,%1,0,10,10,4｝＠note %1"_s.arg(i));
        // Each round adds three current lines: a note for the page, one with an unreadable x, and
        // one for page 14-15.
        current.append(u"｛12-13,x,0,10,10,1｝unreadable"_s); // uses up no number
        current.append(u"｛14-15,%1,0,10,10,1｝another page"_s.arg(i));
    }
    const QList<PageHotspot> hotspots = PageHotspots(u"12-13"_s, previous, current);
    ASSERT_EQ(hotspots.size(), limits::kMaxHotspotsPerPage);
    // Hotspots 0 to 199 are the 200 previous-lesson words, and current-lesson notes follow from
    // 200. With note 119 last, the limit must be 320 for these checks to hold.
    EXPECT_TRUE(hotspots[199].fromPreviousLesson);
    EXPECT_FALSE(hotspots[200].fromPreviousLesson);
    EXPECT_EQ(hotspots[200].line.text, u"note 0"_s);
    EXPECT_EQ(hotspots.last().line.text, u"note 119"_s);
}

TEST(LessonLimits, ASoundThatInflatesBeyondTheLimitIsRefused)
{
    const QByteArray silence(1 << 20, '\0');
    const QByteArray packed = lumoro::testing::Deflate(silence);
    ASSERT_LT(packed.size(), 4096); // a thousandfold: what a damaged or hostile stream can do
    // A limit equal to the inflated size succeeds, while one byte less returns nothing rather than
    // a cut-off prefix.
    EXPECT_EQ(InflateSoundBytes(packed, 1 << 20), silence);
    EXPECT_TRUE(InflateSoundBytes(packed, (1 << 20) - 1).isEmpty());
    EXPECT_EQ(InflateSoundBytes(packed), silence) << "the program's own limit is far above real lessons";
}

} // namespace
