// The shipped movies in the player: each loads without a screen, declares the variables the
// program sets on it, and each of its controls sends the command the program expects. And the
// player itself: built-in stand-ins, frames, and the runtime object movies reach the program by.
#include "audio/fake_audio_engine.h"
#include "movies/builtin/built_in_movies.h"
#include "player/movie_player.h"
#include "player/movie_runtime.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJSValue>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// One command as the player's fsCommand signal delivers it to the host: the command name and its
// argument text. The defaulted comparison lets whole QList<Command> values be compared in
// EXPECT_EQ.
struct Command
{
    QString command;
    QString args;
    bool operator==(const Command&) const = default;
};

// Each test gets its own temporary folder as the data folder, a fake audio engine and a player.
// The members are declared in this order so that dir and audio are built before player and
// destroyed after it: the constructor hands dir.path() to the player, and tests hand the player a
// pointer to audio.
class MovieFixture : public ::testing::Test
{
protected:
    MovieFixture()
    {
        player.resize(860, 600);
        player.setDataFolder(dir.path()); // the folder stands for Data/
    }

    // The program's movie of that file name.
    void load(const QString& file) { ASSERT_TRUE(player.PutMovie(file)) << file.toStdString(); }
    // Clicks the named control as the pupil would, through its own click function.
    QList<Command> click(const QString& name)
    {
        // The spy is attached before the click, so every command emitted during or after the click
        // is recorded.
        QSignalSpy spy(&player, &MoviePlayer::fsCommand);
        QObject* control = player.findControl(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        // A missing control already fails the EXPECT above; the click is skipped and an empty list
        // comes back.
        if (control != nullptr)
            QMetaObject::invokeMethod(control, "click");
        // Commands reach the host queued, after the movie's handler.
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        // Each spy entry is the signal's argument list: argument 0 is the command and argument 1
        // its text.
        QList<Command> sent;
        for (const QList<QVariant>& call : spy)
            sent.append({ call.at(0).toString(), call.at(1).toString() });
        return sent;
    }
    // Sets the variables one by one, in the order given.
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

// The movies the program ships and the variables it sets on each. The first test requires this
// list to equal BuiltInMovieFiles() exactly, so a new built-in movie needs a row here.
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
    { u"dhrz.txt", { u"bmyshow"_s, u"strpath"_s, u"strxmlpath"_s, u"strfile"_s, u"txtnianji"_s } },
    { u"zm.dat", { u"strpath"_s } },
    { u"yb.dat", { u"strpath"_s } },
};

TEST_F(MovieFixture, EveryShippedMovieIsBuiltInLoadsAndDeclaresItsVariables)
{
    // Both lists are sorted before comparing, so only membership and counts matter, not order.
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
        // Looks the signal up by its signature in the root object's meta-object, so a movie
        // without fsCommand(QString,QString) fails here.
        EXPECT_EQ(player.movieRoot()->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0, true);
        for (const QString& variable : movie.variables) {
            // Each variable gets a value derived from its own name, so a variable that reads back
            // another one's value is caught.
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

// On the three menus each button sends a command named like the button itself, with no argument
// text. The chosen book is set first, as the program does before showing a menu.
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

// Each switch is clicked twice from the mode set below; the table gives what each click must send.
// For example, regll.txt starts with str_quick "0", so chk_quick first sends chkquick and then
// chknotquick. Its chk_chinese first sends chknotchinese, while the other three games first send
// chkchinese.
TEST_F(MovieFixture, SwitchesAndExitsOfTheGamesSendTheirCommands)
{
    struct Control
    {
        const char16_t* name;
        QList<Command> first; // a click from the mode the program set
        QList<Command> second; // and back
    };
    // The on and off command of each switch; they carry no argument text.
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

// TCallFrame on frame 1 starts a round with the word set. In that round only the first of the two
// answer buttons sends anything. GotoFrame(0) and a new TCallFrame start a fresh round, where the
// other button is heard again.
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

// The key "c" names the third option, here the letter "a" that fills "__pple". Each wrong option
// sends btnbuquan_notright once, and a second click on it sends nothing. The right one sends
// btnright with "buquanword". After that, every option is silent until TCallFrame starts the next
// round, which clears both the solved state and the options already tried.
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

// The right card is the one whose text equals str_key, here txt2, so opt_2. opt_4 is wrong. Once
// the right card is found, opt_1 sends nothing.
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
        // The count taken before the click makes each movie add exactly one played file, and that
        // file must be the resolved path, not the address.
        const qsizetype played = audio.playedFiles().size();
        EXPECT_TRUE(click(speaker.control).isEmpty());
        ASSERT_EQ(audio.playedFiles().size(), played + 1);
        EXPECT_EQ(audio.playedFiles().last(), sound);
    }
}

// --- The training, letters and symbols movies -------------------------------------------------

// A movie's `var` property as plain values (lists, maps, texts).
QVariant Plain(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// Every training test gets a book of six entries under PQ/XML. "Pen" repeats "pen", and one entry
// has no English, so the movie is expected to keep four words.
class TrainingMovie : public MovieFixture
{
protected:
    TrainingMovie()
    {
        QDir().mkpath(dir.filePath(u"PQ/XML"_s));
        QFile book(dir.filePath(u"PQ/XML/Wbook1.xml"_s));
        EXPECT_TRUE(book.open(QIODevice::WriteOnly));
        book.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wbook edition=\"PQ\" ordinal=\"1\">"
                   "<word English=\"pen\" Chinese=\"钢笔\"/><word English=\"ruler\" Chinese=\"尺子\"/>"
                   "<word English=\"Pen\" Chinese=\"钢笔\"/>" // the same word again: asked once
                   "<word English=\"book\" Chinese=\"书\"/><word English=\"bag\" Chinese=\"书包\"/>"
                   "<word English=\"\" Chinese=\"空\"/></wbook>");
    }
    // Loads the training movie, sets what the program sets (bmyshow decides whether the
    // wrong-words button is shown), then calls frame 1 and goes to frame 1, which the tests expect
    // to leave it on its start, or empty, page.
    void start(const QString& file = u"Wbook1.xml"_s, const QString& shown = u"true"_s)
    {
        load(u"dhrz.txt"_s);
        set({ { u"bmyshow"_s, shown }, { u"strpath"_s, address(u"PQ/sound/"_s) },
            { u"strxmlpath"_s, address(u"PQ/XML/"_s) }, { u"strfile"_s, file },
            { u"txtnianji"_s, u"三年级上册"_s } });
        player.TCallFrame(u"_root"_s, 1);
        player.GotoFrame(1);
    }
    QString address(const QString& relative) const { return u"file:///"_s + dir.filePath(relative).mid(1); }
    QVariant movie(const char* property) const { return Plain(player.movieRoot()->property(property)); }
    QString word() const { return movie("questionWord").toString(); }
    bool shown(const QString& control) const
    {
        // False as well when no such control exists or it is no QQuickItem.
        const auto* item = qobject_cast<QQuickItem*>(player.findControl(control));
        return item != nullptr && item->isVisible();
    }
    // The option that is right, or (with `right` false) one that is wrong.
    QString option(bool right) const
    {
        // rightOption is counted from 0 and the options from 1. The wrong pick is the next option,
        // wrapping after four: key 0 gives right opt_1 and wrong opt_2; key 3 gives right opt_4
        // and wrong (4 % 4) + 1, opt_1.
        const int key = movie("rightOption").toInt();
        return u"opt_"_s + QString::number(right ? key + 1 : (key + 1) % 4 + 1);
    }
    // Spells the word by clicking its letters among the tiles.
    void spell()
    {
        // A local copy of the tiles. Each used tile is cleared, so a repeated letter, like the two
        // o's of "book", takes a different tile each time. indexOf matches exactly, so letter case
        // must agree.
        QStringList tiles = movie("questionTiles").toStringList();
        for (const QChar letter : word()) {
            const qsizetype at = tiles.indexOf(QString(letter));
            ASSERT_GE(at, 0);
            tiles[at].clear();
            EXPECT_TRUE(click(u"tile_"_s + QString::number(at + 1)).isEmpty());
        }
    }
};

TEST_F(TrainingMovie, ARoundAsksEveryWordReportsWrongAnswersAsksThemAgainAndEndsWithTheScore)
{
    // Before the round starts: the start page, the four kept words, and the wrong-words button
    // hidden.
    start();
    EXPECT_EQ(movie("page").toString(), u"start"_s);
    EXPECT_EQ(movie("words").toList().size(), 4);
    EXPECT_FALSE(shown(u"btncuoci_top"_s));
    const Command zero { u"ZeroListCuoCi"_s, {} };
    EXPECT_EQ(click(u"btnstart"_s), QList<Command>({ zero }));

    // The first word asked is answered wrongly every time it comes, the others rightly.
    QString missed;
    QStringList asked;
    QStringList kinds;
    // The cap of ten askings stops the loop if the movie never leaves the question page.
    while (movie("page").toString() == u"question"_s && asked.size() < 10) {
        SCOPED_TRACE(asked.size());
        const QString kind = movie("questionKind").toString();
        // The first word asked becomes the one answered wrongly every time.
        if (missed.isEmpty())
            missed = word();
        kinds.append(kind);
        asked.append(word());
        const bool right = word() != missed;
        // A meaning question speaks the word through btnsay, the others through btnlisten; either
        // sends readsound with the word.
        const QString speaker = kind == u"meaning"_s ? u"btnsay"_s : u"btnlisten"_s;
        EXPECT_EQ(click(speaker), QList<Command>({ { u"readsound"_s, word() } }));
        EXPECT_EQ(click(u"btncuoci_top"_s), QList<Command>({ { u"btncuoci"_s, {} } }));
        // The next button stays hidden until the question is answered.
        EXPECT_FALSE(shown(u"btnnext"_s));
        QList<Command> sent;
        if (kind == u"spell"_s) {
            // One tile is not a full spelling, so btncheck judges nothing; btnback sends nothing
            // either.
            EXPECT_TRUE(click(u"tile_1"_s).isEmpty());
            EXPECT_TRUE(click(u"btncheck"_s).isEmpty()); // not all letters yet: no answer
            EXPECT_TRUE(click(u"btnback"_s).isEmpty());
            if (right) {
                spell();
            } else {
                // The bound is read again on each pass, and every tile is clicked in its shown
                // order, which the movie must judge wrong.
                for (int tile = 1; tile <= movie("questionTiles").toStringList().size(); ++tile)
                    click(u"tile_"_s + QString::number(tile)); // the shuffled order is never the word
            }
            sent = click(u"btncheck"_s);
        } else {
            sent = click(option(right));
            // The other option's click is ignored once an answer stands.
            EXPECT_TRUE(click(option(!right)).isEmpty()); // one answer per question
        }
        // Only a wrong answer sends anything: strListCuoCi with the word, so the program records
        // it among the wrong words.
        EXPECT_EQ(sent, right ? QList<Command>() : QList<Command>({ { u"strListCuoCi"_s, word() } }));
        EXPECT_TRUE(shown(u"btnnext"_s));
        EXPECT_TRUE(click(u"btnnext"_s).isEmpty());
    }
    // Each word once, then the missed one twice more in the kinds after its own.
    EXPECT_EQ(kinds,
        (QStringList { u"listen"_s, u"meaning"_s, u"spell"_s, u"listen"_s, u"meaning"_s, u"spell"_s }));
    EXPECT_EQ(asked.count(missed), 3);
    EXPECT_EQ(asked.mid(4), (QStringList { missed, missed }));
    QStringList words = asked.mid(0, 4);
    words.sort();
    EXPECT_EQ(words, (QStringList { u"bag"_s, u"book"_s, u"pen"_s, u"ruler"_s }));

    EXPECT_EQ(movie("page").toString(), u"score"_s);
    // Three of the four first askings were right: 3 of 4 gives 75; the two repeats of the missed
    // word do not change it.
    EXPECT_EQ(movie("score").toInt(), 75); // the first asking of each word counts
    EXPECT_EQ(click(u"btncuoci"_s), QList<Command>({ { u"btncuoci"_s, {} } }));
    // btnagain empties the program's list again and restarts at question 0 with four questions.
    EXPECT_EQ(click(u"btnagain"_s), QList<Command>({ zero }));
    EXPECT_EQ(movie("page").toString(), u"question"_s);
    EXPECT_EQ(movie("index").toInt(), 0);
    EXPECT_EQ(movie("questions").toList().size(), 4);
}

TEST_F(TrainingMovie, WithoutABookItSaysSoAndWithoutTheListNoButtonSendsForIt)
{
    // Wbook9.xml does not exist, so the empty page shows and there is no start button.
    start(u"Wbook9.xml"_s);
    EXPECT_EQ(movie("page").toString(), u"empty"_s);
    EXPECT_FALSE(shown(u"btnstart"_s));

    // With bmyshow "false" the wrong-words button stays hidden even after the round has started.
    start(u"wbook1.xml"_s, u"false"_s); // letter case resolved
    EXPECT_EQ(movie("page").toString(), u"start"_s);
    click(u"btnstart"_s);
    EXPECT_FALSE(shown(u"btncuoci_top"_s));
}

// A typed letter takes a tile of its own case first, so that what the pupil typed is what is
// judged: "Lily" must not fill "liLy", nor "watch TV" "waTch tV". A spelling not finished yet is
// no wrong answer.
TEST_F(TrainingMovie, TheSpellingTypedExactlyIsRight)
{
    player.show();
    // The window has the keyboard, as the pupil's window has it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&player, &focusIn);
    // The tiles are shuffled: a letter of the other case comes first about every other time.
    for (int round = 0; round < 16; ++round) {
        const QString english = round % 2 == 0 ? u"Lily"_s : u"watch TV"_s;
        SCOPED_TRACE(english.toStdString());
        // A book of one word asks it only to be spelled.
        QFile book(dir.filePath(u"PQ/XML/Wbook8.xml"_s));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        // The word goes into the XML as it is; neither word contains a character that XML would
        // need escaped.
        book.write("<wbook><word English=\"" + english.toUtf8() + "\" Chinese=\"x\"/></wbook>");
        book.close();
        start(u"Wbook8.xml"_s);
        click(u"btnstart"_s);
        ASSERT_EQ(movie("questionKind").toString(), u"spell"_s);

        // Two letters and Return: the spelling is unfinished, so nothing is judged and the
        // feedback keeps its neutral look.
        QTest::keyClicks(&player, english.left(2));
        QTest::keyClick(&player, Qt::Key_Return);
        QObject* feedback = player.findControl(u"feedback"_s);
        ASSERT_NE(feedback, nullptr);
        EXPECT_FALSE(movie("answered").toBool());
        EXPECT_TRUE(feedback->property("neutral").toBool()); // not the wrong answer's look

        // Attached only now, so only commands caused by finishing the word are counted.
        QSignalSpy commands(&player, &MoviePlayer::fsCommand);
        QTest::keyClicks(&player, english.mid(2));
        // After the rest is typed, every tile has been placed.
        EXPECT_EQ(movie("spelled").toList().size(), movie("questionTiles").toStringList().size());
        QTest::keyClick(&player, Qt::Key_Return);
        // Queued commands are delivered before the spy is read, so an empty spy means none was
        // sent.
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        EXPECT_TRUE(movie("answered").toBool());
        EXPECT_TRUE(movie("answeredRight").toBool());
        EXPECT_FALSE(feedback->property("neutral").toBool());
        EXPECT_TRUE(commands.isEmpty()); // not among the wrong words
    }
}

// Texts come from the content: markup in them (a picture from anywhere on the disk) is shown as
// the text it is, never obeyed.
TEST_F(MovieFixture, MarkupInTheContentsTextsIsShownAsText)
{
    // The picture lies outside the data folder, and the markup asks for it 2000 pixels wide and
    // high.
    QTemporaryDir outside;
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outside.filePath(u"photo.png"_s)));
    const QString markup = u"<img src=\"file://"_s + outside.filePath(u"photo.png"_s)
        + u"\" width=\"2000\" height=\"2000\">"_s;
    player.show();
    const struct
    {
        const char16_t* file;
        QStringList variables;
    } movies[] = {
        { u"regll.txt", { u"str_word"_s, u"str_chinese"_s } },
        { u"regty.txt", { u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s, u"txtspeek"_s } },
        { u"regbq.txt", { u"str_word"_s, u"txta"_s, u"str_hanzi"_s } },
    };
    for (const auto& movie : movies) {
        SCOPED_TRACE(QString::fromUtf16(movie.file).toStdString());
        load(QString::fromUtf16(movie.file));
        for (const QString& variable : movie.variables)
            player.SetVariable(variable, markup);
        // The frame call puts the values on screen, and processing events lets the text items lay
        // themselves out before their heights are read.
        player.TCallFrame(u"_root"_s, 1);
        QCoreApplication::processEvents();
        // findChildren walks the object tree, and only items of the QQuickText class are judged.
        const QList<QQuickItem*> items = player.movieRoot()->findChildren<QQuickItem*>();
        int shown = 0;
        for (QQuickItem* item : items) {
            if (qstrcmp(item->metaObject()->className(), "QQuickText") != 0)
                continue;
            // Obeyed, the picture would stand 2000 pixels high.
            EXPECT_LT(item->implicitHeight(), 1000) << item->property("text").toString().toStdString();
            // Counts the items whose text is the markup itself, character for character.
            shown += item->property("text").toString() == markup ? 1 : 0;
        }
        EXPECT_GT(shown, 0); // the text is there, as text
    }
}

