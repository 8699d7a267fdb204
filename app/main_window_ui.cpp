// The elements of the main window and the wiring of their events to the handlers.
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/status_bar_fit.h"
#include "app/status_panel.h"
#include "app/tool_bar_fit.h"
#include "app/work_area_layout.h"
#include "player/movie_player.h"
#include "services/error_report.h"
#include "widgets/guarded_handler.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// A panel whose children all fill it: the stacked panels of the working area and the activity
// windows placed inside it.
class FillingPanel final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Non-window children get the whole panel on every resize; windows are skipped because their
    // geometry is in screen coordinates.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        for (QObject* child : children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
                widget->setGeometry(rect());
        }
    }
    // A widget added later fills the panel at once, without waiting for the next resize.
    void childEvent(QChildEvent* event) override
    {
        QWidget::childEvent(event);
        if (event->type() == QEvent::ChildAdded) {
            if (auto* widget = qobject_cast<QWidget*>(event->child());
                widget != nullptr && !widget->isWindow())
                widget->setGeometry(rect());
        }
    }
};

// Palettes rather than style sheets for the plain colours: style sheets are costly to set up and
// the program should open quickly.
QWidget* ColouredPanel(const QString& name, QColor colour, QWidget* parent)
{
    // Without auto-fill the palette's window colour would not be painted behind the panel.
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// The colour goes through the palette's text role, and the size is set in pixels, so the caption
// keeps the same pixel height on any screen.
QLabel* Caption(
    const QString& name, const QString& text, QColor colour, int pixelSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Returns a copy of the widget's font; the widget itself is left unchanged.
QFont SizedFont(const QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    return font;
}

// Shared by the captions on the black start and word-info panels.
const QColor kPanelText(0xff, 0xeb, 0x3b);

// Every tool-bar button has the same fixed size, so it need not measure its caption to say so.
class ToolBarButton final : public QToolButton
{
public:
    using QToolButton::QToolButton;
    // The fixed size it is given (full, or narrowed with the window).
    QSize sizeHint() const override { return minimumSize(); }
    // These report the fixed size set by setFixedSize, which fitToolBar changes as the window
    // narrows.
    QSize minimumSizeHint() const override { return minimumSize(); }

    // The size each button gets when it is created; fitToolBar may narrow the width later, while
    // the height stays kToolButtonHeight.
    static constexpr QSize kToolButtonSize { kToolButtonFullWidth, kToolButtonHeight };
};

// A screen reader's "press" or "toggle" of a tool-bar button is the pupil's click: it opens the
// activity (Qt's own toggle only flips the pressed look and opens nothing).
class ToolBarButtonAccessible final : public QAccessibleWidget
{
public:
    // PushButton is only the starting role; role() below answers from the button's current menu
    // and popup mode.
    explicit ToolBarButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    { }

    QAccessible::Role role() const override
    {
        return dropsDownAtOnce() ? QAccessible::ButtonMenu : QAccessible::PushButton;
    }
    // Read from the button on each query, so a checked or disabled state set later is reported
    // without notifying the reader.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        state.hasPopup = button()->menu() != nullptr;
        return state;
    }
    // A button with no accessible name is named by its caption, trimmed of the padding the
    // under-icon layout may carry.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().trimmed();
        return QAccessibleWidget::text(kind);
    }
    // A disabled button offers only the base actions; an enabled one leads with the action that
    // matches what a click does, and adds toggle when it is checkable.
    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return QAccessibleWidget::actionNames();
        QStringList names { dropsDownAtOnce() ? showMenuAction() : pressAction() };
        if (button()->isCheckable())
            names.append(toggleAction());
        return names + QAccessibleWidget::actionNames();
    }
    // Press, toggle and show-menu all lead to the same place, so a reader's toggle opens the
    // activity exactly like a mouse click.
    void doAction(const QString& action) override
    {
        if (!button()->isEnabled())
            return;
        if (action == pressAction() || action == toggleAction() || action == showMenuAction()) {
            if (dropsDownAtOnce())
                // Queued: the menu runs its own loop, which must not hold the reader's call.
                QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
            else
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The static cast holds because the factory builds this interface only for ToolBarButton
    // objects.
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
    // True for a button whose click shows its menu instead of opening an activity.
    bool dropsDownAtOnce() const
    {
        return button()->menu() != nullptr && button()->popupMode() == QToolButton::InstantPopup;
    }
};

// Any other object gets nullptr, so Qt falls back to its own interfaces for it.
QAccessibleInterface* ToolBarButtonAccessibility(const QString&, QObject* object)
{
    if (auto* button = dynamic_cast<ToolBarButton*>(object))
        return new ToolBarButtonAccessible(button);
    return nullptr;
}

QToolButton* ToolButton(QToolBar* bar, const ToolBarActivity& row)
{
    // The function-local static runs the installation once per process, on the first button built.
    static const bool accessibilityInstalled = [] {
        QAccessible::installFactory(ToolBarButtonAccessibility);
        return true;
    }();
    Q_UNUSED(accessibilityInstalled);
    auto* button = new ToolBarButton(bar);
    // The row id becomes the object name, which toolButton(const QString&) searches by.
    button->setObjectName(row.id);
    button->setText(row.caption);
    if (row.icon != nullptr)
        button->setIcon(row.icon());
    button->setIconSize(QSize(38, 38));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Fixed from the start, so sizeHint reports this size without measuring the caption.
    button->setFixedSize(ToolBarButton::kToolButtonSize);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    if (!row.hint.isEmpty())
        SetHint(button, row.hint);
    bar->addWidget(button);
    return button;
}

// A tag of 0 stores no data, so items without a tag carry an empty QVariant.
QAction* MenuItem(QMenu* menu, const QString& name, const QString& caption, int tag = 0)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (tag != 0)
        item->setData(tag);
    return item;
}

