// The pupils' list on disk: every change survives a restart, each further pupil's data stays in its
// own folder, and a list file from elsewhere can neither lead outside that folder nor break the start.
#include "family/pupils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Parent folders are made first, so a path inside a folder that does not exist yet can be written.
// A failed open ends only this helper, and the test goes on. The file closes when the QFile goes
// out of scope.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A fresh folder loads with exactly one pupil, the first one, whose data is the user folder
// itself. Every added pupil gets a folder of its own under pupils/.
TEST(PupilsTest, ChangesSurviveARestartAndRemovalTakesOnlyThatPupilsFolder)
{
    QTemporaryDir dir;
    PupilRegistry registry(dir.path());
    registry.load();
    ASSERT_EQ(registry.pupils().size(), 1);
    EXPECT_EQ(registry.dataFolder(PupilRegistry::FirstPupilId()), dir.path());
    // The first pupil has no progress folder of its own, while an added pupil's progress folder is
    // its data folder.
    EXPECT_TRUE(registry.progressFolder(PupilRegistry::FirstPupilId()).isEmpty());

    // The name is given with spaces around it and read back as "小美" after the reload, so add must
    // trim it.
    const std::optional<QString> mei = registry.add(u"  小美 "_s, 2, 1000);
    const std::optional<QString> lei = registry.add(u"小雷"_s, 5, 2000);
    ASSERT_TRUE(mei && lei);
    EXPECT_NE(*mei, *lei);
    ASSERT_TRUE(registry.rename(PupilRegistry::FirstPupilId(), u"哥哥"_s));
    ASSERT_TRUE(registry.setAvatar(*lei, 3));
    EXPECT_EQ(registry.dataFolder(*mei), dir.filePath(u"pupils/"_s + *mei));
    EXPECT_EQ(registry.progressFolder(*mei), registry.dataFolder(*mei));

    // Each pupil's data, the first pupil's where it always was.
    Write(dir.filePath(u"journal.sqlite"_s), "first");
    // A journal file in each pupil's folder lets the test see that removing one pupil deletes only
    // that pupil's folder.
    Write(registry.dataFolder(*mei) + u"/journal.sqlite"_s, "mei");
    Write(registry.dataFolder(*lei) + u"/journal.sqlite"_s, "lei");

    PupilRegistry reloaded(dir.path());
    reloaded.load();
    EXPECT_EQ(reloaded.pupils(), registry.pupils());
    EXPECT_EQ(reloaded.find(*mei)->name, u"小美"_s);
    EXPECT_EQ(reloaded.find(*lei)->avatar, 3);
    EXPECT_EQ(reloaded.find(PupilRegistry::FirstPupilId())->name, u"哥哥"_s);

    // The first pupil cannot be removed, and its journal at the top of the folder stays.
    EXPECT_FALSE(reloaded.remove(PupilRegistry::FirstPupilId()));
    ASSERT_TRUE(reloaded.remove(*mei));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"pupils/"_s + *mei)));
    EXPECT_TRUE(QFileInfo::exists(registry.dataFolder(*lei) + u"/journal.sqlite"_s));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"journal.sqlite"_s)));
    PupilRegistry after(dir.path());
    after.load();
    // Three pupils less the removed one.
    EXPECT_EQ(after.pupils().size(), 2);
    EXPECT_FALSE(after.find(*mei));
}

// Empty names, blank names and names longer than kMaxNameLength are refused by both add and
// rename. So is a rename of an unknown id, and afterwards the list still holds the first pupil and
// 小美.
TEST(PupilsTest, NamesOutsideTheRulesAreRefusedAndTheListIsKept)
{
    QTemporaryDir dir;
    PupilRegistry registry(dir.path());
    registry.load();
    const QString id = *registry.add(u"小美"_s, 0, 0);
    for (const QString& name : { u""_s, u"   "_s, QString(PupilRegistry::kMaxNameLength + 1, u'字') }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(registry.add(name, 0, 0));
        EXPECT_FALSE(registry.rename(id, name));
    }
    EXPECT_FALSE(registry.rename(u"nobody"_s, u"小红"_s));
    EXPECT_EQ(registry.pupils().size(), 2);
    EXPECT_EQ(registry.find(id)->name, u"小美"_s);
}

// Of the listed entries, only ok1 and ok2 are kept, behind the first pupil. These entries are
// dropped: ids that are paths, an empty id, an uppercase id, a numeric id, and the second entry
// with id ok1.
TEST(PupilsTest, AListFileFromElsewhereCannotLeadOutsideThePupilsFolder)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(u"keep/precious.txt"_s);
    Write(victim, "keep me");
    Write(dir.filePath(u"user/pupils.json"_s), R"({"pupils":[
        {"id":"../keep","name":"a"}, {"id":"..","name":"b"}, {"id":"/tmp","name":"c"}, {"id":"","name":"d"},
        {"id":"ok1","name":"e","avatar":99}, {"id":"ok1","name":"twice"}, {"id":"Upper","name":"f"},
        {"id":"ok2","name":""}, {"id":7,"name":"g"}]})");
    PupilRegistry registry(dir.filePath(u"user"_s));
    registry.load();
    QStringList ids;
    for (const Pupil& pupil : registry.pupils())
        ids << pupil.id;
    EXPECT_EQ(ids, (QStringList { u"first"_s, u"ok1"_s, u"ok2"_s }));
    // An avatar of 99 is reset to 0, and an empty name is replaced by a non-empty one.
    EXPECT_EQ(registry.find(u"ok1"_s)->avatar, 0);
    EXPECT_FALSE(registry.find(u"ok2"_s)->name.isEmpty());
    // An id that is not in the list has no data folder and cannot be removed, so the file outside
    // the user folder stays.
    EXPECT_TRUE(registry.dataFolder(u"../keep"_s).isEmpty());
    EXPECT_FALSE(registry.remove(u"../keep"_s));
    EXPECT_TRUE(QFileInfo::exists(victim));

    // A pupil's folder that is a link elsewhere: the link goes, what it points to stays.
    QDir().mkpath(dir.filePath(u"user/pupils"_s));
    // A link at ok1's folder points at the folder holding the kept file. remove deletes the link
    // without going through it.
    ASSERT_TRUE(QFile::link(dir.filePath(u"keep"_s), dir.filePath(u"user/pupils/ok1"_s)));
    EXPECT_TRUE(registry.remove(u"ok1"_s));
    EXPECT_TRUE(QFileInfo::exists(victim));

    // Truncated JSON, a top-level array and an empty file each load as just the first pupil. The
    // error text is collected but not checked.
    for (const QByteArray& damaged : { QByteArray("{\"pupils\":[{"), QByteArray("[1,2]"), QByteArray("") }) {
        Write(dir.filePath(u"user/pupils.json"_s), damaged);
        QString error;
        registry.load(&error);
        EXPECT_EQ(registry.pupils().size(), 1);
    }
}

} // namespace
} // namespace lumoro
