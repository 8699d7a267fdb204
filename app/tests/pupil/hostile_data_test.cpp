// A Data folder made by a stranger: links planted in it and names in its files that climb out.
// The pupil goes through the usual paths; nothing in the decoy home folder beside it is read into
// the program or changed (checked by hashing it before and after), and the pupil sees what a
// missing file shows.
#include "app/tests/pupil/pupil_path.h"
#include "content/progress_store.h"
#include "drills/training_window.h"
#include "player/movie_player.h"
#include "reading/lesson_study.h"
#include "tests/support/folder_state.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

class HostileData : public PupilPath
{
protected:
    HostileData()
    {
        write(u".profile"_s, "export PATH=$HOME/bin:$PATH\n");
        write(u"hanzi.xml"_s, "<hanzi/>");
        write(u"Data/PQ/xml/unit.xml"_s, R"(<t><v text="别人的课本"><u text="U"><l text="L"/></u></v></t>)");
        write(u"secret.lrc"_s, "[00:00.00]The secret line.@秘密\r\n[00:01.00]");
        InstallProgressStore(&m_store);
    }
    ~HostileData() override { InstallProgressStore(nullptr); }

    void write(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QMap<QString, QByteArray> homeState() const { return FolderState(home.path()); }
    // A click on a lesson of the table of contents that may be refused (clickLesson insists that
    // the lesson becomes the current one).
    void clickLessonItem(int volume, int unit, int lesson)
    {
        QTreeWidget* tree = main().tv_mulu;
        QTreeWidgetItem* item = tree->topLevelItem(volume)->child(unit)->child(lesson);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        settle();
    }
    // Every caption of the table of contents.
    QStringList tableOfContents() const
    {
        QStringList captions;
        for (QTreeWidgetItemIterator it(main().tv_mulu); *it != nullptr; ++it)
            captions.append((*it)->text(0));
        return captions;
    }

    QTemporaryDir home;
    QTemporaryDir m_userFolder;
    ProgressStore m_store { dataFile(QString()), m_userFolder.path() };
};

// The backup name is a link to the user's shell profile, the second volume's word file a link out
// of the folder: the answer is counted, the profile stays, the backup is a real file, and the
// linked word file is as missing as a word file that is not there.
TEST_F(HostileData, LinksPlantedInDataLeadNoWriteOut)
{
    ASSERT_TRUE(QFile::link(home.filePath(u".profile"_s), dataFile(u"PQ/xml/hanzi1.xml.bak"_s)));
    const QString second = dataFile(u"PQ/xml/hanzi2.xml"_s);
    ASSERT_TRUE(QFile::rename(second, home.filePath(u"hanzi2.xml"_s)));
    ASSERT_TRUE(QFile::link(home.filePath(u"hanzi2.xml"_s), second));
    const QMap<QString, QByteArray> before = homeState();

    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_pinxie"_s);
    type(u"txtword"_s, u"helo"_s);
    pressEnterHeld(u"txtword"_s, 0);
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"1"_s);
    const QFileInfo backup(dataFile(u"PQ/xml/hanzi1.xml.bak"_s));
    EXPECT_FALSE(backup.isSymLink());
    EXPECT_TRUE(backup.isFile());

    clickLessonItem(1, 0, 0);
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.last().text, u"本册的单词文件无法读取，可能已经损坏。"_s);
    EXPECT_EQ(homeState(), before);
}

