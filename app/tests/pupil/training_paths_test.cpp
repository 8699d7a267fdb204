// The comprehensive training, its wrong words, and the letters and phonetic symbols, opened from
// the tool bar and its menus and clicked as a pupil does: what the training window hands its
// movie, the tally its movie's commands keep, the wrong-words windows it opens, a whole round of
// the real training movie to its score, and the sounds of the letters and symbols.
#include "app/tests/pupil/pupil_path.h"
#include "content/course_tree.h"
#include "content/text_codec.h"
#include "content/textbook_settings.h"
#include "drills/phonetics_window.h"
#include "drills/training_window.h"
#include "movies/builtin/built_in_movies.h"
#include "player/movie_player.h"
#include "vocab/wrong_words_window.h"

#include <QAction>
#include <QFile>
#include <QJSValue>
#include <QMenu>
#include <QQuickItem>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// The words of volume 1 of the pupils' edition.
const QStringList kVolumeOne = { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s, u"bag"_s, u"book"_s };
const QStringList kMeanings = { u"你好"_s, u"尺子"_s, u"铅笔"_s, u"橡皮"_s, u"书包"_s, u"书"_s };

class TrainingPaths : public PupilPath
{
protected:
    // The movie whose buttons send the training's commands (tests/pupil/movies), in place of the
    // program's training movie.
    void useCommandMovie()
    {
        m_commandMovie = std::make_unique<ScopedMovieStandIn>(
            u"dhrz.txt"_s, QUrl(u"qrc:/pupil_test/training_commands.qml"_s));
    }
    void writeWordSound(const QString& text) const
    {
        writeDataFile(u"PQ/sound/"_s + EncodeSafeText(text) + u".mp3"_s, "x");
    }
    QString wordSound(const QString& text) const
    {
        return dataFile(u"PQ/sound/"_s + EncodeSafeText(text) + u".mp3"_s);
    }
    QString address(const QString& folder) const
    {
        return u"file:///"_s + MovieBaseDir(programFolder()) + folder + u"/"_s;
    }
    Tfrm_zhxl* openTraining(int volume)
    {
        openMenuItem(main().pop_ceshiItems[size_t(volume)]);
        return widget<Tfrm_zhxl>(u"frm_zhxl"_s);
    }
    static QVariant MovieValue(const MoviePlayer& player, const char* name)
    {
        const QVariant value = player.movieRoot()->property(name);
        return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    }
    // The rows of a wrong-words list as "number word count".
    static QStringList Rows(const QTableWidget& list)
    {
        QStringList rows;
        for (int row = 0; row < list.rowCount(); ++row)
            rows.append(list.item(row, 1)->text() + u' ' + list.item(row, 2)->text() + u' '
                + list.item(row, 3)->text());
        return rows;
    }
    void clickRow(QTableWidget& list, int row)
    {
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 2)).center());
        settle();
    }

private:
    std::unique_ptr<ScopedMovieStandIn> m_commandMovie;
};

TEST_F(TrainingPaths, TheMenuListsEveryVolumeOnceAndTheWindowHandsItsMovieTheValuesInOrder)
{
    useCommandMovie();
    writeWordSound(u"ruler"_s);
    start();
    pressToolButton(main().toolButton(u"TB_rszc"_s));
    ASSERT_TRUE(main().pop_ceshi->isVisible());
    QStringList listed;
    for (QAction* item : main().pop_ceshi->actions()) {
        if (item->isVisible())
            listed.append(item->text());
    }
    QStringList volumes;
    for (int volumeNo = 5; volumeNo <= 12; ++volumeNo)
        volumes.append(VolumeCaption(volumeNo));
    EXPECT_EQ(listed, volumes);
    main().pop_ceshi->close();

    const int left = main().x();
    Tfrm_zhxl* training = openTraining(1);
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(main().isMainWindowParked());
    // The edition's folders are "xml" and "sound" on disk.
    EXPECT_EQ(training->flashbg->GetVariable(u"calls"_s),
        u"bmyshow=true;strpath="_s + address(u"Data/PQ/sound"_s) + u";strxmlpath="_s
            + address(u"Data/PQ/xml"_s) + u";strfile=Wbook2.xml;txtnianji=三年级下册;call 1;goto 1;"_s);

    training->close();
    settle();
    EXPECT_FALSE(main().isMainWindowParked());
    EXPECT_EQ(main().x(), left);
}

