// The commands of the main window's game movies and the host's answers.
#include "app/movie_host.h"

#include "app/error_report.h"
#include "app/main_window.h"
#include "app/movie_player.h"
#include "app/prompt.h"
#include "app/work_area_layout.h"
#include "content/course_tree.h"

#include <QListWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The activity a movie command placed in the working area, kept on the window it placed.
const char* const kPlacedBy = "lumoroMovieCommand";

} // namespace

// The host is a child of the main window's object tree, so it goes when the window does. It keeps
// references to the window and to the window's state, and it uses both for the window's whole
// life.
MovieHost::MovieHost(Tfrm_Main& main)
    : QObject(&main)
    , m_main(main)
    , m_state(main.state())
{
    // The movies' word sounds and the host's effect sounds share CurrentSound: each cuts the other.
    m_main.flashbg->setAudio(&m_state.audio(), &m_state.CurrentSound);

    // Each round timer of the main window is paired with the member that runs one round of its
    // game. A timer firing is therefore the only way most rounds begin after the first one.
    const std::pair<QTimer*, void (MovieHost::*)()> rounds[] = {
        { &m_main.tim_word1, &MovieHost::tim_word1Timer },
        { &m_main.tim_word_rember, &MovieHost::MemoriseRound },
        { &m_main.tim_buquanword, &MovieHost::FillInRound },
        { &m_main.tim_word_lessonchoice, &MovieHost::ListenChooseRound },
        { &m_main.tim_pinxieword, &MovieHost::SpellRound },
    };
    // Each round runs inside Guarded with the state's prompt rather than directly in the timer's
    // slot. Because the host is the connection's context, the connections end when the host is
    // destroyed.
    for (const auto& [timer, round] : rounds) {
        connect(timer, &QTimer::timeout, this,
            [this, round] { Guarded(m_state.prompt(), [this, round] { (this->*round)(); }); });
    }
}

