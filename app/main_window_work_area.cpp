// The common steps every activity of the main window goes through: clearing the working area,
// showing the movie panel, placing a window inside the area, parking the main window, the
// dictation guard and the no-words check, and the layout on resizing.
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/work_area_layout.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "services/prompt.h"
#include "wordgames/movie_host.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

void Tfrm_Main::ClearWorkArea()
{
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();
    pnl_info->hide();
    pro_word->hide();
    pnl_wordinfo->hide();
    m_movieHost->stopBrowsing();
    tim_tx.stop();
    tim_left.stop();
    closeEmbeddedWindows();
}

void Tfrm_Main::showStartPanel()
{
    ClearWorkArea();
    pnlrszc->hide();
    pnl_info->show();
    pnl_info->raise();
    QToolButton* lessonStudy = toolButton(Opening::LessonStudy);
    if (QButtonGroup* group = lessonStudy != nullptr ? lessonStudy->group() : nullptr) {
        group->setExclusive(false);
        for (QAbstractButton* toggle : group->buttons())
            toggle->setChecked(false);
        group->setExclusive(true);
    }
}

void Tfrm_Main::closeEmbeddedWindows()
{
    const QList<QPointer<QWidget>> windows = m_embedded;
    m_embedded.clear();
    for (const QPointer<QWidget>& window : windows) {
        if (window.isNull())
            continue;
        IgnoreFailure("closing an embedded window", [this, &window] {
            if (window->isVisible())
                window->close();
            // Windows that refused to close stay listed, so the next clearing tries again.
            if (!window.isNull() && window->isVisible())
                m_embedded.append(window);
        });
    }
}

void Tfrm_Main::ShowMoviePanel()
{
    pnlrszc->show();
    pnlrszc->raise();
    placeMoviePlayer();
}

void Tfrm_Main::placeMoviePlayer()
{
    // The movie is drawn in software, whole, at every size it is given. Until the window system
    // has placed the window its size is only the program's guess (the maximised window loses its
    // frame, the status bar settles when its texts arrive), so the movie waits at no size, where
    // it draws nothing, and draws its first picture once, at the size it is shown at.
    flashbg->setGeometry(m_windowPlaced ? MoviePlayerGeometry(pnlrszc->size()) : QRect());
}

QWidget* Tfrm_Main::EmbedWindow(Activity activity)
{
    try {
        QWidget* window = m_catalog.create(activity, m_state, pnl_rszc);
        return window == nullptr ? nullptr : embed(window);
    } catch (...) {
        // The working area then shows whatever was left visible.
        LogIgnoredException("placing a window in the working area");
        return nullptr;
    }
}

