// The table of handlers: what each tool-bar button and menu item does. An activity whose window is
// not in this build has no handler: its button or item stays enabled, and a click tells the pupil
// that it is still being made.
#include "app/main_window.h"
#include "content/content_paths.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "services/prompt.h"
#include "wordgames/movie_host.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

QString ComingSoon(const QString& name)
{
    return u"「"_s + name + u"」还在制作中，敬请期待！"_s;
}

QString ComingSoon(Activity activity)
{
    return ComingSoon(ActivityName(activity));
}

} // namespace

bool Tfrm_Main::activityReady(bool built, const QString& name)
{
    if (!built)
        m_state.prompt().info(ComingSoon(name), u"温馨提示！"_s);
    return built;
}

bool Tfrm_Main::activityReady(Activity activity, const QString& name)
{
    return activityReady(m_catalog.has(activity), name.isEmpty() ? ActivityName(activity) : name);
}

bool Tfrm_Main::hasHandler(const QToolButton* button) const
{
    if (button == TB_kwxx)
        return m_state.edition.DianDu || m_catalog.has(Activity::LessonStudy);
    if (button == tb_wordStudy || button == tb_word_practice || button == TB_Szb || button == ToolButton2)
        return true;
    if (button == TB_listenAndWrite)
        return dictationAvailable();
    if (button == TB_jzlx)
        return m_catalog.has(Activity::SentencePractice);
    if (button == TB_lccj)
        return m_catalog.has(Activity::WordOrder);
    if (button == ToolButton5)
        return m_catalog.has(Activity::WordTable);
    if (button == tb_sentence)
        return m_catalog.has(Activity::EasyMemorisingRange);
    if (button == TB_rszc)
        return m_catalog.has(Activity::ComprehensiveTraining);
    if (button == ToolButton1)
        return m_catalog.has(Activity::Phonetics) || m_catalog.has(Activity::KeyboardGame);
    return false;
}

bool Tfrm_Main::hasHandler(const QAction* item) const
{
    if (std::find(pop_ceshiItems.begin(), pop_ceshiItems.end(), item) != pop_ceshiItems.end())
        return m_catalog.has(Activity::ComprehensiveTraining);
    if (std::find(popshengciItems.begin(), popshengciItems.end(), item) != popshengciItems.end()
        || item == popshengci2)
        return m_catalog.has(Activity::NewWordPractice);
    if (item == MenuItem26 || item == N6)
        return m_catalog.has(Activity::Phonetics);
    if (item == MenuItem1)
        return m_catalog.has(Activity::KeyboardGame);
    if (item == N5)
        return m_catalog.has(Activity::NewWordBook);
    return item == N26;
}

void Tfrm_Main::updateHandlerTable()
{
    for (QToolButton* button : { tb_wordStudy, tb_word_practice, TB_Szb, ToolButton2 })
        button->setToolTip(button->text().trimmed());
    const std::pair<QToolButton*, Activity> buttons[]
        = { { TB_kwxx, Activity::LessonStudy }, { TB_listenAndWrite, Activity::DictationList },
              { TB_jzlx, Activity::SentencePractice }, { TB_lccj, Activity::WordOrder },
              { ToolButton5, Activity::WordTable }, { tb_sentence, Activity::EasyMemorisingRange },
              { TB_rszc, Activity::ComprehensiveTraining }, { ToolButton1, Activity::Phonetics } };
    for (const auto& [button, activity] : buttons) {
        const bool available = hasHandler(button);
        button->setToolTip(available ? button->text().trimmed() : ComingSoon(activity));
        // A toggle of an activity not yet made cannot be pressed: a click only says so, and the
        // activity that was running stays pressed.
        if (button->group() != nullptr && button->isCheckable() != available) {
            button->setCheckable(available);
            button->update(); // it may have been drawn pressed
        }
    }
    const std::pair<QAction*, Activity> items[] = { { MenuItem26, Activity::Phonetics },
        { N6, Activity::Phonetics }, { MenuItem1, Activity::KeyboardGame }, { N5, Activity::NewWordBook },
        { popshengci2, Activity::NewWordPractice } };
    for (const auto& [item, activity] : items)
        item->setToolTip(hasHandler(item) ? item->text() : ComingSoon(activity));
    popshengci->setToolTipsVisible(true);
    popshengzi->setToolTipsVisible(true);
    popzxxx->setToolTipsVisible(true);
}

