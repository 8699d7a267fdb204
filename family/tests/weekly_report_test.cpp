// The weekly report made from a fixture week of one pupil's journal and heat maps: every figure read
// back from the page equals the fixture's, and nothing from the data becomes markup or a link.
#include "family/time_budget.h"
#include "family/weekly_report.h"
#include "journal/activity_ids.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// The week under test. Local(day, hour) gives local time that many days after this Monday at
// hour:00. A negative day falls in the week before.
const QDate kMonday(2026, 12, 7);

qint64 Local(int day, int hour)
{
    return QDateTime(kMonday.addDays(day), QTime(hour, 0)).toMSecsSinceEpoch();
}

// Collects each data-figure attribute together with its text up to the next '<'. The text is kept
// raw, not unescaped, and a repeated name keeps its last match.
QMap<QString, QString> Figures(const QString& html)
{
    QMap<QString, QString> figures;
    static const QRegularExpression figure(u"data-figure=\"([^\"]*)\">([^<]*)<"_s);
    for (const QRegularExpressionMatch& match : figure.globalMatch(html))
        figures.insert(match.captured(1), match.captured(2));
    return figures;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A temporary folder and a stepped clock that starts on the Monday of the week before, at 18:00.
struct Fixture
{
    QTemporaryDir dir;
    SteppedClock clock { Local(-7, 18) };

    // Moves the clock by the difference. Every call in this file targets a later time.
    void goTo(qint64 ms) { clock.step(ms - clock.nowMs()); }
    // The braces fill the answer record in its declared order. Each call varies only the word, the
    // volume, the activity and whether the answer was right.
    void answer(Journal& journal, const QString& word, int volume, QStringView activity, bool right)
    {
        journal.recordAnswer(
            { 0, u"PQ"_s, volume, u"lesson301"_s, 0, word, activity.toString(), right, 4000 });
    }
    // Opens the activity and the budget's meter, records the answers at the opening time, moves
    // the clock on, then closes both in reverse order. Each call therefore counts exactly minutes
    // toward that activity and that day.
    void practise(Journal& journal, QStringView activity, int minutes, const std::function<void()>& answers)
    {
        journal.recordActivity(activity.toString(), ActivityEvent::Opened);
        // The budget's meter runs alongside; it is no activity of its own in the report.
        journal.recordActivity(TimeBudget::ActivityName(), ActivityEvent::Opened);
        answers();
        clock.step(minutes * 60'000LL);
        journal.recordActivity(TimeBudget::ActivityName(), ActivityEvent::Closed);
        journal.recordActivity(activity.toString(), ActivityEvent::Closed);
    }
};

// Expected totals traced from the fixture. Monday has 10 spelling minutes, Wednesday 15 dictation
// minutes and Sunday 5 review minutes, 30 in the week. Volume PQ 3 has cat, dog, cat, dog and
// apple: 5 answers, 4 right. PQ 4 has sun: 1 answer, 0 right. Page p3 sums its two spots [2,1,0]
// and [1,0,1] to 3, 1 and 1. The key "bad", the string value and XY's week-49 map add nothing.
TEST(WeeklyReportTest, TheFiguresOnThePageAreTheFixtureWeeks)
{
    Fixture f;
    {
        Journal journal(f.dir.path(), f.clock);
        // The week before: only the new-word book's size sees it.
        f.practise(journal, activity_id::kWordSpelling, 4,
            [&] { f.answer(journal, u"moon"_s, 3, activity_id::kWordSpelling, false); });
        // 2026-12-07 falls in ISO week 50, so the session the week before lands in week 49.
        f.goTo(Local(0, 9));
        f.practise(journal, activity_id::kWordSpelling, 10, [&] {
            f.answer(journal, u"cat"_s, 3, activity_id::kWordSpelling, true);
            f.answer(journal, u"dog"_s, 3, activity_id::kWordSpelling, false);
            f.answer(journal, u"cat"_s, 3, activity_id::kWordSpelling, true);
        });
        f.goTo(Local(2, 18));
        f.practise(journal, activity_id::kDictation, 15, [&] {
            f.answer(journal, u"dog"_s, 3, activity_id::kDictation, true);
            f.answer(journal, u"sun"_s, 4, activity_id::kDictation, false);
        });
        f.goTo(Local(6, 10));
        f.practise(journal, activity_id::kTodaysReview, 5,
            [&] { f.answer(journal, u"apple"_s, 3, activity_id::kTodaysReview, true); });
        // An activity left open (the program was killed) adds no time.
        journal.recordActivity(activity_id::kWordGames.toString(), ActivityEvent::Opened);
    }
    // Point reading: this week's map counts, an older week's and a damaged spot do not.
    Write(f.dir.filePath(u"heat-map/PQ.json"_s), R"({"week":"2026-W50","spots":{
        "b1|p3|1,2,3,4":[2,1,0], "b1|p3|5,5,5,5":[1,0,1], "b1|p4|0,0,9,9":[0,3,0], "bad":[1,1,1], "b1|p5|1,1,1,1":"x"}})");
    Write(f.dir.filePath(u"heat-map/XY.json"_s), R"({"week":"2026-W49","spots":{"b1|p1|1,1,1,1":[5,5,5]}})");

    // The report is read on Sunday at 20:00. Sunday still shows 5 minutes, so the word-games
    // record left open adds nothing.
    f.goTo(Local(6, 20));
    Journal journal(f.dir.path(), f.clock);
    WeeklyReportInput input;
    // Markup in the name checks escaping: the page must hold &lt;script&gt; and no "<script".
    input.pupilName = u"小美<script>alert(1)</script>"_s;
    input.monday = kMonday;
    input.nowMs = f.clock.nowMs();
    // All answers are passed, including moon's from the week before. The report must leave that
    // answer out of this week's volume counts.
    input.answers = journal.answers();
    // From Monday 00:00 up to the next Monday 00:00.
    input.activities = journal.activities(Local(0, 0), Local(7, 0));
    input.heatMapFolder = f.dir.filePath(u"heat-map"_s);
    // The next dictation, tomorrow morning: "apple" was recalled this morning, "zebra" never seen.
    input.dictationWords = { { u"PQ"_s, 3, 4, u"lesson301"_s, u"apple"_s, u"苹果"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"PQ"_s, 3, 5, u"lesson301"_s, u"zebra"_s, u"斑马"_s, u"0"_s, u"0"_s, u"0"_s } };
    // Next Monday at 9:00, with two words listed, so dictation-total is 2.
    input.dictationMs = Local(7, 9);
    const WeeklyReport report = BuildWeeklyReport(input);
    const QString html = WeeklyReportHtml(report);
    const QMap<QString, QString> figures = Figures(html);

    const QMap<QString, QString> expected {
        { u"minutes-day-1"_s, u"10"_s },
        { u"minutes-day-2"_s, u"0"_s },
        { u"minutes-day-3"_s, u"15"_s },
        { u"minutes-day-4"_s, u"0"_s },
        { u"minutes-day-5"_s, u"0"_s },
        { u"minutes-day-6"_s, u"0"_s },
        { u"minutes-day-7"_s, u"5"_s },
        { u"minutes-week"_s, u"30"_s },
        { u"minutes-activity-word_spelling"_s, u"10"_s },
        { u"answers-activity-word_spelling"_s, u"3"_s },
        { u"right-activity-word_spelling"_s, u"2"_s },
        { u"minutes-activity-dictation"_s, u"15"_s },
        { u"answers-activity-dictation"_s, u"2"_s },
        { u"right-activity-dictation"_s, u"1"_s },
        { u"minutes-activity-todays_review"_s, u"5"_s },
        { u"answers-activity-todays_review"_s, u"1"_s },
        { u"right-activity-todays_review"_s, u"1"_s },
        { u"answers-volume-PQ 3"_s, u"5"_s },
        { u"right-volume-PQ 3"_s, u"4"_s },
        { u"answers-volume-PQ 4"_s, u"1"_s },
        { u"right-volume-PQ 4"_s, u"0"_s },
        { u"book-size-2026-W45"_s, u"0"_s },
        { u"book-size-2026-W46"_s, u"0"_s },
        { u"book-size-2026-W47"_s, u"0"_s },
        { u"book-size-2026-W48"_s, u"0"_s },
        { u"book-size-2026-W49"_s, u"1"_s },
        { u"book-size-2026-W50"_s, u"2"_s },
        { u"page-heard-PQ|b1|p3"_s, u"3"_s },
        { u"page-drilled-PQ|b1|p3"_s, u"1"_s },
        { u"page-recorded-PQ|b1|p3"_s, u"1"_s },
        { u"page-heard-PQ|b1|p4"_s, u"0"_s },
        { u"page-drilled-PQ|b1|p4"_s, u"3"_s },
        { u"page-recorded-PQ|b1|p4"_s, u"0"_s },
        { u"ready"_s, u"1"_s },
        { u"dictation-total"_s, u"2"_s },
    };
    // figures.value gives an empty string for a missing name, so a figure absent from the page
    // fails too.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(figures.value(it.key()), it.value()) << it.key().toStdString();

    // Four words answered this week: "apple", right this morning, is learned; "sun", wrong, is weak.
    EXPECT_EQ(figures.value(u"words-learned"_s).toInt() + figures.value(u"words-weak"_s).toInt(), 4);
    EXPECT_TRUE(report.wordsLearned.contains(u"apple"_s));
    EXPECT_TRUE(report.wordsWeak.contains(u"sun"_s));
    EXPECT_FALSE(report.wordsLearned.contains(u"moon"_s) || report.wordsWeak.contains(u"moon"_s));

    // Self-contained: no script, nothing fetched, the pupil's name shown as text.
    EXPECT_FALSE(html.contains(u"<script"_s, Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(u"src="_s) || html.contains(u"href="_s) || html.contains(u"url("_s));
    EXPECT_TRUE(html.contains(u"&lt;script&gt;"_s));
    EXPECT_TRUE(html.contains(u"<svg"_s));
    EXPECT_TRUE(html.contains(u"@page { size: A4"_s));
    // With the second argument true, the page has no <svg>.
    EXPECT_FALSE(WeeklyReportHtml(report, true).contains(u"<svg"_s));
}

// Without a journal's answers or activities, the report marks the journal unreadable. It still
// renders a page with the notice and a week total of 0.
TEST(WeeklyReportTest, AnUnreadableJournalSaysSoAndStillMakesAPage)
{
    WeeklyReportInput input;
    input.pupilName = u"小雷"_s;
    input.monday = kMonday;
    const WeeklyReport report = BuildWeeklyReport(input);
    EXPECT_FALSE(report.journalReadable);
    const QString html = WeeklyReportHtml(report);
    EXPECT_TRUE(html.contains(u"学习记录读不出来"_s));
    EXPECT_EQ(Figures(html).value(u"minutes-week"_s), u"0"_s);
}

} // namespace
} // namespace lumoro
