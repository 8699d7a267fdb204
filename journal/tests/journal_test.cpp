// The journal on disk: what is written reads back, an older journal is brought up to date with its
// rows kept, and a journal that cannot be written fails once, loudly in the log, quietly otherwise.
#include "journal/activity_ids.h"
#include "journal/answer_sink.h"
#include "journal/journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

constexpr qint64 kMonday = 1'796'000'000'000; // a Monday in 2026, UTC
constexpr qint64 kMinute = 60'000;

// atMs 0 is replaced by the clock's time when the journal writes the record.
AnswerRecord Answer(const QString& word, bool right, std::optional<int> ms = {})
{
    return { 0, u"PQ"_s, 3, u"lesson301"_s, 2, word, activity_id::kWordSpelling.toString(), right, ms };
}

// Writes a database directly through SQLite, to build files the Journal then opens; returns the
// first failing result code.
int Execute(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open(path.toUtf8().constData(), &db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

TEST(JournalTest, AnswersAndActivitiesReadBackAcrossRuns)
{
    QTemporaryDir dir;
    SteppedClock clock(kMonday);
    {
        // The pupils/1 folder does not exist yet: the journal makes it.
        Journal journal(dir.path() + u"/pupils/1"_s, clock);
        EXPECT_TRUE(journal.recordActivity(activity_id::kWordSpelling.toString(), ActivityEvent::Opened));
        clock.step(kMinute);
        EXPECT_TRUE(journal.recordAnswer(Answer(u"apple"_s, false, 4200)));
        clock.step(kMinute);
        // Quotes, a semicolon and SQL text in the word must read back unchanged at the comparison
        // below.
        EXPECT_TRUE(journal.recordAnswer(Answer(u"it's \"x\"'; DROP TABLE answers;--"_s, true)));
        // The system clock set back an hour: the steady clock of the run still moves on.
        clock.setWallClock(kMonday - 60 * kMinute);
        clock.step(kMinute);
        EXPECT_TRUE(journal.recordActivity(activity_id::kWordSpelling.toString(), ActivityEvent::Closed));
    }
    EXPECT_TRUE(QFile::exists(dir.path() + u"/pupils/1/journal.sqlite"_s));

    // A second run, a day later, after the first journal was destroyed at the end of its scope.
    clock.setWallClock(kMonday + 24 * 60 * kMinute);
    Journal journal(dir.path() + u"/pupils/1"_s, clock);
    EXPECT_TRUE(journal.recordActivity(u"training"_s, ActivityEvent::Opened));

    // The expected times are the clock's at each write: one and two minutes after the opening; the
    // second answer has no duration.
    AnswerRecord first = Answer(u"apple"_s, false, 4200);
    first.atMs = kMonday + kMinute;
    AnswerRecord second = Answer(u"it's \"x\"'; DROP TABLE answers;--"_s, true);
    second.atMs = kMonday + 2 * kMinute;
    EXPECT_EQ(journal.answers(u"PQ"_s), (QList<AnswerRecord> { first, second }));
    EXPECT_EQ(journal.answers(), journal.answers(u"PQ"_s));
    // An edition with no answers gives an empty list, not nullopt.
    EXPECT_EQ(journal.answers(u"RJ"_s), QList<AnswerRecord>());
    // Both volume and English text must match: the answers are volume 3, so apple asked as volume
    // 2 and the unanswered pear find nothing.
    EXPECT_EQ(journal.answersTo(u"PQ"_s, { { 3, second.word }, { 2, u"apple"_s }, { 3, u"pear"_s } }),
        QList<AnswerRecord> { second });
    EXPECT_EQ(journal.answersTo(u"PQ"_s, {}), QList<AnswerRecord>());
    // Only the first answer carried a duration.
    EXPECT_EQ(journal.recentDurations(5), QList<int> { 4200 });

    const std::optional<QList<ActivityRecord>> all = journal.activities(0, kMonday * 2);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3);
    // The run id's value is arbitrary, so it is taken from the record itself; the steady time
    // starts at 0 for the run.
    EXPECT_EQ(all->at(0),
        (ActivityRecord { kMonday, all->at(0).runId, 0, u"word_spelling"_s, ActivityEvent::Opened }));
    EXPECT_EQ(all->at(1),
        (ActivityRecord { kMonday - 59 * kMinute, all->at(0).runId, 3 * kMinute, u"word_spelling"_s,
            ActivityEvent::Closed }));
    // The second run's opening has its own run id.
    EXPECT_NE(all->at(2).runId, all->at(0).runId);
    // The range is half-open: only the opening at kMonday falls in it; the closing, at wall time
    // before kMonday, and the second run's opening a day later do not.
    EXPECT_EQ(journal.activities(kMonday, kMonday + kMinute)->size(), 1);
    EXPECT_FALSE(journal.hasFailed());
}

TEST(JournalTest, AVersionOneJournalIsMigratedWithItsRows)
{
    QTemporaryDir dir;
    // A version 1 file has no node index or duration columns.
    const QString path = dir.filePath(Journal::FileName());
    // As the first released schema left it.
    ASSERT_EQ(
        Execute(path,
            "CREATE TABLE answers(at_ms INTEGER NOT NULL, edition TEXT NOT NULL, volume INTEGER NOT NULL,"
            " lesson TEXT NOT NULL, word TEXT NOT NULL, activity TEXT NOT NULL, is_right INTEGER NOT NULL);"
            "CREATE TABLE activity_events(at_ms INTEGER NOT NULL, activity TEXT NOT NULL,"
            " kind INTEGER NOT NULL);"
            "INSERT INTO answers VALUES(1000, 'PQ', 1, 'lesson101', 'cat', 'dictation', 1);"
            "INSERT INTO activity_events VALUES(900, 'dictation', 1);"
            "PRAGMA user_version=1;"),
        SQLITE_OK);

    SteppedClock clock(kMonday);
    Journal journal(dir.path(), clock);
    // Opening brings the file to the current schema, so writing succeeds.
    EXPECT_TRUE(journal.recordAnswer(Answer(u"dog"_s, true, 3000)));
    const std::optional<QList<AnswerRecord>> answers = journal.answers();
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->size(), 2);
    // The migrated row gets node index -1 and no duration.
    EXPECT_EQ(answers->at(0),
        (AnswerRecord {
            1000, u"PQ"_s, 1, u"lesson101"_s, -1, u"cat"_s, u"dictation"_s, true, std::nullopt }));
    EXPECT_EQ(answers->at(1).durationMs, 3000);
    EXPECT_EQ(journal.activities(0, 1000)->value(0).activity, u"dictation"_s);

    sqlite3* db = nullptr;
    // Reads the file directly, to check the stored schema version and the WAL journal mode.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), Journal::kSchemaVersion);
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Each way a journal cannot be written: nothing is thrown, the failure is told once however often
// the pupil answers, and a file that is there is left as it was.
TEST(JournalTest, AJournalThatCannotBeWrittenIsToldOnceAndLeftAlone)
{
    struct Case
    {
        const char* name;
        std::function<QString(const QTemporaryDir&)> prepare; // returns the journal's folder
    };
    const QList<Case> cases {
        { "folder cannot be made",
            [](const QTemporaryDir& dir) {
                // A plain file named taken stops the folder taken/pupil from being made.
                QFile file(dir.filePath(u"taken"_s));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                return dir.filePath(u"taken/pupil"_s);
            } },
        { "damaged file",
            [](const QTemporaryDir& dir) {
                QFile file(dir.filePath(Journal::FileName()));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                // A page of one repeated byte, which is not an SQLite database.
                file.write(QByteArray(4096, '\x5a'));
                return dir.path();
            } },
        { "file of a newer program",
            [](const QTemporaryDir& dir) {
                // A schema version above kSchemaVersion.
                Execute(dir.filePath(Journal::FileName()), "PRAGMA user_version=99;");
                return dir.path();
            } },
        { "name taken by a folder",
            [](const QTemporaryDir& dir) {
                QDir().mkpath(dir.filePath(Journal::FileName()));
                return dir.path();
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = c.prepare(dir);
        QFile existing(QDir(folder).filePath(Journal::FileName()));
        // The bytes before, to check below that the journal left the file as it was; empty when it
        // cannot be read, as for a folder.
        const QByteArray before = existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
        existing.close();

        SteppedClock clock(kMonday);
        Journal journal(folder, clock);
        int told = 0;
        journal.setFailureHandler([&] { ++told; });
        // The opening has already failed, so setting the handler calls it at once.
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(journal.recordAnswer(Answer(u"apple"_s, true)));
        EXPECT_FALSE(journal.recordActivity(u"training"_s, ActivityEvent::Opened));
        EXPECT_FALSE(journal.answers());
        // Further failing calls do not tell again.
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(journal.hasFailed());
        if (existing.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(existing.readAll(), before);
        }
    }
}

TEST(JournalTest, AReadOnlyFolderIsToldAtTheFirstAnswer)
{
    QTemporaryDir dir;
    // The owner may list and read the folder but not write to it.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    QFile::setPermissions(dir.path(), readOnly);
    QFile probe(dir.filePath(u"probe"_s));
    // Some users, such as an administrator, can still write here; write access is then given back
    // and the case skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    SteppedClock clock(kMonday);
    Journal journal(dir.path(), clock);
    int told = 0;
    journal.setFailureHandler([&] { ++told; });
    EXPECT_FALSE(journal.recordAnswer(Answer(u"apple"_s, true)));
    EXPECT_FALSE(journal.recordAnswer(Answer(u"apple"_s, true)));
    // Two failing answers tell the pupil only once.
    EXPECT_EQ(told, 1);
    // Write access is given back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
}

TEST(JournalTest, TheSinkFindsTheWordOfAVolumeFilePath)
{
    struct Row
    {
        QString path;
        std::optional<VolumeOfFile> expected;
    };
    // A word file is hanzi<N>.xml in an xml folder under the edition's folder, matched whatever
    // the case and with either slash; a file of another name, or one outside an xml folder, finds
    // nothing.
    const QList<Row> rows {
        { u"/d/Data/PQ/xml/hanzi3.xml"_s, VolumeOfFile { u"PQ"_s, 3 } },
        { u"C:\\Lumoro\\Data\\RJ\\XML\\HANZI12.XML"_s, VolumeOfFile { u"RJ"_s, 12 } },
        { u"/d/Data/PQ/xml/words.xml"_s, std::nullopt },
        { u"/d/Data/PQ/hanzi3.xml"_s, std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(VolumeOfWordFile(row.path), row.expected) << row.path.toStdString();
}

} // namespace
} // namespace lumoro
