// What each tool-bar button and menu item does. The buttons open by their row's kind of opening
// (services/activity_catalog.h, which also says what a row without its window does).
#include "app/main_window.h"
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

// Shows the message only when the activity is not built, and returns `built` unchanged, so a
// caller can check and tell the pupil in one condition. For example, activityReady(false, "X")
// shows the coming-soon text for X and returns false.
bool Tfrm_Main::activityReady(bool built, const QString& name)
{
    if (!built)
        m_state.prompt().info(ComingSoon(name), u"温馨提示！"_s);
    return built;
}

// An empty name falls back to ActivityName(activity). Readiness here only asks whether the catalog
// has the activity; available() also takes the edition into account.
bool Tfrm_Main::activityReady(Activity activity, const QString& name)
{
    return activityReady(m_catalog.has(activity), name.isEmpty() ? ActivityName(activity) : name);
}

// In an edition with point-reading, lesson study opens as a menu movie in the movie panel (see
// TB_kwxxClick), so that row counts as available without any window of its own. Every other row is
// answered by the catalog.
bool Tfrm_Main::available(const ToolBarActivity& row) const
{
    if (row.opening == Opening::LessonStudy && m_state.edition.DianDu)
        return true;
    return m_catalog.available(row);
}

// The checks run in order: comprehensive-training volume items, new-word practice items
// (popshengci2 included), letters and phonetics, keyboard, then the new-word book. N26 only shows
// a message, so it counts as handled in every build.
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
    // Uses the same index for the catalog's rows and the buttons. This relies on m_toolButtons
    // holding one button per row of m_catalog.toolBar(), in the same order.
    for (qsizetype i = 0; i < m_toolButtons.size(); ++i) {
        const ToolBarActivity& row = m_catalog.toolBar().at(i);
        QToolButton* button = m_toolButtons.at(i);
        const bool ready = available(row);
        // A ready button's tooltip is its caption with the surrounding spaces trimmed. A button
        // not yet ready shows the coming-soon text under the row's pupil name.
        button->setToolTip(ready ? button->text().trimmed() : ComingSoon(row.pupilName()));
        // A toggle of an activity not yet made cannot be pressed: a click only says so, and the
        // activity that was running stays pressed.
        if (button->group() != nullptr && button->isCheckable() != ready) {
            button->setCheckable(ready);
            button->update(); // it may have been drawn pressed
        }
    }
    // Only these five items get a coming-soon tooltip here; the volume items of the two volume
    // menus and N26 keep theirs.
    const std::pair<QAction*, Activity> items[] = { { MenuItem26, Activity::Phonetics },
        { N6, Activity::Phonetics }, { MenuItem1, Activity::KeyboardGame }, { N5, Activity::NewWordBook },
        { popshengci2, Activity::NewWordPractice } };
    for (const auto& [item, activity] : items)
        item->setToolTip(hasHandler(item) ? item->text() : ComingSoon(activity));
    // Qt menus do not show their items' tooltips unless told to, so these menus are switched on
    // for the coming-soon hints.
    popshengci->setToolTipsVisible(true);
    popshengzi->setToolTipsVisible(true);
    popzxxx->setToolTipsVisible(true);
}

// Returns the text of the current tree item's parent, which is the unit of the selected lesson.
// The result is empty when nothing is selected or the current item has no parent.
QString Tfrm_Main::selectedUnitCaption() const
{
    const QTreeWidgetItem* lesson = tv_mulu->currentItem();
    const QTreeWidgetItem* unit = lesson != nullptr ? lesson->parent() : nullptr;
    return unit != nullptr ? unit->text(0) : QString();
}

// Same two steps as hideEvent: they stop the dictation's next word and the movie host's browsing
// before another window takes the pupil away.
void Tfrm_Main::stopWordTimers()
{
    tim_tx.stop();
    m_movieHost->stopBrowsing();
}

// The window deletes itself when closed, and the QPointer list lets the destructor delete only
// those still open. A window already listed is not appended again, as when the new-word practice
// window is reused. Parking comes after show(), so the main window steps aside for a window that
// is already visible.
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

// Every case returns, so a click does exactly one kind of opening. Only some cases check readiness
// here; the others check it in their handler.
void Tfrm_Main::openActivity(const ToolBarActivity& row)
{
    switch (row.opening) {
    case Opening::LessonStudy:
        TB_kwxxClick();
        return;
    case Opening::WordMenuMovie:
        showWordMenuMovie(row.movie);
        return;
    case Opening::Dictation:
        // Only the pupil's click asks whether the dictation is built: the same action also resets
        // a running dictation for the other buttons.
        if (activityReady(available(row), row.pupilName()))
            TB_listenAndWriteClick();
        return;
    case Opening::WorkArea:
        openInWorkArea(row);
        return;
    case Opening::RunWindow:
        openRunWindow(row);
        return;
    case Opening::Training:
        if (!activityReady(available(row), row.pupilName()) || !ConfirmLeaveDictation())
            return;
        openTrainingButton(toolButton(row.id));
        return;
    case Opening::Menu:
        // The menu dropped down on the press; its items do the work.
        return;
    // close() goes through closeEvent, which releases the sound and word lists and then requests
    // the end of the program.
    case Opening::Exit:
        close();
        return;
    }
}