TEST_F(MovieFixture, LettersAndSymbolsSayEachSoundAndItsWord)
{
    // The folder address in the host's form, with a trailing slash.
    const QString folder = u"file:///"_s + dir.filePath(u"systxt/"_s).mid(1);
    // Creates an empty sound file under systxt, with its subfolder, and returns its path.
    const auto sound = [&](const QString& name) {
        const QString path = dir.filePath(u"systxt/"_s + name + u".mp3"_s);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    };
    player.setAudio(&audio);
    const auto saysOnClick = [&](const QString& control, const QString& path) {
        EXPECT_TRUE(click(control).isEmpty()) << control.toStdString();
        // value() gives an empty string when nothing has been played, so that case fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(audio.playedFiles().value(audio.playedFiles().size() - 1), path) << control.toStdString();
    };

    load(u"zm.dat"_s);
    player.SetVariable(u"strpath"_s, folder);
    player.Play();
    // All 26 letters; each letter's two sounds are created before its controls are clicked.
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString name = u"zm/"_s + QChar(letter);
        const QString said = sound(name);
        const QString word = sound(name + u"_word"_s);
        saysOnClick(u"letter_"_s + QChar(letter), said);
        saysOnClick(u"btnsayword"_s, word);
        saysOnClick(u"btnsayletter"_s, said);
        saysOnClick(u"btnletter"_s, said); // the large letter itself
    }
    // btnorder starts reading at "a" and sets the movie's reading flag; a second click clears it.
    saysOnClick(u"btnorder"_s, dir.filePath(u"systxt/zm/a.mp3"_s)); // from A to Z, one by one
    EXPECT_TRUE(player.movieRoot()->property("reading").toBool());
    click(u"btnorder"_s);
    EXPECT_FALSE(player.movieRoot()->property("reading").toBool());

    load(u"yb.dat"_s);
    player.SetVariable(u"strpath"_s, folder);
    QStringList keys;
    // The symbols movie exposes its groups as a list of maps, each with a key and a list of
    // symbols; a group's tab is clicked before its symbols.
    for (const QVariant& group : Plain(player.movieRoot()->property("groups")).toList()) {
        const QVariantMap groupMap = group.toMap();
        click(u"tab_"_s + groupMap.value(u"key"_s).toString());
        for (const QVariant& symbol : groupMap.value(u"symbols"_s).toList()) {
            const QString key = symbol.toMap().value(u"key"_s).toString();
            keys.append(key);
            const QString said = sound(u"yb/"_s + key);
            saysOnClick(u"yb_"_s + key, said);
            saysOnClick(u"btnsayword"_s, sound(u"yb/"_s + key + u"_word"_s));
            saysOnClick(u"btnsaysymbol"_s, said);
            saysOnClick(u"lblsymbol"_s, said); // the large symbol itself
        }
    }
    // There must be 48 symbols in all, and still 48 after duplicates are removed, so every key is
    // distinct.
    EXPECT_EQ(keys.size(), 48);
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 48);
}

