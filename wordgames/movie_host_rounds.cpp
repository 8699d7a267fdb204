// The rounds of the main window's word games and the word pool they draw from.
#include "content/course_tree.h"
#include "content/word_file.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/effect_sounds.h"
#include "wordgames/movie_host.h"
#include "wordgames/movie_host_site.h"
#include "wordgames/word_games.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The completion text shared by the memorising, fill-in and spelling rounds through beginRound.
const QString kAllKnown
    = u"本单元的单词你已经全部掌握，点击“确定”按钮，退出本练习！\r\r\r请选择其它单元或其它内容进行相关学习与训练！"_s;

} // namespace

// --- Shared steps -------------------------------------------------------------------------

void MovieHost::setTotal()
{
    // The count is sent as decimal text, for example "7" for seven words left. A failure here does
    // not stop the round.
    IgnoreFailure("the movie's count of words left",
        [this] { m_site.moviePlayer().SetVariable(u"txttotal"_s, QString::number(m_pool.size())); });
}

int MovieHost::currentNodeIndex() const
{
    // The lookup is by English text, so it finds the first equal entry. With a lesson of cat, dog,
    // cat, a current "cat" always maps to position 0.
    const qsizetype position = m_state.words.English.indexOf(m_pool.currentEnglish());
    // The position is also checked against NodeIndex, because that list may be shorter than
    // English.
    if (m_pool.isEmpty() || position < 0 || position >= m_state.words.NodeIndex.size())
        return -1;
    return m_state.words.NodeIndex.at(position);
}

void MovieHost::playEffect(const QString& file)
{
    PlayEffect(m_state, m_state.CurrentSound, file, "an effect sound of the word games");
}

QString MovieHost::soundUrl(const QString& text) const
{
    return WordSoundUrl(m_state.programFolder, m_state.editionCode(), text);
}

bool MovieHost::showing(const QString& movieFile) const
{
    // Both conditions must hold. Only the file name is compared, so any folder in the player's
    // movie path matches.
    return m_site.moviePanelShown() && QFileInfo(m_site.moviePlayer().movie()).fileName() == movieFile;
}

void MovieHost::allDone(const QString& text, const QString& title, void (MovieHostSite::*menu)())
{
    // The menu action runs only after the message call returns.
    m_state.prompt().info(text, title);
    (m_site.*menu)();
}

// --- Rounds --------------------------------------------------------------------------------

void MovieHost::tim_word1Timer()
{
    // Once the pupil has left browsing, the timer stops and no more steps run; the counter keeps
    // its value until browsing restarts.
    if (!showing(u"regll.txt"_s)) {
        tim_word1.stop();
        return;
    }
    MoviePlayer& movie = m_site.moviePlayer();
    const LessonWordLists& words = m_state.words;
    const int count = int(words.size());
    // The interval is set at every step, so a chkquick or chkchinese sent mid-browse applies from
    // the next word. For example, quick "1" with read "0" gives 6500 ms.
    tim_word1.setInterval(BrowseInterval(m_quickMode, m_readMode));
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_quick"_s, m_quickMode);
    // With 5 words, the step that finds the counter at 5 ends browsing. An empty lesson ends at
    // its first step.
    if (m_browseCounter > count - 1) {
        tim_word1.stop();
        m_browseCounter = 0;
        movie.Stop();
        // OK restarts from word 0 and plays again. Cancel leaves both the movie and the timer
        // stopped, with the panel still shown.
        if (m_state.prompt().okCancel(
                u"本单元中的单词已经全部学习完毕，您是否要重新进行单词学习呢？\r\r点击确定，将重新开始单词的学习，点击取消，将停止单词学习。"_s,
                u"单词学习完毕！"_s)) {
            m_browseCounter = 0;
            tim_word1.start();
            movie.Play();
        }
        return;
    }
    // The hint is 1-based: a counter of 0 shows word 1, and the bar is set to 1.
    const int c = m_browseCounter;
    const QString hint = u"学习内容：【"_s + m_state.lesson.LessonDisplayName + u"】，当前是第"_s
        + QString::number(c + 1) + u"个，字词总量："_s + QString::number(count);
    m_site.setBrowseProgress(c + 1, hint);

    movie.GotoFrame(0);
    const QString& english = words.English.at(c);
    // value gives an empty meaning when the Chinese list is shorter than the English one.
    const QString& chinese = words.Chinese.value(c);
    movie.SetVariable(u"str_word"_s, english);
    // When a picture exists, the movie gets flag "1" and a file URL built from MovieBaseDir, the
    // English word and the picture's own suffix, with the meaning blank. Otherwise it gets flag
    // "2" and the meaning as text.
    const QString picture = WordPicturePath(m_state.programFolder, english);
    if (!picture.isEmpty()) {
        movie.SetVariable(u"str_word_img"_s, u"1"_s);
        movie.SetVariable(u"str_word_path"_s,
            u"file:///"_s + m_state.MovieBaseDir + u"Data/picture/"_s + english + u"."_s
                + QFileInfo(picture).suffix());
        movie.SetVariable(u"str_chinese"_s, QString());
    } else {
        movie.SetVariable(u"str_word_img"_s, u"2"_s);
        movie.SetVariable(u"str_chinese"_s, chinese);
    }
    movie.SetVariable(u"str_hanzi"_s, soundUrl(chinese));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(english));
    // The movie is told to act only after every variable is set.
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
    // The counter advances after the word is shown, so it always names the next word to browse.
    ++m_browseCounter;
}

