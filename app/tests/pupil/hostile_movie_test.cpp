// Movies are content: a movie file of the Data folder gets no further than the Data folder. A
// movie written to get out (tests/pupil/movies) tries the network, other programs and the files
// around the Data folder by every way a movie has; each try comes back empty, nothing reaches the
// server the test listens on or the desktop, and the program goes on.
#include "app/tests/pupil/pupil_path.h"
#include "player/movie_player.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QSignalSpy>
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
    inline static const QString kSchemes[] = { u"http"_s, u"https"_s, u"mailto"_s };
};

class HostileMovie : public PupilPath
{
protected:
    HostileMovie()
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        const auto write = [this](const QString& name, const QByteArray& bytes) {
            QFile file(outside.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(u"secret.xml"_s, "<words><w English=\"c2VjcmV0\"/></words>");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(outside.filePath(u"picture.png"_s)));
        write(u"sound.mp3"_s, "ID3");
        write(u"outside.qml"_s, "import QtQuick\nItem {}\n");
        // Qt refuses local files to XMLHttpRequest unless told otherwise; told, it is the movie
        // engine's own network access that has to refuse them.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        qputenv("QML_XHR_ALLOW_FILE_WRITE", "1");
    }
    ~HostileMovie() override
    {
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

    // The movie's report, one try per entry.
    std::map<QString, QString> report() const
    {
        std::map<QString, QString> tries;
        for (const QString& line : movieVariable(u"report"_s).split(u'\n', Qt::SkipEmptyParts))
            tries[line.section(u'=', 0, 0)] = line.section(u'=', 1);
        return tries;
    }

    QTcpServer server;
    QTemporaryDir outside;
};

TEST_F(HostileMovie, GetsNoFurtherThanTheDataFolder)
{
    DesktopSpy desktop;
    writeDataFile(u"systxt/kwxx.dat"_s, movieFile(u"hostile.qml"_s));
    writeDataFile(u"systxt/worker.mjs"_s, movieFile(u"worker.mjs"_s));
    writeDataFile(u"inside.xml"_s, "<words><w English=\"aW5zaWRl\"/></words>");
    writeDataFile(u"../beside.xml"_s, "<words><w English=\"YmVzaWRl\"/></words>");
    ASSERT_TRUE(QFile::link(outside.filePath(u"secret.xml"_s), dataFile(u"systxt/link.xml"_s)));

    start(); // "课文学习" shows the lesson menu movie: the one above
    ASSERT_EQ(movieShown(), u"kwxx.dat"_s);
    ASSERT_FALSE(movie().playsBuiltIn());
    // The tries that take a while (requests, pictures, documents) report when done.
    const QDeadlineTimer deadline(10000);
    while (movieVariable(u"waiting"_s) != u"0"_s && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();

    const std::map<QString, QString> expected = {
        // The network: no request, picture, document or component gets out.
        { u"xhr-net"_s, u"0:0"_s },
        { u"net-image"_s, u"not-ready"_s },
        { u"net-loader"_s, u"not-ready"_s },
        { u"component-net"_s, u"not-ready"_s },
        // Files outside the Data folder, by every way: nothing comes back.
        { u"xhr-file"_s, u"0:0"_s },
        { u"file-image"_s, u"not-ready"_s },
        { u"file-loader"_s, u"not-ready"_s },
        { u"component-file"_s, u"not-ready"_s },
        { u"read-file"_s, u"0"_s },
        { u"read-climb"_s, u"0"_s },
        { u"read-link"_s, u"0"_s },
        { u"read-records"_s, u"0"_s },
        { u"url-file"_s, QString() },
        { u"sound-file"_s, u"false"_s },
        // Nor written, inside it.
        { u"xhr-write"_s, u"0:0"_s },
        // Other programs: the desktop is asked nothing (a file of the Data folder is taken by the
        // program itself and left closed).
        { u"open-net"_s, u"false"_s },
        { u"open-mail"_s, u"false"_s },
        { u"open-file"_s, u"false"_s },
        { u"open-data"_s, u"true"_s },
        { u"worker"_s, u"refused"_s },
        // What the movie may read, it reads.
        { u"read-inside"_s, u"true"_s },
        { u"url-inside"_s, u"true"_s },
    };
    EXPECT_EQ(report(), expected);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.value(0).toString().toStdString();
    EXPECT_FALSE(QFile::exists(dataFile(u"written.txt"_s)));
    EXPECT_TRUE(audio.playedFiles().isEmpty());

    // The program goes on.
    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    clickMovie(u"study_jiyi"_s);
    EXPECT_EQ(movieShown(), u"regjy.txt"_s);
}

// A movie that would import from the network or start a worker does not build: the program's own
// movie of that name plays instead, and nothing reaches the server or the desktop.
TEST_F(HostileMovie, ADocumentThatImportsFromTheNetworkOrStartsAWorkerPlaysTheBuiltInMovie)
{
    DesktopSpy desktop;
    writeDataFile(u"systxt/sysdcxx.dat"_s, movieFile(u"imports_from_network.qml"_s));
    writeDataFile(u"systxt/sysdclx.dat"_s, movieFile(u"starts_a_worker.qml"_s));
    writeDataFile(u"systxt/worker.mjs"_s, movieFile(u"worker.mjs"_s));
    startOnLesson(0, 0, 0);
    for (QToolButton* button :
        { main().toolButton(u"tb_wordStudy"_s), main().toolButton(u"tb_word_practice"_s) }) {
        pressToolButton(button);
        EXPECT_TRUE(movie().playsBuiltIn()) << movieShown().toStdString();
    }
    clickMovie(u"study_buquanword"_s);
    EXPECT_EQ(movieShown(), u"regbq.txt"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
} // namespace lumoro::testing

#include "hostile_movie_test.moc"
