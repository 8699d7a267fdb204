// The rounds of the main window's word games and the word pool they draw from.
#include "app/main_window.h"
#include "app/movie_host.h"
#include "app/movie_player.h"
#include "app/prompt.h"
#include "app/word_games.h"
#include "content/course_tree.h"
#include "content/word_file.h"

#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// This is the message beginRound shows when the pool runs out in the memorise, fill-in and
// spelling games. The listening game uses its own text.
const QString kAllKnown = u"本单元的单词你已经全部掌握，点击“确定”按钮，退出本练习！\r\r\r请选择其它单元或其它内容进行相关学习与训练！"_s;

} // namespace

// --- The pool ------------------------------------------------------------------------------

QStringList MovieHost::RemainingEnglish() const
{
    // The items are read in list order, so the word at the front of the pool comes first.
    QStringList words;
    for (int i = 0; i < m_main.norember_yingyu->count(); ++i)
        words.append(m_main.norember_yingyu->item(i)->text());
    return words;
}

QStringList MovieHost::RemainingChinese() const
{
    QStringList words;
    for (int i = 0; i < m_main.norember_hanzi->count(); ++i)
        words.append(m_main.norember_hanzi->item(i)->text());
    return words;
}

bool MovieHost::poolEmpty() const
{
    // Both lists are checked, so item(0) in currentEnglish and currentChinese is only reached when
    // each list has a row.
    return m_main.norember_yingyu->count() == 0 || m_main.norember_hanzi->count() == 0;
}

QString MovieHost::currentEnglish() const
{
    // The front row is the current word. When the pool is empty this returns an empty string.
    return poolEmpty() ? QString() : m_main.norember_yingyu->item(0)->text();
}

QString MovieHost::currentChinese() const
{
    return poolEmpty() ? QString() : m_main.norember_hanzi->item(0)->text();
}

void MovieHost::selectCurrent()
{
    for (QListWidget* list : { m_main.norember_yingyu, m_main.norember_hanzi }) {
        // Row 0 is selected only in a list that has rows.
        if (list->count() > 0)
            list->setCurrentRow(0);
    }
}

void MovieHost::removeCurrent()
{
    // takeItem hands the item over to the caller, so it is deleted here. On an empty list takeItem
    // yields null, and deleting null does nothing.
    for (QListWidget* list : { m_main.norember_yingyu, m_main.norember_hanzi })
        delete list->takeItem(0);
    selectCurrent();
}

void MovieHost::moveCurrentToEnd()
{
    for (QListWidget* list : { m_main.norember_yingyu, m_main.norember_hanzi })
        list->addItem(list->takeItem(0));
    selectCurrent();
}

void MovieHost::setTotal()
{
    try {
        // The movie's txttotal shows how many words remain in the pool.
        m_main.flashbg->SetVariable(u"txttotal"_s, QString::number(m_main.norember_yingyu->count()));
    } catch (...) { }
}

void MovieHost::updateCurrentWord(
    const QString& firstName, const QString& firstValue, const QString& secondName, const QString& secondValue)
{
    // The current word is found in the lesson by its first matching English text. NodeIndex at
    // that position names the entry to update. A word that is not found, or a position past
    // NodeIndex, writes nothing.
    const qsizetype position = m_state.words.English.indexOf(currentEnglish());
    if (position < 0 || position >= m_state.words.NodeIndex.size())
        return;
    try {
        UpdateWordAttributes(m_state.lesson.VolumeWordFile, m_state.words.NodeIndex.at(position), firstName,
            firstValue, secondName, secondValue);
    } catch (...) { }
}

void MovieHost::playEffect(const QString& file)
{
    try {
        // The sound is played from the sndsoft folder under the data path. A failure to play it is
        // dropped.
        PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.dataPath(u"sndsoft/"_s + file));
    } catch (...) { }
}

QString MovieHost::soundUrl(const QString& text) const
{
    return WordSoundUrl(m_state.programFolder, m_state.editionCode(), text);
}

bool MovieHost::showing(const QString& movieFile) const
{
    // This is true only while the movie panel is not hidden and the loaded movie's file name,
    // without its folder, equals movieFile. The rounds use it to stop once the pupil has left the
    // game.
    return !m_main.pnlrszc->isHidden() && QFileInfo(m_main.flashbg->movie()).fileName() == movieFile;
}

