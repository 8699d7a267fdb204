// What a movie may reach: files inside the Data folder (whatever their letter case), the
// program's resources and Qt's own modules; never a file beside the Data folder, by a path, a
// "..", a link or an address.
#include "player/movie_confinement.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// Fixture that builds a temporary tree on disk: files inside Data, secret.xml beside it, a folder
// Data2 whose name starts like Data, and a link Data/link.xml that leads to secret.xml. The
// confinement is then given the Data folder spelled "data".
class MovieConfinementTest : public ::testing::Test
{
protected:
    MovieConfinementTest()
    {
        for (const QString& name :
            { u"Data/PQ/Sound/aGk=.mp3"_s, u"Data/systxt/zm.dat"_s, u"secret.xml"_s, u"Data2/x.xml"_s }) {
            // QFile does not create missing parent folders, so each file's folder is made first;
            // opening a file for writing is enough to create it empty.
            QDir().mkpath(QFileInfo(path(name)).path());
            QFile file(path(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The link's own path lies inside Data but its target does not, so the rows below expect
        // it to be refused.
        EXPECT_TRUE(QFile::link(path(u"secret.xml"_s), path(u"Data/link.xml"_s)));
        // On a file system that tells letter case apart, "data" does not exist as written, so
        // every row that reaches a file depends on setDataFolder matching the real name "Data".
        confinement.setDataFolder(path(u"data"_s)); // letter case resolved
    }
    // Joins with "/" whatever the platform, so the backslash row below mixes both separators in
    // one path.
    QString path(const QString& relative) const { return folder.path() + u"/"_s + relative; }

    // QTemporaryDir removes the whole tree when the fixture is destroyed, so every test starts
    // from a fresh copy.
    QTemporaryDir folder;
    MovieConfinement confinement;
};

TEST_F(MovieConfinementTest, PathsReachOnlyExistingFilesInsideTheDataFolder)
{
    // The expected result is the canonical path, so confinedPath returns the file's real path, not
    // the spelling it was given: the exact and the upper-case rows must give the same string.
    const QString inside = QFileInfo(path(u"Data/PQ/Sound/aGk=.mp3"_s)).canonicalFilePath();
    const struct
    {
        QString path;
        QString reached;
    } rows[] = {
        { path(u"Data/PQ/Sound/aGk=.mp3"_s), inside },
        { path(u"DATA/pq/sound/aGk=.mp3"_s), inside }, // letter case as content paths have it
        { path(u"Data/PQ/Sound/missing.mp3"_s), QString() },
        { path(u"Data/PQ"_s), QString() }, // a folder is no file
        { path(u"secret.xml"_s), QString() },
        { path(u"Data/../secret.xml"_s), QString() },
        { path(u"Data/PQ/../PQ/Sound/aGk=.mp3"_s), QString() }, // no "..", even back inside
        { path(u"Data\\..\\secret.xml"_s), QString() },
        { path(u"Data/link.xml"_s), QString() }, // a link leading outside
        { path(u"Data2/x.xml"_s), QString() }, // a folder whose name begins the same
        { u"/etc/hostname"_s, QString() },
        { QString(), QString() },
    };
    // Streaming the row's path into the failure message names the row that failed.
    for (const auto& row : rows)
        EXPECT_EQ(confinement.confinedPath(row.path), row.reached) << row.path.toStdString();
}

// The kind of use changes the answer: the same qmldir under Qt's modules is allowed as Module but
// refused as Content, and a missing qmldir counts as allowed only inside Data.
TEST_F(MovieConfinementTest, AddressesReachTheDataFolderTheProgramAndQtsModulesOnly)
{
    using Use = MovieConfinement::Use;
    // Taken from the running Qt, so the module rows hold wherever Qt is installed.
    const QString qtModules = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    const struct
    {
        QUrl url;
        Use use;
        bool allowed;
    } rows[] = {
        { QUrl::fromLocalFile(path(u"Data/PQ/Sound/aGk=.mp3"_s)), Use::Content, true },
        { QUrl::fromLocalFile(path(u"Data/systxt/zm.dat"_s)), Use::Module, true },
        { QUrl::fromLocalFile(path(u"Data/systxt/qmldir"_s)), Use::Module, true }, // looked for, not there
        { QUrl(u"qrc:/lumoro/movies/kwxx.dat"_s), Use::Module, true },
        { QUrl(u"qrc:/lumoro/imports/Lumoro/Movies/Theme.qml"_s), Use::Content, true },
        { QUrl::fromLocalFile(qtModules + u"/QtQuick/qmldir"_s), Use::Module, true },
        { QUrl::fromLocalFile(qtModules + u"/QtQuick/qmldir"_s), Use::Content, false },
        { QUrl::fromLocalFile(path(u"secret.xml"_s)), Use::Content, false },
        { QUrl::fromLocalFile(path(u"secret.xml"_s)), Use::Module, false },
        { QUrl::fromLocalFile(path(u"qmldir"_s)), Use::Module, false },
        { QUrl::fromLocalFile(path(u"Data/link.xml"_s)), Use::Content, false },
        { QUrl(u"http://127.0.0.1/Data/x.png"_s), Use::Content, false },
        { QUrl(u"https://example.org/module/qmldir"_s), Use::Module, false },
        { QUrl(u"file://server/share/Data/x.png"_s), Use::Content, false },
        { QUrl(u"data:text/plain,hello"_s), Use::Content, false },
        { QUrl(u"mailto:someone@example.org"_s), Use::Content, false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(confinement.allows(row.url, row.use), row.allowed) << row.url.toString().toStdString();
}

// No fixture here: first no data folder is set at all, then one that does not exist; neither may
// reach a file.
TEST(MovieConfinement, WithoutADataFolderNoFileIsReached)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(u"x.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    MovieConfinement confinement;
    EXPECT_EQ(confinement.confinedPath(file.fileName()), QString());
    confinement.setDataFolder(folder.filePath(u"missing"_s));
    EXPECT_EQ(confinement.confinedPath(file.fileName()), QString());
    // Resource addresses do not depend on a Data folder and stay allowed without one.
    EXPECT_TRUE(confinement.allows(QUrl(u"qrc:/lumoro/movies/kwxx.dat"_s), MovieConfinement::Use::Module));
}

} // namespace
} // namespace lumoro
