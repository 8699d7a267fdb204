// The shipped movies in the player: each loads without a screen, declares the variables the
// program sets on it, and each of its controls sends the command the program expects. And the
// player itself: built-in stand-ins, frames, and the runtime object movies reach the program by.
#include "audio/fake_audio_engine.h"
#include "movies/builtin/built_in_movies.h"
#include "player/movie_player.h"
#include "player/movie_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

QString TestData(const QString& name)
{
    return QStringLiteral(LUMORO_TEST_DATA_DIR) + u"/"_s + name;
}

struct Command
{
    QString command;
    QString args;
    bool operator==(const Command&) const = default;
};

class MovieFixture : public ::testing::Test
{
protected:
    MovieFixture()
    {
        player.resize(860, 600);
        player.setDataFolder(dir.path()); // the folder stands for Data/
    }

    // The built-in movie of that file name (the file itself is missing from this folder).
    void load(const QString& file)
    {
        ASSERT_TRUE(player.PutMovie(dir.filePath(file))) << file.toStdString();
        ASSERT_TRUE(player.playsBuiltIn());
    }
    // Clicks the named control as the pupil would, through its own click function.
    QList<Command> click(const QString& name)
    {
        QSignalSpy spy(&player, &MoviePlayer::fsCommand);
        QObject* control = player.findControl(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        if (control != nullptr)
            QMetaObject::invokeMethod(control, "click");
        // Commands reach the host queued, after the movie's handler.
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        QList<Command> sent;
        for (const QList<QVariant>& call : spy)
            sent.append({ call.at(0).toString(), call.at(1).toString() });
        return sent;
    }
    void set(const QList<std::pair<QString, QString>>& variables)
    {
        for (const auto& [name, value] : variables)
            player.SetVariable(name, value);
    }

    QTemporaryDir dir;
    FakeAudioEngine audio;
    MoviePlayer player;
};

// --- Every shipped movie ---------------------------------------------------------------------

struct MovieVariables
{
    const char16_t* file;
    QStringList variables;
};

const MovieVariables kShipped[] = {
    { u"kwxx.dat", { u"str_choicebook"_s } },
    { u"sysdcxx.dat", { u"str_choicebook"_s } },
    { u"sysdclx.dat", { u"str_choicebook"_s } },
    { u"regll.txt",
        { u"str_read"_s, u"str_quick"_s, u"str_word"_s, u"str_word_img"_s, u"str_word_path"_s,
            u"str_chinese"_s, u"str_hanzi"_s, u"str_yingyu"_s } },
    { u"regjy.txt",
        { u"txttotal"_s, u"str_read"_s, u"str_word"_s, u"str_chinese"_s, u"str_hanzi"_s, u"str_yingyu"_s } },
    { u"regbq.txt",
        { u"txttotal"_s, u"str_read"_s, u"str_word"_s, u"txta"_s, u"txtb"_s, u"txtc"_s, u"txtd"_s,
            u"str_key"_s, u"str_hanzi"_s, u"str_yingyu"_s } },
    { u"regty.txt",
        { u"str_read"_s, u"txtspeek"_s, u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s, u"txttotal"_s,
            u"str_key"_s, u"str_word_path"_s } },
};

TEST_F(MovieFixture, EveryShippedMovieIsBuiltInLoadsAndDeclaresItsVariables)
{
    QStringList expected;
    for (const MovieVariables& movie : kShipped)
        expected.append(QString::fromUtf16(movie.file));
    QStringList shipped = BuiltInMovieFiles();
    shipped.sort();
    expected.sort();
    EXPECT_EQ(shipped, expected);

    for (const MovieVariables& movie : kShipped) {
        const QString file = QString::fromUtf16(movie.file);
        SCOPED_TRACE(file.toStdString());
        load(file);
        ASSERT_NE(player.movieRoot(), nullptr);
        EXPECT_EQ(player.movieRoot()->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0, true);
        for (const QString& variable : movie.variables) {
            player.SetVariable(variable, u"v-"_s + variable);
            EXPECT_EQ(player.GetVariable(variable), u"v-"_s + variable) << variable.toStdString();
        }
        // A round with these values runs without a screen or a sound.
        player.GotoFrame(0);
        player.TCallFrame(u"_root"_s, 1);
        player.TCallFrame(u"_root"_s, 0);
        player.Play();
        player.Stop();
    }
}

TEST_F(MovieFixture, MenuChoicesSendTheirStudyCommands)
{
    const struct
    {
        const char16_t* file;
        QStringList commands;
    } menus[] = {
        { u"kwxx.dat", { u"btnwbdd"_s, u"btntwdd"_s } },
        { u"sysdcxx.dat", { u"study_xiangjie"_s, u"study_liulan"_s, u"study_jiyi"_s } },
        { u"sysdclx.dat", { u"study_pinxie"_s, u"study_buquanword"_s, u"study_tingyin"_s } },
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(QString::fromUtf16(menu.file).toStdString());
        load(QString::fromUtf16(menu.file));
        player.SetVariable(u"str_choicebook"_s, u"Unit 2"_s);
        for (const QString& command : menu.commands)
            EXPECT_EQ(click(command), QList<Command>({ { command, QString() } }));
    }
}

TEST_F(MovieFixture, SwitchesAndExitsOfTheGamesSendTheirCommands)
{
    struct Control
    {
        const char16_t* name;
        QList<Command> first; // a click from the mode the program set
        QList<Command> second; // and back
    };
    const Command quick { u"chkquick"_s, {} }, notQuick { u"chknotquick"_s, {} };
    const Command chinese { u"chkchinese"_s, {} }, notChinese { u"chknotchinese"_s, {} };
    const Command autoOn { u"chkautosz"_s, {} }, autoOff { u"chknoautosz"_s, {} };
    const struct
    {
        const char16_t* file;
        QString readMode;
        QList<Control> controls;
    } games[] = {
        { u"regll.txt", u"1"_s,
            { { u"chk_quick", { quick }, { notQuick } }, { u"chk_chinese", { notChinese }, { chinese } },
                { u"btn_study_exit", { { u"btn_study_exit"_s, {} } }, { { u"btn_study_exit"_s, {} } } } } },
        { u"regjy.txt", u"0"_s,
            { { u"chk_chinese", { chinese }, { notChinese } }, { u"chk_autosz", { autoOff }, { autoOn } },
                { u"btn_study_exit", { { u"btn_study_exit"_s, {} } }, { { u"btn_study_exit"_s, {} } } } } },
        { u"regbq.txt", u"0"_s,
            { { u"chk_chinese", { chinese }, { notChinese } }, { u"chk_autosz", { autoOff }, { autoOn } },
                { u"btn_practice_exit", { { u"btn_practice_exit"_s, {} } },
                    { { u"btn_practice_exit"_s, {} } } } } },
        { u"regty.txt", u"0"_s,
            { { u"chk_chinese", { chinese }, { notChinese } }, { u"chk_autosz", { autoOff }, { autoOn } },
                { u"btn_practice_exit", { { u"btn_practice_exit"_s, {} } },
                    { { u"btn_practice_exit"_s, {} } } } } },
    };
    for (const auto& game : games) {
        SCOPED_TRACE(QString::fromUtf16(game.file).toStdString());
        load(QString::fromUtf16(game.file));
        set({ { u"str_read"_s, game.readMode }, { u"str_quick"_s, u"0"_s } });
        for (const Control& control : game.controls) {
            const QString name = QString::fromUtf16(control.name);
            EXPECT_EQ(click(name), control.first) << name.toStdString();
            EXPECT_EQ(click(name), control.second) << name.toStdString();
        }
    }
}

TEST_F(MovieFixture, MemorisingAnswersOncePerRound)
{
    load(u"regjy.txt"_s);
    set({ { u"str_word"_s, u"apple"_s }, { u"txttotal"_s, u"3"_s } });
    player.TCallFrame(u"_root"_s, 1);
    EXPECT_EQ(click(u"btnrember"_s), QList<Command>({ { u"btnrember"_s, {} } }));
    EXPECT_TRUE(click(u"btnnorember"_s).isEmpty()); // the round is answered
    player.GotoFrame(0);
    player.TCallFrame(u"_root"_s, 1);
    EXPECT_EQ(click(u"btnnorember"_s), QList<Command>({ { u"btnnorember"_s, {} } }));
}

TEST_F(MovieFixture, FillInJudgesTheLetterByTheKeyAndLetsAWrongOneBeTriedAgain)
{
    load(u"regbq.txt"_s);
    set({ { u"str_word"_s, u"__pple"_s }, { u"txta"_s, u"x"_s }, { u"txtb"_s, u"q"_s }, { u"txtc"_s, u"a"_s },
        { u"txtd"_s, u"m"_s }, { u"str_key"_s, u"c"_s } });
    player.TCallFrame(u"_root"_s, 1);
    const Command wrong { u"btnbuquan_notright"_s, {} };
    EXPECT_EQ(click(u"opt_a"_s), QList<Command>({ wrong }));
    EXPECT_TRUE(click(u"opt_a"_s).isEmpty()); // already tried
    EXPECT_EQ(click(u"opt_d"_s), QList<Command>({ wrong }));
    EXPECT_EQ(click(u"opt_c"_s), QList<Command>({ { u"btnright"_s, u"buquanword"_s } }));
    EXPECT_TRUE(click(u"opt_b"_s).isEmpty()); // solved
    player.TCallFrame(u"_root"_s, 1);
    EXPECT_EQ(click(u"opt_b"_s), QList<Command>({ wrong }));
}

TEST_F(MovieFixture, ListenAndChooseJudgesTheCardByItsText)
{
    load(u"regty.txt"_s);
    set({ { u"str_read"_s, u"0"_s }, { u"txtspeek"_s, u"apple"_s }, { u"txt1"_s, u"书"_s },
        { u"txt2"_s, u"苹果"_s }, { u"txt3"_s, u"尺子"_s }, { u"txt4"_s, u"你好"_s },
        { u"str_key"_s, u"苹果"_s } });
    player.TCallFrame(u"_root"_s, 0);
    EXPECT_EQ(click(u"opt_4"_s), QList<Command>({ { u"btnbuquan_notright"_s, {} } }));
    EXPECT_EQ(click(u"opt_2"_s), QList<Command>({ { u"btnright"_s, u"tingyinlianxi"_s } }));
    EXPECT_TRUE(click(u"opt_1"_s).isEmpty());
}

TEST_F(MovieFixture, LoudspeakersPlayTheSoundTheProgramHandedOver)
{
    const QString sound = dir.filePath(u"c291bmQ=.mp3"_s);
    QFile(sound).open(QIODevice::WriteOnly);
    const QString address = u"file:///"_s + sound.mid(1);
    player.setAudio(&audio);
    const struct
    {
        const char16_t* file;
        QString variable;
        QString control;
    } speakers[] = {
        { u"regll.txt", u"str_yingyu"_s, u"btn_again"_s },
        { u"regjy.txt", u"str_yingyu"_s, u"btn_again"_s },
        { u"regbq.txt", u"str_hanzi"_s, u"btn_again"_s }, // the meaning, as a hint
        { u"regty.txt", u"str_word_path"_s, u"btn_listen"_s },
    };
    for (const auto& speaker : speakers) {
        SCOPED_TRACE(QString::fromUtf16(speaker.file).toStdString());
        load(QString::fromUtf16(speaker.file));
        player.SetVariable(speaker.variable, address);
        const qsizetype played = audio.playedFiles().size();
        EXPECT_TRUE(click(speaker.control).isEmpty());
        ASSERT_EQ(audio.playedFiles().size(), played + 1);
        EXPECT_EQ(audio.playedFiles().last(), sound);
    }
}

// --- The player --------------------------------------------------------------------------------

TEST_F(MovieFixture, FlashFilesBrokenDocumentsAndMissingFilesPlayTheBuiltInMovieOfTheirName)
{
    const QByteArray broken = "import QtQuick\nItem { this is not a movie";
    const QByteArray notAnItem = "import QtQml\nQtObject { signal fsCommand(string command, string args) }";
    for (const QByteArray& flash :
        { QByteArray("FWS\x09rest"), QByteArray("CWS\x0a"), QByteArray("ZWS\x0d"), broken, notAnItem }) {
        QFile file(dir.filePath(u"sysdcxx.dat"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(flash);
        file.close();
        ASSERT_TRUE(player.PutMovie(file.fileName()));
        EXPECT_TRUE(player.playsBuiltIn());
        EXPECT_EQ(player.movie(), file.fileName());
        EXPECT_NE(player.findControl(u"study_jiyi"_s), nullptr);
    }
    // A movie document of the file's own plays, whatever its name ends in.
    ASSERT_TRUE(player.PutMovie(TestData(u"frames.qml.txt"_s)));
    EXPECT_FALSE(player.playsBuiltIn());
    // No built-in movie of that name, or a document that does not build: an empty player.
    EXPECT_FALSE(player.PutMovie(dir.filePath(u"zm.dat"_s)));
    EXPECT_EQ(player.movieRoot(), nullptr);
    EXPECT_FALSE(player.PutMovie(TestData(u"broken.dat"_s)));
    EXPECT_EQ(player.movieRoot(), nullptr);
    EXPECT_EQ(player.movie(), QString());
}

TEST_F(MovieFixture, FramesAndPlaybackReachTheMoviesFunctions)
{
    ASSERT_TRUE(player.PutMovie(TestData(u"frames.qml.txt"_s)));
    player.GotoFrame(3);
    player.TCallFrame(u"_root"_s, 1);
    player.TCallFrame(u"other"_s, 2); // only the root timeline is a target
    player.Play();
    player.Stop();
    EXPECT_EQ(player.GetVariable(u"calls"_s), u"goto 3;call 1;play;stop;"_s);
}

TEST(MovieAddress, TurnsTheHostsAddressesIntoPaths)
{
    const struct
    {
        QString address;
        QString path;
    } rows[] = {
        { u"file:///C|/Apps/Learn/Data/PQ/sound/aGVsbG8=.mp3"_s,
            u"C:/Apps/Learn/Data/PQ/sound/aGVsbG8=.mp3"_s },
        { u"file:///opt/lumoro/Data/PQ/sound/5L2g(#13)+.mp3"_s,
            u"/opt/lumoro/Data/PQ/sound/5L2g(#13)+.mp3"_s },
        { u"file:///home/pupil/my lessons/a%20b.mp3"_s, u"/home/pupil/my lessons/a%20b.mp3"_s },
        { u"FILE:///d|\\Learn\\x.mp3"_s, u"d:/Learn/x.mp3"_s },
        { u"/srv/Data/x.mp3"_s, u"/srv/Data/x.mp3"_s },
        { u"C:/Data/x.mp3"_s, u"C:/Data/x.mp3"_s },
        { u"http://example.org/x.mp3"_s, QString() },
        { u"x.mp3"_s, QString() },
        { QString(), QString() },
    };
    for (const auto& row : rows)
        EXPECT_EQ(MovieAddressToPath(row.address), row.path) << row.address.toStdString();
}

TEST_F(MovieFixture, MoviesPlaySoundsOnTheChannelTheHostNamesAndReadXml)
{
    const QString sound = dir.filePath(u"5L2g(#13)+.mp3"_s);
    QFile(sound).open(QIODevice::WriteOnly);
    const QString address = u"file:///"_s + sound.mid(1);

    MovieRuntime& movie = *player.runtime();
    EXPECT_FALSE(movie.playSound(address)); // no engine yet: silent
    player.setAudio(&audio);
    ASSERT_TRUE(movie.playSound(address));
    const AudioChannel own = audio.lastChannel();
    EXPECT_EQ(audio.playedFiles(), QStringList({ sound }));
    EXPECT_FALSE(movie.playSound(address + u".missing"_s));
    EXPECT_FALSE(audio.isLive(own)); // the next sound cut it

    AudioChannel current = 0;
    player.setAudio(&audio, &current);
    ASSERT_TRUE(movie.playSound(address));
    EXPECT_EQ(current, audio.lastChannel());
    movie.stopSounds();
    EXPECT_EQ(audio.state(current), ChannelState::Stopped);

    QFile book(dir.filePath(u"Wbook1.xml"_s));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<book><w1 English=\"YXBwbGU=\" Chinese=\"苹果\"/>"
               "<w2 English=\"Ym9vaw==\"><x/></w2></book>");
    book.close();
    const QVariantList records = movie.readXmlRecords(u"file:///"_s + book.fileName().mid(1));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].toMap().value(u"tag"_s).toString(), u"w1"_s);
    EXPECT_EQ(records[0].toMap().value(u"Chinese"_s).toString(), u"苹果"_s);
    EXPECT_EQ(movie.decodeText(records[1].toMap().value(u"English"_s).toString()), u"book"_s);
    EXPECT_TRUE(movie.readXml(u"file:///"_s + book.fileName().mid(1)).contains(u"<book>"_s));
    EXPECT_TRUE(movie.readXmlRecords(address + u".none"_s).isEmpty());
}

} // namespace
} // namespace lumoro
