// The generator as the build runs it, on a small course of its own (tests/data/mini): the same
// course gives the same bytes, speech included; a run with nothing changed rewrites nothing; a
// changed word makes only its own sound again and takes the old one away.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kMiniCourse = QStringLiteral(LUMORO_TEST_DATA_DIR "/mini");

struct RunResult
{
    int spoken = -1;
    int encoded = -1;
    int written = -1;
    int removed = -1;
};

// Runs the generator; fails the test when it does not end well.
RunResult generate(const QString& course, const QString& data, const QString& cache)
{
    QProcess process;
    process.start(QStringLiteral(LUMORO_DEMO_GENERATOR),
        { u"--course"_s, course, u"--data"_s, data, u"--cache"_s, cache, u"--jobs"_s, u"2"_s });
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QRegularExpression summary(
        u"(\\d+) spoken, (\\d+) encoded, (\\d+) files written, \\d+ unchanged, (\\d+) removed"_s);
    const QRegularExpressionMatch match = summary.match(output);
    EXPECT_TRUE(match.hasMatch()) << output.toStdString();
    return { match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
        match.captured(4).toInt() };
}

// Relative path -> content hash of every file below dir.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files.insert(QDir(dir).relativeFilePath(file.fileName()),
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

void copyCourse(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + u'/' + name, to + u'/' + name));
}

} // namespace

TEST(DemoGenerator, SameCourseGivesTheSameBytesFromScratch)
{
    QTemporaryDir first, second;
    const RunResult a = generate(kMiniCourse, first.filePath(u"Data"_s), first.filePath(u"cache"_s));
    const RunResult b = generate(kMiniCourse, second.filePath(u"Data"_s), second.filePath(u"cache"_s));
    EXPECT_GT(a.spoken, 0);
    EXPECT_EQ(a.spoken, b.spoken);
    const auto files = snapshot(first.filePath(u"Data"_s));
    EXPECT_GT(files.size(), 50);
    EXPECT_EQ(files, snapshot(second.filePath(u"Data"_s)));
}

TEST(DemoGenerator, RebuildMakesOnlyWhatChanged)
{
    QTemporaryDir work;
    const QString course = work.filePath(u"course"_s);
    const QString data = work.filePath(u"Data"_s);
    const QString cache = work.filePath(u"cache"_s);
    copyCourse(kMiniCourse, course);
    generate(course, data, cache);
    const QString oldMeaning = data + u"/MINI/sound/6Iu55p6c.mp3"_s; // EncodeSafeText("苹果")
    ASSERT_TRUE(QFileInfo::exists(oldMeaning));
    const QDateTime wordFileTime = QFileInfo(data + u"/MINI/xml/unit.xml"_s).lastModified();

    const RunResult unchanged = generate(course, data, cache);
    EXPECT_EQ(unchanged.spoken, 0);
    EXPECT_EQ(unchanged.encoded, 0);
    EXPECT_EQ(unchanged.written, 0);
    EXPECT_EQ(QFileInfo(data + u"/MINI/xml/unit.xml"_s).lastModified(), wordFileTime);

    // A new meaning for one word: one new speech, one new encoding, the old meaning's sound gone.
    QFile volume(course + u"/volume.json"_s);
    ASSERT_TRUE(volume.open(QIODevice::ReadOnly));
    QByteArray text = volume.readAll().replace("\"zh\": \"苹果\"", "\"zh\": \"苹果树\"");
    volume.close();
    ASSERT_TRUE(volume.open(QIODevice::WriteOnly | QIODevice::Truncate));
    volume.write(text);
    volume.close();
    const RunResult changed = generate(course, data, cache);
    EXPECT_EQ(changed.spoken, 1);
    EXPECT_EQ(changed.encoded, 1);
    EXPECT_EQ(changed.removed, 1);
    EXPECT_FALSE(QFileInfo::exists(oldMeaning));
    EXPECT_EQ(QFileInfo(data + u"/MINI/xml/unit.xml"_s).lastModified(), wordFileTime);
}
