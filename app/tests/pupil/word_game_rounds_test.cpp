// One whole game of each word game of the movie panel, clicked as the pupil clicks it: the words
// come round as the rules say, and every answer is on the volume word file afterwards.
#include "app/tests/pupil/pupil_path.h"
#include "player/movie_player.h"
#include "widgets/progress_recorder.h"
#include "wordgames/movie_host.h"

#include <QBuffer>
#include <QImage>
#include <QProgressBar>
#include <QQuickItem>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

const QString kAllKnown
    = u"本单元的单词你已经全部掌握，点击“确定”按钮，退出本练习！\r\r\r请选择其它单元或其它内容进行相关学习与训练！"_s;

class WordGameRounds : public PupilPath
{
protected:
    MovieHost& host() const { return main().movieHost(); }

    // The option of the round shown that is right (or, with `right` false, the first wrong one).
    QString option(bool right) const
    {
        const bool fillIn = movieShown() == u"regbq.txt"_s;
        const QString key = movieVariable(u"str_key"_s);
        for (int i = 0; i < 4; ++i) {
            const QString letter(QChar(u'a' + i));
            const QString shown = fillIn ? letter : movieVariable(u"txt"_s + QString::number(i + 1));
            if ((shown == key) == right)
                return fillIn ? u"opt_"_s + letter : u"opt_"_s + QString::number(i + 1);
        }
        return {};
    }

    // The counters of the lesson's words on disk, as "english:TestTotal/TestRight/Fav".
    QStringList progress() const
    {
        QStringList rows;
        for (const QString& english : { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s }) {
            const WordEntry word = wordRecord(1, english);
            rows.append(english + u":"_s + word.TestTotal + u"/"_s + word.TestRight + u"/"_s + word.Fav);
        }
        return rows;
    }
};

TEST_F(WordGameRounds, BrowsingShowsEveryWordWithItsPictureAndOffersToStartAgain)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    writeDataFile(u"picture/hello.png"_s, png);
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    clickMovie(u"study_liulan"_s);
    ASSERT_EQ(movieShown(), u"regll.txt"_s);
    EXPECT_TRUE(main().pro_word->isVisible());

    const QStringList words = { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s };
    for (int i = 0; i < int(words.size()); ++i) {
        fire(host().tim_word1);
        EXPECT_EQ(movieVariable(u"str_word"_s), words[i]);
        EXPECT_EQ(main().pro_word->value(), i + 1);
        EXPECT_EQ(host().tim_word1.interval(), 11000);
    }
    // A word without a picture shows its meaning instead.
    EXPECT_EQ(movieVariable(u"str_chinese"_s), u"橡皮"_s);
    prompt.answerNext(false);
    fire(host().tim_word1);
    EXPECT_EQ(prompt.last().title, u"单词学习完毕！"_s);
    EXPECT_FALSE(host().tim_word1.isActive());
    EXPECT_EQ(progress(), QStringList({ u"hello://"_s, u"ruler://"_s, u"pencil://"_s, u"eraser://"_s }));

    // Start again, with the quick switch: the first word comes back with its picture, read from
    // the edition's own folder.
    clickMovie(u"btn_study_exit"_s);
    clickMovie(u"study_liulan"_s);
    clickMovie(u"chk_quick"_s);
    fire(host().tim_word1);
    EXPECT_EQ(movieVariable(u"str_word"_s), u"hello"_s);
    EXPECT_EQ(movieVariable(u"str_word_img"_s), u"1"_s);
    EXPECT_EQ(movieVariable(u"hasPicture"_s), u"true"_s);
    EXPECT_EQ(host().tim_word1.interval(), 8000); // quick, with the meaning read
}

TEST_F(WordGameRounds, MemorisingBringsForgottenWordsBackAndMarksThemAsNewWords)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    clickMovie(u"study_jiyi"_s);
    ASSERT_EQ(movieShown(), u"regjy.txt"_s);
    EXPECT_EQ(movieVariable(u"txttotal"_s), u"4"_s);
    EXPECT_EQ(movieVariable(u"str_word"_s), u"hello"_s);
    // The meaning waits for the pupil's answer.
    QQuickItem* meaning = movieControl(u"lbl_meaning"_s);
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(meaning->opacity(), 0.0);

    clickMovie(u"btnnorember"_s);
    EXPECT_EQ(meaning->opacity(), 1.0);
    EXPECT_EQ(meaning->property("text").toString(), u"你好"_s);
    EXPECT_EQ(progress()[0], u"hello://1"_s); // a new word, but no answer counted
    for (const QString& word : { u"ruler"_s, u"pencil"_s, u"eraser"_s, u"hello"_s }) {
        fire(host().tim_word_rember);
        EXPECT_EQ(movieVariable(u"str_word"_s), word);
        EXPECT_EQ(meaning->opacity(), 0.0);
        clickMovie(u"btnrember"_s);
        EXPECT_EQ(meaning->opacity(), 1.0);
    }
    fire(host().tim_word_rember);
    EXPECT_EQ(prompt.last(), (PromptRequest { PromptKind::Info, kAllKnown, u"学习说明！"_s }));
    EXPECT_EQ(movieShown(), u"sysdcxx.dat"_s);
    EXPECT_EQ(progress(), QStringList({ u"hello://1"_s, u"ruler://"_s, u"pencil://"_s, u"eraser://"_s }));
}

