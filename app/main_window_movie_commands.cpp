// The main window as the movie host's site: the commands of the game movies go to the host, which
// owns the games; what the host asks of the window is answered here.
#include "app/main_window.h"
#include "app/work_area_layout.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "wordgames/movie_host.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The activity a movie command placed in the working area, kept on the window it placed.
const char* const kPlacedBy = "lumoroMovieCommand";

// The title of the menu movies' card that opens the activity (movies/kwxx.dat, sysdcxx.dat,
// sysdclx.dat): the name the pupil just clicked.
QString MenuCardName(Activity activity)
{
    switch (activity) {
    case Activity::LessonStudy:
        return u"课文同步"_s;
    case Activity::PointReading:
        return u"课本点读"_s;
    case Activity::WordStudy:
        return u"单词详解"_s;
    case Activity::WordSpelling:
        return u"拼写单词"_s;
    default:
        return ActivityName(activity);
    }
}

} // namespace

void Tfrm_Main::flashbgHandleFSCommand(const QString& command, const QString& args)
{
    m_movieHost->flashbgHandleFSCommand(command, args);
}

bool Tfrm_Main::moviePanelShown() const
{
    return !pnlrszc->isHidden();
}

void Tfrm_Main::showBrowseProgress(int maximum)
{
    const QRect area(pnl_rszc->mapTo(this, QPoint(0, 0)), pnl_rszc->size());
    pro_word->setGeometry(ProgressOverStatusBar(area, sb_state->geometry()));
    pro_word->setRange(0, maximum);
    pro_word->setFormat(u"%v / %m"_s);
    pro_word->setValue(0);
    pro_word->show();
    pro_word->raise();
}

void Tfrm_Main::setBrowseProgress(int value, const QString& hint)
{
    SetHint(pro_word, hint);
    pro_word->setToolTip(hint);
    pro_word->setValue(value);
}

void Tfrm_Main::hideBrowseProgress()
{
    pro_word->hide();
}

void Tfrm_Main::placeFromMovie(Activity activity)
{
    if (!activityReady(activity, MenuCardName(activity)))
        return;
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();
    pnl_info->hide();
    pro_word->hide();
    // Every command starts afresh: the window it placed before goes.
    const QList<QPointer<QWidget>> placed = m_embedded;
    for (const QPointer<QWidget>& open : placed) {
        if (open.isNull() || !open->isVisible() || open->property(kPlacedBy).toInt() != int(activity))
            continue;
        IgnoreFailure("closing the window a movie command placed", [&open] { open->close(); });
    }
    if (QWidget* window = EmbedWindow(activity))
        window->setProperty(kPlacedBy, int(activity));
}

void Tfrm_Main::placeLessonStudyFromMenu()
{
    if (!activityReady(Activity::LessonStudy, MenuCardName(Activity::LessonStudy)))
        return;
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();
    pnlrszc->hide();
    pnl_info->hide();
    pro_word->hide();
    pnl_wordinfo->hide();
    // Pressing "课文学习" releases the other toggles of its group.
    if (QToolButton* button = toolButton(Opening::LessonStudy))
        button->setChecked(true);
    m_movieHost->stopBrowsing();
    tim_tx.stop();
    closeEmbeddedWindows();
    placeLessonStudy();
}

void Tfrm_Main::openPointReading()
{
    if (!activityReady(Activity::PointReading, MenuCardName(Activity::PointReading)))
        return;
    IgnoreFailure("opening point-reading", [this] {
        if (QWidget* window = m_catalog.create(Activity::PointReading, m_state, nullptr))
            showSeparateWindow(window, 5000);
    });
}

} // namespace lumoro