QWidget* Tfrm_Main::embed(QWidget* window)
{
    if (window->parentWidget() != pnl_rszc)
        window->setParent(pnl_rszc, Qt::Widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(pnl_rszc->rect());
    window->show();
    window->raise();
    m_embedded.append(window);
    return window;
}

void Tfrm_Main::placeLessonStudy()
{
    QWidget* window = runWindow(Activity::LessonStudy);
    if (window == nullptr) {
        EmbedWindow(Activity::LessonStudy);
        return;
    }
    try {
        if (window->parentWidget() != pnl_rszc)
            window->setParent(pnl_rszc, Qt::Widget);
        window->setGeometry(pnl_rszc->rect());
        window->show();
        window->raise();
        if (!m_embedded.contains(window))
            m_embedded.append(window);
    } catch (...) {
        LogIgnoredException("placing lesson study");
        EmbedWindow(Activity::LessonStudy);
    }
}

void Tfrm_Main::ParkMainWindow(int offset, QWidget* openedWindow)
{
    if (m_parked)
        return;
    Parking parking;
    parking.offset = offset;
    parking.moved = m_canPlaceWindows;
    parking.wasMaximized = isMaximized();
    parking.openedWindow = openedWindow;
    m_parked = parking;
    if (openedWindow != nullptr) {
        openedWindow->installEventFilter(this);
        connect(openedWindow, &QObject::destroyed, this, &Tfrm_Main::UnparkMainWindow, Qt::UniqueConnection);
    }
    if (parking.moved)
        move(-x() - offset, y());
    else
        hide();
}

void Tfrm_Main::UnparkMainWindow()
{
    if (!m_parked)
        return;
    const Parking parking = *m_parked;
    m_parked.reset();
    if (QWidget* opened = parking.openedWindow.data()) {
        opened->removeEventFilter(this);
        disconnect(opened, &QObject::destroyed, this, &Tfrm_Main::UnparkMainWindow);
    }
    if (parking.moved) {
        move(-x() - parking.offset, y());
        if (parking.wasMaximized && !isMaximized())
            showMaximized();
    } else {
        show();
        raise();
        activateWindow();
    }
}

bool Tfrm_Main::dictationRunning() const
{
    // A paused dictation runs on as much as one whose timer ticks.
    const bool running = tim_tx.isActive() || (m_dictation != nullptr && m_dictation->isPaused());
    const QToolButton* button = toolButton(Opening::Dictation);
    // A click on a pressed row moves the check to it before its handler asks; the dictation's panel
    // is still in view then.
    return running && ((button != nullptr && button->isChecked()) || !pnl_wnnx->isHidden());
}

bool Tfrm_Main::ConfirmLeaveDictation()
{
    if (!dictationRunning())
        return true;
    const bool leave = m_state.prompt().question(
        u"当前正在进行单词听写，你确定不进行单词听写了吗？\r\r\r点击“是”后，将结束单词听写，进入您选所的训练内容！"_s,
        u"确定不进行单词听写了吗？"_s);
    if (!leave) {
        // The dictation stays the pressed activity (a pressed row's click took the check).
        if (QToolButton* button = toolButton(Opening::Dictation))
            button->setChecked(true);
        return false;
    }
    tim_tx.stop();
    TB_listenAndWriteClick();
    return true;
}

bool Tfrm_Main::CheckLessonWords(const QString& title)
{
    if (!m_state.words.Chinese.isEmpty())
        return true;
    closeEmbeddedWindows();
    if (imgwordinfo->pixmap().isNull()) {
        imgwordinfo->setPixmap(NoWordsPicture());
        imgwordinfo->adjustSize();
    }
    lbl_wordinfo->adjustSize();
    pnl_wordinfo->show();
    pnl_wordinfo->raise();
    pnlrszc->hide();
    FormResize();
    m_state.prompt().info(
        u"您当前选择的单元，对应的课本中不包含相应的单词内容！\r\r\r请选择其它单元进行相关单词的学习与训练！"_s,
        title);
    return false;
}

void Tfrm_Main::FormResize()
{
    // Resizing runs during construction too, before every element exists.
    if (pnlrszc == nullptr || pnl_wordinfo == nullptr || sb_state == nullptr || pro_word == nullptr)
        return;
    IgnoreFailure("laying out the main window", [this] {
        if (pnlrszc->isVisible())
            placeMoviePlayer();
        if (pnl_wnnx->isVisible()) {
            btn_wnnxshow();
        } else if (pro_word->isVisible()) {
            const QRect area(pnl_rszc->mapTo(this, QPoint(0, 0)), pnl_rszc->size());
            pro_word->setGeometry(ProgressOverStatusBar(area, sb_state->geometry()));
            pro_word->raise();
        }
        const NoWordsPlacement placement
            = NoWordsLayout(pnl_wordinfo->size(), imgwordinfo->size(), lbl_wordinfo->size());
        imgwordinfo->move(placement.picture);
        lbl_wordinfo->move(placement.label);
    });
}

bool Tfrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize
        && (watched == pnl_rszc || watched == pnlrszc || watched == pnl_wordinfo))
        FormResize();
    if (event->type() == QEvent::Resize && watched == TOBzhuanti)
        fitToolBar();
    if (event->type() == QEvent::Resize && watched == sb_state)
        fitStatusBar();
    if (m_parked && watched == m_parked->openedWindow.data() && event->type() == QEvent::Hide
        && !event->spontaneous())
        UnparkMainWindow();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace lumoro
