// Point-reading: building the window, laying it out, showing and closing it, and the events of the
// page area (hotspots, right click, double click, dragging).
#include "reading/point_reading.h"

#include "reading/point_reading_overlay.h"
#include "reading/point_reading_rules.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/guarded_handler.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Builds the point-reading window, lays out its parts and handles the pointer events of the page
// area. The constructor sizes bubbles from the primary screen, or from 1366 by 768 when there is
// none. It then builds elements, menus, handlers and the recorder in that order, fills the screen
// and lays out. FormShow acts once per window through m_opened, loading today's heat map and book
// 1; FormClose stops playback and unparks the main window. layOut divides the width between the
// page scroll box, the toggle strip and the control area, and placeButtonBar centres the bar over
// the box. eventFilter passes hotspot, picture, book-label and note-panel events to their
// handlers, most through Guarded, and dragPicture scrolls the page while the left button is held.
constexpr int kControlWidth = 262;
// The strip holding the button that hides or shows the control area, placed just left of it.
constexpr int kToggleWidth = 18;
// Rows and columns of the page table share this size, so its cells are square.
constexpr int kCellSize = 60;
constexpr int kBarButtonHeight = 40;
constexpr int kBarMargin = 5;
// The note panel's fixed size; buildNotePanel places every child at absolute positions computed
// from it.
constexpr QSize kNotePanelSize { 448, 260 };

// Holds the hotspot number 1 to 320; eventFilter checks for it first to tell hotspots apart from
// other watched widgets.
const char* const kHotspotProperty = "lumoroHotspot";