QString Tfrm_Main::selectedUnitCaption() const
{
    const QTreeWidgetItem* lesson = tv_mulu->currentItem();
    const QTreeWidgetItem* unit = lesson != nullptr ? lesson->parent() : nullptr;
    return unit != nullptr ? unit->text(0) : QString();
}

void Tfrm_Main::stopWordTimers()
{
    tim_tx.stop();
    m_movieHost->tim_word1.stop();
}

void Tfrm_Main::showSeparateWindow(QWidget* window, int parkOffset, bool modal)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!m_separateWindows.contains(window))
        m_separateWindows.append(window);
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    if (parkOffset > 0)
        ParkMainWindow(parkOffset, window);
}

void Tfrm_Main::TB_kwxxClick()
{
    if (!activityReady(hasHandler(TB_kwxx), ActivityName(Activity::LessonStudy)))
        return;
    ClearWorkArea();
    if (m_state.edition.DianDu) {
        ShowMoviePanel();
        IgnoreFailure("showing the lesson menu movie", [this] { showMenuMovie(u"kwxx.dat"_s); });
    } else {
        // The menu movie of another lesson or edition must not stay behind the window.
        pnlrszc->hide();
        placeLessonStudy();
    }
}

void Tfrm_Main::showMenuMovie(const QString& file)
{
    flashbg->PutMovie(file);
    flashbg->SetVariable(u"str_choicebook"_s, selectedUnitCaption());
}

void Tfrm_Main::showWordMenuMovie(const QString& file)
{
    ClearWorkArea();
    if (!CheckLessonWords(u"学习说明！"_s))
        return;
    ShowMoviePanel();
    showMenuMovie(file);
}

void Tfrm_Main::tb_wordStudyClick()
{
    showWordMenuMovie(u"sysdcxx.dat"_s);
}

void Tfrm_Main::tb_word_practiceClick()
{
    showWordMenuMovie(u"sysdclx.dat"_s);
}

void Tfrm_Main::TB_jzlxClick()
{
    if (!activityReady(Activity::SentencePractice))
        return;
    ClearWorkArea();
    pnlrszc->hide();
    EmbedWindow(Activity::SentencePractice);
}

void Tfrm_Main::TB_lccjClick()
{
    if (!activityReady(Activity::WordOrder))
        return;
    ReadOrderSentences(ResolveContentPath(m_state.lesson.LessonTimingStem + u".lrc"_s), m_state.random(),
        m_state.orderSentences);
    ClearWorkArea();
    pnlrszc->hide();
    EmbedWindow(Activity::WordOrder);
}

void Tfrm_Main::ToolButton5Click()
{
    if (!activityReady(Activity::WordTable) || !ConfirmLeaveDictation())
        return;
    QWidget* table = runWindow(Activity::WordTable);
    if (table == nullptr)
        return;
    table->show();
    table->raise();
    table->activateWindow();
    ParkMainWindow(5000, table);
    stopWordTimers();
}

void Tfrm_Main::tb_sentenceClick()
{
    if (!activityReady(Activity::EasyMemorisingRange) || !ConfirmLeaveDictation())
        return;
    if (QWidget* range = runWindow(Activity::EasyMemorisingRange)) {
        range->show();
        range->raise();
        range->activateWindow();
    }
}

void Tfrm_Main::TB_rszcClick()
{
    if (!activityReady(Activity::ComprehensiveTraining) || !ConfirmLeaveDictation())
        return;
    if (TB_rszc->menu() != nullptr) {
        // The volume menu does the work.
        pop_ceshi->popup(TB_rszc->mapToGlobal(QPoint(0, TB_rszc->height())));
        return;
    }
    openTraining(1, Hint(popshengci2));
}

