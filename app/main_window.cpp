#include "app/main_window.h"

#include "app/edition_chooser.h"
#include "app/first_frame.h"
#include "app/right_click_filter.h"
#include "services/error_report.h"
#include "wordgames/movie_host.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace lumoro {

QString Hint(const QObject* element)
{
    return element != nullptr ? element->property("hint").toString() : QString();
}

void SetHint(QObject* element, const QString& hint)
{
    if (element != nullptr)
        element->setProperty("hint", hint);
}

int Tag(const QAction* item)
{
    return item != nullptr ? item->data().toInt() : 0;
}

Tfrm_Main::Tfrm_Main(
    const Services& services, const QString& programFolder, ActivityCatalog catalog, QWidget* parent)
    : QMainWindow(parent)
    , m_state(services, programFolder)
    , m_catalog(std::move(catalog))
    , m_rightClicks(new RightClickFilter(this))
{
    setObjectName(u"frm_Main"_s);
    m_state.mainWindow = this;
    m_canPlaceWindows = !QGuiApplication::platformName().startsWith(u"wayland"_s);

    buildToolBar();
    buildMenus();
    buildWorkArea();
    buildStatusBar();
    buildHiddenElements();
    connectHandlers();
    m_movieHost = new MovieHost(*this, m_state, this);

    // FormCreate. The shared buffers and the pool are members of the state, made with it.
    loadjiaocai(u"PQ"_s);
    m_firstShow = true;
    m_state.MovieBaseDir = MovieBaseDir(m_state.programFolder);

    setMinimumSize(860, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->geometry().width(), screen->availableGeometry().height());
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(u"Lumoro"_s);
}

Tfrm_Main::~Tfrm_Main()
{
    if (m_rightClicks != nullptr && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(m_rightClicks);
    // Separate windows have no parent; the main window made them and ends them.
    for (auto& [activity, window] : m_runWindows)
        delete window.data();
    for (const QPointer<QWidget>& window : std::as_const(m_separateWindows))
        delete window.data();
}

void Tfrm_Main::CreateRunWindows()
{
    if (m_runWindowsMade)
        return;
    m_runWindowsMade = true;
    // Asked here rather than while the window is built: the answer needs the sound device open,
    // and waiting for it held back the first frame. The windows that record are made from here
    // on (or on first use, later still).
    m_state.RecordingAvailable = false;
    IgnoreFailure("asking for a recording device",
        [this] { m_state.RecordingAvailable = m_state.audio().recordingAvailable(); });
    for (Activity activity : kRunWindows) {
        if (!m_catalog.has(activity) || m_runWindows.contains(activity))
            continue;
        // A window that cannot be made stays absent; its activity then does nothing.
        IgnoreFailure("making a window of the run", [this, activity] {
            if (QWidget* window = m_catalog.create(activity, m_state, nullptr))
                m_runWindows[activity] = window;
        });
    }
}

QWidget* Tfrm_Main::runWindow(Activity activity)
{
    CreateRunWindows();
    const auto found = m_runWindows.find(activity);
    return found == m_runWindows.end() ? nullptr : found->second.data();
}

void Tfrm_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // FormShow
    if (m_firstShow) {
        m_firstShow = false;
        CallAtFirstExposure(*this, [this] {
            m_windowPlaced = true;
            if (pnlrszc->isVisible())
                placeMoviePlayer();
        });
        Guarded(m_state.prompt(), [this] { showjiaocai(); });
        if (!pnlrszc->isVisible() && !pnl_wordinfo->isVisible() && m_embedded.isEmpty())
            pnl_info->show();
        tim_reg.start();
        CallAfterFirstFrame(*this, [this] { CreateRunWindows(); });
    }
    m_rightClicks->install();
}

void Tfrm_Main::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous())
        return;
    // FormHide
    tim_tx.stop();
    m_movieHost->stopBrowsing();
}

void Tfrm_Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void Tfrm_Main::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    endProgram();
}

void Tfrm_Main::FormClose()
{
    if (m_hint == kProgramErrorMark || m_released)
        return;
    m_released = true;
    hide();
    // Each release on its own: one failing must not keep the others from running.
    IgnoreFailure("freeing the program's sound channel", [this] {
        m_state.audio().freeChannel(m_state.CurrentSound);
        m_state.CurrentSound = 0;
    });
    IgnoreFailure("releasing the lesson sound", [this] { m_state.soundBuffer = SharedSoundBuffer(); });
    IgnoreFailure("releasing the word lists", [this] {
        m_state.words = {};
        m_state.fillers = {};
        m_state.orderSentences.clear();
    });
}

void Tfrm_Main::endProgram()
{
    if (m_programEnded)
        return;
    m_programEnded = true;
    Q_EMIT programEndRequested();
}

void Tfrm_Main::tim_regTimer()
{
    tim_reg.stop();
    if (m_chooser.isNull()) {
        m_chooser = new Tfrmjiaocai(
            m_state.programFolder,
            [this](const QString& code) {
                Guarded(m_state.prompt(), [this, &code] {
                    loadjiaocai(code);
                    if (!m_programEnded)
                        showjiaocai();
                });
            },
            this);
    }
    // Modal, but without a nested event loop: the start-up goes on under it.
    m_chooser->setWindowModality(Qt::ApplicationModal);
    m_chooser->show();
    m_chooser->raise();
    m_chooser->activateWindow();
}

} // namespace lumoro
