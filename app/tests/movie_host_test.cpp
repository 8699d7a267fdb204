// The main window's game movies from the program's side: every command's answer (the pool, the
// counters and the new-word mark in the word file, the sounds, the timers, the messages) and the
// rounds the timers run. The course is written for each test into a folder of its own, since the
// answers rewrite its word file. Timers are not waited for: a test checks that the right one runs
// and then calls its round.
#include "app/startup.h"
#include "app/tests/app_fixture.h"
#include "content/course_tree.h"
#include "content/text_codec.h"
#include "content/word_file.h"
#include "player/movie_player.h"
#include "wordgames/movie_host.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// The lessons of the test course, in file order (their position in the file is their NodeIndex).
struct Word
{
    // Element name the word is filed under; the tests show lesson1NN as a lesson of Unit 1 and
    // lesson2NN as one of Unit 2, e.g. startOn(0, 1) yields egg, fish, girl.
    const char16_t* tag;
    const char16_t* english;
    const char16_t* chinese;
};
// Order matters: stored() looks a word up by its position in this array, and the tests rely on the
// duplicate pen (8 and 10) and on bike and bicycle sharing one meaning (11 and 12).
const Word kWords[] = {
    { u"lesson101", u"apple", u"苹果" }, // 0
    { u"lesson101", u"book", u"书" },
    { u"lesson101", u"cat", u"猫" },
    { u"lesson101", u"dog", u"狗" },
    { u"lesson102", u"egg", u"鸡蛋" }, // 4
    { u"lesson102", u"fish", u"鱼" },
    { u"lesson102", u"girl", u"女孩" },
    { u"lesson103", u"hat", u"帽子" }, // 7
    { u"lesson201", u"pen", u"钢笔" }, // 8
    { u"lesson201", u"ink", u"墨水" },
    { u"lesson201", u"pen", u"钢笔" }, // 10: the same word again
    { u"lesson202", u"bike", u"自行车" }, // 11
    { u"lesson202", u"bicycle", u"自行车" },
    { u"lesson202", u"car", u"汽车" },
    { u"lesson202", u"bus", u"公共汽车" },
};

// The Info message the memorise and fill-in rounds show once the pool is empty, under the title
// 学习说明！; each "\r" is a line break in the box.
const QString kAllKnown
    = u"本单元的单词你已经全部掌握，点击“确定”按钮，退出本练习！\r\r\r请选择其它单元或其它内容进行相关学习与训练！"_s;

// Each test writes a fresh course into its own temporary folder and starts the program on it, so
// word-file counters written by one test never reach another.
class MovieHostTest : public AppFixture
{
protected:
    MovieHostTest()
    {
        // The program folder needs these Data subfolders: systxt for the settings, PQ/xml for the
        // tree and words, PQ/sound, sndsoft for the effects, and picture.
        const QString data = folder.path() + u"/Data/"_s;
        QDir().mkpath(data + u"systxt"_s);
        QDir().mkpath(data + u"PQ/xml"_s);
        QDir().mkpath(data + u"PQ/sound"_s);
        QDir().mkpath(data + u"sndsoft"_s);
        QDir().mkpath(data + u"picture"_s);
        QFile::copy(
            QStringLiteral(LUMORO_TEST_DATA_DIR "/Data/systxt/SetPQ.ini"), data + u"systxt/SetPQ.ini"_s);
        // One volume with Unit 1 (three lessons) and Unit 2 (two lessons), so item({ 0, unit,
        // lesson }) addresses a lesson by its place in this tree.
        write(data + u"PQ/xml/unit.xml"_s,
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tree><node text=\"三年级上册\">"
            "<node text=\"Unit 1\"><node text=\"Lesson 1\"/><node text=\"Lesson 2\"/><node text=\"Lesson "
            "3\"/></node>"
            "<node text=\"Unit 2\"><node text=\"Lesson 1\"/><node text=\"Lesson 2\"/></node></node></tree>\n"_s);
        // Every attribute is written, and Fav, TestRight and TestTotal start empty, so a counter
        // that no answer touched still reads back as an empty QString.
        QString words = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<words>\n"_s;
        for (const Word& word : kWords) {
            words += u"  <"_s + QString::fromUtf16(word.tag) + u" English=\""_s
                + EncodeStoredText(QString::fromUtf16(word.english)) + u"\" Chinese=\""_s
                + EncodeStoredText(QString::fromUtf16(word.chinese))
                + u"\" info=\"\" yinbiao=\"\" Fav=\"\" TestRight=\"\" TestTotal=\"\"/>\n"_s;
        }
        write(data + u"PQ/xml/hanzi1.xml"_s, words + u"</words>\n"_s);
        // Six right_N effects and four thinkN effects; the tests check only which file names were
        // played, never their content.
        for (int r = 0; r < 6; ++r)
            write(data + u"sndsoft/right_"_s + QString::number(r) + u".mp3"_s, u"-"_s);
        for (int r = 0; r < 4; ++r)
            write(data + u"sndsoft/think"_s + QString::number(r) + u".mp3"_s, u"-"_s);
        // Only apple gets a picture, which is why browsing sets str_word_img to "1" for apple and
        // to "2" for egg.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(data + u"picture/apple.png"_s);
    }