// Finds the lesson-study row through its button's object name. With no such button, or a name that
// matches no row, the click does nothing.
void Tfrm_Main::TB_kwxxClick()
{
    QToolButton* button = toolButton(Opening::LessonStudy);
    const ToolBarActivity* row
        = button != nullptr ? m_catalog.toolBarActivity(button->objectName()) : nullptr;
    if (row == nullptr || !activityReady(available(*row), row->pupilName()))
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

// The order is: check readiness, confirm leaving the dictation, make the window, then clear the
// area. A row with a factory uses it with an empty request; otherwise the catalog makes the row's
// first needed activity, which relies on row.needs not being empty.
void Tfrm_Main::openInWorkArea(const ToolBarActivity& row)
{
    if (!activityReady(available(row), row.pupilName()))
        return;
    if (row.asksLeaving && !ConfirmLeaveDictation())
        return;
    // Made before the working area is cleared: a window whose content cannot be read reports it
    // (the general error report) and leaves the running activity in view.
    QWidget* window = row.factory ? row.factory(m_state, pnl_rszc, {})
                                  : m_catalog.create(row.needs.constFirst(), m_state, pnl_rszc);
    ClearWorkArea();
    pnlrszc->hide();
    if (window != nullptr)
        embed(window);
}

// The run window lives for the whole run (runWindow makes it on first need) and is only shown and
// raised again. Word timers stop only when the row parks the main window.
void Tfrm_Main::openRunWindow(const ToolBarActivity& row)
{
    if (!activityReady(available(row), row.pupilName()))
        return;
    if (row.asksLeaving && !ConfirmLeaveDictation())
        return;
    QWidget* window = runWindow(row.needs.constFirst());
    if (window == nullptr)
        return;
    window->show();
    window->raise();
    window->activateWindow();
    if (row.parkOffset > 0) {
        ParkMainWindow(row.parkOffset, window);
        stopWordTimers();
    }
}

// Loads the menu movie and passes it the selected unit's caption in its variable str_choicebook.
// The caption is empty when no lesson is selected.
void Tfrm_Main::showMenuMovie(const QString& file)
{
    flashbg->PutMovie(file);
    flashbg->SetVariable(u"str_choicebook"_s, selectedUnitCaption());
}

// The area is cleared before the word check. A lesson without words therefore leaves the area
// cleared rather than the previous activity in view.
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

// A training button with a volume menu pops that menu up just below the button's left edge.
// Without a menu, volume 1 opens directly, captioned with popshengci2's hint.
void Tfrm_Main::openTrainingButton(QToolButton* button)
{
    if (button != nullptr && button->menu() != nullptr) {
        // The volume menu does the work.
        button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
        return;
    }
    openTraining(1, Hint(popshengci2));
}

// When the window cannot be made, nothing else changes. Otherwise the word timers stop and the
// main window is parked with offset 5000 until the training closes.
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

// The item's Tag is the volume ordinal, and its text becomes the training's caption.
void Tfrm_Main::N14Click(QAction* item)
{
    if (!activityReady(Activity::ComprehensiveTraining) || !ConfirmLeaveDictation())
        return;
    openTraining(Tag(item), item->text());
}

// The movie file is the item's hint plus ".dat" (hint "abc" gives "abc.dat"). The window is
// application-modal and does not park the main window. The timers stop even if making the window
// then fails.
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

// Instead of asking ConfirmLeaveDictation, a dictation whose word timer is running is toggled
// through TB_listenAndWriteClick before the game opens.
void Tfrm_Main::MenuItem1Click()
{
    if (!activityReady(Activity::KeyboardGame))
        return;
    if (tim_tx.isActive())
        TB_listenAndWriteClick();
    if (QWidget* game = m_catalog.create(Activity::KeyboardGame, m_state, nullptr))
        showSeparateWindow(game, 0, true);
}

// The book is kept in m_runWindows, so one window is reused until it is deleted; the QPointer then
// reads null and the next click makes a new one. The main window is hidden rather than parked.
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

// Each click makes a new practice window, and m_newWordPractice tracks the latest one. Parking
// happens here, so showSeparateWindow gets offset 0 and does not park a second time.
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

// Unlike N24Click, the single-volume practice window is reused while it exists and made again only
// after it has been deleted.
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

// Only a message, which is why hasHandler counts N26 as handled in every build.
void Tfrm_Main::N26Click()
{
    m_state.prompt().info(
        u"[生词本]中的生词，是单词学习或练习时，自动将做错的单词添加进的。\r\r\r也可以自己在学习单词或练习时，手动添加单词至生词本！\r\r\r在初次软件时，生词本中是没有任何生词记录的！"_s,
        u"生词说明！"_s);
}

} // namespace lumoro
