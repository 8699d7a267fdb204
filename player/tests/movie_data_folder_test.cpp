// What a movie may be handed as content: files inside the Data folder (whatever their letter
// case); never a file beside the Data folder, by a path, a "..", or a link.
#include "player/movie_data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

class MovieDataFolderTest : public ::testing::Test
{
protected:
    MovieDataFolderTest()
    {
        for (const QString& name : { u"Data/PQ/Sound/aGk=.mp3"_s, u"secret.xml"_s, u"Data2/x.xml"_s }) {
            QDir().mkpath(QFileInfo(path(name)).path());
            QFile file(path(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(QFile::link(path(u"secret.xml"_s), path(u"Data/link.xml"_s)));
        data.setFolder(path(u"data"_s)); // letter case resolved
    }
    QString path(const QString& relative) const { return folder.path() + u"/"_s + relative; }

    QTemporaryDir folder;
    MovieDataFolder data;
};

TEST_F(MovieDataFolderTest, OnlyExistingFilesInsideTheDataFolderAreInside)
{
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
    for (const auto& row : rows)
        EXPECT_EQ(data.fileInside(row.path), row.reached) << row.path.toStdString();
}

TEST(MovieDataFolder, WithoutADataFolderNoFileIsInside)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(u"x.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    MovieDataFolder data;
    EXPECT_EQ(data.fileInside(file.fileName()), QString());
    data.setFolder(folder.filePath(u"missing"_s));
    EXPECT_EQ(data.fileInside(file.fileName()), QString());
}

} // namespace
} // namespace lumoro