// --- The player --------------------------------------------------------------------------------

TEST_F(MovieFixture, FramesAndPlaybackReachTheMoviesFunctions)
{
    const ScopedMovieStandIn frames(u"frames.dat"_s, QUrl(u"qrc:/movies_test/frames.qml"_s));
    ASSERT_TRUE(player.PutMovie(u"frames.dat"_s));
    player.GotoFrame(3);
    player.TCallFrame(u"_root"_s, 1);
    player.TCallFrame(u"other"_s, 2); // only the root timeline is a target
    player.Play();
    player.Stop();
    // The call aimed at "other" leaves no entry, so only the root timeline's call is recorded.
    EXPECT_EQ(player.GetVariable(u"calls"_s), u"goto 3;call 1;play;stop;"_s);
}

// --- Idle movies -------------------------------------------------------------------------------

// The animation clock, stepped by hand: an idle quarter of a minute passes at once.
class SteppedClock : public QAnimationDriver
{
public:
    SteppedClock() { install(); }
    ~SteppedClock() override { uninstall(); }
    qint64 elapsed() const override { return m_now; }
    void tick()
    {
        // Animations start from the event loop.
        QCoreApplication::sendPostedEvents();
        m_now += 20;
        advance();
    }

private:
    qint64 m_now = 0;
};