QPushButton* BarButton(QWidget* parent, const QString& name, const QString& text)
{
    QPushButton* button = StyledButton(parent, name, text, "secondary");
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

Tfrm_LessonClick::Tfrm_LessonClick(ProgramState& state, QWidget* parent, const QString& heatMapFile)
    : ActivityWindow(state, parent, Qt::Window | Qt::FramelessWindowHint)
    , m_span(state.audio(), state.soundBuffer)
    , m_heatMap(heatMapFile.isEmpty() ? PracticeHeatMap::EditionFile(state.editionCode()) : heatMapFile)
{
    setObjectName(u"frm_LessonClick"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(ActivityStyleSheet());
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
        ? QGuiApplication::primaryScreen()->geometry()
        : QRect(0, 0, 1366, 768);
    m_defaultBubbleSize = DefaultBubbleSize(screen.width());
    m_bubbleSize = m_defaultBubbleSize;
    // buildButtonBar reads m_smallScreen, so it has to be set before buildElements runs.
    m_smallScreen = screen.width() <= 1024;
    m_stored = StoredPageSize(state.edition.ibookWidth, state.edition.ibookHeight);
    // Order matters: handlers need the buttons, the recorder is placed in pnlmulu, layOut uses the
    // geometry set just before it, and adaptBookMenu needs the book items made by buildMenus.
    buildElements();
    buildMenus();
    connectHandlers();
    setUpRecorder();
    setGeometry(screen);
    layOut();
    FitToBox();
    adaptBookMenu();
}

Tfrm_LessonClick::~Tfrm_LessonClick()
{
    // Stopping the timer keeps its timeout from reaching FTimerTimer while the window is being
    // destroyed.
    m_span.FTimer.stop();
}

void Tfrm_LessonClick::buildElements()
{
    sbox = new QScrollArea(this);
    sbox->setObjectName(u"sbox"_s);
    sbox->setFrameShape(QFrame::NoFrame);
    sbox->setStyleSheet(u"QScrollArea#sbox, QScrollArea#sbox > QWidget > QWidget { background: black; }"_s);
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page widget keeps its own size and can be larger than the box; with both bars off, only
    // dragPicture scrolls it.
    sbox->setWidgetResizable(false);
    // The page has no parent at first; setWidget makes the scroll area its owner.
    m_page = new QWidget;
    m_page->setObjectName(u"pagearea"_s);
    // The main window drops right clicks everywhere but here: the page opens its menu with one.
    m_page->setProperty("lumoroRightClickMenu", true);
    m_page->installEventFilter(this);
    sbox->setWidget(m_page);

    imgshow = new QLabel(m_page);
    imgshow->setObjectName(u"imgshow"_s);
    // The picture is stretched to whatever size the label is given.
    imgshow->setScaledContents(true);
    imgshow->installEventFilter(this);

    lblnopicture = new QLabel(u"这一页的图片找不到"_s, m_page);
    lblnopicture->setObjectName(u"lblnopicture"_s);
    lblnopicture->setAlignment(Qt::AlignCenter);
    // Mouse events pass through this label to the picture and page under it.
    lblnopicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblnopicture->setStyleSheet(u"QLabel { color: #5d4037; font-size: 26px; background: transparent; }"_s);
    lblnopicture->hide();

    // The overlay is made before the hotspots; later siblings are stacked above it, so the
    // hotspots stay clickable.
    m_overlay = new PracticeOverlay(*this, m_page);
    m_overlay->hide();

    for (int i = 0; i < kHotspotCount; ++i) {
        QLabel* hotspot = new QLabel(m_page);
        hotspot->setObjectName(u"lbl"_s + QString::number(i + 1));
        // The property holds i + 1, so the 320 labels carry the numbers 1 to 320 while lbl is
        // indexed from 0.
        hotspot->setProperty(kHotspotProperty, i + 1);
        hotspot->setCursor(Qt::PointingHandCursor);
        hotspot->setAttribute(Qt::WA_TranslucentBackground);
        hotspot->setStyleSheet(u"background: transparent;"_s);
        hotspot->installEventFilter(this);
        hotspot->hide();
        lbl[size_t(i)] = hotspot;
    }

    shpshow = new QFrame(m_page);
    shpshow->setObjectName(u"shpshow"_s);
    // The frame, bubble and translation labels let mouse events through to the hotspots under
    // them.
    shpshow->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpshow->hide();
    shpTrans = new QLabel(m_page);
    shpTrans->setObjectName(u"shpTrans"_s);
    shpTrans->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpTrans->hide();
    lblTrans_chinese = new QLabel(m_page);
    lblTrans_chinese->setObjectName(u"lblTrans_chinese"_s);
    lblTrans_chinese->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTrans_chinese->setAlignment(Qt::AlignCenter);
    lblTrans_chinese->setWordWrap(true);
    lblTrans_chinese->hide();
    lblhint_cankao = new QLabel(m_page);
    lblhint_cankao->setObjectName(u"lblhint_cankao"_s);
    lblhint_cankao->hide();

    buildNotePanel();
    buildControlArea();
    buildButtonBar();
}

void Tfrm_LessonClick::buildNotePanel()
{
    // The panel is a child of the page, so it scrolls with the picture.
    pnl_info = new QFrame(m_page);
    pnl_info->setObjectName(u"pnl_info"_s);
    pnl_info->setFixedSize(kNotePanelSize);
    pnl_info->setStyleSheet(
        u"QFrame#pnl_info { background: #fffde7; border: 2px solid #00897b; border-radius: 6px; }"_s);
    Panel8 = new QLabel(u"  学习解读"_s, pnl_info);
    Panel8->setObjectName(u"Panel8"_s);
    // With the 448 by 260 size, the title bar is 444 wide, the close label starts at x 410, and
    // the text area is 436 by 214 from y 40.
    Panel8->setGeometry(2, 2, kNotePanelSize.width() - 4, 34);
    Panel8->setStyleSheet(u"background: #00897b; color: white; font-size: 18px; font-weight: bold;"_s);
    Panel8->setCursor(Qt::SizeAllCursor);
    Panel8->installEventFilter(this);
    Label2 = new QLabel(u"×"_s, pnl_info);
    Label2->setObjectName(u"Label2"_s);
    Label2->setToolTip(u"关闭本窗口"_s);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(kNotePanelSize.width() - 38, 2, 36, 34);
    Label2->setStyleSheet(u"color: white; font-size: 24px; font-weight: bold;"_s);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    txtinfo = new QPlainTextEdit(pnl_info);
    txtinfo->setObjectName(u"txtinfo"_s);
    txtinfo->setReadOnly(true);
    txtinfo->setContextMenuPolicy(Qt::NoContextMenu);
    // With no text interaction the note can be neither selected nor edited, and it has no context
    // menu.
    txtinfo->setTextInteractionFlags(Qt::NoTextInteraction);
    txtinfo->setGeometry(6, 40, kNotePanelSize.width() - 12, kNotePanelSize.height() - 46);
    txtinfo->setStyleSheet(
        u"QPlainTextEdit { background: #fffde7; border: none; color: #263238; font-size: 18px; }"_s);
    pnl_info->hide();
}

void Tfrm_LessonClick::buildControlArea()
{
    pnlmulu = new QWidget(this);
    pnlmulu->setObjectName(u"pnlmulu"_s);
    pnlmulu->setAttribute(Qt::WA_StyledBackground);
    pnlmulu->setStyleSheet(u"QWidget#pnlmulu { background: #e3f2fd; }"_s);
    lbl_book = new QLabel(pnlmulu);
    lbl_book->setObjectName(u"lbl_book"_s);
    lbl_book->setToolTip(u"点击此处，可以选择课本！"_s);
    lbl_book->setAlignment(Qt::AlignCenter);
    lbl_book->setStyleSheet(u"color: #0d47a1; font-size: 20px; font-weight: bold; padding: 6px;"_s);
    lbl_book->installEventFilter(this);
    GridChar = new QTableWidget(pnlmulu);
    GridChar->setObjectName(u"GridChar"_s);
    GridChar->setColumnCount(kPageTableColumns);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->horizontalHeader()->setDefaultSectionSize(kCellSize);
    GridChar->verticalHeader()->setDefaultSectionSize(kCellSize);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridChar->setStyleSheet(u"QTableWidget { background: white; font-size: 15px; gridline-color: #90caf9; }"
                            u"QTableWidget::item:selected { background: #fb8c00; color: white; }"_s);
    // A hidden placeholder; setUpRecorder replaces it with the recorder only when a known device
    // is found.
    pnlrec = new QWidget(pnlmulu);
    pnlrec->setObjectName(u"pnlrec_host"_s);
    pnlrec->hide();

    // The toggle reads ">" while the control area is shown and "<" while it is hidden.
    pnlcontrol = new QPushButton(u">"_s, this);
    pnlcontrol->setObjectName(u"pnlcontrol"_s);
    pnlcontrol->setToolTip(u"点击隐藏或显示“控制区”"_s);
    pnlcontrol->setCursor(Qt::PointingHandCursor);
    pnlcontrol->setFocusPolicy(Qt::NoFocus);
    pnlcontrol->setStyleSheet(
        u"QPushButton { background: #1565c0; color: white; border: none; font-weight: bold; }"_s);
}

void Tfrm_LessonClick::buildButtonBar()
{
    pnlbot = new QFrame(this);
    pnlbot->setObjectName(u"pnlbot"_s);
    pnlbot->setStyleSheet(u"QFrame#pnlbot { background: rgba(255, 255, 255, 200); border-radius: 10px; }"_s);
    btnzoom = BarButton(pnlbot, u"btnzoom"_s, u"缩放、复读、变速"_s);
    btnfull = BarButton(pnlbot, u"btnfull"_s, u"退出全屏"_s);
    btnmulu = BarButton(pnlbot, u"btnmulu"_s, u"目录"_s);
    btnpre = BarButton(pnlbot, u"btnpre"_s, u"上一页"_s);
    btnnext = BarButton(pnlbot, u"btnnext"_s, u"下一页"_s);
    btnexit = BarButton(pnlbot, u"btnexit"_s, u" 返回"_s);
    SetRole(btnexit, "danger");
    auto* bar = new QHBoxLayout(pnlbot);
    bar->setContentsMargins(kBarMargin, kBarMargin, kBarMargin, kBarMargin);
    bar->setSpacing(m_smallScreen ? 10 : 8);
    for (QPushButton* button : { btnzoom, btnfull, btnmulu, btnpre, btnnext, btnexit }) {
        // On a small screen the bar's captions are smaller; the sheet, not the font, says so, as
        // the sheet's size would override the button's own font.
        if (m_smallScreen) {
            button->setProperty("compact", true);
            // Polishing again makes the sheet's rules that test the new "compact" property apply
            // to this button.
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
        button->setMinimumWidth(m_smallScreen ? 110 : 96);
        button->setFixedHeight(kBarButtonHeight);
        bar->addWidget(button);
    }
    // The bar gets its size here, so placeButtonBar can centre it by its width.
    pnlbot->adjustSize();
}

void Tfrm_LessonClick::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    // Wraps a member handler so it runs inside Guarded with the state's prompt.
    const auto guard = [&prompt, this](void (Tfrm_LessonClick::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(&m_span.FTimer, &QTimer::timeout, this, guard(&Tfrm_LessonClick::FTimerTimer));
    connect(btnzoom, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnzoomClick));
    connect(btnfull, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnfullClick));
    connect(btnmulu, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnmuluClick));
    connect(btnpre, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnpreClick));
    connect(btnnext, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnnextClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::btnexitClick));
    connect(pnlcontrol, &QPushButton::clicked, this, guard(&Tfrm_LessonClick::pnlcontrolClick));
    connect(
        GridChar, &QTableWidget::currentCellChanged, this, [&prompt, this](int row, int column, int, int) {
            // m_settingCell is set while the table's current cell is being changed by the window
            // itself, and a negative row or column means no cell is current.
            if (m_settingCell || row < 0 || column < 0)
                return;
            Guarded(prompt, [this, row, column] {
                if (SelectPageCell(row, column))
                    return;
                // An empty cell is refused: the previous cell is selected again at once, and once
                // more after the pending selection.
                setGridCell(m_selectedCell.first, m_selectedCell.second);
                // The click or key that chose the empty cell selects it once this signal has
                // returned; the highlight goes back to the page shown after that.
                QMetaObject::invokeMethod(
                    this, [this] { setGridCell(m_selectedCell.first, m_selectedCell.second); },
                    Qt::QueuedConnection);
            });
        });
}

