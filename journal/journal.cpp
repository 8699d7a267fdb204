/*
 * Keeps a pupil's journal in an SQLite file. Opening makes the folder, switches the file to
 * write-ahead logging, brings the schema up one step at a time and inserts one runs row, whose id
 * every later activity event carries. Each write and read calls open first, and open reopens when
 * an earlier failure closed the handle. The first failure is logged and reported once through the
 * failure handler. Reads log their errors without calling fail and return nullopt, so an
 * unreadable journal is not mistaken for an empty one.
 */
#include "journal/journal.h"

#include "services/log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The schema's history, oldest first: entry i takes a journal from version i to version i + 1. A step
// is never changed once released; a change of the schema is a new step at the end.
constexpr const char* kMigrations[] = {
    // 1: answers and activity events.
    "CREATE TABLE answers(at_ms INTEGER NOT NULL, edition TEXT NOT NULL, volume INTEGER NOT NULL,"
    " lesson TEXT NOT NULL, word TEXT NOT NULL, activity TEXT NOT NULL, is_right INTEGER NOT NULL);"
    "CREATE TABLE activity_events(at_ms INTEGER NOT NULL, activity TEXT NOT NULL, kind INTEGER NOT NULL);",
    // 2: the word's position and the answer's duration; program runs with a steady clock, so the time
    // budget can sum durations that moving the system clock does not change; indexes for the planner
    // and the weekly report.
    "ALTER TABLE answers ADD COLUMN node_index INTEGER;"
    "ALTER TABLE answers ADD COLUMN duration_ms INTEGER;"
    "CREATE TABLE runs(id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL);"
    "ALTER TABLE activity_events ADD COLUMN run_id INTEGER;"
    "ALTER TABLE activity_events ADD COLUMN steady_ms INTEGER;"
    "CREATE INDEX answers_by_word ON answers(edition, volume, word);"
    "CREATE INDEX activity_events_by_time ON activity_events(at_ms);",
};
// Ties the schema version to the number of steps, so adding a step without raising kSchemaVersion,
// or raising it without a step, does not compile.
static_assert(std::size(kMigrations) == Journal::kSchemaVersion);

// sqlite3_open_v2 leaves a null handle only when it cannot allocate one, which is why a null db is
// reported as out of memory.
QString ErrorText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"out of memory"_s;
}

// One prepared statement; finalised on every path.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_rc == SQLITE_OK && m_stmt; }
    void bind(int i, qint64 value) { sqlite3_bind_int64(m_stmt, i, value); }
    void bind(int i, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, because utf8 is freed when bind
        // returns.
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bindNull(int i) { sqlite3_bind_null(m_stmt, i); }
    int step() { return sqlite3_step(m_stmt); }

    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    QString text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        // The byte count is taken after the text call, so the length is that of the UTF-8 form; a
        // NULL column gives a null pointer and an empty string.
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column));
    }
    // A column whose text mostly repeats from row to row (edition, lesson, activity): the previous
    // row's string is shared when the bytes are the same.
    QString repeated(int column, QByteArray& lastBytes, QString& lastText) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const QByteArrayView view(bytes, sqlite3_column_bytes(m_stmt, column));
        // The isNull test covers a first row whose column is empty: its bytes would match the
        // empty lastBytes and otherwise return the null lastText.
        if (view != lastBytes || lastText.isNull()) {
            lastBytes = view.toByteArray();
            lastText = QString::fromUtf8(view);
        }
        return lastText;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_ERROR;
};

bool Execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<qint64> SingleInteger(sqlite3* db, const char* sql)
{
    Statement statement(db, sql);
    if (!statement.ok() || statement.step() != SQLITE_ROW)
        return std::nullopt;
    return statement.integer(0);
}

} // namespace

Journal::Journal(const QString& folder, const JournalClock& clock)
    : m_path(QDir(folder).filePath(FileName()))
    , m_clock(clock)
{
    // A failure here only marks the journal failed; each later call tries to open again.
    open();
}