    // Writes the text as UTF-8, replacing any file already at the path, since WriteOnly truncates
    // it.
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    Tfrm_Main& startOn(int unit, int lesson, ActivityCatalog catalog = {})
    {
        // The folder path is passed with a trailing slash because the program joins its relative
        // paths onto it.
        window = StartProgram(services, folder.path() + u"/"_s, WithProgramToolBar(std::move(catalog)));
        window->tv_mulu->setCurrentItem(item({ 0, unit, lesson }));
        // The logs are cleared after the lesson is selected, so startup and selection prompts and
        // sounds do not count against the test's own commands.
        prompt.clear();
        audio.clearLog();
        return *window;
    }
    MovieHost& host() { return window->movieHost(); }
    void send(const QString& command, const QString& args = {})
    {
        // Delivers a command exactly as the movie would, through the main window's handler, so the
        // tests exercise the whole dispatch.
        window->flashbgHandleFSCommand(command, args);
    }
    QString variable(const QString& name) const { return window->flashbg->GetVariable(name); }
    // Only the file name is compared, since the full path depends on the temporary folder.
    QString movie() const { return QFileInfo(window->flashbg->movie()).fileName(); }
    QString soundUrl(const QString& text) const
    {
        // The expected sound address is computed with the same WordSoundUrl and program folder, so
        // tests stay independent of its exact form.
        return WordSoundUrl(window->state().programFolder, u"PQ"_s, text);
    }
    // One attribute of the word at a NodeIndex, as the file now holds it.
    QString stored(int nodeIndex, const QString& attribute) const
    {
        // Re-reads the file on every call, so it sees what the last answer wrote; the entry at a
        // position is the word with that NodeIndex.
        const QList<WordEntry> entries = ReadWordEntries(folder.path() + u"/Data/PQ/xml/hanzi1.xml"_s);
        const WordEntry& entry = entries.at(nodeIndex);
        if (attribute == u"Fav"_s)
            return entry.Fav;
        // Any attribute name other than Fav or TestRight yields TestTotal.
        return attribute == u"TestRight"_s ? entry.TestRight : entry.TestTotal;
    }
    QStringList effects() const
    {
        QStringList names;
        for (const QString& file : audio.playedFiles())
            names.append(QFileInfo(file).fileName());
        return names;
    }

    // Removed with the fixture, together with every file the test wrote.
    QTemporaryDir folder;
};

TEST_F(MovieHostTest, MemorisingKeepsForgottenWordsAndMarksThemAsNewWords)
{
    startOn(0, 0);
    // Memorising loads regjy.txt with ReadMode "0", turns on auto-adding to new words and fills
    // the pool with the lesson's four words in file order.
    send(u"study_jiyi"_s);
    EXPECT_EQ(movie(), u"regjy.txt"_s);
    EXPECT_EQ(host().ReadMode(), u"0"_s);
    EXPECT_TRUE(host().AutoAddToNewWords());
    EXPECT_EQ(host().RemainingEnglish(), QStringList({ u"apple"_s, u"book"_s, u"cat"_s, u"dog"_s }));
    EXPECT_FALSE(host().pool().isEmpty());
    EXPECT_EQ(variable(u"txttotal"_s), u"4"_s);
    EXPECT_EQ(variable(u"str_word"_s), u"apple"_s);
    EXPECT_EQ(variable(u"str_yingyu"_s), soundUrl(u"apple"_s));
    EXPECT_EQ(variable(u"str_hanzi"_s), soundUrl(u"苹果"_s));

    // With auto-add on, not remembering marks the word as new (Fav "1") and moves it to the end,
    // then starts the 1500 ms round timer instead of showing the next word at once.
    send(u"btnnorember"_s);
    EXPECT_EQ(stored(0, u"Fav"_s), u"1"_s);
    EXPECT_EQ(stored(0, u"TestTotal"_s), QString()); // not remembering is no answer
    EXPECT_EQ(host().RemainingEnglish(), QStringList({ u"book"_s, u"cat"_s, u"dog"_s, u"apple"_s }));
    EXPECT_EQ(host().RemainingChinese(), QStringList({ u"书"_s, u"猫"_s, u"狗"_s, u"苹果"_s }));
    EXPECT_TRUE(host().tim_word_rember.isActive());
    EXPECT_EQ(host().tim_word_rember.interval(), 1500);
    host().MemoriseRound();
    EXPECT_FALSE(host().tim_word_rember.isActive());
    EXPECT_EQ(variable(u"str_word"_s), u"book"_s);

    // With auto-add off the word still moves to the end but its Fav stays empty.
    send(u"chknoautosz"_s);
    send(u"btnnorember"_s); // book goes to the end, unmarked
    EXPECT_EQ(stored(1, u"Fav"_s), QString());
    // The word moved to the end comes back after all the others.
    for (const QString& expected : { u"cat"_s, u"dog"_s, u"apple"_s, u"book"_s }) {
        host().MemoriseRound();
        EXPECT_EQ(variable(u"str_word"_s), expected);
        send(u"btnrember"_s);
    }
    EXPECT_TRUE(host().RemainingEnglish().isEmpty());
    // A round on an empty pool shows the completion message and returns to the study menu movie.
    host().MemoriseRound();
    EXPECT_EQ(prompt.last(), (PromptRequest { PromptKind::Info, kAllKnown, u"学习说明！"_s }));
    EXPECT_EQ(movie(), u"sysdcxx.dat"_s);
}