void Tfrm_LessonClick::setUpRecorder()
{
    if (!m_state.RecordingAvailable)
        return;
    // IgnoreFailure tells whether the setup ran through; on failure the recorder may be missing or
    // half set up.
    const bool built = IgnoreFailure("setting up the point-reading recorder", [this] {
        recorder = new FollowAlongRecorder(m_state, PointReadingRecorder(), pnlmulu);
        recorder->RecorderSetup();
        // A recording made right after a sentence counts for that sentence on the heat map.
        recorder->beforeRecordPress = [this] {
            // Only a press that starts a recording counts; a press while recording is ignored, as
            // is one with no sentence heard yet.
            if (m_lastHeard >= 0 && recorder != nullptr && !recorder->isRecording())
                markPractice(m_lastHeard, Practice::Recorded);
        };
    });
    // Without a known device the recorder stays hidden and pnlrec remains the hidden placeholder.
    if (!built || recorder == nullptr || !recorder->hasKnownDevice()) {
        if (recorder != nullptr)
            recorder->hide();
        return;
    }
    pnlrec = recorder;
    pnlrec->show();
}

void Tfrm_LessonClick::adaptBookMenu()
{
    const GradeStart& grade = m_state.gradeStart;
    // In mode "3" only the first eight items are visible, captioned with volumes 5 to 12 (item 0
    // gets VolumeCaption(5) and item 7 gets VolumeCaption(12)). In mode "0" only the first caption
    // changes, and only when a volume with a caption is available; other modes keep the menu as
    // built.
    if (grade.mode == u"3"_s) {
        for (int i = 0; i < 12; ++i) {
            if (i < 8)
                bookItems[size_t(i)]->setText(VolumeCaption(i + 5));
            bookItems[size_t(i)]->setVisible(i < 8);
        }
    } else if (grade.mode == u"0"_s) {
        const QList<AvailableVolume> volumes = AvailableVolumes(grade);
        if (!volumes.isEmpty() && !volumes.first().caption.isEmpty())
            bookItems[0]->setText(volumes.first().caption);
    }
}