// clock is built after the fixture's player and destroyed before it, so the player's animations
// run on the stepped clock for the whole test.
class IdleMovie : public MovieFixture
{
protected:
    // The frames the movie asks for over `ms` of animation time, each drawn at once (the widget
    // draws from a timer of its own once something in the scene has changed).
    int framesOver(int ms)
    {
        // Steps the clock in 20 ms slices: 1000 ms gives 50 steps, so at most 50 frames. A step
        // counts as a frame when the player has any timer registered. Each timer is then fired at
        // once with a direct QTimerEvent instead of waiting for it.
        int frames = 0;
        for (int passed = 0; passed < ms; passed += 20) {
            clock.tick();
            const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&player);
            if (!timers.isEmpty())
                ++frames;
            for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
                QTimerEvent due(timer.timerId);
                QCoreApplication::sendEvent(&player, &due);
            }
        }
        return frames;
    }

    // Where everything in the movie stands; a hidden movie draws nothing, so this is what shows
    // it still moving.
    QList<qreal> pose() const
    {
        // Walks the item tree from the movie's root, keeping a stack, and records five values per
        // item. The order is fixed as long as the tree keeps its shape, so two poses can be
        // compared value by value.
        QList<qreal> values;
        QList<QQuickItem*> items { player.movieRoot() };
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeLast();
            values << item->x() << item->y() << item->rotation() << item->scale() << item->opacity();
            items.append(item->childItems());
        }
        return values;
    }
    // The pose before and after `ms` of animation time.
    std::pair<QList<qreal>, QList<qreal>> poseOver(int ms)
    {
        const QList<qreal> before = pose();
        framesOver(ms);
        return { before, pose() };
    }

    SteppedClock clock;
};

