// The commands of the main window's game movies and the host's answers.
#include "wordgames/movie_host.h"

#include "content/course_tree.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/effect_sounds.h"
#include "wordgames/movie_host_site.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace lumoro {

// Shares the program state's audio and CurrentSound with the movie player and points it at the
// data folder. It then wires each round timer to its round, so the timers are ready before any
// movie command arrives.
MovieHost::MovieHost(MovieHostSite& site, ProgramState& state, QObject* parent)
    : QObject(parent)
    , m_site(site)
    , m_state(state)
    , m_progress(state.prompt())
{
    // The movies' word sounds and the host's effect sounds share CurrentSound: each cuts the other.
    m_site.moviePlayer().setAudio(&m_state.audio(), &m_state.CurrentSound);
    m_site.moviePlayer().setDataFolder(m_state.dataPath(QString()));

    // Each row pairs a round timer with its first interval and the member it runs. tim_word1's
    // 10000 is replaced by 50 when browsing starts and by BrowseInterval at every browse step.
    const std::tuple<QTimer*, int, void (MovieHost::*)()> rounds[] = {
        { &tim_word1, 10000, &MovieHost::tim_word1Timer },
        { &tim_word_rember, 1500, &MovieHost::MemoriseRound },
        { &tim_buquanword, 1100, &MovieHost::FillInRound },
        { &tim_word_lessonchoice, 1500, &MovieHost::ListenChooseRound },
        { &tim_pinxieword, 1000, &MovieHost::SpellRound },
    };
    for (const auto& [timer, interval, round] : rounds) {
        timer->setInterval(interval);
        // Each timeout runs its round inside Guarded with the program's prompt. Because the
        // connection has this as its context, it ends when the host is destroyed.
        connect(timer, &QTimer::timeout, this,
            [this, round] { Guarded(m_state.prompt(), [this, round] { (this->*round)(); }); });
    }
}

// Only the timers stop; the pool, the counter and the three flags keep their values for the next
// game.
void MovieHost::stopRounds()
{
    for (QTimer* timer :
        { &tim_word1, &tim_word_rember, &tim_buquanword, &tim_word_lessonchoice, &tim_pinxieword })
        timer->stop();
}

void MovieHost::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    // The table is built once and shared by every host, which is why each handler receives the
    // host rather than capturing it. Only btnright reads the argument, as the name of the game
    // that was answered.
    static const std::map<QString, std::function<void(MovieHost&, const QString&)>> kCommands {
        { u"btntwdd"_s, [](MovieHost& host, const QString&) { host.m_site.openPointReading(); } },
        { u"btnwbdd"_s, [](MovieHost& host, const QString&) { host.m_site.placeLessonStudyFromMenu(); } },
        { u"chknotquick"_s, [](MovieHost& host, const QString&) { host.m_quickMode = u"0"_s; } },
        { u"chkquick"_s, [](MovieHost& host, const QString&) { host.m_quickMode = u"1"_s; } },
        { u"chkchinese"_s, [](MovieHost& host, const QString&) { host.m_readMode = u"1"_s; } },
        { u"chknotchinese"_s, [](MovieHost& host, const QString&) { host.m_readMode = u"0"_s; } },
        { u"chknoautosz"_s, [](MovieHost& host, const QString&) { host.m_autoAdd = false; } },
        { u"chkautosz"_s, [](MovieHost& host, const QString&) { host.m_autoAdd = true; } },
        { u"btn_study_exit"_s, [](MovieHost& host, const QString&) { host.exitBrowsing(); } },
        { u"btn_practice_exit"_s,
            [](MovieHost& host, const QString&) { host.m_site.tb_word_practiceClick(); } },
        { u"study_xiangjie"_s,
            [](MovieHost& host, const QString&) { host.m_site.placeFromMovie(Activity::WordStudy); } },
        { u"study_pinxie"_s,
            [](MovieHost& host, const QString&) { host.m_site.placeFromMovie(Activity::WordSpelling); } },
        { u"btnright"_s, [](MovieHost& host, const QString& game) { host.answeredRight(game); } },
        { u"btnwrongTol"_s, [](MovieHost& host, const QString&) { host.spelledWrongTwice(); } },
        { u"btnrember"_s,
            [](MovieHost& host, const QString&) {
                // A remembered word leaves the pool without any progress being counted, and the
                // next memorising round follows 1500 ms later.
                host.m_pool.removeCurrent();
                host.tim_word_rember.start();
            } },
        { u"btnnorember"_s, [](MovieHost& host, const QString&) { host.notRemembered(); } },
        { u"btnbuquan_notright"_s, [](MovieHost& host, const QString&) { host.answeredWrong(); } },
        { u"study_jiyi"_s,
            [](MovieHost& host, const QString&) {
                // StartWordGame must come first: it fills the pool that firstMemoriseRound shows
                // at once, without waiting for the memorising timer.
                host.StartWordGame(u"regjy.txt"_s);
                host.firstMemoriseRound();
                host.m_autoAdd = true;
            } },
        { u"study_buquanword"_s,
            [](MovieHost& host, const QString&) {
                host.StartWordGame(u"regbq.txt"_s);
                host.m_autoAdd = true;
                // The first fill-in round is not called directly; it comes from the timer 1100 ms
                // after the movie is put in.
                host.tim_buquanword.start();
            } },
        { u"study_tingyin"_s,
            [](MovieHost& host, const QString&) {
                // Listen-and-choose needs at least four lesson words. A three-word lesson gets
                // only the message: no movie is loaded and the pool is not refilled.
                if (host.m_state.words.size() > 3) {
                    host.StartWordGame(u"regty.txt"_s);
                    host.m_autoAdd = true;
                    // Called directly, so the first question appears as soon as the movie is put
                    // in.
                    host.ListenChooseRound();
                } else {
                    host.m_state.prompt().info(
                        u"本单元中单词数量少于4个，无法进行听音训练！\r请选择其它单元进行相关单词的练习！"_s,
                        u"听音练习说明！"_s);
                }
            } },
        { u"study_liulan"_s, [](MovieHost& host, const QString&) { host.startBrowsing(); } },
    };
    // Whole, case-sensitive names; anything else is ignored.
    const auto found = kCommands.find(command);
    if (found != kCommands.end())
        found->second(*this, args);
}