void Tfrm_LessonClick::layOut()
{
    const int width = this->width();
    const int height = this->height();
    const bool controls = !pnlmulu->isHidden();
    // When the control area is hidden it sits just past the right edge. For a width of 1366, a
    // shown area starts at 1104, the toggle at 1086 and the box is 1086 wide; a hidden one puts
    // the toggle at 1348 and the box at 1348 wide.
    const int controlLeft = controls ? width - kControlWidth : width;
    pnlmulu->setGeometry(controlLeft, 0, kControlWidth, height);
    pnlcontrol->setGeometry(controlLeft - kToggleWidth, 0, kToggleWidth, height);
    sbox->setGeometry(0, 0, std::max(controlLeft - kToggleWidth, 0), height);

    const int bookHeight = 48;
    lbl_book->setGeometry(0, 0, kControlWidth, bookHeight);
    int recorderHeight = 0;
    if (recorder != nullptr && !recorder->isHidden()) {
        // The recorder keeps its preferred height up to half the window and sits at the bottom of
        // the control area.
        recorderHeight = std::min(recorder->sizeHint().height(), height / 2);
        recorder->setGeometry(0, height - recorderHeight, kControlWidth, recorderHeight);
    }
    // The page table fills the space between the book label and the recorder with a 6-pixel
    // margin, and is never shorter than 60.
    GridChar->setGeometry(
        6, bookHeight, kControlWidth - 12, std::max(height - bookHeight - recorderHeight - 6, 60));
    // Runs last because it centres the bar on the scroll box's new geometry.
    placeButtonBar();
}