// The [narrow="true"] selector moves the menu arrow when fitToolBar narrows the buttons; it only
// takes effect after the buttons are re-polished.
const char* const kToolBarStyle = R"(
QToolBar#TOBzhuanti {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3f2fd, stop:1 #90caf9);
    border-bottom: 1px solid #64b5f6; spacing: 2px; padding: 2px 6px;
}
QToolBar#TOBzhuanti QToolButton {
    color: #0d2b55; border: 1px solid transparent; border-radius: 8px; padding: 2px;
}
QToolBar#TOBzhuanti QToolButton:hover { background: rgba(255, 255, 255, 150); border-color: #42a5f5; }
QToolBar#TOBzhuanti QToolButton:checked {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff59d, stop:1 #ffca28);
    border-color: #f9a825; color: #7a2e00;
}
QToolBar#TOBzhuanti QToolButton:disabled { color: #7a8aa0; }
QToolBar#TOBzhuanti QToolButton::menu-indicator { subcontrol-position: bottom right; }
QToolBar#TOBzhuanti[narrow="true"] QToolButton::menu-indicator {
    subcontrol-position: top right; top: 6px; right: 3px;
}
)";

} // namespace

void Tfrm_Main::buildToolBar()
{
    TOBzhuanti = new QToolBar(u"TOBzhuanti"_s, this);
    TOBzhuanti->setObjectName(u"TOBzhuanti"_s);
    TOBzhuanti->setMovable(false);
    TOBzhuanti->setFloatable(false);
    TOBzhuanti->setIconSize(QSize(38, 38));
    TOBzhuanti->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    TOBzhuanti->setContextMenuPolicy(Qt::PreventContextMenu);
    TOBzhuanti->setStyleSheet(QString::fromUtf8(kToolBarStyle));
    // Events of the bar reach this window's event filter.
    TOBzhuanti->installEventFilter(this);
    addToolBar(Qt::TopToolBarArea, TOBzhuanti);

    // The pressed rows form one radio group.
    auto* group = new QButtonGroup(this);
    // Checking one checkable button unchecks the others, which gives the single pressed activity
    // that restartPressedActivity looks for.
    group->setExclusive(true);
    // A separator goes in wherever a row's group differs from the row before it, never before the
    // first: groups 1, 1, 2 give one separator, between the second and third buttons.
    std::optional<int> previousGroup;
    for (const ToolBarActivity& row : m_catalog.toolBar()) {
        if (previousGroup && *previousGroup != row.group)
            TOBzhuanti->addSeparator();
        previousGroup = row.group;
        QToolButton* button = ToolButton(TOBzhuanti, row);
        // Only rows marked pressed can stay down; the rest are plain click buttons outside the
        // group.
        if (row.pressed) {
            button->setCheckable(true);
            group->addButton(button);
        }
        // Buttons are kept at the same index as their catalog rows; toolButton(Opening),
        // buildMenus, connectHandlers and restartPressedActivity all pair them by that index.
        m_toolButtons.append(button);
    }
}