TEST_F(MovieHostTest, NotRememberingTheOnlyWordLeavesItCurrent)
{
    // Lesson 3 holds only hat: moving the sole word to the end leaves it first, so the next round
    // shows it again without any message.
    startOn(0, 2);
    send(u"study_jiyi"_s);
    send(u"btnnorember"_s);
    EXPECT_EQ(host().RemainingEnglish(), QStringList({ u"hat"_s }));
    EXPECT_FALSE(host().pool().isEmpty());
    EXPECT_TRUE(host().tim_word_rember.isActive());
    host().MemoriseRound();
    EXPECT_EQ(variable(u"str_word"_s), u"hat"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(MovieHostTest, FillInRoundsMaskOneLetterAndOfferItOnce)
{
    startOn(0, 0);
    // Fill-in loads regbq.txt, turns auto-add on and schedules its first round on a 1100 ms timer.
    send(u"study_buquanword"_s);
    EXPECT_EQ(movie(), u"regbq.txt"_s);
    EXPECT_TRUE(host().AutoAddToNewWords());
    ASSERT_TRUE(host().tim_buquanword.isActive());
    EXPECT_EQ(host().tim_buquanword.interval(), 1100);

    for (int round = 0; round < 4; ++round) {
        host().FillInRound();
        EXPECT_FALSE(host().tim_buquanword.isActive());
        const QString word = host().RemainingEnglish().first();
        const QString masked = variable(u"str_word"_s);
        // One letter is replaced by "__", so the masked text is one longer: "cat" masked at k = 1
        // is "c__t", and "c" + 'a' + "t" rebuilds "cat".
        const qsizetype k = masked.indexOf(u"__"_s);
        ASSERT_GE(k, 0);
        EXPECT_EQ(masked.size(), word.size() + 1);
        EXPECT_EQ(masked.left(k) + word.at(k) + masked.mid(k + 2), word);
        const QString key = variable(u"str_key"_s);
        QStringList options;
        for (const QString& name : { u"txta"_s, u"txtb"_s, u"txtc"_s, u"txtd"_s })
            options.append(variable(name));
        // str_key is a letter from "a" to "d" naming the option that holds the missing letter;
        // that letter must appear among the four options exactly once.
        EXPECT_EQ(options.at(key.at(0).unicode() - 'a'), QString(word.at(k)));
        EXPECT_EQ(options.count(QString(word.at(k))), 1);
        EXPECT_EQ(variable(u"str_yingyu"_s), soundUrl(word));
        // txttotal counts the words left including the current one: 4, 3, 2, 1.
        EXPECT_EQ(variable(u"txttotal"_s), QString::number(4 - round));

        // A wrong letter leaves the word at the head with no timer; only the right answer, named
        // with "buquanword", removes it and schedules the next round.
        send(u"btnbuquan_notright"_s); // a wrong letter: counted, marked, and the word stays
        EXPECT_EQ(host().RemainingEnglish().first(), word);
        EXPECT_FALSE(host().tim_buquanword.isActive());
        send(u"btnright"_s, u"buquanword"_s);
        EXPECT_TRUE(host().tim_buquanword.isActive());
    }
    // Every word got one wrong and one right answer, so cat (NodeIndex 2) holds TestTotal 2,
    // TestRight 1 and Fav 1, and one think effect was played per wrong answer.
    EXPECT_EQ(stored(2, u"TestTotal"_s), u"2"_s);
    EXPECT_EQ(stored(2, u"TestRight"_s), u"1"_s);
    EXPECT_EQ(stored(2, u"Fav"_s), u"1"_s);
    EXPECT_EQ(effects().size(), 4);
    for (const QString& effect : effects())
        EXPECT_TRUE(QStringList({ u"think0.mp3"_s, u"think1.mp3"_s, u"think2.mp3"_s, u"think3.mp3"_s })
                        .contains(effect));

    host().FillInRound();
    EXPECT_EQ(prompt.last(), (PromptRequest { PromptKind::Info, kAllKnown, u"学习说明！"_s }));
    // The fill-in game ends on the practice menu movie, unlike memorising, which ends on the study
    // menu.
    EXPECT_EQ(movie(), u"sysdclx.dat"_s);
}

TEST_F(MovieHostTest, WrongAnswersCountAndMarkOnlyWhileAutoAddIsOn)
{
    startOn(0, 0);
    send(u"study_tingyin"_s);
    // A wrong answer in the listening game counts one try and marks apple as new, but leaves
    // TestRight empty.
    send(u"btnbuquan_notright"_s);
    EXPECT_EQ(stored(0, u"TestTotal"_s), u"1"_s);
    EXPECT_EQ(stored(0, u"Fav"_s), u"1"_s);
    EXPECT_EQ(stored(0, u"TestRight"_s), QString());

    send(u"chknoautosz"_s);
    EXPECT_FALSE(host().AutoAddToNewWords());
    // The right answer removes apple, so the following wrong answer falls on book, which is
    // counted but not marked while auto-add is off.
    send(u"btnright"_s, u"tingyinlianxi"_s);
    send(u"btnbuquan_notright"_s); // book
    EXPECT_EQ(stored(1, u"TestTotal"_s), u"1"_s);
    EXPECT_EQ(stored(1, u"Fav"_s), QString());
    send(u"chkautosz"_s);
    EXPECT_TRUE(host().AutoAddToNewWords());
}

TEST_F(MovieHostTest, ListenAndChooseNeedsFourWordsAndEndsWithTheCompletionMessage)
{
    // Lesson 2 has three words, fewer than the four options the listening game needs, so it is
    // refused with a message and regty.txt is not loaded.
    Tfrm_Main& main = startOn(0, 1); // three words
    send(u"study_tingyin"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"本单元中单词数量少于4个，无法进行听音训练！\r请选择其它单元进行相关单词的练习！"_s,
            u"听音练习说明！"_s }));
    EXPECT_NE(movie(), u"regty.txt"_s);

    main.tv_mulu->setCurrentItem(item({ 0, 0, 0 })); // four words
    prompt.clear();
    send(u"study_tingyin"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(movie(), u"regty.txt"_s);
    const QStringList meanings { u"苹果"_s, u"书"_s, u"猫"_s, u"狗"_s };
    for (int round = 0; round < 4; ++round) {
        const QString english = host().RemainingEnglish().first();
        const QString chinese = host().RemainingChinese().first();
        // ReadMode "0": the English word is heard, its meaning is chosen among the lesson's.
        EXPECT_EQ(variable(u"txtspeek"_s), english);
        EXPECT_EQ(variable(u"str_key"_s), chinese);
        EXPECT_EQ(variable(u"str_word_path"_s), soundUrl(english));
        EXPECT_EQ(variable(u"txttotal"_s), QString::number(4 - round));
        QStringList options;
        for (const QString& name : { u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s })
            options.append(variable(name));
        // Sorted comparison, since the options come in any order but must be exactly the lesson's
        // four meanings.
        QStringList sorted = options;
        sorted.sort();
        QStringList all = meanings;
        all.sort();
        EXPECT_EQ(sorted, all);

        const qsizetype played = effects().size();
        // A right answer plays one right_ effect, records its channel as the current sound and
        // schedules the next round on the 1500 ms choice timer.
        send(u"btnright"_s, u"tingyinlianxi"_s);
        ASSERT_EQ(effects().size(), played + 1);
        EXPECT_TRUE(effects().last().startsWith(u"right_"_s));
        EXPECT_EQ(main.state().CurrentSound, audio.lastChannel());
        EXPECT_TRUE(host().tim_word_lessonchoice.isActive());
        EXPECT_EQ(host().tim_word_lessonchoice.interval(), 1500);
        host().ListenChooseRound();
    }
    // Each asked word got one right answer; dog (NodeIndex 3) is checked as one of them.
    EXPECT_EQ(stored(3, u"TestRight"_s), u"1"_s);
    EXPECT_TRUE(host().RemainingEnglish().isEmpty());
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"本单元单词的听音练习已经练习完毕，点击“确定”按钮，退出练习的主界面！\r\r\r你可选择其它单元或其它内容进行相关学习与练习！"_s,
            u"听音练习说明！"_s }));
    EXPECT_EQ(movie(), u"sysdclx.dat"_s);
}