Journal::~Journal()
{
    close();
}

// A failure met before any handler was set, such as one in the constructor, is reported to the
// handler when it is set, and only once.
void Journal::setFailureHandler(std::function<void()> handler)
{
    m_onFailure = std::move(handler);
    if (m_failed && !m_told && m_onFailure) {
        m_told = true;
        m_onFailure();
    }
}

void Journal::fail(const QString& what, const QString& details)
{
    // m_failed is never cleared, so failures after the first, even after a reopen, are neither
    // logged here nor reported.
    if (m_failed)
        return;
    m_failed = true;
    LogProblem(what + u": "_s + m_path, details);
    if (m_onFailure) {
        m_told = true;
        m_onFailure();
    }
}

void Journal::close()
{
    // sqlite3_close_v2 accepts a null handle, so close can follow a failed open and run again in
    // the destructor.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Journal::open()
{
    if (m_db)
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        fail(u"journal folder cannot be made"_s, {});
        return false;
    }
    // sqlite3_open_v2 can set a handle even when it fails, so every early exit closes it; left
    // set, it would make the next open return true at once.
    const auto give_up = [this](const QString& what) {
        fail(what, ErrorText(m_db));
        close();
        return false;
    };
    if (sqlite3_open_v2(
            m_path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        return give_up(u"journal cannot be opened"_s);
    sqlite3_extended_result_codes(m_db, 1);
    // Another program run on the same pupil only ever holds the file for one short write.
    sqlite3_busy_timeout(m_db, 250);

    const std::optional<qint64> version = SingleInteger(m_db, "PRAGMA user_version");
    if (!version)
        return give_up(u"journal cannot be read"_s);
    if (*version > kSchemaVersion || *version < 0) {
        fail(u"journal is of a newer program"_s, u"schema version %1"_s.arg(*version));
        close();
        return false;
    }
    // Only a journal of this program's schema is switched; a newer program's file stays as it was.
    const auto walMode = [this] {
        Statement wal(m_db, "PRAGMA journal_mode=WAL");
        return wal.ok() && wal.step() == SQLITE_ROW
            && wal.text(0).compare(u"wal"_s, Qt::CaseInsensitive) == 0;
    };
    if (!walMode())
        return give_up(u"journal cannot be switched to write-ahead logging"_s);
    // A power cut may lose the last answers but never damages the file.
    Execute(m_db, "PRAGMA synchronous=NORMAL");
    // Each step commits together with its user_version, so an interrupted update leaves the file
    // at a whole version; for example a file at version 1 runs only kMigrations[1] and ends at 2,
    // and a new file at 0 runs both steps.
    for (qint64 step = *version; step < kSchemaVersion; ++step) {
        const QByteArray setVersion = "PRAGMA user_version=" + QByteArray::number(step + 1);
        // BEGIN IMMEDIATE takes the write lock before the step runs, waiting up to the busy
        // timeout while another connection writes.
        if (!Execute(m_db, "BEGIN IMMEDIATE"))
            return give_up(u"journal cannot be updated"_s);
        if (!Execute(m_db, kMigrations[step]) || !Execute(m_db, setVersion.constData())
            || !Execute(m_db, "COMMIT")) {
            const QString error = ErrorText(m_db);
            // ROLLBACK undoes whatever part of the step ran, so the version stays unchanged; its
            // own result is ignored because the file is closed next.
            Execute(m_db, "ROLLBACK");
            fail(u"journal cannot be updated to version %1"_s.arg(step + 1), error);
            close();
            return false;
        }
    }

    // Each successful open inserts a runs row, including a reopen after a failure, and the
    // activity events written afterwards carry that row's id.
    Statement run(m_db, "INSERT INTO runs(started_ms) VALUES(?)");
    if (!run.ok())
        return give_up(u"journal cannot be written"_s);
    run.bind(1, m_clock.nowMs());
    if (run.step() != SQLITE_DONE)
        return give_up(u"journal cannot be written"_s);
    m_runId = sqlite3_last_insert_rowid(m_db);
    return true;
}

bool Journal::recordAnswer(AnswerRecord record)
{
    if (!open())
        return false;
    Statement insert(m_db,
        "INSERT INTO answers(at_ms, edition, volume, lesson, word, activity, is_right, node_index, "
        "duration_ms)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (insert.ok()) {
        insert.bind(1, m_clock.nowMs());
        insert.bind(2, record.edition);
        insert.bind(3, record.volume);
        insert.bind(4, record.lesson);
        insert.bind(5, record.word);
        insert.bind(6, record.activity);
        insert.bind(7, record.right ? 1 : 0);
        insert.bind(8, record.nodeIndex);
        // A missing duration is stored as NULL, not 0, so recentDurations leaves it out.
        if (record.durationMs)
            insert.bind(9, *record.durationMs);
        else
            insert.bindNull(9);
        if (insert.step() == SQLITE_DONE)
            return true;
    }
    // Reached both when the statement does not prepare and when the insert step fails; the handle
    // stays open, so the next write tries the same connection again.
    fail(u"answer not written to the journal"_s, ErrorText(m_db));
    return false;
}

bool Journal::recordActivity(const QString& activity, ActivityEvent event)
{
    if (!open())
        return false;
    Statement insert(
        m_db, "INSERT INTO activity_events(at_ms, activity, kind, run_id, steady_ms) VALUES(?, ?, ?, ?, ?)");
    if (insert.ok()) {
        insert.bind(1, m_clock.nowMs());
        insert.bind(2, activity);
        // The event is stored as its enum's integer, so the ActivityEvent values must keep their
        // numbers; activities() skips any number it does not know.
        insert.bind(3, qint64(event));
        insert.bind(4, m_runId);
        insert.bind(5, m_clock.steadyMs());
        if (insert.step() == SQLITE_DONE)
            return true;
    }
    fail(u"activity not written to the journal"_s, ErrorText(m_db));
    return false;
}

namespace {

// AnswerRows reads these columns by position, so a change of order here must also change
// AnswerRows.
constexpr const char* kAnswerColumns = "SELECT a.at_ms, a.edition, a.volume, a.lesson, a.node_index, a.word,"
                                       " a.activity, a.is_right, a.duration_ms FROM answers AS a";

// The rows of a select of kAnswerColumns; nullopt when a step fails.
std::optional<QList<AnswerRecord>> AnswerRows(Statement& select)
{
    QList<AnswerRecord> records;
    QByteArray lastBytes[3];
    QString lastText[3];
    int rc = SQLITE_ROW;
    while ((rc = select.step()) == SQLITE_ROW) {
        AnswerRecord& record = records.emplace_back();
        record.atMs = select.integer(0);
        record.edition = select.repeated(1, lastBytes[0], lastText[0]);
        record.volume = int(select.integer(2));
        record.lesson = select.repeated(3, lastBytes[1], lastText[1]);
        // node_index and duration_ms came in schema version 2, so rows written before that hold
        // NULL there; a NULL position is read as -1.
        record.nodeIndex = select.isNull(4) ? -1 : int(select.integer(4));
        record.word = select.text(5);
        record.activity = select.repeated(6, lastBytes[2], lastText[2]);
        record.right = select.integer(7) != 0;
        if (!select.isNull(8))
            record.durationMs = int(select.integer(8));
    }
    // Any end other than SQLITE_DONE drops the rows read so far, so a caller never gets a partial
    // list.
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return records;
}

} // namespace

std::optional<QList<AnswerRecord>> Journal::answers(const QString& edition)
{
    if (!open())
        return std::nullopt;
    // An empty edition matches every row, because ?1 = '' is then true for each one.
    const QByteArray sql = QByteArray(kAnswerColumns) + " WHERE ?1 = '' OR a.edition = ?1 ORDER BY a.rowid";
    Statement select(m_db, sql.constData());
    std::optional<QList<AnswerRecord>> records;
    if (select.ok()) {
        select.bind(1, edition);
        records = AnswerRows(select);
    }
    // A failed prepare and a failed step both end here.
    if (!records)
        LogProblem(u"journal cannot be read: "_s + m_path, ErrorText(m_db));
    return records;
}

std::optional<QList<AnswerRecord>> Journal::answersTo(
    const QString& edition, const QList<WordOfEdition>& words)
{
    if (!open())
        return std::nullopt;
    // The words go in as one JSON parameter, so that any text is data and one statement serves any
    // number of words; each is then one look-up in the word index.
    QJsonArray list;
    // Each word becomes a pair; for example volume 3 and "apple" give [3,"apple"], and the whole
    // list is bound as one text parameter.
    for (const WordOfEdition& word : words)
        list.append(QJsonArray { word.volume, word.english });
    // DISTINCT stops a word listed twice from returning its answers twice through the join.
    const QByteArray sql = QByteArray(kAnswerColumns)
        + " JOIN (SELECT DISTINCT json_extract(value, '$[0]') AS v, json_extract(value, '$[1]') AS w"
          " FROM json_each(?2)) AS j ON a.edition = ?1 AND a.volume = j.v AND a.word = j.w ORDER BY a.rowid";
    Statement select(m_db, sql.constData());
    std::optional<QList<AnswerRecord>> records;
    if (select.ok()) {
        select.bind(1, edition);
        select.bind(2, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        records = AnswerRows(select);
    }
    if (!records)
        LogProblem(u"journal cannot be read: "_s + m_path, ErrorText(m_db));
    return records;
}

std::optional<QList<int>> Journal::recentDurations(int count)
{
    if (!open())
        return std::nullopt;
    // Gives the newest rows first, at most count of them, and skips answers without a duration; a
    // count of 0 gives an empty list, while SQLite reads a negative LIMIT as no limit.
    Statement select(
        m_db, "SELECT duration_ms FROM answers WHERE duration_ms IS NOT NULL ORDER BY rowid DESC LIMIT ?");
    if (!select.ok())
        return std::nullopt;
    select.bind(1, count);
    QList<int> durations;
    int rc = SQLITE_ROW;
    while ((rc = select.step()) == SQLITE_ROW)
        durations.append(int(select.integer(0)));
    if (rc != SQLITE_DONE) {
        LogProblem(u"journal cannot be read: "_s + m_path, ErrorText(m_db));
        return std::nullopt;
    }
    return durations;
}

std::optional<QList<ActivityRecord>> Journal::activities(qint64 fromMs, qint64 toMs)
{
    if (!open())
        return std::nullopt;
    // The range includes fromMs and excludes toMs, so two ranges that meet never both count the
    // same event.
    Statement select(m_db,
        "SELECT at_ms, run_id, steady_ms, activity, kind FROM activity_events WHERE at_ms >= ? AND at_ms < ?"
        " ORDER BY rowid");
    if (!select.ok())
        return std::nullopt;
    select.bind(1, fromMs);
    select.bind(2, toMs);
    QList<ActivityRecord> records;
    int rc = SQLITE_ROW;
    while ((rc = select.step()) == SQLITE_ROW) {
        const qint64 kind = select.integer(4);
        if (kind != qint64(ActivityEvent::Opened) && kind != qint64(ActivityEvent::Closed))
            continue; // a kind of a newer program
        records.append(
            { select.integer(0), select.integer(1), select.integer(2), select.text(3), ActivityEvent(kind) });
    }
    if (rc != SQLITE_DONE) {
        LogProblem(u"journal cannot be read: "_s + m_path, ErrorText(m_db));
        return std::nullopt;
    }
    return records;
}

} // namespace lumoro