// The map is static, so it is built on the first command and reused after that. Each entry takes
// the host and the command's argument. Only btnright reads the argument, which it treats as the
// name of the game that was answered.
void MovieHost::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    static const std::map<QString, std::function<void(MovieHost&, const QString&)>> kCommands {
        { u"btntwdd"_s, [](MovieHost& host, const QString&) { host.openPointReading(); } },
        { u"btnwbdd"_s, [](MovieHost& host, const QString&) { host.placeLessonStudyFromMenu(); } },
        { u"chknotquick"_s, [](MovieHost& host, const QString&) { host.m_quickMode = u"0"_s; } },
        { u"chkquick"_s, [](MovieHost& host, const QString&) { host.m_quickMode = u"1"_s; } },
        { u"chkchinese"_s, [](MovieHost& host, const QString&) { host.m_readMode = u"1"_s; } },
        { u"chknotchinese"_s, [](MovieHost& host, const QString&) { host.m_readMode = u"0"_s; } },
        { u"chknoautosz"_s, [](MovieHost& host, const QString&) { host.m_autoAdd = false; } },
        { u"chkautosz"_s, [](MovieHost& host, const QString&) { host.m_autoAdd = true; } },
        { u"btn_study_exit"_s, [](MovieHost& host, const QString&) { host.exitBrowsing(); } },
        { u"btn_practice_exit"_s, [](MovieHost& host, const QString&) { host.m_main.tb_word_practiceClick(); } },
        { u"study_xiangjie"_s,
            [](MovieHost& host, const QString&) { host.placeInWorkArea(int(Activity::WordStudy)); } },
        { u"study_pinxie"_s,
            [](MovieHost& host, const QString&) { host.placeInWorkArea(int(Activity::WordSpelling)); } },
        { u"btnright"_s, [](MovieHost& host, const QString& game) { host.answeredRight(game); } },
        { u"btnwrongTol"_s, [](MovieHost& host, const QString&) { host.spelledWrongTwice(); } },
        { u"btnrember"_s,
            [](MovieHost& host, const QString&) {
                // With an empty pool there is no current word to drop. The timer is restarted
                // either way, so MemoriseRound runs and, finding the pool empty, reports that
                // every word is known.
                if (!host.poolEmpty())
                    host.removeCurrent();
                host.m_main.tim_word_rember.start();
            } },
        { u"btnnorember"_s, [](MovieHost& host, const QString&) { host.notRemembered(); } },
        { u"btnbuquan_notright"_s, [](MovieHost& host, const QString&) { host.answeredWrong(); } },
        { u"study_jiyi"_s,
            [](MovieHost& host, const QString&) {
                // StartWordGame fills the pool, loads the movie and sets m_readMode to "0". The
                // first memorise round is then shown at once instead of waiting for
                // tim_word_rember.
                host.StartWordGame(u"regjy.txt"_s);
                host.firstMemoriseRound();
                // m_autoAdd is set after the game has started, so it only affects answers given
                // from now on, such as btnnorember marking Fav.
                host.m_autoAdd = true;
            } },
        { u"study_buquanword"_s,
            [](MovieHost& host, const QString&) {
                host.StartWordGame(u"regbq.txt"_s);
                host.m_autoAdd = true;
                // The fill-in game gets its first round from the timer. FillInRound then checks
                // that regbq.txt is the movie being shown.
                host.m_main.tim_buquanword.start();
            } },
        { u"study_tingyin"_s,
            [](MovieHost& host, const QString&) {
                // A listening round needs the key plus three distractors. With 3 words the pupil
                // only gets the message, and no movie is loaded.
                if (host.m_state.words.size() > 3) {
                    host.StartWordGame(u"regty.txt"_s);
                    host.m_autoAdd = true;
                    // ListenChooseRound is called directly because regty.txt has just been loaded,
                    // so its showing check passes.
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

// The two list widgets act as the pool. Row 0 of each list is the current word, and the English
// and Chinese rows are kept in step by every pool operation.
void MovieHost::StartWordGame(const QString& movieFile)
{
    m_main.norember_yingyu->clear();
    m_main.norember_hanzi->clear();
    m_main.norember_yingyu->addItems(m_state.words.English);
    m_main.norember_hanzi->addItems(m_state.words.Chinese);
    m_main.ShowMoviePanel();
    m_main.flashbg->PutMovie(m_state.dataPath(u"systxt/"_s + movieFile));
    m_readMode = u"0"_s;
    selectCurrent();
}

// Browsing walks the whole lesson list by m_browseCounter and does not use the pool. The progress
// bar's range is 0 to count, and its "%v / %m" format shows, for example, "3 / 20".
void MovieHost::startBrowsing()
{
    const int count = int(m_state.words.size());
    m_main.ShowMoviePanel();
    m_main.flashbg->PutMovie(m_state.dataPath(u"systxt/regll.txt"_s));
    m_readMode = u"1"_s;
    m_quickMode = u"0"_s;
    // The working area's rectangle is expressed in the main window's coordinates before
    // ProgressOverStatusBar combines it with the status bar's geometry.
    const QRect area(m_main.pnl_rszc->mapTo(&m_main, QPoint(0, 0)), m_main.pnl_rszc->size());
    m_main.pro_word->setGeometry(ProgressOverStatusBar(area, m_main.sb_state->geometry()));
    m_main.pro_word->setRange(0, count);
    m_main.pro_word->setFormat(u"%v / %m"_s);
    m_main.pro_word->setValue(0);
    m_main.pro_word->show();
    m_main.pro_word->raise();
    // The first tick comes after 50 ms. tim_word1Timer then sets the interval from the browse
    // modes on every tick.
    m_main.tim_word1.setInterval(50);
    m_browseCounter = 0;
    m_main.tim_word1.start();
    // The hint already says word 1 while the counter is 0, because the first tick shows word 1.
    const QString hint = u"学习内容：【"_s + m_state.lesson.LessonDisplayName + u"】，当前是第1个，字词总量："_s
        + QString::number(count);
    SetHint(m_main.pro_word, hint);
    m_main.pro_word->setToolTip(hint);
}

// The counter and interval are reset to their starting values so that a later browse begins at
// word 1, and then the word-study menu is shown.
void MovieHost::exitBrowsing()
{
    m_main.tim_word1.stop();
    m_main.tim_word1.setInterval(50);
    m_browseCounter = 0;
    m_main.pro_word->hide();
    m_main.tb_wordStudyClick();
}

// The current word is recorded as tested and right, then dropped from the pool. The game name
// chooses which timer starts the next round. Only "tingyinlianxi" plays an effect, picked from
// right_0 to right_5. Any other name starts no timer.
void MovieHost::answeredRight(const QString& game)
{
    if (!poolEmpty()) {
        updateCurrentWord(u"TestTotal"_s, u"1"_s, u"TestRight"_s, u"1"_s);
        removeCurrent();
    }
    if (game == u"pinxieword"_s) {
        m_main.tim_pinxieword.start();
    } else if (game == u"buquanword"_s) {
        m_main.tim_buquanword.start();
    } else if (game == u"tingyinlianxi"_s) {
        playEffect(u"right_"_s + QString::number(m_state.random().bounded(6)) + u".mp3"_s);
        m_main.tim_word_lessonchoice.start();
    }
}

// A wrong answer leaves the word at the front of the pool. It counts one more test, and also sets
// Fav when m_autoAdd is on. The effect is one of think0 to think3, and no timer is started here.
void MovieHost::answeredWrong()
{
    if (poolEmpty())
        return;
    if (m_autoAdd)
        updateCurrentWord(u"TestTotal"_s, u"1"_s, u"Fav"_s, u"1"_s);
    else
        updateCurrentWord(u"TestTotal"_s, u"1"_s);
    playEffect(u"think"_s + QString::number(m_state.random().bounded(4)) + u".mp3"_s);
}

// The word moves to the back so it comes up again after the rest. For example, a pool of a, b, c
// becomes b, c, a before the next memorise round.
void MovieHost::notRemembered()
{
    if (!poolEmpty()) {
        if (m_autoAdd)
            updateCurrentWord(u"Fav"_s, u"1"_s);
        moveCurrentToEnd();
    }
    m_main.tim_word_rember.start();
}

void MovieHost::spelledWrongTwice()
{
    // currentEnglish is read before the word is moved, so the message names the word that was just
    // missed.
    m_state.prompt().info(u"这次所拼写的单词是 “"_s + currentEnglish() + u"” ，你两次都没有拼写正确噢！"_s + u"\r"_s
            + u"遵循更高效记忆单词的规律，本词自动加入到词库最后。"_s + u"\r"_s + u"后面在拼写本词时，一定要用心噢！"_s
            + u"\r"_s + u"点击“确定”按钮，继续进行练习。"_s,
        u"拼写单词说明！"_s);
    if (!poolEmpty())
        moveCurrentToEnd();
    m_main.tim_pinxieword.start();
}

// The activity arrives as an int so it can be compared with the kPlacedBy property stored on the
// windows placed earlier.
void MovieHost::placeInWorkArea(int activityValue)
{
    const auto activity = Activity(activityValue);
    // The window is not in this build yet: the command does nothing.
    if (!m_main.m_catalog.has(activity))
        return;
    m_main.pnl_wnnx_main->hide();
    m_main.pnl_wnnx->hide();
    m_main.pnl_info->hide();
    m_main.pro_word->hide();
    // Every command starts afresh: the window it placed before goes.
    const QList<QPointer<QWidget>> placed = m_main.m_embedded;
    for (const QPointer<QWidget>& open : placed) {
        if (open.isNull() || !open->isVisible() || open->property(kPlacedBy).toInt() != activityValue)
            continue;
        try {
            open->close();
        } catch (...) { }
    }
    // The mark is set only when EmbedWindow returned a window. If it did not, the area stays as it
    // was after the panels were hidden.
    if (QWidget* window = m_main.EmbedWindow(activity))
        window->setProperty(kPlacedBy, activityValue);
}

// This clears more than placeInWorkArea does. It also hides the movie panel and the word info,
// stops the browse and dictation timers and closes every embedded window before lesson study is
// placed.
void MovieHost::placeLessonStudyFromMenu()
{
    if (!m_main.m_catalog.has(Activity::LessonStudy))
        return;
    m_main.pnl_wnnx_main->hide();
    m_main.pnl_wnnx->hide();
    m_main.pnlrszc->hide();
    m_main.pnl_info->hide();
    m_main.pro_word->hide();
    m_main.pnl_wordinfo->hide();
    // Pressing "课文学习" releases the other toggles of its group.
    m_main.TB_kwxx->setChecked(true);
    m_main.tim_word1.stop();
    m_main.tim_tx.stop();
    m_main.closeEmbeddedWindows();
    m_main.placeLessonStudy();
}

void MovieHost::openPointReading()
{
    if (!m_main.m_catalog.has(Activity::PointReading))
        return;
    try {
        // Point reading is created with no parent and handed to showSeparateWindow, so it never
        // joins m_embedded. Any exception it throws is dropped.
        if (QWidget* window = m_main.m_catalog.create(Activity::PointReading, m_state, nullptr))
            m_main.showSeparateWindow(window, 5000);
    } catch (...) { }
}

} // namespace lumoro