TEST_F(MovieHostTest, ListenAndChooseOffersEveryMeaningOnceWhereTwoWordsShareOne)
{
    // Four words but only three distinct meanings; the test still requires four different options
    // with the right one among them exactly once.
    startOn(1, 1); // bike and bicycle both mean 自行车
    send(u"study_tingyin"_s);
    for (int round = 0; round < 4; ++round) {
        QStringList options;
        for (const QString& name : { u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s })
            options.append(variable(name));
        EXPECT_EQ(options.count(variable(u"str_key"_s)), 1) << options.join(u',').toStdString();
        EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 4);
        send(u"btnright"_s, u"tingyinlianxi"_s);
        host().ListenChooseRound();
    }
    // Asking in Chinese: the English words are the options.
    send(u"study_tingyin"_s);
    // After a restart, chkchinese swaps the roles: the meaning is spoken and the English word is
    // the key, so bike is asked as 自行车.
    send(u"chkchinese"_s);
    host().ListenChooseRound();
    EXPECT_EQ(variable(u"txtspeek"_s), u"自行车"_s);
    EXPECT_EQ(variable(u"str_key"_s), u"bike"_s);
}

TEST_F(MovieHostTest, CountsOfAWordListedTwiceGoToItsFirstRecord)
{
    // Both pen rounds count on the first pen record (NodeIndex 8), giving it TestTotal 2 and
    // TestRight 2, while record 10 stays untouched.
    startOn(1, 0); // pen, ink, pen
    send(u"study_buquanword"_s);
    for (int round = 0; round < 3; ++round) {
        host().FillInRound();
        send(u"btnright"_s, u"buquanword"_s);
    }
    EXPECT_EQ(stored(8, u"TestTotal"_s), u"2"_s);
    EXPECT_EQ(stored(8, u"TestRight"_s), u"2"_s);
    EXPECT_EQ(stored(9, u"TestTotal"_s), u"1"_s);
    EXPECT_EQ(stored(10, u"TestTotal"_s), QString());
}