TEST_F(IdleMovie, MoviesMoveOnEntryAndInputThenRestAndNeverWhileHidden)
{
    // Only the menus must move on entry and on a key; every movie must rest and stay still when
    // hidden.
    const QStringList menus { u"kwxx.dat"_s, u"sysdcxx.dat"_s, u"sysdclx.dat"_s };
    for (const MovieVariables& shipped : kShipped) {
        const QString file = QString::fromUtf16(shipped.file);
        SCOPED_TRACE(file.toStdString());
        load(file);
        player.Play();
        player.show();
        const int atEntry = framesOver(1000);
        if (menus.contains(file)) {
            EXPECT_GT(atEntry, 0) << "a menu greets the pupil with a little movement";
        }

        // Ten seconds without input: the rest clock's time is up.
        auto* restClock = player.runtime()->findChild<QTimer*>(u"restClock"_s);
        EXPECT_NE(restClock, nullptr);
        if (restClock != nullptr) {
            EXPECT_TRUE(restClock->isActive());
            EXPECT_EQ(restClock->interval(), 10000);
            QTimerEvent due(restClock->timerId());
            QCoreApplication::sendEvent(restClock, &due);
        }
        // 100 ms lets movement already under way finish; after that, 5000 ms must ask for no frame
        // at all.
        framesOver(100); // what was under way
        EXPECT_EQ(framesOver(5000), 0) << "left alone, the movie keeps drawing";

        // Shift alone counts as input.
        QTest::keyClick(&player, Qt::Key_Shift);
        if (menus.contains(file)) {
            EXPECT_GT(framesOver(1000), 0) << "a key wakes the menu";
        }

        player.hide();
        // As before, 100 ms for what was under way; after that the poses before and after five
        // seconds must match.
        framesOver(100);
        const auto [before, after] = poseOver(5000);
        EXPECT_EQ(before, after) << "hidden, the movie keeps moving";
    }
}