TEST_F(WordGameRounds, FillInCountsEveryAnswerAndMarksTheWordsMissed)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_buquanword"_s);
    ASSERT_EQ(movieShown(), u"regbq.txt"_s);
    for (const QString& word : { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s }) {
        fire(host().tim_buquanword);
        EXPECT_TRUE(movieVariable(u"str_word"_s).contains(u"__"_s));
        EXPECT_EQ(movieVariable(u"str_word"_s).size(), word.size() + 1);
        if (word == u"ruler"_s) {
            clickMovie(option(false));
            EXPECT_FALSE(host().tim_buquanword.isActive()); // the pupil tries again
        }
        clickMovie(option(true));
    }
    fire(host().tim_buquanword);
    EXPECT_EQ(prompt.last(), (PromptRequest { PromptKind::Info, kAllKnown, u"学习说明！"_s }));
    EXPECT_EQ(movieShown(), u"sysdclx.dat"_s);
    EXPECT_EQ(
        progress(), QStringList({ u"hello:1/1/"_s, u"ruler:2/1/1"_s, u"pencil:1/1/"_s, u"eraser:1/1/"_s }));
}

TEST_F(WordGameRounds, ListeningCountsEveryAnswerWithoutShowingTheWordAskedFor)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_tingyin"_s);
    ASSERT_EQ(movieShown(), u"regty.txt"_s);
    // The first word at once; the others after each right answer.
    for (const QString& word : { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s }) {
        if (word != u"hello"_s)
            fire(host().tim_word_lessonchoice);
        EXPECT_EQ(movieVariable(u"txtspeek"_s), word);
        QQuickItem* heard = movieControl(u"lbl_heard"_s);
        ASSERT_NE(heard, nullptr);
        if (word == u"pencil"_s) {
            clickMovie(u"chk_autosz"_s); // this one is not put into the new-word book
            clickMovie(option(false));
            clickMovie(u"chk_autosz"_s);
        }
        if (word == u"eraser"_s)
            clickMovie(option(false));
        // Written under the loudspeaker only once found: before, it would be read, not heard.
        EXPECT_EQ(heard->opacity(), 0.0);
        clickMovie(option(true));
        EXPECT_EQ(heard->opacity(), 1.0);
        EXPECT_EQ(heard->property("text").toString(), word);
    }
    fire(host().tim_word_lessonchoice);
    EXPECT_EQ(prompt.last().title, u"听音练习说明！"_s);
    EXPECT_EQ(movieShown(), u"sysdclx.dat"_s);
    EXPECT_EQ(
        progress(), QStringList({ u"hello:1/1/"_s, u"ruler:1/1/"_s, u"pencil:2/1/"_s, u"eraser:2/1/1"_s }));
}

// A word file that can no longer be written (here: spoilt while the pupil plays): the pupil is
// told once that the progress was not saved, and the game goes on.
TEST_F(WordGameRounds, AnAnswerThatCannotBeSavedIsToldOnceAndTheGameGoesOn)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_buquanword"_s);
    fire(host().tim_buquanword);
    writeDataFile(u"PQ/xml/hanzi1.xml"_s, "<words><lesson101");

    clickMovie(option(false));
    const PromptRequest told { PromptKind::Info, ProgressNotSavedText(), ProgressNotSavedTitle(),
        PromptIcon::Warning };
    EXPECT_EQ(prompt.shown(), QList<PromptRequest>({ told }));
    clickMovie(option(true));
    EXPECT_EQ(prompt.shown(), QList<PromptRequest>({ told }));
    fire(host().tim_buquanword);
    EXPECT_EQ(movieShown(), u"regbq.txt"_s);
    EXPECT_EQ(movieVariable(u"txttotal"_s), u"3"_s);
}

TEST_F(WordGameRounds, ListeningNeedsFourWords)
{
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_tingyin"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"本单元中单词数量少于4个，无法进行听音训练！\r请选择其它单元进行相关单词的练习！"_s,
            u"听音练习说明！"_s }));
    EXPECT_EQ(movieShown(), u"sysdclx.dat"_s);
}

} // namespace
} // namespace lumoro::testing