TEST_F(MovieHostTest, SpellingRoundsRequeueAWordSpelledWrongTwice)
{
    startOn(0, 1);
    // The spelling answers are sent while the memorise game's pool is loaded, since they work on
    // the current pool.
    send(u"study_jiyi"_s); // a movie in the panel and the pool filled
    // Two failed spellings name the word in an Info message, move egg to the end and schedule the
    // next spelling round on a 1000 ms timer.
    send(u"btnwrongTol"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"这次所拼写的单词是 “egg” "
            u"，你两次都没有拼写正确噢！\r遵循更高效记忆单词的规律，本词自动加入到词库最后。\r"
            "后面在拼写本词时，一定要用心噢！\r点击“确定”按钮，继续进行练习。"_s,
            u"拼写单词说明！"_s }));
    EXPECT_EQ(host().RemainingEnglish(), QStringList({ u"fish"_s, u"girl"_s, u"egg"_s }));
    ASSERT_TRUE(host().tim_pinxieword.isActive());
    EXPECT_EQ(host().tim_pinxieword.interval(), 1000);
    host().SpellRound();
    EXPECT_FALSE(host().tim_pinxieword.isActive());
    // The right spelling counts on fish (NodeIndex 5), removes it and starts the timer again.
    send(u"btnright"_s, u"pinxieword"_s);
    EXPECT_EQ(stored(5, u"TestRight"_s), u"1"_s);
    EXPECT_TRUE(host().tim_pinxieword.isActive());
    EXPECT_EQ(host().RemainingEnglish(), QStringList({ u"girl"_s, u"egg"_s }));
}