void Tfrm_LessonClick::placeButtonBar()
{
    const QRect box = sbox->geometry();
    // QRect::bottom is top + height - 1, so the bar sits about 5 pixels above the box's lower
    // edge; a bar wider than the box starts at its left edge.
    pnlbot->move(
        box.left() + std::max((box.width() - pnlbot->width()) / 2, 0), box.bottom() - pnlbot->height() - 5);
    // Keeps the bar above the scroll box, which is also a child of this window.
    pnlbot->raise();
}

void Tfrm_LessonClick::FormShow()
{
    // Switching full screen on or off shows the window again; the book and page stay.
    if (m_opened)
        return;
    m_opened = true;
    btnfull->setText(u"退出全屏"_s);
    raise();
    activateWindow();
    // A recorder without a known device is hidden again each time the window is opened.
    if (recorder != nullptr && recorder->hasKnownDevice() == false)
        recorder->hide();
    pnlmulu->show();
    pnlcontrol->setText(u">"_s);
    layOut();
    m_repeatDone = 0;
    // The day comes from today, which tests can replace.
    m_heatMap.load(today());
    ChooseBook(1);
    setWindowTitle(QGuiApplication::applicationDisplayName() + u"——————图文点读"_s);
}

void Tfrm_LessonClick::FormClose()
{
    if (recorder != nullptr)
        IgnoreFailure("closing the point-reading recorder", [this] { recorder->RecorderClose(); });
    m_span.FTimer.stop();
    ReleaseSpan(m_span);
    // The span handle has just been released, so it no longer holds a word.
    m_wordOnHandle = false;
    if (m_state.mainWindow != nullptr)
        m_state.mainWindow->UnparkMainWindow();
}

void Tfrm_LessonClick::FormResize()
{
    layOut();
    placePicture();
    // While the full-screen button offers to go full screen, the whole page is loaded again
    // instead of only moving its hotspots.
    if (btnfull->text() == u"全屏显示"_s) {
        LoadPage();
        return;
    }
    // The picture may have moved to stay centred: its hotspots move with it.
    for (qsizetype i = 0; i < m_hotspots.size(); ++i)
        lbl[size_t(i)]->setGeometry(hotspotRect(int(i)));
    // The bubble was placed for the old geometry.
    hideBubble();
    updateScrollBars();
}

void Tfrm_LessonClick::btnexitClick()
{
    close();
}

void Tfrm_LessonClick::pnlcontrolClick()
{
    // Toggles the control area; the box's width then changes, so the picture is fitted and the
    // page is loaded again.
    pnlmulu->setVisible(pnlmulu->isHidden());
    pnlcontrol->setText(pnlmulu->isHidden() ? u"<"_s : u">"_s);
    layOut();
    FitToBox();
    LoadPage();
}