TEST_F(TrainingPaths, TheTallyCountsEachWordOnceAndEachWrongWordsWindowKeepsItsMoment)
{
    useCommandMovie();
    writeWordSound(u"ruler"_s);
    start();
    QPointer<Tfrm_zhxl> training = openTraining(0);
    ASSERT_FALSE(training.isNull());
    MoviePlayer& movie = *training->flashbg;

    // Three times "pen", words apart in letter case, an empty word, a command of another name.
    for (const char16_t* button : { u"wrong_pen", u"wrong_Pen", u"wrong_pen", u"wrong_nothing",
             u"wrong_ruler", u"wrong_pen", u"unknown" })
        clickMovie(movie, QString::fromUtf16(button));
    clickMovie(movie, u"list"_s);
    ASSERT_EQ(training->wrongWordWindows().size(), 1);
    const QPointer<Tfrmcuoci> first = qobject_cast<Tfrmcuoci*>(training->wrongWordWindows().first());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->windowTitle(), u"错词情况统计"_s);
    EXPECT_EQ(Rows(*first->LVmodify), (QStringList { u"1 pen 3"_s, u"2 Pen 1"_s, u"3 ruler 1"_s }));

    // The movie says a word; a click on a row of the list says it too.
    clickMovie(movie, u"say_ruler"_s);
    EXPECT_EQ(audio.playedFiles(), QStringList { wordSound(u"ruler"_s) });
    clickRow(*first->LVmodify, 2);
    EXPECT_EQ(audio.playedFiles(), (QStringList { wordSound(u"ruler"_s), wordSound(u"ruler"_s) }));
    EXPECT_EQ(main().state().CurrentSound, audio.lastChannel());

    // A new run: the next list is empty, the one open keeps what it showed.
    clickMovie(movie, u"zero"_s);
    clickMovie(movie, u"list"_s);
    ASSERT_EQ(training->wrongWordWindows().size(), 2);
    auto* second = qobject_cast<Tfrmcuoci*>(training->wrongWordWindows().last());
    EXPECT_EQ(second->LVmodify->rowCount(), 0);
    EXPECT_EQ(Rows(*first->LVmodify).size(), 3);

    // The training closes; its lists stay open as they were, even shown again.
    training->close();
    settle();
    EXPECT_TRUE(training.isNull());
    ASSERT_FALSE(first.isNull());
    first->hide();
    first->show();
    EXPECT_EQ(Rows(*first->LVmodify), (QStringList { u"1 pen 3"_s, u"2 Pen 1"_s, u"3 ruler 1"_s }));
    first->close();

    // A second training, for another volume, starts with an empty tally and its own word book.
    training = openTraining(1);
    ASSERT_FALSE(training.isNull());
    EXPECT_TRUE(training->tally().isEmpty());
    EXPECT_TRUE(
        training->flashbg->GetVariable(u"calls"_s).contains(u";strfile=Wbook2.xml;txtnianji=三年级下册;"_s));
    clickMovie(*training->flashbg, u"list"_s);
    EXPECT_EQ(qobject_cast<Tfrmcuoci*>(training->wrongWordWindows().last())->LVmodify->rowCount(), 0);
}

TEST_F(TrainingPaths, ASingleVolumeEditionOpensItsTrainingFromTheButton)
{
    useCommandMovie();
    writeDataFile(u"systxt/SetSLQ.ini"_s,
        "[BasicSet]\nDianDu=1\nJiaoCai=SLQ\nRCLabel=S\nGBegin=7\nRLabel=XXYY_PQ\nBanBen=PQ\n"
        "[Book]\npage=40,40,40,40,40,40,40,40,40,40,40,40\n");
    start();
    main().loadjiaocai(u"SLQ"_s);
    main().showjiaocai();
    settle();
    EXPECT_EQ(main().toolButton(u"TB_rszc"_s)->menu(), nullptr);
    pressToolButton(main().toolButton(u"TB_rszc"_s));
    Tfrm_zhxl* training = widget<Tfrm_zhxl>(u"frm_zhxl"_s);
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(
        training->flashbg->GetVariable(u"calls"_s).contains(u";strfile=Wbook1.xml;txtnianji=四年级上册;"_s));
    EXPECT_FALSE(main().pop_ceshi->isVisible());
}