void MovieHost::firstMemoriseRound()
{
    setTotal();
    showMemoriseWord();
}

void MovieHost::showMemoriseWord()
{
    MoviePlayer& movie = m_site.moviePlayer();
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_word"_s, m_pool.currentEnglish());
    // The movie shows the meaning once the pupil has said whether the word was remembered.
    movie.SetVariable(u"str_chinese"_s, m_pool.currentChinese());
    movie.SetVariable(u"str_hanzi"_s, soundUrl(m_pool.currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(m_pool.currentEnglish()));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

// The timer stops first so that each round runs once per start. The frame reset and the count come
// before the emptiness check, so a finished game shows 0 left before its message.
bool MovieHost::beginRound(QTimer& timer, bool inGame, void (MovieHostSite::*menu)())
{
    timer.stop();
    if (!inGame)
        return false;
    m_site.moviePlayer().GotoFrame(0);
    setTotal();
    if (!m_pool.isEmpty())
        return true;
    allDone(kAllKnown, u"学习说明！"_s, menu);
    return false;
}

void MovieHost::MemoriseRound()
{
    // A finished memorising game returns to the study menu; fill-in and spelling return to the
    // practice menu.
    if (beginRound(tim_word_rember, showing(u"regjy.txt"_s), &MovieHostSite::tb_wordStudyClick))
        showMemoriseWord();
}

void MovieHost::FillInRound()
{
    if (!beginRound(tim_buquanword, showing(u"regbq.txt"_s), &MovieHostSite::tb_word_practiceClick))
        return;
    MoviePlayer& movie = m_site.moviePlayer();
    Random& random = m_state.random();
    const QString word = m_pool.currentEnglish();
    // k picks the hidden letter. For "apple" with k of 1, MaskLetter gives "a__ple" and the right
    // letter is "p".
    const int k = random.bounded(int(word.size()));
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_word"_s, MaskLetter(word, k));
    // p is where the right letter goes and decides the key: p of 2 puts it in txtc, with key "c".
    const int p = random.bounded(4);
    const QString right = word.isEmpty() ? QString() : QString(word.at(k));
    const LetterOptions options = PlaceLetterOptions(right, p, RandomThreeLetters(right, random));
    const QString names[] = { u"txta"_s, u"txtb"_s, u"txtc"_s, u"txtd"_s };
    for (size_t i = 0; i < 4; ++i)
        movie.SetVariable(names[i], options.options[i]);
    movie.SetVariable(u"str_key"_s, options.key);
    movie.SetVariable(u"str_hanzi"_s, soundUrl(m_pool.currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(word));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

void MovieHost::ListenChooseRound()
{
    // This round does not go through beginRound. It stops its own timer, keeps the movie's current
    // frame, has its own completion text and sends the count only after the options are set.
    tim_word_lessonchoice.stop();
    if (!showing(u"regty.txt"_s))
        return;
    if (m_pool.isEmpty()) {
        allDone(
            u"本单元单词的听音练习已经练习完毕，点击“确定”按钮，退出练习的主界面！\r\r\r你可选择其它单元或其它内容进行相关学习与练习！"_s,
            u"听音练习说明！"_s, &MovieHostSite::tb_word_practiceClick);
        return;
    }
    // Any ReadMode other than "0" reverses the question. For "1", the prompt is the current
    // Chinese, the key is its English, and the wrong options come from the English lesson and
    // filler lists.
    const bool chineseAsked = m_readMode != u"0"_s;
    const QString prompt = chineseAsked ? m_pool.currentChinese() : m_pool.currentEnglish();
    const QString key = chineseAsked ? m_pool.currentEnglish() : m_pool.currentChinese();
    const QStringList& lesson = chineseAsked ? m_state.words.English : m_state.words.Chinese;
    const QStringList& fillers = chineseAsked ? m_state.fillers.English : m_state.fillers.Chinese;
    Random& random = m_state.random();
    const std::array<QString, 3> wrong = ListenChooseDistractors(key, lesson, fillers, random);
    // The key is swapped into position r; the distractor that was there moves to position 0.
    const std::array<QString, 4> options = PlaceChoiceOptions(key, wrong, random.bounded(4));

    MoviePlayer& movie = m_site.moviePlayer();
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"txtspeek"_s, prompt);
    const QString names[] = { u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s };
    for (size_t i = 0; i < 4; ++i)
        movie.SetVariable(names[i], options[i]);
    setTotal();
    movie.SetVariable(u"str_key"_s, key);
    movie.SetVariable(u"str_word_path"_s, soundUrl(prompt));
    // This movie is called at frame 0, where the other rounds use 1.
    movie.TCallFrame(u"_root"_s, 0);
    movie.Play();
}

void MovieHost::SpellRound()
{
    // Spelling rounds belong to a movie in the movie panel; none is there once the pupil left.
    const bool inGame = m_site.moviePanelShown() && !m_site.moviePlayer().movie().isEmpty();
    if (!beginRound(tim_pinxieword, inGame, &MovieHostSite::tb_word_practiceClick))
        return;
    MoviePlayer& movie = m_site.moviePlayer();
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_chinese"_s, m_pool.currentChinese());
    movie.SetVariable(u"str_word"_s, m_pool.currentEnglish());
    movie.SetVariable(u"str_hanzi"_s, soundUrl(m_pool.currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(m_pool.currentEnglish()));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

} // namespace lumoro
