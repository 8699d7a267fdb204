/*
 * Turns one pupil's journal records and heat-map files into a WeeklyReport, renders it as HTML,
 * and saves it as a PDF. BuildWeeklyReport fills the report. Minutes come from paired activity
 * records. Answer tallies, learned and weak words, and a six-week estimate of the book's size come
 * from the answers, with each word's history replayed through the memory model. The next
 * dictation's readiness comes from the planner, and point-reading pages come from the heat-map
 * folder. WeeklyReportHtml writes each figure into a table cell tagged with data-figure, and draws
 * SVG charts only when the page is not meant for the PDF. SaveWeeklyReportPdf prints that HTML
 * into a buffer and writes it out.
 */
#include "family/weekly_report.h"

#include "content/atomic_file.h"
#include "family/time_budget.h"
#include "journal/activity_ids.h"
#include "journal/memory_model.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr qint64 kDayMs = 86'400'000LL;
constexpr int kBookWeeks = 6;
// A word counts as learned when the model expects it recalled at least this well at the week's end.
constexpr double kLearnedRecall = 0.9;
// Heat-map files larger than this are skipped without being read.
constexpr qint64 kMaxHeatMapBytes = 4 * 1024 * 1024;

// Local midnight at the start of the day, in epoch milliseconds, so a week runs from local Monday
// 00:00 up to, but not including, the next Monday 00:00.
qint64 LocalMs(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

// Uses the ISO week-numbering year, not the calendar year. For example, Monday 2024-12-30 belongs
// to ISO week 1 of 2025 and gives "2025-W01".
QString WeekStamp(const QDate& day)
{
    int year = 0;
    const int week = day.weekNumber(&year);
    return QString::asprintf("%04d-W%02d", year, week);
}

// Edition, volume and text together identify a word, so the same spelling in two volumes keeps
// separate histories. The first two '|' fields are read back later to label such words.
QString WordKey(const AnswerRecord& answer)
{
    return answer.edition + u'|' + QString::number(answer.volume) + u'|' + answer.word;
}

// Rounds to the nearest minute: 89,999 ms gives (89,999 + 30,000) / 60,000 = 1, and 90,000 ms
// gives 2.
int Minutes(qint64 ms)
{
    return int((ms + 30'000) / 60'000);
}

QString Escape(const QString& text)
{
    return text.toHtmlEscaped();
}

QString ActivityLabel(const QString& id)
{
    static const QHash<QString, QString> labels {
        { activity_id::kDictation.toString(), u"听写"_s },
        { activity_id::kWordSpelling.toString(), u"单词拼写"_s },
        { activity_id::kNewWordPractice.toString(), u"生词本练习"_s },
        { activity_id::kTodaysReview.toString(), u"今日复习"_s },
        { activity_id::kWordGames.toString(), u"单词游戏"_s },
        { activity_id::kEasyMemorising.toString(), u"轻松记单词"_s },
        { activity_id::kWordOrder.toString(), u"字母排序"_s },
        { activity_id::kTraining.toString(), u"单词训练"_s },
    };
    // An id with no label is shown as the id itself.
    return labels.value(id, id);
}

// Only files whose "week" matches the Monday's ISO week are used, and the file's base name becomes
// the edition. Each "spots" key must have three '|' parts and three counts. Spots that differ only
// in the third part are summed into one page, with negative counts taken as 0. Pages come out in
// the QMap's key order.
void ReadHeatMaps(const QString& folder, const QDate& monday, QList<WeeklyReport::Page>& pages)
{
    if (folder.isEmpty())
        return;
    const QString week = WeekStamp(monday);
    QMap<QString, WeeklyReport::Page> byPage;
    const QDir dir(folder);
    for (const QFileInfo& info :
        dir.entryInfoList({ u"*.json"_s }, QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (info.size() > kMaxHeatMapBytes)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Bytes that do not parse give an empty object, whose empty week never matches, so the
        // file is skipped.
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        if (root.value(u"week").toString() != week)
            continue;
        const QString edition = info.completeBaseName();
        const QJsonObject spots = root.value(u"spots").toObject();
        for (auto it = spots.begin(); it != spots.end(); ++it) {
            const QStringList parts = it.key().split(u'|');
            const QJsonArray counts = it.value().toArray();
            if (parts.size() != 3 || counts.size() != 3)
                continue;
            WeeklyReport::Page& page = byPage[edition + u'|' + parts[0] + u'|' + parts[1]];
            page.edition = edition;
            page.book = parts[0];
            page.page = parts[1];
            page.heard += qMax(0, counts.at(0).toInt());
            page.drilled += qMax(0, counts.at(1).toInt());
            page.recorded += qMax(0, counts.at(2).toInt());
        }
    }
    // Replaces the pages outright, even with an empty list. Only an empty folder name leaves them
    // untouched.
    pages = byPage.values();
}

} // namespace

WeeklyReport BuildWeeklyReport(const WeeklyReportInput& input)
{
    WeeklyReport report;
    report.pupilName = input.pupilName;
    report.monday = input.monday;
    const qint64 weekStart = LocalMs(input.monday);
    const qint64 weekEnd = LocalMs(input.monday.addDays(7));

    // Time: each activity's opening to its closing within one run, on that run's steady clock.
    if (input.activities) {
        std::array<qint64, 7> dayMs {};
        QMap<QString, qint64> activityMs;
        QHash<QString, ActivityRecord> open; // run|activity
        for (const ActivityRecord& record : *input.activities) {
            // The budget's own active_time records are left out of the report's time.
            if (record.activity == TimeBudget::ActivityName())
                continue;
            // Sessions pair by run and activity. A second opening with the same key replaces the
            // first. Any event other than Opened counts as a closing, and a closing with no
            // opening is ignored.
            const QString key = QString::number(record.runId) + u'|' + record.activity;
            if (record.event == ActivityEvent::Opened) {
                open.insert(key, record);
                continue;
            }
            const auto it = open.constFind(key);
            if (it == open.cend())
                continue;
            // Length is measured on the steady clock, so changing the wall clock cannot stretch
            // it. The day comes from the opening's wall time, so a session that crosses midnight
            // counts wholly to its first day. Example: opened on Tuesday at steady 1,000,000 and
            // closed at 1,900,000 gives 900,000 ms, or 15 minutes in dayMs[1].
            const qint64 ms = record.steadyMs - it->steadyMs;
            const qint64 day = input.monday.daysTo(QDateTime::fromMSecsSinceEpoch(it->atMs).date());
            if (ms > 0 && day >= 0 && day < 7) {
                dayMs[size_t(day)] += ms;
                activityMs[record.activity] += ms;
            }
            open.erase(it);
        }
        // Days and activities are rounded separately, so their totals can differ by a minute or
        // more.
        for (size_t day = 0; day < 7; ++day)
            report.minutesPerDay[day] = Minutes(dayMs[day]);
        for (auto it = activityMs.cbegin(); it != activityMs.cend(); ++it)
            report.minutesPerActivity.insert(it.key(), Minutes(it.value()));
    }

    if (!input.answers) {
        // The time figures above are still filled in. Only the answer-based sections are left
        // empty.
        report.journalReadable = false;
    } else {
        QHash<QString, QList<memory::Review>> histories;
        QHash<QString, QString> englishOf;
        QHash<QString, bool> lastRight;
        QSet<QString> thisWeek;
        for (const AnswerRecord& answer : *input.answers) {
            if (answer.atMs >= weekEnd)
                continue;
            const QString key = WordKey(answer);
            // Every answer before the week's end joins the word's history, including those from
            // earlier weeks, so the memory model sees the whole past. The later entry in list
            // order wins for englishOf and lastRight.
            histories[key].append({ answer.atMs, activity_id::GradeOf(answer.activity, answer.right) });
            englishOf.insert(key, answer.word);
            lastRight.insert(key, answer.right);
            // Only this week's answers are tallied and decide which words get listed.
            if (answer.atMs < weekStart)
                continue;
            thisWeek.insert(key);
            WeeklyReport::Tally& activity = report.answersPerActivity[answer.activity];
            WeeklyReport::Tally& volume
                = report.answersPerVolume[answer.edition + u' ' + QString::number(answer.volume)];
            ++activity.answers;
            ++volume.answers;
            // A bool adds 1 when the answer is right and 0 when it is wrong.
            activity.right += answer.right;
            volume.right += answer.right;
        }
        // A word of two volumes is two words to the word files: the volume then tells them apart.
        QHash<QString, int> sameText;
        // Counts this week's words per English text. When two volumes both have a word spelled the
        // same way, each one gets its edition and volume in parentheses.
        for (const QString& key : thisWeek)
            ++sameText[englishOf.value(key)];
        for (const QString& key : thisWeek) {
            const std::optional<memory::Memory> memory = memory::Replay(histories.value(key));
            // A word is learned only if its history replays, its last answer was right, and its
            // predicted recall at the week's end is at least 0.9. Every other word from this week
            // is weak.
            const bool learned
                = memory && lastRight.value(key) && memory::RecallAt(*memory, weekEnd) >= kLearnedRecall;
            QString label = englishOf.value(key);
            if (sameText.value(label) > 1)
                label += u" ("_s + key.section(u'|', 0, 0) + u' ' + key.section(u'|', 1, 1) + u')';
            (learned ? report.wordsLearned : report.wordsWeak).append(label);
        }
        report.wordsLearned.sort(Qt::CaseInsensitive);
        report.wordsWeak.sort(Qt::CaseInsensitive);

        // The book's size: the words whose latest answer by the week's end was wrong. The journal does
        // not record the book itself, so words added or removed by hand are not seen.
        for (int back = kBookWeeks - 1; back >= 0; --back) {
            // back runs from 5 down to 0, so the six entries run oldest first and end with this
            // week. Each pass rescans all answers, and a word's later answer overwrites its
            // earlier one.
            const QDate monday = input.monday.addDays(-7 * back);
            const qint64 end = LocalMs(monday.addDays(7));
            QHash<QString, bool> latest;
            for (const AnswerRecord& answer : *input.answers) {
                if (answer.atMs < end)
                    latest.insert(WordKey(answer), answer.right);
            }
            // The count is the number of words whose latest answer was wrong.
            report.bookSizeByWeek.append(
                { WeekStamp(monday), int(std::count(latest.cbegin(), latest.cend(), false)) });
        }

        // Without planned words, ready stays nullopt and the HTML says no dictation is planned.
        if (!input.dictationWords.isEmpty()) {
            PlanSettings settings;
            settings.nowMs = input.nowMs;
            settings.dictationMs = input.dictationMs;
            const Plan plan = PlanReview(input.dictationWords, input.answers, settings);
            report.ready = plan.ready;
            report.dictationTotal = plan.total;
        }
    }
    // Runs even when the journal is unreadable.
    ReadHeatMaps(input.heatMapFolder, input.monday, report.pages);
    return report;
}

namespace {

QString Figure(const QString& name, const QString& value)
{
    // Both the figure's name and its value are escaped, so ids and volume names cannot break the
    // markup.
    return u"<td class=\"n\" data-figure=\""_s + Escape(name) + u"\">"_s + Escape(value) + u"</td>"_s;
}

QString Figure(const QString& name, int value)
{
    return Figure(name, QString::number(value));
}

QString Percent(const WeeklyReport::Tally& tally)
{
    // An en dash stands in when there are no answers. Otherwise the result is rounded: 2 right of
    // 3 gives 67%.
    return tally.answers == 0 ? u"–"_s
                              : QString::number(std::lround(100.0 * tally.right / tally.answers)) + u'%';
}

// A bar chart as inline SVG: the labels under the bars, the values over them.
QString BarChart(const QList<std::pair<QString, int>>& bars, const QString& colour)
{
    const int width = 640, height = 200, top = 20, bottom = 30;
    // Starting at 1 keeps the division safe: an all-zero chart draws zero-height bars.
    int highest = 1;
    for (const auto& bar : bars)
        highest = qMax(highest, bar.second);
    // At least one slot, so an empty list still gives a finite slot width.
    const int count = int(qMax<qsizetype>(1, bars.size()));
    const double slot = double(width) / count;
    QString svg
        = u"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"100%\" role=\"img\">"_s
              .arg(width)
              .arg(height);
    svg += u"<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#999\"/>"_s.arg(height - bottom)
               .arg(width);
    for (int i = 0; i < bars.size(); ++i) {
        // Scales to the 150 units between the top and bottom margins: a value of 30 with a highest
        // of 60 gives 75.
        const double h = double(height - top - bottom) * bars[i].second / highest;
        // The bar fills the middle 60% of its slot. With 7 bars a slot is about 91.4 wide, and the
        // first bar starts at about 18.3.
        const double x = i * slot + slot * 0.2;
        svg += u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"4\" fill=\"%5\"/>"_s.arg(x)
                   .arg(height - bottom - h)
                   .arg(slot * 0.6)
                   .arg(h)
                   .arg(colour);
        // Writes the value 5 units above the bar's top, and the label below it at 190, inside the
        // bottom margin.
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"13\">%3</text>"_s
                   .arg(x + slot * 0.3)
                   .arg(height - bottom - h - 5)
                   .arg(bars[i].second);
        svg += u"<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"13\">%3</text>"_s
                   .arg(x + slot * 0.3)
                   .arg(height - 10)
                   .arg(Escape(bars[i].first));
    }
    return svg + u"</svg>"_s;
}

} // namespace

QString WeeklyReportHtml(const WeeklyReport& report, bool forPdf)
{
    static const char16_t* const kDays[] = { u"周一", u"周二", u"周三", u"周四", u"周五", u"周六", u"周日" };
    const QDate sunday = report.monday.addDays(6);
    QString html = u"<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"_s;
    html += u"<title>"_s + Escape(report.pupilName) + u" 的学习周报</title>"_s;
    html += u"<style>@page { size: A4; margin: 15mm; } body { font-family: sans-serif; color: #222; "
            u"max-width: 180mm; "
            "margin: auto; } h1 { font-size: 20pt; margin-bottom: 2pt; } h2 { font-size: 14pt; "
            "border-bottom: 2px "
            "solid #f0a040; margin-top: 14pt; } section { break-inside: avoid; page-break-inside: avoid; } "
            "table { "
            "border-collapse: collapse; width: 100%; } th, td { border: 1px solid #ccc; padding: 3px 6px; "
            "text-align: left; } td.n { text-align: right; } .words { columns: 3; } .note { color: #666; "
            "font-size: 9pt; } svg { max-height: 60mm; }</style></head><body>\n"_s;
    html += u"<h1>"_s + Escape(report.pupilName) + u" 的学习周报</h1>"_s;
    html += u"<p data-week=\""_s + WeekStamp(report.monday) + u"\">"_s
        + report.monday.toString(u"yyyy年M月d日"_s) + u" – "_s + sunday.toString(u"yyyy年M月d日"_s)
        + u"</p>\n"_s;
    if (!report.journalReadable)
        html += u"<p class=\"note\">学习记录读不出来，本周的答题数字缺失。</p>"_s;

    // Minutes per day.
    QList<std::pair<QString, int>> dayBars;
    QString dayRows;
    // The sum of the rounded day minutes, so it can differ from the minutes actually used.
    int weekMinutes = 0;
    for (int day = 0; day < 7; ++day) {
        const int minutes = report.minutesPerDay[size_t(day)];
        weekMinutes += minutes;
        dayBars.append({ QString::fromUtf16(kDays[day]), minutes });
        dayRows += u"<tr><th>"_s + QString::fromUtf16(kDays[day]) + u"</th>"_s
            + Figure(u"minutes-day-"_s + QString::number(day + 1), minutes) + u"</tr>"_s;
    }
    html += u"<section><h2>每天学习时间（分钟）</h2>"_s;
    // The PDF path gets only the tables; the charts appear only in the HTML version.
    if (!forPdf)
        html += BarChart(dayBars, u"#f0a040"_s);
    html += u"<table><tr><th>日期</th><th>分钟</th></tr>"_s + dayRows + u"<tr><th>合计</th>"_s
        + Figure(u"minutes-week"_s, weekMinutes) + u"</tr></table></section>\n"_s;

    // Per activity: time, answers, accuracy.
    QStringList activities = report.minutesPerActivity.keys();
    // Lists every activity that has time or answers, sorted by id rather than by label. A missing
    // entry shows 0 minutes and a dash for accuracy.
    for (const QString& id : report.answersPerActivity.keys()) {
        if (!activities.contains(id))
            activities.append(id);
    }
    activities.sort();
    html
        += u"<section><h2>各项练习</h2><table><tr><th>练习</th><th>分钟</th><th>答题</th><th>答对</th><th>正确率</th></tr>"_s;
    for (const QString& id : activities) {
        const WeeklyReport::Tally tally = report.answersPerActivity.value(id);
        html += u"<tr><th>"_s + Escape(ActivityLabel(id)) + u"</th>"_s
            + Figure(u"minutes-activity-"_s + id, report.minutesPerActivity.value(id))
            + Figure(u"answers-activity-"_s + id, tally.answers)
            + Figure(u"right-activity-"_s + id, tally.right) + u"<td class=\"n\">"_s + Percent(tally)
            + u"</td></tr>"_s;
    }
    html += u"</table></section>\n"_s;

    html
        += u"<section><h2>各册答题</h2><table><tr><th>课本</th><th>答题</th><th>答对</th><th>正确率</th></tr>"_s;
    for (auto it = report.answersPerVolume.cbegin(); it != report.answersPerVolume.cend(); ++it) {
        html += u"<tr><th>"_s + Escape(it.key()) + u"</th>"_s
            + Figure(u"answers-volume-"_s + it.key(), it->answers)
            + Figure(u"right-volume-"_s + it.key(), it->right) + u"<td class=\"n\">"_s + Percent(*it)
            + u"</td></tr>"_s;
    }
    html += u"</table></section>\n"_s;

    const auto wordList
        = [&](const QString& title, const QString& name, const QStringList& words) -> QString {
        // The word count is tagged with data-figure like the table cells, but its name is not
        // escaped, since only fixed names reach it.
        QString part = u"<section><h2>"_s + title + u"（<span data-figure=\""_s + name + u"\">"_s
            + QString::number(words.size()) + u"</span>个）</h2><ul class=\"words\">"_s;
        for (const QString& word : words)
            part += u"<li>"_s + Escape(word) + u"</li>"_s;
        return part + u"</ul></section>\n"_s;
    };
    html += wordList(u"本周学会的单词"_s, u"words-learned"_s, report.wordsLearned);
    html += wordList(u"还要多练的单词"_s, u"words-weak"_s, report.wordsWeak);

    html += u"<section><h2>生词本的大小</h2>"_s;
    if (!forPdf)
        html += BarChart(report.bookSizeByWeek, u"#5a9be0"_s);
    html += u"<table><tr><th>周</th><th>单词数</th></tr>"_s;
    for (const auto& [week, size] : report.bookSizeByWeek)
        html += u"<tr><th>"_s + Escape(week) + u"</th>"_s + Figure(u"book-size-"_s + week, size) + u"</tr>"_s;
    html += u"</table><p class=\"note\">按学习记录估算：最近一次答错、之后还没答对的单词。</p></section>\n"_s;

    html += u"<section><h2>点读练习的页面</h2>"_s;
    if (report.pages.isEmpty()) {
        html += u"<p>本周没有点读练习。</p>"_s;
    } else {
        html += u"<table><tr><th>课本</th><th>页</th><th>听</th><th>跟读</th><th>录音</th></tr>"_s;
        for (const WeeklyReport::Page& page : report.pages) {
            const QString key = page.edition + u'|' + page.book + u'|' + page.page;
            html += u"<tr><th>"_s + Escape(page.edition + u' ' + page.book) + u"</th><td>"_s
                + Escape(page.page) + u"</td>"_s + Figure(u"page-heard-"_s + key, page.heard)
                + Figure(u"page-drilled-"_s + key, page.drilled)
                + Figure(u"page-recorded-"_s + key, page.recorded) + u"</tr>"_s;
        }
        html += u"</table>"_s;
    }
    html += u"</section>\n<section><h2>下次听写</h2>"_s;
    // Shown only when the planner ran, that is, when the journal was readable and dictation words
    // were given.
    if (report.ready) {
        html += u"<table><tr><th>已经准备好的单词</th>"_s + Figure(u"ready"_s, *report.ready)
            + u"</tr><tr><th>听写的单词</th>"_s + Figure(u"dictation-total"_s, report.dictationTotal)
            + u"</tr></table>"_s;
    } else {
        html += u"<p>还没有安排听写。</p>"_s;
    }
    html += u"</section>\n</body></html>\n"_s;
    return html;
}

QString WeeklyReportFileName(const QString& pupilId, const QDate& monday, const QString& suffix)
{
    // For example, pupil "p1", Monday 2024-12-30 and suffix "pdf" give "周报-p1-2025-W01.pdf".
    return u"周报-"_s + pupilId + u'-' + WeekStamp(monday) + u'.' + suffix;
}

bool SaveWeeklyReportPdf(const WeeklyReport& report, const QString& path, QString* error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(report.pupilName + u" 的学习周报"_s);
        QTextDocument document;
        document.setHtml(WeeklyReportHtml(report, true));
        document.print(&writer);
    }
    // An empty buffer counts as failure, and nothing is written to path.
    if (buffer.data().isEmpty()) {
        if (error)
            *error = u"the PDF writer gave nothing"_s;
        return false;
    }
    // The result and error come from SaveFileAtomically.
    return SaveFileAtomically(path, buffer.data(), error);
}

} // namespace lumoro
