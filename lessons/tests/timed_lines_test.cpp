/*
 * Checks how lesson timing files are read. ParseLessonTime turns minutes-and-seconds text into
 * seconds, SectionRanges takes sections from the header line and the edition label, and
 * ReadTimedLines builds sentences with their start and end times, text halves and title marks.
 * timingFile builds already decoded lines in which each line's time equals its line number, so
 * expected times and line numbers can be read off each other.
 */
#include "content/app_error.h"
#include "lessons/timed_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// A decoded timing file: the header, then lines 2 .. lineCount whose line k starts at k seconds.
QStringList timingFile(const QString& header, int lineCount)
{
    QStringList lines { header };
    for (int k = 2; k <= lineCount; ++k)
        lines.append(u"[0:%1.00]Sentence %1.＠句子%1"_s.arg(k, 2, 10, QChar(u'0')));
    return lines;
}

TEST(ParseLessonTime, ReadsMinutesAndSeconds)
{
    // " 2 : 3.25 " reads as 2 minutes and 3.25 seconds, 123.25, because both parts are trimmed.
    const struct
    {
        QString text;
        double seconds;
    } cases[] = {
        { u"0:12.35"_s, 12.35 },
        { u"1:05"_s, 65.0 },
        { u"10:00.5"_s, 600.5 },
        { u" 2 : 3.25 "_s, 123.25 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseLessonTime(c.text), c.seconds) << c.text.toStdString();
}

TEST(ParseLessonTime, UnreadableTimesAreErrors)
{
    // These all throw: no colon, empty or fractional minutes, seconds that do not read as a number
    // ("2:3", "12,35"), and "nan" and "inf".
    for (const QString& text : { u""_s, u"12.35"_s, u":5"_s, u"1:"_s, u"a:1"_s, u"1:x"_s, u"1:2:3"_s,
             u"1.5:2"_s, u"0:nan"_s, u"0:inf"_s, u"0:12,35"_s }) {
        try {
            ParseLessonTime(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), u"课文文件中有无法识别的时间，请重新安装软件，或联系客服。"_s);
            // The details carry the text, so the report shows which time could not be read.
            EXPECT_TRUE(error.details().contains(text)) << error.what();
        }
    }
}

TEST(SectionRanges, FollowTheHeaderOfTheEdition)
{
    struct Section
    {
        QString caption;
        int first;
        int last;
        bool wholeFile;
        // The defaulted comparison lets EXPECT_EQ compare QLists of sections.
        bool operator==(const Section&) const = default;
    };
    const QList<Section> kHeader5914 = { { u"首　页"_s, 2, 4, false }, { u"课文 A"_s, 5, 8, false },
        { u"课文 B"_s, 9, 13, false }, { u"课文 C"_s, 14, 19, false } };
    const struct
    {
        const char* name;
        QString rcLabel;
        QString header;
        int lineCount;
        QList<Section> sections;
    } cases[] = {
        { "P sections", u"P"_s, u"5,9,14"_s, 20, kHeader5914 },
        { "letter case ignored, spaces in the header", u"p"_s, u" 5, 9 ,14"_s, 20, kHeader5914 },
        { "no cover page", u"P"_s, u"2,9,14"_s, 20,
            { { u"首　页"_s, 2, 1, false }, { u"课文 A"_s, 2, 8, false }, { u"课文 B"_s, 9, 13, false },
                { u"课文 C"_s, 14, 19, false } } },
        { "close below 3 is the whole file after the header", u"P"_s, u"1,9,14"_s, 20,
            { { u"首　页"_s, 2, 20, true }, { u"课文 A"_s, 2, 8, false }, { u"课文 B"_s, 9, 13, false },
                { u"课文 C"_s, 14, 19, false } } },
        { "header past the end is clipped, the end mark stays no sentence", u"P"_s, u"5,9,40"_s, 20,
            { { u"首　页"_s, 2, 4, false }, { u"课文 A"_s, 5, 8, false }, { u"课文 B"_s, 9, 19, false },
                { u"课文 C"_s, 40, 19, false } } },
        { "every section past the end", u"P"_s, u"30,40,50"_s, 6,
            { { u"首　页"_s, 2, 5, false }, { u"课文 A"_s, 30, 5, false }, { u"课文 B"_s, 40, 5, false },
                { u"课文 C"_s, 50, 5, false } } },
        { "W units", u"NW"_s, u"8"_s, 12,
            { { u"Unit 1 (第1单元)"_s, 2, 7, false }, { u"Unit 2 (第2单元)"_s, 8, 11, false } } },
        { "W with a file of two lines", u"W"_s, u"5"_s, 2,
            { { u"Unit 1 (第1单元)"_s, 2, 1, false }, { u"Unit 2 (第2单元)"_s, 2, 2, true } } },
        { "other editions have no header", u"XP"_s, u"[0:01.00]Hello.＠你好。"_s, 6, { { {}, 1, 6, true } } },
        { "P header not integers", u"P"_s, u"5,x,14"_s, 20, { { {}, 1, 20, true } } },
        { "P header of two numbers", u"P"_s, u"5,9"_s, 20, { { {}, 1, 20, true } } },
        { "W header not an integer", u"W"_s, u"5,9"_s, 20, { { {}, 1, 20, true } } },
    };
    for (const auto& c : cases) {
        QList<Section> sections;
        // With "5,9,40" over 20 lines, 课文 C opens at 40 and closes at 20, so it is 40..19, which
        // is empty. "XP" is not "P" and has no W, so it gets the single section 1..n.
        for (const LessonSection& s : SectionRanges(timingFile(c.header, c.lineCount), c.rcLabel))
            sections.append({ s.caption, s.first, s.last, s.wholeFile });
        EXPECT_EQ(sections, c.sections) << c.name;
    }
    EXPECT_EQ(SectionRanges({}, u"P"_s).size(), 1);
}