void MovieHost::allDone(const QString& text, const QString& title, void (Tfrm_Main::*menu)())
{
    // The message is shown first, and then the given menu handler runs.
    m_state.prompt().info(text, title);
    (m_main.*menu)();
}

// --- Rounds --------------------------------------------------------------------------------

void MovieHost::tim_word1Timer()
{
    // The browse timer stops itself once regll.txt is no longer in view.
    if (!showing(u"regll.txt"_s)) {
        m_main.tim_word1.stop();
        return;
    }
    MoviePlayer& movie = *m_main.flashbg;
    const LessonWordLists& words = m_state.words;
    const int count = int(words.size());
    // The interval and the mode variables are renewed on every tick, so the chkquick and
    // chkchinese commands take effect from the next word.
    m_main.tim_word1.setInterval(BrowseInterval(m_quickMode, m_readMode));
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_quick"_s, m_quickMode);
    // With 20 words, the tick after word 20 finds a counter of 20, which is greater than 19, so
    // browsing ends. With no words, the first tick ends it at once.
    if (m_browseCounter > count - 1) {
        m_main.tim_word1.stop();
        m_browseCounter = 0;
        movie.Stop();
        if (m_state.prompt().okCancel(
                u"本单元中的单词已经全部学习完毕，您是否要重新进行单词学习呢？\r\r点击确定，将重新开始单词的学习，点击取消，将停止单词学习。"_s,
                u"单词学习完毕！"_s)) {
            m_browseCounter = 0;
            m_main.tim_word1.start();
            movie.Play();
        }
        return;
    }
    // c is a 0-based index. The hint and the progress value show it 1-based.
    const int c = m_browseCounter;
    const QString hint = u"学习内容：【"_s + m_state.lesson.LessonDisplayName + u"】，当前是第"_s
        + QString::number(c + 1) + u"个，字词总量："_s + QString::number(count);
    SetHint(m_main.pro_word, hint);
    m_main.pro_word->setToolTip(hint);
    m_main.pro_word->setValue(c + 1);

    movie.GotoFrame(0);
    const QString& english = words.English.at(c);
    // value rather than at is used, so a Chinese list shorter than the English one gives empty
    // text here.
    const QString& chinese = words.Chinese.value(c);
    movie.SetVariable(u"str_word"_s, english);
    const QString picture = WordPicturePath(m_state.programFolder, english);
    // When a picture exists it is shown and str_chinese is cleared. Otherwise str_word_img is set
    // to "2" and the Chinese text is shown instead.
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
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
    // The counter advances after the word is shown, so the next tick shows the next word.
    ++m_browseCounter;
}

// The first memorise round skips beginRound. It stops no timer, does not rewind the movie and does
// not check for an empty pool.
void MovieHost::firstMemoriseRound()
{
    setTotal();
    showMemoriseWord();
}