// The real training movie over the word book of volume 1 (its file name in other letters than
// the window hands over): a word wrong at every asking, another once, the rest right.
TEST_F(TrainingPaths, AWholeRoundOfTheTrainingMovieToItsScoreAndItsWrongWords)
{
    QByteArray book = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wbook edition=\"PQ\" ordinal=\"1\">\n";
    for (qsizetype i = 0; i < kVolumeOne.size(); ++i) {
        book += "  <word unit=\"Unit 1\" lesson=\"Lesson 1\" English=\"" + kVolumeOne[i].toUtf8()
            + "\" Chinese=\"" + kMeanings[i].toUtf8() + "\"/>\n";
        writeWordSound(kVolumeOne[i]);
    }
    writeDataFile(u"PQ/xml/wbook1.xml"_s, book + "</wbook>\n");
    start();
    Tfrm_zhxl* training = openTraining(0);
    ASSERT_NE(training, nullptr);
    MoviePlayer& movie = *training->flashbg;
    EXPECT_EQ(MovieValue(movie, "page").toString(), u"start"_s);
    EXPECT_EQ(MovieValue(movie, "words").toList().size(), 6);

    clickMovie(movie, u"btnstart"_s);
    QString always; // wrong at every asking
    QString once; // wrong at its first asking
    QStringList asked;
    while (MovieValue(movie, "page").toString() == u"question"_s && asked.size() < 12) {
        const QString word = MovieValue(movie, "questionWord").toString();
        if (always.isEmpty())
            always = word;
        else if (once.isEmpty())
            once = word;
        const bool right = word != always && (word != once || asked.contains(word));
        asked.append(word);
        if (MovieValue(movie, "questionKind").toString() == u"spell"_s) {
            QStringList tiles = MovieValue(movie, "questionTiles").toStringList();
            for (qsizetype letter = 0; letter < word.size(); ++letter) {
                // Right: the word's letters in order; wrong: the tiles in their shuffled order.
                const qsizetype tile = right ? tiles.indexOf(QString(word[letter])) : letter;
                ASSERT_GE(tile, 0);
                tiles[tile].clear();
                clickMovie(movie, u"tile_"_s + QString::number(tile + 1));
            }
            clickMovie(movie, u"btncheck"_s);
        } else {
            const int key = MovieValue(movie, "rightOption").toInt();
            clickMovie(movie, u"opt_"_s + QString::number(right ? key + 1 : (key + 1) % 4 + 1));
        }
        clickMovie(movie, u"btnnext"_s);
    }
    EXPECT_EQ(asked.size(), 6 + 2 + 1);
    EXPECT_EQ(MovieValue(movie, "page").toString(), u"score"_s);
    EXPECT_EQ(MovieValue(movie, "score").toInt(), 67); // four of six at the first asking
    EXPECT_EQ(training->tally().words(), (QStringList { always, once }));
    EXPECT_EQ(training->tally().counts(), (QStringList { u"3"_s, u"1"_s }));

    clickMovie(movie, u"btncuoci"_s);
    ASSERT_EQ(training->wrongWordWindows().size(), 1);
    auto* list = qobject_cast<Tfrmcuoci*>(training->wrongWordWindows().first());
    EXPECT_EQ(Rows(*list->LVmodify), (QStringList { u"1 "_s + always + u" 3"_s, u"2 "_s + once + u" 1"_s }));
    audio.clearLog();
    clickRow(*list->LVmodify, 1);
    EXPECT_EQ(audio.playedFiles().value(audio.playedFiles().size() - 1), wordSound(once));

    // Again: the tally starts afresh.
    clickMovie(movie, u"btnagain"_s);
    EXPECT_TRUE(training->tally().isEmpty());
    EXPECT_EQ(MovieValue(movie, "page").toString(), u"question"_s);
}

TEST_F(TrainingPaths, LettersAndSymbolsSayWhatIsClicked)
{
    for (const char16_t* sound : { u"zm/b", u"zm/b_word", u"yb/sh", u"yb/sh_word" })
        writeDataFile(u"systxt/"_s + QString::fromUtf16(sound) + u".mp3"_s, "x");
    start();

    openMenuItem(main().MenuItem26);
    Tfrmyinbiao* letters = widget<Tfrmyinbiao>(u"frmyinbiao"_s);
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->windowTitle(), u"字母认知—— A  至  Z"_s);
    EXPECT_TRUE(letters->isModal());
    clickMovie(*letters->flashbg, u"letter_b"_s);
    clickMovie(*letters->flashbg, u"btnsayword"_s);
    EXPECT_EQ(audio.playedFiles(),
        (QStringList { dataFile(u"systxt/zm/b.mp3"_s), dataFile(u"systxt/zm/b_word.mp3"_s) }));
    EXPECT_EQ(main().state().CurrentSound, audio.lastChannel());
    letters->close();
    settle();

    openMenuItem(main().N6);
    Tfrmyinbiao* symbols = widget<Tfrmyinbiao>(u"frmyinbiao"_s);
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->windowTitle(), u"音标学习——点击发音"_s);
    clickMovie(*symbols->flashbg, u"tab_consonants"_s);
    clickMovie(*symbols->flashbg, u"yb_sh"_s);
    clickMovie(*symbols->flashbg, u"btnsayword"_s);
    EXPECT_EQ(audio.playedFiles().mid(2),
        (QStringList { dataFile(u"systxt/yb/sh.mp3"_s), dataFile(u"systxt/yb/sh_word.mp3"_s) }));
}

} // namespace
} // namespace lumoro::testing