TEST(ReadTimedLines, EachSentenceLastsUntilTheNextLineOfTheFile)
{
    const QStringList lines = timingFile(u"5,9,14"_s, 20);
    const QList<TimedLine> sectionC = ReadTimedLines(lines, 14, 19);
    ASSERT_EQ(sectionC.size(), 6);
    EXPECT_EQ(sectionC.first().line, 14);
    EXPECT_DOUBLE_EQ(sectionC.first().start, 14.0);
    EXPECT_DOUBLE_EQ(sectionC.first().end, 15.0);
    EXPECT_EQ(sectionC.first().english, u"Sentence 14."_s);
    EXPECT_EQ(sectionC.first().chinese, u"句子14"_s);
    EXPECT_DOUBLE_EQ(sectionC.last().end, 20.0) << "the end mark closes the last sentence";

    const QList<TimedLine> all = ReadTimedLines(lines, 2, 20);
    EXPECT_DOUBLE_EQ(all.last().start, 20.0);
    EXPECT_DOUBLE_EQ(all.last().end, 0.0) << "the file's last line plays to the end of the sound";
    // Without the header there are 19 lines with times, and -3..99 is clipped to 1..19.
    EXPECT_EQ(ReadTimedLines(lines.mid(1), -3, 99).size(), 19) << "lines outside the file are passed over";
    EXPECT_TRUE(ReadTimedLines(lines, 40, 19).isEmpty());
}

TEST(ReadTimedLines, TextsAndTitleMarks)
{
    const struct
    {
        QString line;
        QString english;
        QString chinese;
        bool isTitle;
    } cases[] = {
        { u"[0:01.00]Hello, Tom!＠你好，汤姆！"_s, u"Hello, Tom!"_s, u"你好，汤姆！"_s, false },
        { u"[0:01.00]No translation here."_s, u"No translation here."_s, {}, false },
        { u"[0:01.00]★Unit 1 Hello!＠第一单元 你好！"_s, u"★Unit 1 Hello!"_s, u"第一单元 你好！"_s, true },
        { u"[0:01.00]＠只有中文"_s, {}, u"只有中文"_s, false },
        { u"[0:01.00]a]b＠c＠d"_s, u"a]b"_s, u"c＠d"_s, false },
    };
    for (const auto& c : cases) {
        // A one-line list, so the end is always 0 and only the texts and the title mark vary.
        const QList<TimedLine> read = ReadTimedLines({ c.line }, 1, 1);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read.first().english, c.english) << c.line.toStdString();
        EXPECT_EQ(read.first().chinese, c.chinese) << c.line.toStdString();
        EXPECT_EQ(read.first().isTitle, c.isTitle) << c.line.toStdString();
        EXPECT_DOUBLE_EQ(read.first().start, 1.0);
    }
}

TEST(ReadTimedLines, AnUnreadableTimeStopsTheRead)
{
    QStringList lines = timingFile(u"P"_s, 6);
    lines[4] = u"Sentence without a time tag.＠没有时间"_s;
    EXPECT_NO_THROW(ReadTimedLines(lines, 2, 3));
    EXPECT_THROW(ReadTimedLines(lines, 2, 4), AppError) << "line 4 ends at line 5's time";
    EXPECT_THROW(ReadTimedLines(lines, 5, 5), AppError);
    EXPECT_THROW(ReadTimedLines(lines, 1, 1), AppError) << "a header is no timing line";
}

} // namespace