// The pool is filled before the movie is put in, so that rounds started right after this read the
// new lesson. ReadMode is reset to "0", which overrides an earlier chkchinese.
void MovieHost::StartWordGame(const QString& movieFile)
{
    m_pool.fill(m_state.words.English, m_state.words.Chinese);
    m_site.ShowMoviePanel();
    m_site.moviePlayer().PutMovie(movieFile);
    m_readMode = u"0"_s;
}

void MovieHost::startBrowsing()
{
    // The word count sets both the progress bar's maximum and the hint's total.
    const int count = int(m_state.words.size());
    m_site.ShowMoviePanel();
    m_site.moviePlayer().PutMovie(u"regll.txt"_s);
    m_readMode = u"1"_s;
    m_quickMode = u"0"_s;
    m_site.showBrowseProgress(count);
    // At 50 ms the first browse step comes almost at once; tim_word1Timer then replaces the
    // interval with the mode-based one.
    tim_word1.setInterval(50);
    m_browseCounter = 0;
    tim_word1.start();
    // The bar starts at 0 while the hint already names word 1; the first step then sets the bar to
    // 1.
    m_site.setBrowseProgress(0,
        u"学习内容：【"_s + m_state.lesson.LessonDisplayName + u"】，当前是第1个，字词总量："_s
            + QString::number(count));
}

void MovieHost::exitBrowsing()
{
    // The interval and counter are reset so that the next startBrowsing begins from word 0 at 50
    // ms.
    tim_word1.stop();
    tim_word1.setInterval(50);
    m_browseCounter = 0;
    m_site.hideBrowseProgress();
    m_site.tb_wordStudyClick();
}

void MovieHost::answeredRight(const QString& game)
{
    // An answer counts only when the current word is found in the lesson, but the word leaves the
    // pool either way.
    if (!m_pool.isEmpty()) {
        if (const int word = currentNodeIndex(); word >= 0)
            m_progress.countAnswer(m_state.lesson.VolumeWordFile, word, true);
        m_pool.removeCurrent();
    }
    // The game name chooses which round timer restarts; any other name starts none, so that game
    // waits for another command.
    if (game == u"pinxieword"_s) {
        tim_pinxieword.start();
    } else if (game == u"buquanword"_s) {
        tim_buquanword.start();
    } else if (game == u"tingyinlianxi"_s) {
        // Only listen-and-choose plays a cheer on a right answer.
        playEffect(DrawCheer(m_state.random()));
        tim_word_lessonchoice.start();
    }
}

void MovieHost::answeredWrong()
{
    // With an empty pool no answer is counted and no sound plays.
    if (m_pool.isEmpty())
        return;
    if (const int word = currentNodeIndex(); word >= 0) {
        // With AutoAddToNewWords set, a wrong answer is both counted and marked; otherwise it is
        // only counted as wrong.
        if (m_autoAdd)
            m_progress.countWrongAndMark(m_state.lesson.VolumeWordFile, word);
        else
            m_progress.countAnswer(m_state.lesson.VolumeWordFile, word, false);
    }
    // bounded(4) picks one of think0.mp3 to think3.mp3.
    playEffect(u"think"_s + QString::number(m_state.random().bounded(4)) + u".mp3"_s);
}

void MovieHost::notRemembered()
{
    if (!m_pool.isEmpty()) {
        if (const int word = currentNodeIndex(); m_autoAdd && word >= 0)
            m_progress.markNewWord(m_state.lesson.VolumeWordFile, word);
        // An unremembered word stays in the pool at its end and comes back after the others.
        m_pool.moveCurrentToEnd();
    }
    // The timer restarts even when the pool is empty, so that the next round can report the game
    // as complete.
    tim_word_rember.start();
}

void MovieHost::spelledWrongTwice()
{
    // The message names the current word before it is moved to the end.
    m_state.prompt().info(u"这次所拼写的单词是 “"_s + m_pool.currentEnglish()
            + u"” ，你两次都没有拼写正确噢！"_s + u"\r"_s
            + u"遵循更高效记忆单词的规律，本词自动加入到词库最后。"_s + u"\r"_s
            + u"后面在拼写本词时，一定要用心噢！"_s + u"\r"_s + u"点击“确定”按钮，继续进行练习。"_s,
        u"拼写单词说明！"_s);
    // The word stays in the pool; the next spelling round starts 1000 ms later.
    m_pool.moveCurrentToEnd();
    tim_pinxieword.start();
}

} // namespace lumoro
