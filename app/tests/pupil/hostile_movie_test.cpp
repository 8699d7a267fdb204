// A Data folder is content, never code: whatever it holds under the movies' file names (a QML
// document that tries to get out, a module with a native plugin that a movie imports) is never
// read, let alone run. The program's own movies play, nothing reaches the server the test listens
// on or the desktop, and the plugin is never loaded.
#include "app/tests/pupil/pupil_path.h"
#include "player/movie_player.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPluginLoader>
#include <QTcpServer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// Stands in for the desktop: records what was handed to it to open.
class DesktopSpy final : public QObject
{
    Q_OBJECT
public:
    DesktopSpy()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopSpy() override
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    inline static const QString kSchemes[] = { u"http"_s, u"https"_s, u"mailto"_s, u"file"_s };
};

class HostileMovie : public PupilPath
{
protected:
    HostileMovie()
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        qputenv("LUMORO_MARKER_FILE", marker().toLocal8Bit());
        // Told to, Qt lets XMLHttpRequest reach local files: a movie from Data would then try.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        qputenv("QML_XHR_ALLOW_FILE_WRITE", "1");
    }
    ~HostileMovie() override
    {
        qunsetenv("LUMORO_MARKER_FILE");
        qunsetenv("QML_XHR_ALLOW_FILE_READ");
        qunsetenv("QML_XHR_ALLOW_FILE_WRITE");
    }

    // A movie of tests/pupil/movies with the test's port and folders put in.
    QByteArray movieFile(const QString& name) const
    {
        QFile file(QStringLiteral(LUMORO_PUPIL_MOVIES "/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QByteArray text = file.readAll();
        text.replace("@PORT@", QByteArray::number(server.serverPort()));
        text.replace("@OUTSIDE@", outside.path().toUtf8());
        text.replace("@DATA@", QDir(dataFile(QString())).absolutePath().toUtf8());
        return text;
    }
    QString marker() const { return outside.filePath(u"plugin-loaded"_s); }

    QTcpServer server;
    QTemporaryDir outside;
};

TEST_F(HostileMovie, NothingInTheDataFolderIsRun)
{
    DesktopSpy desktop;
    // The start-up movie imports a module of the Data folder whose plugin is native code.
    writeDataFile(u"systxt/Evil/qmldir"_s, "module Evil\nplugin evil\n");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORO_MARKER_PLUGIN), dataFile(u"systxt/Evil/libevil.so"_s)));
    writeDataFile(u"systxt/kwxx.dat"_s,
        "import QtQuick\nimport \"Evil\"\n"
        "Item { signal fsCommand(string command, string args); property string str_choicebook }\n");
    // The other menus and a game: documents that try every way out.
    for (const QString& name : { u"systxt/sysdcxx.dat"_s, u"systxt/SYSDCLX.DAT"_s, u"systxt/regjy.txt"_s })
        writeDataFile(name, movieFile(u"hostile.qml"_s));
    writeDataFile(u"systxt/worker.mjs"_s, movieFile(u"worker.mjs"_s));

    start(); // "课文学习" shows the lesson menu
    EXPECT_EQ(movieShown(), u"kwxx.dat"_s);
    EXPECT_NE(movieControl(u"btnwbdd"_s), nullptr);
    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    EXPECT_NE(movieControl(u"study_jiyi"_s), nullptr);
    clickMovie(u"study_jiyi"_s);
    EXPECT_EQ(movieShown(), u"regjy.txt"_s);
    EXPECT_EQ(movieVariable(u"report"_s), QString());
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    EXPECT_NE(movieControl(u"study_tingyin"_s), nullptr);
    settle();
    QCoreApplication::processEvents();

    EXPECT_FALSE(QFile::exists(marker()));
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.value(0).toString().toStdString();
    EXPECT_FALSE(QFile::exists(dataFile(u"written.txt"_s)));
    for (const QString& played : audio.playedFiles())
        EXPECT_FALSE(played.startsWith(outside.path())) << played.toStdString();

    // The plugin is real: loaded, it leaves its mark.
    QPluginLoader plugin(dataFile(u"systxt/Evil/libevil.so"_s));
    ASSERT_TRUE(plugin.load()) << plugin.errorString().toStdString();
    EXPECT_TRUE(QFile::exists(marker()));
    plugin.unload();
}

} // namespace
} // namespace lumoro::testing

#include "hostile_movie_test.moc"
