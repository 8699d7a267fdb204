// Draws the pupil chooser and the end screen into PNG files and writes a sample weekly report (page
// and PDF) from a made-up week, for looking at them without a desktop: family_shots <folder>.
#include "family/family_windows.h"
#include "journal/activity_ids.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // Widgets are drawn, so a full QApplication is needed.
    QApplication app(argc, argv);
    // Without an output folder argument it exits with 2 before drawing anything.
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The registry, PIN and journal live in a temporary folder removed on exit; only the pictures
    // and report files in the output folder remain.
    QTemporaryDir dir;
    lumoro::PupilRegistry registry(dir.path());
    registry.load();
    // Three pupils in all, so the chooser is drawn as it is shown to a family.
    registry.rename(lumoro::PupilRegistry::FirstPupilId(), u"哥哥"_s);
    registry.add(u"小美"_s, 2, 0);
    registry.add(u"小雷"_s, 5, 0);
    lumoro::PupilChooser chooser(registry);
    chooser.resize(1024, 700);
    chooser.show();
    // Events are processed so that the layouts have settled before grab paints the window.
    app.processEvents();
    chooser.grab().save(out + u"/chooser.png"_s);

    lumoro::SteppedClock clock(QDateTime::currentMSecsSinceEpoch());
    // 1000 iterations is the least ParentPin accepts, which keeps this quick.
    lumoro::ParentPin pin(dir.path(), clock, 1000);
    // Default settings: the screen is drawn without the time having run out.
    lumoro::TimeBudget budget(nullptr, clock, {});
    lumoro::EndScreen end(budget, pin);
    end.resize(1280, 800);
    end.show();
    app.processEvents();
    end.grab().save(out + u"/endscreen.png"_s);

    // A made-up week: a few sittings a day with answers, and some point reading.
    const QDate monday = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    lumoro::SteppedClock weekClock(QDateTime(monday, QTime(17, 0)).toMSecsSinceEpoch());
    {
        lumoro::Journal journal(dir.path(), weekClock);
        const QStringList words { u"apple"_s, u"banana"_s, u"cat"_s, u"dog"_s, u"egg"_s, u"fish"_s,
            u"green"_s, u"hat"_s, u"ice"_s, u"jump"_s };
        const QStringView activities[]
            = { lumoro::activity_id::kWordSpelling, lumoro::activity_id::kDictation,
                  lumoro::activity_id::kWordGames, lumoro::activity_id::kTodaysReview };
        // Six days, Monday to Saturday; day % 3 gives 1, 2, 3 sittings in turn, so Wednesday (day
        // 2) has three. Each sitting records 6 + day answers 40 s apart, and an hour passes after
        // each sitting.
        for (int day = 0; day < 6; ++day) {
            for (int sitting = 0; sitting < 1 + day % 3; ++sitting) {
                const QString activity = activities[(day + sitting) % 4].toString();
                journal.recordActivity(activity, lumoro::ActivityEvent::Opened);
                for (int i = 0; i < 6 + day; ++i) {
                    journal.recordAnswer({ 0, u"PQ"_s, 3 + i % 2, u"lesson301"_s, i,
                        words[(i + day) % words.size()], activity, (i * 7 + day) % 4 != 0, 5000 });
                    weekClock.step(40'000);
                }
                journal.recordActivity(activity, lumoro::ActivityEvent::Closed);
                weekClock.step(3'600'000);
            }
            // Takes back the hours stepped for the day's sittings, so the next day starts a day
            // later than this one, plus the 40-second answer steps.
            weekClock.step(86'400'000 - (1 + day % 3) * 3'600'000LL);
        }
    }
    // The heat map file is written by hand, keyed by this week's year and ISO week number.
    QDir().mkpath(dir.filePath(u"heat-map"_s));
    QFile heat(dir.filePath(u"heat-map/PQ.json"_s));
    heat.open(QIODevice::WriteOnly);
    heat.write(u"{\"week\":\"%1\",\"spots\":{\"book3|p12|1,1,5,5\":[4,2,1],\"book3|p13|1,1,5,5\":[2,0,0]}}"_s
                   .arg(QString::asprintf("%04d-W%02d", monday.year(), monday.weekNumber()))
                   .toUtf8());
    heat.close();
    // A second journal on the same folder reads back what the first recorded once it was closed.
    lumoro::Journal journal(dir.path(), weekClock);
    lumoro::WeeklyReportInput input;
    input.pupilName = u"小美"_s;
    input.monday = monday;
    input.nowMs = weekClock.nowMs();
    input.answers = journal.answers();
    input.activities = journal.activities(QDateTime(monday, QTime(0, 0)).toMSecsSinceEpoch(),
        QDateTime(monday.addDays(7), QTime(0, 0)).toMSecsSinceEpoch());
    input.heatMapFolder = dir.filePath(u"heat-map"_s);
    // "zebra" was never practised in the week, unlike the other two dictation words.
    input.dictationWords = { { u"PQ"_s, 3, 0, u"lesson301"_s, u"apple"_s, u"苹果"_s, {}, {}, {} },
        { u"PQ"_s, 3, 1, u"lesson301"_s, u"banana"_s, u"香蕉"_s, {}, {}, {} },
        { u"PQ"_s, 3, 2, u"lesson301"_s, u"zebra"_s, u"斑马"_s, {}, {}, {} } };
    input.dictationMs = weekClock.nowMs() + 86'400'000;
    const lumoro::WeeklyReport report = lumoro::BuildWeeklyReport(input);
    QFile page(out + u"/report.html"_s);
    page.open(QIODevice::WriteOnly);
    page.write(lumoro::WeeklyReportHtml(report).toUtf8());
    page.close();
    // The exit code depends only on the PDF; the pictures and the page are written without a
    // check.
    return lumoro::SaveWeeklyReportPdf(report, out + u"/report.pdf"_s) ? 0 : 1;
}