TEST_F(MovieHostTest, BrowsingStepsThroughTheLessonAndOffersARestart)
{
    Tfrm_Main& main = startOn(0, 1); // egg, fish, girl
    // Browsing loads regll.txt with ReadMode "1", QuickMode "0" and auto-add off, and shows a
    // progress bar sized to the lesson's three words.
    send(u"study_liulan"_s);
    EXPECT_EQ(movie(), u"regll.txt"_s);
    EXPECT_EQ(host().ReadMode(), u"1"_s);
    EXPECT_EQ(host().QuickMode(), u"0"_s);
    EXPECT_FALSE(host().AutoAddToNewWords());
    EXPECT_TRUE(main.pro_word->isVisible());
    EXPECT_EQ(main.pro_word->maximum(), 3);
    EXPECT_EQ(main.pro_word->toolTip(),
        u"学习内容：【"_s + main.state().lesson.LessonDisplayName + u"】，当前是第1个，字词总量：3"_s);
    ASSERT_TRUE(host().tim_word1.isActive());
    // The first word comes after 50 ms; the word's tick then sets the wait before the next one.
    EXPECT_EQ(host().tim_word1.interval(), 50);

    host().tim_word1Timer();
    // The wait follows the modes: 11000 ms normally, 8000 ms after chkquick, and 6500 ms once
    // chknotchinese is sent as well.
    EXPECT_EQ(host().tim_word1.interval(), 11000);
    EXPECT_EQ(variable(u"str_word"_s), u"egg"_s);
    EXPECT_EQ(variable(u"str_word_img"_s), u"2"_s);
    EXPECT_EQ(variable(u"str_chinese"_s), u"鸡蛋"_s);
    EXPECT_EQ(variable(u"str_read"_s), u"1"_s);
    EXPECT_EQ(variable(u"str_quick"_s), u"0"_s);
    EXPECT_EQ(variable(u"str_hanzi"_s), soundUrl(u"鸡蛋"_s));
    EXPECT_EQ(main.pro_word->value(), 1);

    send(u"chkquick"_s);
    host().tim_word1Timer();
    EXPECT_EQ(host().tim_word1.interval(), 8000);
    send(u"chknotchinese"_s);
    host().tim_word1Timer();
    EXPECT_EQ(host().tim_word1.interval(), 6500);
    EXPECT_EQ(variable(u"str_word"_s), u"girl"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());

    const PromptRequest restart { PromptKind::OkCancel,
        u"本单元中的单词已经全部学习完毕，您是否要重新进行单词学习呢？\r\r点击确定，将重新开始单词的学习，点击取消，将停止单词学习。"_s,
        u"单词学习完毕！"_s, PromptIcon::Question };
    // After the last word the tick asks whether to restart; refusing stops the timer and resets
    // the counter to 0.
    prompt.answerNext(false);
    host().tim_word1Timer();
    EXPECT_EQ(prompt.last(), restart);
    EXPECT_FALSE(host().tim_word1.isActive());
    EXPECT_EQ(host().browseCounter(), 0);

    prompt.answerNext(true);
    // The refusal stopped the timer, so it is restarted by hand; the test still calls the tick
    // itself.
    host().tim_word1.start();
    host().tim_word1.setInterval(1);
    host().tim_word1Timer(); // the counter is 0 again: the first word
    EXPECT_EQ(variable(u"str_word"_s), u"egg"_s);
    // egg was shown above, so these three ticks show fish and girl and then ask again; the
    // accepted restart keeps the timer running with the counter back at 0.
    for (int step = 0; step < 3; ++step)
        host().tim_word1Timer();
    EXPECT_EQ(prompt.shown().size(), 2);
    EXPECT_TRUE(host().tim_word1.isActive());
    EXPECT_EQ(host().browseCounter(), 0);
}

TEST_F(MovieHostTest, BrowsingHandsOverTheWordsPictureAndExitsToTheStudyMenu)
{
    Tfrm_Main& main = startOn(0, 0);
    send(u"study_liulan"_s);
    host().tim_word1Timer();
    // With a picture the word hands over "1" and the picture's file URL, and str_chinese stays
    // empty, unlike egg's.
    EXPECT_EQ(variable(u"str_word_img"_s), u"1"_s);
    EXPECT_EQ(variable(u"str_word_path"_s),
        u"file:///"_s + main.state().MovieBaseDir + u"Data/picture/apple.png"_s);
    EXPECT_EQ(variable(u"str_chinese"_s), QString());

    // Leaving browsing stops the timer, puts it back to 50 ms, resets the counter, hides the
    // progress bar and shows the study menu with the unit's name.
    send(u"btn_study_exit"_s);
    EXPECT_FALSE(host().tim_word1.isActive());
    EXPECT_EQ(host().tim_word1.interval(), 50);
    EXPECT_EQ(host().browseCounter(), 0);
    EXPECT_FALSE(main.pro_word->isVisible());
    EXPECT_EQ(movie(), u"sysdcxx.dat"_s);
    EXPECT_EQ(variable(u"str_choicebook"_s), u"Unit 1"_s);

    send(u"btn_practice_exit"_s);
    EXPECT_EQ(movie(), u"sysdclx.dat"_s);
}