bool Tfrm_LessonClick::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only mouse events are read as such; for the others `mouse` is null and never used.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const bool press = type == QEvent::MouseButtonPress && mouse != nullptr;
    Prompt& prompt = m_state.prompt();

    // Hotspots are matched by their property before any other widget check.
    if (const QVariant tag = watched->property(kHotspotProperty); tag.isValid()) {
        const int i = tag.toInt();
        if (type == QEvent::Enter)
            Guarded(prompt, [this, i] { HotspotEnter(i); });
        else if (type == QEvent::Leave)
            Guarded(prompt, [this, i] { HotspotLeave(i); });
        else if (press && mouse->button() == Qt::LeftButton) {
            Guarded(prompt, [this, i] { HotspotClick(i); });
            // Left and right presses on a hotspot are consumed; Enter and Leave are passed on
            // after their handler runs.
            return true;
        } else if (press && mouse->button() == Qt::RightButton) {
            pmpoplist->popup(mouse->globalPosition().toPoint());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    // A left press calls imgshowClick and then still goes to dragPicture, so a click can also
    // start a drag.
    if (watched == imgshow || watched == m_page) {
        if (press && mouse->button() == Qt::RightButton) {
            pmpoplist->popup(mouse->globalPosition().toPoint());
            return true;
        }
        if (type == QEvent::MouseButtonDblClick && mouse != nullptr && mouse->button() == Qt::LeftButton) {
            Guarded(prompt, [this] { imgshowDblClick(); });
            return true;
        }
        if (press && mouse->button() == Qt::LeftButton)
            Guarded(prompt, [this] { imgshowClick(); });
        if (dragPicture(event))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    // A left press on the book label opens the book choice and is consumed.
    if (watched == lbl_book && press && mouse->button() == Qt::LeftButton) {
        Guarded(prompt, [this] { lbl_bookClick(); });
        return true;
    }
    // Hover swaps the close label's sheet between red and white text; a left press closes the note
    // outside Guarded.
    if (watched == Label2) {
        if (type == QEvent::Enter)
            Label2->setStyleSheet(u"color: red; font-size: 24px; font-weight: bold;"_s);
        else if (type == QEvent::Leave)
            Label2->setStyleSheet(u"color: white; font-size: 24px; font-weight: bold;"_s);
        else if (press && mouse->button() == Qt::LeftButton) {
            Label2Click();
            return true;
        }
    }
    if (watched == Panel8) {
        // The pupil drags the note panel by its title bar.
        if (press && mouse->button() == Qt::LeftButton) {
            // Stores the offset between the pointer and the panel, so the panel keeps its grip
            // point. With the pointer at (500, 300) and the panel at (120, 80) the offset is (380,
            // 220); moving to (510, 305) puts the panel at (130, 85). The same m_dragFrom is used
            // by dragPicture as its last pointer position.
            m_dragFrom = mouse->globalPosition().toPoint() - pnl_info->pos();
            return true;
        }
        if (type == QEvent::MouseMove && mouse != nullptr && (mouse->buttons() & Qt::LeftButton)) {
            pnl_info->move(mouse->globalPosition().toPoint() - m_dragFrom);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Tfrm_LessonClick::dragPicture(QEvent* event)
{
    QScrollBar* horizontal = sbox->horizontalScrollBar();
    QScrollBar* vertical = sbox->verticalScrollBar();
    // Dragging scrolls only while at least one bar's policy is not AlwaysOff; as built, both are
    // off.
    const bool scrollable = sbox->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
        || sbox->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!scrollable || mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_dragFrom = mouse->globalPosition().toPoint();
        // The press is not consumed, so click handling on the same press still happens.
        return false;
    case QEvent::MouseMove:
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton))
            return false;
        {
            const QPoint now = mouse->globalPosition().toPoint();
            const QPoint moved = now - m_dragFrom;
            // The view moves by the opposite of the pointer's motion, so the picture follows the
            // pointer: moving 30 pixels right lowers the horizontal value by 30, within the bar's
            // range.
            horizontal->setValue(horizontal->value() - moved.x());
            vertical->setValue(vertical->value() - moved.y());
            // Each move is measured from the previous one, not from the press.
            m_dragFrom = now;
        }
        return true;
    case QEvent::MouseButtonRelease:
        // Any button release ends the drag, without consuming the event.
        m_dragging = false;
        return false;
    default:
        return false;
    }
}

} // namespace lumoro