// The host's addresses: "C|" becomes "C:", backslashes become slashes, and the scheme's case does
// not matter. Characters such as ( # ) + and a literal "%20" stay as they are, with no percent
// decoding. Plain absolute paths pass unchanged; a web address, a bare name and an empty text give
// an empty path.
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
    // With no engine set, playSound reports false.
    EXPECT_FALSE(movie.playSound(address)); // no engine yet: silent
    player.setAudio(&audio);
    ASSERT_TRUE(movie.playSound(address));
    const AudioChannel own = audio.lastChannel();
    EXPECT_EQ(audio.playedFiles(), QStringList({ sound }));
    // A sound that is not there reports false, yet the sound playing before it is stopped.
    EXPECT_FALSE(movie.playSound(address + u".missing"_s));
    EXPECT_FALSE(audio.isLive(own)); // the next sound cut it

    AudioChannel current = 0;
    // With a channel variable given, the player writes the channel of each new sound into it, so
    // the host can follow and stop it.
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
    // Each element under the root becomes one map with its tag under "tag" and its attributes as
    // entries. The element nested in w2 adds no record, so there are two.
    const QVariantList records = movie.readXmlRecords(u"file:///"_s + book.fileName().mid(1));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].toMap().value(u"tag"_s).toString(), u"w1"_s);
    EXPECT_EQ(records[0].toMap().value(u"Chinese"_s).toString(), u"苹果"_s);
    EXPECT_EQ(movie.decodeText(records[1].toMap().value(u"English"_s).toString()), u"book"_s);
    EXPECT_TRUE(movie.readXml(u"file:///"_s + book.fileName().mid(1)).contains(u"<book>"_s));
    // A file that is not there gives an empty list.
    EXPECT_TRUE(movie.readXmlRecords(address + u".none"_s).isEmpty());
}

} // namespace
} // namespace lumoro