TEST_F(MovieHostTest, UnknownCommandsChangeNothing)
{
    startOn(0, 0);
    send(u"study_jiyi"_s);
    QFile file(folder.path() + u"/Data/PQ/xml/hanzi1.xml"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QStringList pool = host().RemainingEnglish();
    prompt.clear();
    audio.clearLog();

    // Commands match exactly: other case, a trailing space, an unknown name and an empty command
    // are all ignored.
    for (const QString& command : { u"BtnRember"_s, u"btnrember "_s, u"study_unknown"_s, QString() })
        send(command, u"tingyinlianxi"_s);
    // The argument decides the round to schedule, so an unknown one still counts and removes the
    // head word but starts no timer and plays no effect.
    send(u"btnright"_s, u"TINGYINLIANXI"_s); // counts, but starts no round and plays nothing
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll(), before);
    EXPECT_EQ(host().RemainingEnglish(), pool.mid(1));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(audio.log().isEmpty());
    for (const QTimer* timer : { &host().tim_word_rember, &host().tim_buquanword,
             &host().tim_word_lessonchoice, &host().tim_pinxieword, &host().tim_word1 })
        EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(host().ReadMode(), u"0"_s);
    EXPECT_EQ(host().QuickMode(), u"0"_s);
}

TEST_F(MovieHostTest, ARoundThatFiresAfterThePupilLeftDoesNothing)
{
    // Lesson 3 is refused first; its one word is too few for the listening game.
    Tfrm_Main& main = startOn(0, 2); // one word
    send(u"study_tingyin"_s);
    main.tv_mulu->setCurrentItem(item({ 0, 0, 0 }));
    send(u"study_tingyin"_s);
    for (int round = 0; round < 4; ++round) {
        send(u"btnright"_s, u"tingyinlianxi"_s);
        if (round < 3)
            host().ListenChooseRound();
    }
    // The pupil leaves for lesson study while the last round is still pending.
    main.TB_kwxxClick(); // the pupil moves on before the last round's timer fires
    prompt.clear();
    // The late round neither shows the completion message nor loads the practice menu; kwxx.dat
    // stays.
    host().ListenChooseRound();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(movie(), u"kwxx.dat"_s);
}

TEST_F(MovieHostTest, ALessonWhoseWordsCannotBeReadLeavesTheRunningGameOnItsOwnWords)
{
    // A second volume whose word file lacks "Fav" on one word: its lessons cannot be read.
    const QString xml = folder.path() + u"/Data/PQ/xml/"_s;
    // Rewritten before the program starts, so the tree it loads has a second volume; the first
    // volume's Unit 1 Lesson 1 still gives apple.
    write(xml + u"unit.xml"_s,
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tree><node text=\"三年级上册\">"
        "<node text=\"Unit 1\"><node text=\"Lesson 1\"/></node></node>"
        "<node text=\"三年级下册\"><node text=\"Unit 1\"><node text=\"Lesson 1\"/></node></node></tree>\n"_s);
    QString other = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<words>\n"_s;
    for (int i = 0; i < 5; ++i) {
        other += u"  <lesson101 English=\""_s + EncodeStoredText(u"word"_s + QString::number(i))
            + u"\" Chinese=\""_s + EncodeStoredText(u"词"_s) + u"\" info=\"\" yinbiao=\"\""_s
            + (i == 2 ? QString() : u" Fav=\"\""_s) + u" TestRight=\"\" TestTotal=\"\"/>\n"_s;
    }
    write(xml + u"hanzi2.xml"_s, other + u"</words>\n"_s);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        // An unreadable file gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray otherBefore = bytes(xml + u"hanzi2.xml"_s);

    Tfrm_Main& main = startOn(0, 0);
    send(u"study_tingyin"_s);
    ASSERT_EQ(host().RemainingEnglish().first(), u"apple"_s);
    const LessonContext lesson = main.state().lesson;
    const QStringList words = main.state().words.English;

    main.tv_mulu->setCurrentItem(item({ 1, 0, 0 }));

    // Selecting the unreadable lesson shows one error and keeps everything of the lesson in force,
    // including the tree's selection.
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    // The lesson in force stays whole: context, words, the tree's selection and the status bar.
    EXPECT_EQ(main.state().lesson, lesson);
    EXPECT_EQ(main.state().words.English, words);
    EXPECT_EQ(main.tv_mulu->currentItem(), item({ 0, 0, 0 }));
    EXPECT_EQ(main.sb_panels[2]->text(), u"正在学习：三年级上册→【Lesson 1】"_s);

    send(u"btnbuquan_notright"_s); // the running game's next answer: wrong, counted and marked
    // The wrong answer is written to the running lesson's file only: apple gets Fav and TestTotal
    // "1", and the second file's bytes are unchanged.
    EXPECT_EQ(bytes(xml + u"hanzi2.xml"_s), otherBefore);
    const QList<WordEntry> entries = ReadWordEntries(xml + u"hanzi1.xml"_s);
    for (const WordEntry& entry : entries) {
        SCOPED_TRACE(entry.English.toStdString());
        const bool asked = entry.nodeIndex == 0;
        EXPECT_EQ(entry.Fav, asked ? u"1"_s : QString());
        EXPECT_EQ(entry.TestTotal, asked ? u"1"_s : QString());
        EXPECT_EQ(entry.TestRight, QString());
    }
}