// A linear search by object name; an unknown id gives nullptr.
QToolButton* Tfrm_Main::toolButton(const QString& id) const
{
    for (QToolButton* button : m_toolButtons) {
        if (button->objectName() == id)
            return button;
    }
    return nullptr;
}

// The first row with that opening wins, found through the shared index of rows and buttons.
QToolButton* Tfrm_Main::toolButton(Opening opening) const
{
    for (qsizetype i = 0; i < m_toolButtons.size(); ++i) {
        if (m_catalog.toolBar().at(i).opening == opening)
            return m_toolButtons.at(i);
    }
    return nullptr;
}

// Shares the bar's width evenly among the buttons, shrinking their caption font and width when
// full size does not fit.
void Tfrm_Main::fitToolBar()
{
    const QList<QToolButton*>& buttons = m_toolButtons;
    if (buttons.isEmpty())
        return;
    int buttonsWidth = 0;
    for (const QToolButton* button : buttons)
        buttonsWidth += button->width();
    // The margins, spacing and separators of the row: what it needs besides its buttons.
    const int others = TOBzhuanti->sizeHint().width() - buttonsWidth;
    // For example, a bar 800 wide with 40 of overhead and 10 buttons gives each button 76.
    const int share = (TOBzhuanti->width() - others) / int(buttons.size());

    QFont font = TOBzhuanti->font();
    int width = kToolButtonFullWidth;
    if (share < kToolButtonFullWidth) {
        // Measured only when the window is narrow: a start at full size measures no caption.
        const auto widestCaption = [&buttons](const QFont& captionFont) {
            const QFontMetrics metrics(captionFont);
            int widest = 0;
            for (const QToolButton* button : buttons)
                widest = std::max(widest, metrics.horizontalAdvance(button->text().trimmed()));
            return widest + kToolButtonCaptionMargin;
        };
        // Pins the font to its resolved pixel size, because a font given in points reports -1 from
        // pixelSize() and the loop below could not step it down.
        font.setPixelSize(QFontInfo(font).pixelSize());
        // Shrinks one pixel at a time until the widest caption plus its margin fits the share, but
        // never below kSmallestCaptionPixels.
        while (font.pixelSize() > kSmallestCaptionPixels && widestCaption(font) > share)
            font.setPixelSize(font.pixelSize() - 1);
        width = ToolButtonWidth(share, widestCaption(font));
    }
    // A narrow button has no room beside its caption for the menu arrow: it goes beside the icon.
    const bool narrow = width < kToolButtonFullWidth;
    // Re-polishing only when the narrow state flips makes the style sheet re-evaluate its property
    // selector without restyling on every resize.
    if (TOBzhuanti->property("narrow").toBool() != narrow) {
        TOBzhuanti->setProperty("narrow", narrow);
        for (QToolButton* button : buttons) {
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
    // Font and size are set only when they differ, so a resize that changes nothing triggers no
    // relayout.
    for (QToolButton* button : buttons) {
        if (button->font() != font)
            button->setFont(font);
        if (button->width() != width)
            button->setFixedSize(width, kToolButtonHeight);
    }
}

// Gives each of the four status panels a width from the room the bar has, based on each panel's
// full and text widths.
void Tfrm_Main::fitStatusBar()
{
    QList<int> full;
    QList<int> needs;
    int hints = 0;
    // hints sums the panels' current size hints, so the bar layout's hint minus hints is the bar's
    // own overhead.
    for (const StatusPanel* panel : sb_panels) {
        full.append(panel->fullWidth());
        needs.append(panel->textWidth());
        hints += panel->sizeHint().width();
    }
    // The bar's own margins and spacing: what its row needs besides the panels.
    const int others = sb_state->layout()->sizeHint().width() - hints;
    // The taglines give up their width before the edition and the lesson.
    const QList<int> widths
        = StatusPanelWidths(sb_state->width() - others, full, needs, { 0, 3, 1, 2 }, StatusPanel::kNarrowest);
    // Widths come back in panel order and become each panel's width hint.
    for (size_t i = 0; i < sb_panels.size(); ++i)
        sb_panels[i]->setWidthHint(widths.at(qsizetype(i)));
}

// Every menu is parented to the window so findChild can find it by object name below.
void Tfrm_Main::buildMenus()
{
    // Twelve volume items, tagged 1 to 12; applyVolumeMenus later retags, renames or hides them
    // for the loaded edition.
    pop_ceshi = new QMenu(this);
    pop_ceshi->setObjectName(u"pop_ceshi"_s);
    for (int i = 0; i < 12; ++i)
        pop_ceshiItems[size_t(i)]
            = MenuItem(pop_ceshi, u"N14_"_s + QString::number(i + 1), VolumeCaption(i + 1), i + 1);

    popzxxx = new QMenu(this);
    popzxxx->setObjectName(u"popzxxx"_s);
    // MenuItem26 and N6 share one handler, which is told which item fired.
    MenuItem26 = MenuItem(popzxxx, u"MenuItem26"_s, u"字母认知—— A  至  Z"_s);
    SetHint(MenuItem26, u"zm"_s);
    N6 = MenuItem(popzxxx, u"N6"_s, u"音标学习——点击发音"_s);
    SetHint(N6, u"yb"_s);
    popzxxx->addSeparator();
    MenuItem1 = MenuItem(popzxxx, u"MenuItem1"_s, u"键盘练习"_s);

    popshengzi = new QMenu(this);
    popshengzi->setObjectName(u"popshengzi"_s);
    N5 = MenuItem(popshengzi, u"N5"_s, u"我的生词本"_s);
    // The per-volume submenu and the single popshengci2 item below are alternatives:
    // applyVolumeMenus shows one or the other for the edition.
    popshengci = popshengzi->addMenu(u"生词练习"_s);
    popshengci->setObjectName(u"popshengci"_s);
    // N11 ... N24 of the original menu: one item per volume.
    for (int i = 0; i < 12; ++i) {
        QAction* item = MenuItem(
            popshengci, u"popshengci_"_s + QString::number(i + 1), VolumeCaption(i + 1) + u"__生词"_s, i + 1);
        SetHint(item, VolumeCaption(i + 1));
        popshengciItems[size_t(i)] = item;
    }
    // Hidden until an edition asks for the single item; its tag starts at 1.
    popshengci2 = MenuItem(popshengzi, u"popshengci2"_s, u"生词练习"_s, 1);
    popshengci2->setVisible(false);
    popshengzi->addSeparator();
    N26 = MenuItem(popshengzi, u"N26"_s, u"生词说明"_s);

    // A 15-pixel font for every menu, including the submenu.
    for (QMenu* menu : { pop_ceshi, popzxxx, popshengzi, popshengci })
        menu->setFont(SizedFont(menu, 15));

    // A row names its menu by object name; an empty or unknown name leaves the button without one.
    for (qsizetype i = 0; i < m_toolButtons.size(); ++i) {
        const ToolBarActivity& row = m_catalog.toolBar().at(i);
        QMenu* menu = row.menu.isEmpty() ? nullptr : findChild<QMenu*>(row.menu);
        if (menu == nullptr)
            continue;
        m_toolButtons.at(i)->setMenu(menu);
        // The training's button opens its volume menu when held; its click is its own.
        m_toolButtons.at(i)->setPopupMode(
            row.opening == Opening::Menu ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
    }
}

void Tfrm_Main::buildWorkArea()
{
    // Uncollapsible, so neither the contents tree nor the working area can be dragged to nothing.
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"splitter"_s);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(5);

    tv_mulu = new QTreeWidget(splitter);
    tv_mulu->setObjectName(u"tv_mulu"_s);
    tv_mulu->setHeaderHidden(true);
    // Fixed, so that the hidden header never measures the widest glyph of every fallback font.
    tv_mulu->header()->setMinimumSectionSize(20);
    tv_mulu->setRootIsDecorated(false);
    tv_mulu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv_mulu->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row holds one picture and one line: measuring one row serves them all.
    tv_mulu->setUniformRowHeights(true);
    tv_mulu->setIconSize(QSize(20, 20));
    tv_mulu->setIndentation(14);
    tv_mulu->setMinimumWidth(120);
    tv_mulu->setFont(SizedFont(tv_mulu, 15));
    QPalette palette = tv_mulu->palette();
    // A light base colour behind the lesson list.
    palette.setColor(QPalette::Base, QColor(0xff, 0xfe, 0xf7));
    // The selected lesson stays marked while the pupil works elsewhere.
    palette.setColor(
        QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
        palette.color(QPalette::Active, QPalette::HighlightedText));
    tv_mulu->setPalette(palette);

    // The stacked panels below are its children, so the FillingPanel keeps each of them at its
    // full size.
    pnl_rszc = new FillingPanel(splitter);
    pnl_rszc->setObjectName(u"pnl_rszc"_s);
    // Events of the working area reach this window's event filter.
    pnl_rszc->installEventFilter(this);

    pnl_info = ColouredPanel(u"pnl_info"_s, Qt::black, pnl_rszc);
    {
        auto* heading = Caption(u"lbl_info_title"_s, u"有效、全面、易用的英语同步学习软件(整个小学阶段)"_s,
            kPanelText, 30, true, pnl_info);
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        auto* bottom = Caption(u"lbl_info_bottom"_s,
            u"全面解决家长为孩子听写单词、掌握单词与课文等问题，英语学习事半功倍！"_s, kPanelText, 17, false,
            pnl_info);
        bottom->setAlignment(Qt::AlignCenter);
        bottom->setWordWrap(true);
        // The stretches place the heading about two fifths down and keep the bottom line at the
        // foot.
        auto* layout = new QVBoxLayout(pnl_info);
        layout->setContentsMargins(30, 30, 30, 24);
        layout->addStretch(2);
        layout->addWidget(heading);
        layout->addStretch(3);
        layout->addWidget(bottom);
    }

    pnl_wordinfo = ColouredPanel(u"pnl_wordinfo"_s, Qt::black, pnl_rszc);
    imgwordinfo = new QLabel(pnl_wordinfo);
    imgwordinfo->setObjectName(u"imgwordinfo"_s);
    // The picture and the label take their size when the panel is first shown (CheckLessonWords):
    // most starts never show it.
    lbl_wordinfo
        = Caption(u"lbl_wordinfo"_s, u"所选单元没有相应的单词！"_s, kPanelText, 26, true, pnl_wordinfo);
    // The panel has no layout; its picture and label are placed through the window's event filter.
    pnl_wordinfo->installEventFilter(this);
    pnl_wordinfo->hide();

    pnlrszc = ColouredPanel(u"pnlrszc"_s, Qt::white, pnl_rszc);
    pnlrszc->installEventFilter(this);
    // The movie player sits in pnlrszc, an ordinary widget, so its geometry is set elsewhere and
    // not by pnl_rszc.
    flashbg = new MoviePlayer(pnlrszc);
    flashbg->setObjectName(u"flashbg"_s);
    pnlrszc->hide();

    pnl_wnnx = ColouredPanel(u"pnl_wnnx"_s, Qt::black, pnl_rszc);
    // pnl_wnnx_main is a child of pnl_wnnx, not of the filling panel, so it is not resized to
    // fill.
    pnl_wnnx_main = ColouredPanel(u"pnl_wnnx_main"_s, Qt::black, pnl_wnnx);
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();

    // The start-up text shows only when the first showing starts no activity (FormShow): laying
    // it out for nothing would slow every start.
    pnl_info->hide();
    splitter->addWidget(tv_mulu);
    splitter->addWidget(pnl_rszc);
    // Only the working area takes extra width when the window grows; the tree keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The initial split of 203 and 1000 is scaled by the splitter to the room it actually has.
    splitter->setSizes({ 203, 1000 });
    setCentralWidget(splitter);
}

// The four panels are, in order, a tagline, the edition (set in showjiaocai), the lesson (set in
// SelectLesson) and a second tagline; fitStatusBar shrinks the taglines first.
void Tfrm_Main::buildStatusBar()
{
    sb_state = new QStatusBar(this);
    sb_state->setObjectName(u"sb_state"_s);
    sb_state->setSizeGripEnabled(false);
    QPalette palette = sb_state->palette();
    palette.setColor(QPalette::Window, QColor(0xe8, 0xf5, 0xe9));
    palette.setColor(QPalette::WindowText, QColor(0x1b, 0x5e, 0x20));
    sb_state->setPalette(palette);
    sb_state->setAutoFillBackground(true);
    // Full widths of the four panels, in the same order.
    const std::array<int, 4> widths { 200, 240, 410, 400 };
    for (size_t i = 0; i < widths.size(); ++i) {
        // The set width at full size; a longer edition or lesson name widens its panel, and a
        // narrow window shortens the panels (the whole text then shows as a tooltip).
        auto* panel = new StatusPanel(widths[i], sb_state);
        panel->setObjectName(u"sb_state_"_s + QString::number(i));
        sb_state->addWidget(panel);
        sb_panels[i] = panel;
    }
    sb_panels[0]->setText(u"全面掌握小学英语的绿色平台"_s);
    sb_panels[3]->setText(u"无任何广告，不一样的英语，快乐的学习！"_s);
    sb_state->installEventFilter(this);
    setStatusBar(sb_state);
}

void Tfrm_Main::buildHiddenElements()
{
    // Parented to the window itself rather than to a panel, so showBrowseProgress can place it
    // over the working area and the status bar.
    pro_word = new QProgressBar(this);
    pro_word->setObjectName(u"pro_word"_s);
    pro_word->hide();

    imgright = new QLabel(this);
    imgright->setObjectName(u"imgright"_s);
    imgright->setPixmap(TickPicture());
    imgright->hide();
    imgwrong = new QLabel(this);
    imgwrong->setObjectName(u"imgwrong"_s);
    imgwrong->setPixmap(CrossPicture());
    imgwrong->hide();

    // The word games' timers belong to the movie host.
    const std::pair<QTimer*, int> timers[] = { { &tim_tx, 15000 }, { &tim_left, 1000 }, { &tim_reg, 200 } };
    for (const auto& [timer, interval] : timers)
        timer->setInterval(interval);
}

// Must run after buildToolBar and buildMenus, because it connects the buttons and items they
// create.
void Tfrm_Main::connectHandlers()
{
    // Every event enters its handler through the general error report.
    const auto guard
        = [this](void (Tfrm_Main::*handler)()) { return GuardedHandler(m_state.prompt(), this, handler); };
    // Captures the item so one handler shared by several items knows which one fired.
    const auto guardItem = [this](void (Tfrm_Main::*handler)(QAction*), QAction* item) {
        return [this, handler, item] {
            Guarded(m_state.prompt(), [this, handler, item] { (this->*handler)(item); });
        };
    };

    for (qsizetype i = 0; i < m_toolButtons.size(); ++i) {
        const QString id = m_catalog.toolBar().at(i).id;
        // The lambda captures the row id, not a pointer to the row, and looks the row up again on
        // each click; if no row matches, nothing opens.
        connect(m_toolButtons.at(i), &QToolButton::clicked, this, [this, id] {
            Guarded(m_state.prompt(), [this, &id] {
                if (const ToolBarActivity* row = m_catalog.toolBarActivity(id))
                    openActivity(*row);
            });
        });
    }

    for (QAction* item : pop_ceshiItems)
        connect(item, &QAction::triggered, this, guardItem(&Tfrm_Main::N14Click, item));
    for (QAction* item : { MenuItem26, N6 })
        connect(item, &QAction::triggered, this, guardItem(&Tfrm_Main::MenuItem26Click, item));
    connect(MenuItem1, &QAction::triggered, this, guard(&Tfrm_Main::MenuItem1Click));
    connect(N5, &QAction::triggered, this, guard(&Tfrm_Main::N5Click));
    for (QAction* item : popshengciItems)
        connect(item, &QAction::triggered, this, guardItem(&Tfrm_Main::N24Click, item));
    connect(popshengci2, &QAction::triggered, this, guard(&Tfrm_Main::popshengci2Click));
    connect(N26, &QAction::triggered, this, guard(&Tfrm_Main::N26Click));

    // The previous item passed by the signal is dropped; tv_muluChange compares against
    // m_lessonItem instead.
    connect(tv_mulu, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        Guarded(m_state.prompt(), [this, current] { tv_muluChange(current); });
    });
    connect(&tim_reg, &QTimer::timeout, this, guard(&Tfrm_Main::tim_regTimer));
    connect(&tim_tx, &QTimer::timeout, this, guard(&Tfrm_Main::tim_txTimer));
    connect(&tim_left, &QTimer::timeout, this, guard(&Tfrm_Main::tim_leftTimer));
    // The movie player's commands go to flashbgHandleFSCommand through the same guard as the other
    // handlers.
    connect(flashbg, &MoviePlayer::fsCommand, this, [this](const QString& command, const QString& args) {
        Guarded(m_state.prompt(), [&] { flashbgHandleFSCommand(command, args); });
    });
}

} // namespace lumoro