void Tfrm_Main::openTraining(int volumeOrdinal, const QString& volumeCaption)
{
    ActivityRequest request;
    request.volumeOrdinal = volumeOrdinal;
    request.volumeCaption = volumeCaption;
    QWidget* training = m_catalog.create(Activity::ComprehensiveTraining, m_state, nullptr, request);
    if (training == nullptr)
        return;
    stopWordTimers();
    showSeparateWindow(training, 5000);
}

void Tfrm_Main::N14Click(QAction* item)
{
    if (!activityReady(Activity::ComprehensiveTraining) || !ConfirmLeaveDictation())
        return;
    openTraining(Tag(item), item->text());
}

void Tfrm_Main::MenuItem26Click(QAction* item)
{
    if (!activityReady(Activity::Phonetics))
        return;
    stopWordTimers();
    IgnoreFailure("opening the letters or phonetics window", [this, item] {
        ActivityRequest request;
        request.moviePath = Hint(item) + u".dat"_s;
        request.caption = item->text();
        if (QWidget* phonetics = m_catalog.create(Activity::Phonetics, m_state, nullptr, request))
            showSeparateWindow(phonetics, 0, true);
    });
}

void Tfrm_Main::MenuItem1Click()
{
    if (!activityReady(Activity::KeyboardGame))
        return;
    if (tim_tx.isActive())
        TB_listenAndWriteClick();
    if (QWidget* game = m_catalog.create(Activity::KeyboardGame, m_state, nullptr))
        showSeparateWindow(game, 0, true);
}

void Tfrm_Main::N5Click()
{
    if (!activityReady(Activity::NewWordBook) || !ConfirmLeaveDictation())
        return;
    stopWordTimers();
    QPointer<QWidget>& book = m_runWindows[Activity::NewWordBook];
    if (book.isNull())
        book = m_catalog.create(Activity::NewWordBook, m_state, nullptr);
    if (book.isNull())
        return;
    book->show();
    book->raise();
    book->activateWindow();
    // The book shows the main window again when it closes.
    hide();
}

void Tfrm_Main::N24Click(QAction* item)
{
    if (!activityReady(Activity::NewWordPractice) || !ConfirmLeaveDictation())
        return;
    ActivityRequest request;
    request.volumeOrdinal = Tag(item);
    request.openerMark = QString();
    request.caption = u"生词练习————"_s + Hint(item);
    request.title = Hint(item) + u"生词练习"_s;
    QWidget* practice = m_catalog.create(Activity::NewWordPractice, m_state, nullptr, request);
    if (practice == nullptr)
        return;
    m_newWordPractice = practice;
    ParkMainWindow(8000, practice);
    showSeparateWindow(practice, 0);
}

void Tfrm_Main::popshengci2Click()
{
    if (!activityReady(Activity::NewWordPractice) || !ConfirmLeaveDictation())
        return;
    if (m_newWordPractice.isNull()) {
        ActivityRequest request;
        request.volumeOrdinal = Tag(popshengci2);
        request.caption = u"生词练习————"_s + Hint(popshengci2);
        request.title = Hint(popshengci2) + u"生词练习"_s;
        m_newWordPractice = m_catalog.create(Activity::NewWordPractice, m_state, nullptr, request);
        if (m_newWordPractice.isNull())
            return;
    }
    ParkMainWindow(8000, m_newWordPractice);
    showSeparateWindow(m_newWordPractice, 0);
}

void Tfrm_Main::N26Click()
{
    m_state.prompt().info(
        u"[生词本]中的生词，是单词学习或练习时，自动将做错的单词添加进的。\r\r\r也可以自己在学习单词或练习时，手动添加单词至生词本！\r\r\r在初次软件时，生词本中是没有任何生词记录的！"_s,
        u"生词说明！"_s);
}

void Tfrm_Main::ToolButton2Click()
{
    close();
}

} // namespace lumoro