TEST_F(MovieHostTest, CommandsOpenTheirWindowsOnlyWhenTheyAreBuilt)
{
    {
        // Not built: the card tells the pupil so, by the title it shows, and the game goes on.
        Tfrm_Main& main = startOn(0, 0);
        // Without a catalog each command shows one Info notice naming its card, while the memorise
        // movie and its panel stay as they were.
        send(u"study_jiyi"_s);
        const std::pair<QString, QString> cards[]
            = { { u"study_xiangjie"_s, u"单词详解"_s }, { u"study_pinxie"_s, u"拼写单词"_s },
                  { u"btntwdd"_s, u"课本点读"_s }, { u"btnwbdd"_s, u"课文同步"_s } };
        for (const auto& [command, card] : cards) {
            prompt.clear();
            send(command);
            const PromptRequest notice { PromptKind::Info, u"「"_s + card + u"」还在制作中，敬请期待！"_s,
                u"温馨提示！"_s, PromptIcon::Information };
            EXPECT_EQ(prompt.shown(), QList<PromptRequest> { notice }) << command.toStdString();
        }
        EXPECT_TRUE(main.pnlrszc->isVisible());
        EXPECT_EQ(movie(), u"regjy.txt"_s);
        EXPECT_FALSE(main.isMainWindowParked());
    }
    Tfrm_Main& main = startOn(0, 0,
        standIns(
            { Activity::WordStudy, Activity::WordSpelling, Activity::PointReading, Activity::LessonStudy }));
    main.setWindowPlacementSupported(true);
    main.showNormal();
    main.move(40, 10);

    send(u"study_xiangjie"_s);
    // QPointer is used because opening the card again may delete the first window.
    QPointer<StandInWindow> study = lastCreated(Activity::WordStudy);
    ASSERT_FALSE(study.isNull());
    EXPECT_EQ(study->parentWidget(), main.pnl_rszc);
    EXPECT_TRUE(study->isVisible());
    // A second command replaces the window with a new one in the same panel; the old one is gone
    // or hidden.
    send(u"study_xiangjie"_s); // a fresh one in its place
    EXPECT_TRUE(study.isNull() || !study->isVisible());
    EXPECT_TRUE(lastCreated(Activity::WordStudy)->isVisible());

    send(u"btntwdd"_s);
    StandInWindow* reading = lastCreated(Activity::PointReading);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->parentWidget(), nullptr);
    EXPECT_TRUE(reading->isVisible());
    // A top-level window parks the main window off screen at minus its x minus 5000: from x 40
    // that is -5040, and closing the window moves it back to 40.
    EXPECT_EQ(main.x(), -40 - 5000);
    reading->close();
    EXPECT_EQ(main.x(), 40);

    main.toolButton(u"tb_word_practice"_s)->setChecked(true);
    host().tim_word1.start();
    // The lesson-study command switches the toolbar to TB_kwxx, hides the game panel, stops
    // browsing and runs its window inside pnl_rszc.
    send(u"btnwbdd"_s);
    EXPECT_TRUE(main.toolButton(u"TB_kwxx"_s)->isChecked());
    EXPECT_FALSE(main.toolButton(u"tb_word_practice"_s)->isChecked());
    EXPECT_FALSE(main.pnlrszc->isVisible());
    EXPECT_FALSE(host().tim_word1.isActive());
    QWidget* lesson = main.runWindow(Activity::LessonStudy);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->parentWidget(), main.pnl_rszc);
    EXPECT_TRUE(lesson->isVisible());
}

} // namespace
} // namespace lumoro::testing