void MovieHost::showMemoriseWord()
{
    selectCurrent();
    MoviePlayer& movie = *m_main.flashbg;
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_word"_s, currentEnglish());
    movie.SetVariable(u"str_hanzi"_s, soundUrl(currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(currentEnglish()));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

// beginRound stops the timer so that each start gives one round. It returns false when the game is
// not in view, or when the pool is empty after the menu has been shown. A true result leaves the
// caller to fill in the round.
bool MovieHost::beginRound(QTimer& timer, bool inGame, void (Tfrm_Main::*menu)())
{
    timer.stop();
    if (!inGame)
        return false;
    m_main.flashbg->GotoFrame(0);
    setTotal();
    if (!poolEmpty())
        return true;
    allDone(kAllKnown, u"学习说明！"_s, menu);
    return false;
}

void MovieHost::MemoriseRound()
{
    if (beginRound(m_main.tim_word_rember, showing(u"regjy.txt"_s), &Tfrm_Main::tb_wordStudyClick))
        showMemoriseWord();
}

void MovieHost::FillInRound()
{
    if (!beginRound(m_main.tim_buquanword, showing(u"regbq.txt"_s), &Tfrm_Main::tb_word_practiceClick))
        return;
    MoviePlayer& movie = *m_main.flashbg;
    Random& random = m_state.random();
    const QString word = currentEnglish();
    // k picks the letter that MaskLetter hides. p picks which of the four slots holds the right
    // letter, with the three random letters filling the rest.
    const int k = random.bounded(int(word.size()));
    selectCurrent();
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"str_word"_s, MaskLetter(word, k));
    const int p = random.bounded(4);
    // When the word is empty, the right letter is empty too.
    const QString right = word.isEmpty() ? QString() : QString(word.at(k));
    const LetterOptions options = PlaceLetterOptions(right, p, RandomThreeLetters(right, random));
    const QString names[] = { u"txta"_s, u"txtb"_s, u"txtc"_s, u"txtd"_s };
    for (size_t i = 0; i < 4; ++i)
        movie.SetVariable(names[i], options.options[i]);
    movie.SetVariable(u"str_key"_s, options.key);
    movie.SetVariable(u"str_hanzi"_s, soundUrl(currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(word));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

void MovieHost::ListenChooseRound()
{
    m_main.tim_word_lessonchoice.stop();
    if (!showing(u"regty.txt"_s))
        return;
    if (poolEmpty()) {
        allDone(u"本单元单词的听音练习已经练习完毕，点击“确定”按钮，退出练习的主界面！\r\r\r你可选择其它单元或其它内容进行相关学习与练习！"_s,
            u"听音练习说明！"_s, &Tfrm_Main::tb_word_practiceClick);
        return;
    }
    selectCurrent();
    // Any read mode other than "0" asks in Chinese and answers in English. Mode "1", for example,
    // puts the Chinese word in txtspeek and makes the English word the key. The distractors come
    // from the lesson and filler lists of the answer's language.
    const bool chineseAsked = m_readMode != u"0"_s;
    const QString prompt = chineseAsked ? currentChinese() : currentEnglish();
    const QString key = chineseAsked ? currentEnglish() : currentChinese();
    const QStringList& lesson = chineseAsked ? m_state.words.English : m_state.words.Chinese;
    const QStringList& fillers = chineseAsked ? m_state.fillers.English : m_state.fillers.Chinese;
    Random& random = m_state.random();
    const std::array<QString, 3> wrong = ListenChooseDistractors(key, lesson, fillers, random);
    // The key is placed in a random slot from 0 to 3, and the wrong answers fill the other three.
    const std::array<QString, 4> options = PlaceChoiceOptions(key, wrong, random.bounded(4));

    MoviePlayer& movie = *m_main.flashbg;
    movie.SetVariable(u"str_read"_s, m_readMode);
    movie.SetVariable(u"txtspeek"_s, prompt);
    const QString names[] = { u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s };
    for (size_t i = 0; i < 4; ++i)
        movie.SetVariable(names[i], options[i]);
    // This round does not use beginRound, so it sets the total itself.
    setTotal();
    movie.SetVariable(u"str_key"_s, key);
    movie.SetVariable(u"str_word_path"_s, soundUrl(prompt));
    movie.TCallFrame(u"_root"_s, 0);
    movie.Play();
}

void MovieHost::SpellRound()
{
    // Spelling rounds belong to a movie in the movie panel; none is there once the pupil left.
    const bool inGame = !m_main.pnlrszc->isHidden() && !m_main.flashbg->movie().isEmpty();
    // Unlike the other games, the spelling game checks for any loaded movie rather than for one
    // file name.
    if (!beginRound(m_main.tim_pinxieword, inGame, &Tfrm_Main::tb_word_practiceClick))
        return;
    MoviePlayer& movie = *m_main.flashbg;
    selectCurrent();
    movie.SetVariable(u"str_read"_s, m_readMode);
    // The spelling movie gets both the Chinese text and the English word, along with the sound URL
    // for each.
    movie.SetVariable(u"str_chinese"_s, currentChinese());
    movie.SetVariable(u"str_word"_s, currentEnglish());
    movie.SetVariable(u"str_hanzi"_s, soundUrl(currentChinese()));
    movie.SetVariable(u"str_yingyu"_s, soundUrl(currentEnglish()));
    movie.TCallFrame(u"_root"_s, 1);
    movie.Play();
}

} // namespace lumoro