// An edition code that climbs into another Data folder loads nothing from there.
TEST_F(HostileData, AnEditionCodeThatClimbsLoadsNothingFromOutside)
{
    const QString climb = QDir(dataFile(QString())).relativeFilePath(home.filePath(u"Data/PQ"_s));
    ASSERT_TRUE(climb.startsWith(u"../"_s));
    QFile ini(dataFile(u"systxt/SetPQ.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll().replace("BanBen=PQ", QByteArray("BanBen=" + climb.toUtf8()));
    ini.close();
    writeDataFile(u"systxt/SetPQ.ini"_s, settings);
    const QMap<QString, QByteArray> before = homeState();

    start();
    EXPECT_FALSE(main().programEnded());
    EXPECT_FALSE(tableOfContents().contains(u"别人的课本"_s));
    EXPECT_EQ(homeState(), before);
}

// A lesson caption that climbs to a text file beside the Data folder: lesson study shows none of
// it, and says what it says for a lesson whose timing file is missing.
TEST_F(HostileData, ALessonNameThatClimbsShowsNothingFromOutside)
{
    writeDataFile(u"PQ/Lesson/Unit 1/original/readme.txt"_s, "x");
    const QString climb
        = QDir(dataFile(u"PQ/Lesson/Unit 1/original"_s)).relativeFilePath(home.filePath(u"secret"_s));
    QFile tree(dataFile(u"PQ/xml/unit.xml"_s));
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    QByteArray xml = tree.readAll();
    tree.close();
    xml.replace("text=\"Lesson 1\"", QByteArray("text=\"" + climb.toUtf8() + "\""));
    writeDataFile(u"PQ/xml/unit.xml"_s, xml);
    const QMap<QString, QByteArray> before = homeState();

    const auto study = [this](int lesson) {
        clickLessonItem(0, 0, lesson);
        clickMovie(u"btnwbdd"_s);
        auto* window = widget<Tfrm_kwxx>(u"frm_kwxx"_s);
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            fire(window->Timer1);
            EXPECT_TRUE(window->rows().isEmpty()) << lesson;
        }
        return prompt.shown().isEmpty() ? QString() : prompt.last().text;
    };
    start();
    const QString missing = study(1); // Lesson 2 has no timing file
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(study(0), missing);
    EXPECT_EQ(homeState(), before);
}

// Every trick at once, as one stranger's folder may carry them: a module with native code that the
// start-up movie imports, an old Flash file and a document that would write into the home folder
// under the movies' names (in the letter case of a Windows-made folder), and the backup name as a
// link to the shell profile. The pupil answers, opens the training and goes on; the program plays
// its own movies, loads no library, and nothing in the home folder changes.
TEST_F(HostileData, AStrangersFolderRunsNothingAndWritesNothingOutside)
{
    const QString marker = home.filePath(u"plugin-loaded"_s);
    qputenv("LUMORO_MARKER_FILE", marker.toLocal8Bit());
    const auto unsetMarker = qScopeGuard([] { qunsetenv("LUMORO_MARKER_FILE"); });
    writeDataFile(u"systxt/Evil/qmldir"_s, "module Evil\nplugin evil\n");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORO_MARKER_PLUGIN), dataFile(u"systxt/Evil/libevil.so"_s)));
    writeDataFile(u"systxt/KWXX.DAT"_s,
        "import QtQuick\nimport \"Evil\"\nItem { signal fsCommand(string command, string args) }\n");
    writeDataFile(u"systxt/DHRZ.TXT"_s, "CWS\x0a an old movie");
    writeDataFile(u"systxt/Sysdclx.dat"_s,
        "import QtQuick\nCanvas { width: 8; height: 8; Component.onCompleted: requestPaint();"
        " onPainted: save(\""
            + home.filePath(u".profile.png"_s).toUtf8() + "\") }\n");
    ASSERT_TRUE(QFile::link(home.filePath(u".profile"_s), dataFile(u"PQ/xml/hanzi1.xml.bak"_s)));
    writeDataFile(u"PQ/xml/Wbook1.xml"_s,
        "<wbook><word English=\"hello\" Chinese=\"你好\"/><word English=\"ruler\" "
        "Chinese=\"尺子\"/></wbook>");
    const QMap<QString, QByteArray> before = homeState();

    start();
    EXPECT_EQ(movieShown(), u"kwxx.dat"_s);
    EXPECT_NE(movieControl(u"btnwbdd"_s), nullptr);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_pinxie"_s);
    type(u"txtword"_s, u"helo"_s);
    pressEnterHeld(u"txtword"_s, 0);
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"1"_s);
    EXPECT_FALSE(QFileInfo(dataFile(u"PQ/xml/hanzi1.xml.bak"_s)).isSymLink());
    click(u"btnexit"_s);

    openMenuItem(main().pop_ceshiItems[0]);
    auto* training = widget<Tfrm_zhxl>(u"frm_zhxl"_s);
    ASSERT_NE(training, nullptr);
    clickMovie(*training->flashbg, u"btnstart"_s);
    EXPECT_EQ(training->flashbg->GetVariable(u"page"_s), u"question"_s);
    training->close();
    settle();

    EXPECT_FALSE(main().programEnded());
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(homeState(), before);
}

} // namespace
} // namespace lumoro::testing
