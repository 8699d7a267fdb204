/*
 * Builds and drives the word-table window: a lesson tree on the left, the chosen lesson's word
 * list in the middle, and a side panel with the selected word, its phonetic, a search box and the
 * follow-along recorder. Choosing a tree item resolves a lesson context, and fillList then reads
 * that volume's word file and keeps only the entries that belong to the lesson. Choosing, clicking
 * or finding a row all go through playRow, which speaks the word, shows it in the side panel and
 * hands its sound to the recorder. FormShow rebuilds the tree only when the edition differs from
 * m_treeEdition. An event filter on the list's viewport and on the two side labels resizes the
 * columns and replays the shown word.
 */
#include "vocab/word_table.h"

#include "content/word_file.h"
#include "services/error_report.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/answer_keys.h"
#include "widgets/course_tree_view.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/guarded_handler.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Column indices of lv_shengci, in the order of its header labels, so Ordinal is 0 and Phonetic is
// 3.
enum Column { Ordinal, English, Chinese, Phonetic };

const QString kSearchHint = u"输入要查找的单词，可以在全册中进行单词查找。"_s;
const QString kSearchTitle = u"单词查找说明！"_s;
// Rows alternate colours: fillList gives rows 1, 3, 5 and so on kOddRows, and rows 0, 2, 4 and so
// on kEvenRows.
const QColor kOddRows(120, 180, 218);
const QColor kEvenRows(124, 206, 248);

// The shared activity sheet with the word table's own rules appended. Its selectors match the
// object names set in buildElements, such as #txtwordfind and #lblyinbiao, so renaming a widget
// drops its style.
QString TableStyleSheet()
{
    return ActivityStyleSheet()
        + u"#frmdcb { background: #fffdf5; }"
          "QTreeWidget { font-size: 17px; border: 2px solid #90caf9; border-radius: 8px; background: white; }"
          "QTableWidget { font-size: 18px; gridline-color: #5c8fb8; border: 2px solid #90caf9; }"
          "QTableWidget::item:selected { background: #fb8c00; color: white; }"
          "QHeaderView::section { font-size: 17px; font-weight: bold; padding: 4px; background: #1e88e5;"
          "  color: white; border: none; border-right: 1px solid #90caf9; }"
          "QLineEdit#txtwordfind { font-size: 22px; padding: 4px 10px; border: 3px solid #64b5f6;"
          "  border-radius: 12px; background: white; color: #0d47a1; }"
          "QLineEdit#txtwordfind:focus { border-color: #fb8c00; }"
          "QLabel#txtword { color: #c2185b; font-size: 44px; font-weight: bold; }"
          "QLabel#lblyinbiao { color: #0d47a1; font-size: 26px; }"
          "#Panel1 { background: #f1f8ff; border-left: 2px solid #bbdefb; }"_s;
}

} // namespace

// Order matters here: the widgets must exist before connectHandlers wires them and before
// FormCreate sets up the recorder.
Tfrmdcb::Tfrmdcb(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window)
{
    setObjectName(u"frmdcb"_s);
    setWindowTitle(u"单词表"_s);
    setMinimumSize(860, 600);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(TableStyleSheet());
    buildElements();
    connectHandlers();
    FormCreate();
}

void Tfrmdcb::buildElements()
{
    Panel2 = StyledPanel(this, u"Panel2"_s, "titlebar");
    auto* title = new QLabel(u"单词表"_s, Panel2);
    SetRole(title, "title");
    lblinfo = StyledLabel(Panel2, u"lblinfo"_s, kSearchHint, "subtitle");
    auto* header = new QHBoxLayout(Panel2);
    header->setContentsMargins(16, 10, 16, 10);
    header->setSpacing(24);
    header->addWidget(title);
    header->addWidget(lblinfo, 1);

    tv_mulu = new QTreeWidget(this);
    tv_mulu->setObjectName(u"tv_mulu"_s);
    tv_mulu->setHeaderHidden(true);
    tv_mulu->setRootIsDecorated(false);
    tv_mulu->setIconSize(QSize(24, 24));
    tv_mulu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As wide as its lesson names, within bounds: the list beside it has the rest.
    tv_mulu->setMinimumWidth(150);
    tv_mulu->setMaximumWidth(260);
    // The fixed horizontal policy lets the width set by fitTree hold while the layout gives the
    // extra width to the list and the side panel.
    tv_mulu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // Starts with no rows; rows are added only by fillList, four cells each, indexed by Column.
    lv_shengci = new QTableWidget(0, 4, this);
    lv_shengci->setObjectName(u"lv_shengci"_s);
    lv_shengci->setHorizontalHeaderLabels({ u"序号"_s, u"单词"_s, u"词义"_s, u"音标"_s });
    lv_shengci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_shengci->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_shengci->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_shengci->setShowGrid(true);
    lv_shengci->verticalHeader()->hide();
    lv_shengci->verticalHeader()->setDefaultSectionSize(36);
    lv_shengci->horizontalHeader()->setSectionsClickable(false);
    lv_shengci->horizontalHeader()->setHighlightSections(false);
    // The ordinal column keeps this width, and FormResize shares out what is left among the other
    // three columns.
    lv_shengci->setColumnWidth(Ordinal, 65);
    // Columns never cut their words: a list narrower than its words scrolls sideways.
    lv_shengci->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lv_shengci->setMinimumWidth(260);
    // The columns share the list's width, whenever the list's width changes.
    lv_shengci->viewport()->installEventFilter(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setAttribute(Qt::WA_StyledBackground);
    Panel1->setMinimumWidth(280);
    Panel1->setMaximumWidth(460);
    txtwordfind = new QLineEdit(Panel1);
    txtwordfind->setObjectName(u"txtwordfind"_s);
    txtwordfind->setToolTip(u"输入单词后按键盘上的“回车”键可查找"_s);
    txtwordfind->setPlaceholderText(u"输入要查找的单词"_s);
    // English is typed here: no input method.
    txtwordfind->setAttribute(Qt::WA_InputMethodEnabled, false);
    CnSpeedButton1 = StyledButton(Panel1, u"CnSpeedButton1"_s, u"查找"_s, "action");
    CnSpeedButton1->setToolTip(u"在本版本的全部年级的单词中查找单词！"_s);
    txtword = new QLabel(Panel1);
    txtword->setObjectName(u"txtword"_s);
    txtword->setTextFormat(Qt::PlainText);
    txtword->setAlignment(Qt::AlignCenter);
    txtword->setWordWrap(true);
    lblyinbiao = new QLabel(Panel1);
    lblyinbiao->setObjectName(u"lblyinbiao"_s);
    lblyinbiao->setTextFormat(Qt::PlainText);
    lblyinbiao->setAlignment(Qt::AlignCenter);
    // Both labels are watched by eventFilter, where a mouse release replays the word shown in
    // txtword.
    for (QLabel* label : { txtword, lblyinbiao }) {
        label->setToolTip(u"点击可以发音！"_s);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    recorder = new FollowAlongRecorder(m_state, WordTableRecorder(), Panel1);

    auto* search = new QHBoxLayout;
    search->setSpacing(8);
    search->addWidget(txtwordfind, 1);
    search->addWidget(CnSpeedButton1);
    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(14, 14, 14, 14);
    side->setSpacing(10);
    side->addLayout(search);
    side->addSpacing(10);
    side->addWidget(txtword);
    side->addWidget(lblyinbiao);
    side->addSpacing(10);
    side->addWidget(recorder, 1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 0, 0);
    body->setSpacing(10);
    body->addWidget(tv_mulu);
    // The list and the side panel share the spare width 3:2; the tree has no stretch and keeps the
    // width fitTree gives it.
    body->addWidget(lv_shengci, 3);
    body->addWidget(Panel1, 2);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel2);
    page->addLayout(body, 1);
}

void Tfrmdcb::connectHandlers()
{
    // The prompt is captured by reference in the lambdas, so it must outlive these connections.
    // Each handler runs inside Guarded with that prompt.
    Prompt& prompt = m_state.prompt();
    connect(tv_mulu, &QTreeWidget::currentItemChanged, this,
        [this, &prompt](QTreeWidgetItem* item) { Guarded(prompt, [this, item] { tv_muluChange(item); }); });
    // currentCellChanged passes the current row first, and the lambda takes only that. Keyboard
    // moves, and any programmatic change not under a QSignalBlocker, therefore play the row.
    connect(lv_shengci, &QTableWidget::currentCellChanged, this,
        [this, &prompt](int row) { Guarded(prompt, [this, row] { lv_shengciSelectItem(row); }); });
    connect(lv_shengci, &QTableWidget::cellClicked, this,
        [this, &prompt](int row) { Guarded(prompt, [this, row] { lv_shengciClick(row); }); });
    connect(CnSpeedButton1, &QPushButton::clicked, this,
        GuardedHandler(prompt, this, &Tfrmdcb::CnSpeedButton1Click));
    // Key releases in the search box reach txtwordfindKeyUp, which acts only on Return or Enter.
    new AnswerKeys(txtwordfind, prompt, [this](int key) { txtwordfindKeyUp(key); });
}

void Tfrmdcb::FormCreate()
{
    recorder->RecorderSetup();
    // Without a recording device of a known kind the recorder goes; the words still speak.
    if (!recorder->hasKnownDevice()) {
        recorder->show();
        recorder->hideRecorder(u"可点击上面的单词，朗读单词。"_s);
        lblinfo->setText(kSearchHint);
    }
}

void Tfrmdcb::FormShow()
{
    // The course data is reloaded for the current edition on every showing, even when the widget
    // tree below is kept.
    XMLTree = LoadCourseTree(CourseTreePath(m_state.programFolder, m_state.editionCode()));
    // Without a main-window host, the window keeps its own geometry and state.
    if (MainWindowHost* host = m_state.mainWindow) {
        QWidget* main = host->mainWindowWidget();
        // The main window's place and size; also where no window manager maximises windows.
        if (!host->isMainWindowParked())
            setGeometry(main->geometry());
        // Mirrors the main window's maximised flag both ways, so a window last shown maximised
        // comes back unmaximised when the main window is not maximised.
        if (main->isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
        else
            setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    // The tree is built at the first showing, and again when another edition has been chosen
    // meanwhile: a leaf of the old tree would read the new edition's files.
    if (m_treeEdition.isEmpty() || m_treeEdition != m_state.editionCode()) {
        m_treeEdition = m_state.editionCode();
        // The old list is cleared first, so no rows from the previous edition stay beside the new
        // tree. Making the first lesson current then refills the list through tv_muluChange; with
        // no lesson, the list stays empty.
        lv_shengci->setRowCount(0);
        BuildCourseTree(*tv_mulu, XMLTree);
        fitTree();
        if (QTreeWidgetItem* first = FirstLessonItem(*tv_mulu))
            tv_mulu->setCurrentItem(first);
    }
    txtwordfind->clear();
    // Row 0 is reselected under a signal blocker, so only the explicit lv_shengciSelectItem(0)
    // below plays it, and only once.
    if (lv_shengci->rowCount() > 0) {
        {
            const QSignalBlocker blocker(lv_shengci);
            lv_shengci->setCurrentCell(0, English);
            lv_shengci->selectRow(0);
        }
        lv_shengciSelectItem(0);
    }
}

void Tfrmdcb::FormClose()
{
    // A failure while closing the recorder is swallowed, so the main window is still unparked and
    // brought back.
    IgnoreFailure("closing the recorder of the word table", [this] { recorder->RecorderClose(); });
    if (MainWindowHost* host = m_state.mainWindow) {
        host->UnparkMainWindow();
        QWidget* main = host->mainWindowWidget();
        main->raise();
        main->activateWindow();
    }
}

// Worked example: a viewport 900 wide leaves 900 - 65 - 15 = 820. English gets the larger of its
// text or header hint and 246, Chinese the larger of its hint and 328, and Phonetic the larger of
// its hint and 246. When hints win, the columns exceed the viewport and the horizontal scroll bar
// appears. This runs after each fill and on each viewport resize.
void Tfrmdcb::FormResize()
{
    // The columns share the width 30:40:30, each at least as wide as its longest text.
    const int shared = lv_shengci->viewport()->width() - lv_shengci->columnWidth(Ordinal) - 15;
    const std::array<std::pair<int, int>, 3> parts { { { English, 30 }, { Chinese, 40 }, { Phonetic, 30 } } };
    for (const auto& [column, percent] : parts) {
        // The cast reaches the public QAbstractItemView declaration of sizeHintForColumn, which
        // QTableView keeps protected; the call still dispatches to the table's override.
        const int needed = qMax(static_cast<const QAbstractItemView*>(lv_shengci)->sizeHintForColumn(column),
            lv_shengci->horizontalHeader()->sectionSizeHint(column));
        lv_shengci->setColumnWidth(column, qMax(needed, shared * percent / 100));
    }
}

// The width is the widest item text plus both frames, a vertical scroll bar and 4, clamped to
// 150..260, the same bounds buildElements sets. For example, a need of 300 is cut to 260, and a
// need of 100 is raised to 150.
void Tfrmdcb::fitTree()
{
    const int needed = static_cast<const QAbstractItemView*>(tv_mulu)->sizeHintForColumn(0)
        + 2 * tv_mulu->frameWidth() + tv_mulu->verticalScrollBar()->sizeHint().width() + 4;
    tv_mulu->setFixedWidth(qBound(150, needed, 260));
}

// When the item yields no lesson context, iunit, ilesson and the list all stay as they were.
void Tfrmdcb::tv_muluChange(QTreeWidgetItem* item)
{
    const std::optional<LessonContext> lesson
        = LessonContextOf(XMLTree, item, m_state.programFolder, m_state.editionCode());
    if (!lesson)
        return;
    iunit = lesson->unitNumber;
    ilesson = lesson->lessonNumber;
    fillList(*lesson);
}

void Tfrmdcb::fillList(const LessonContext& lesson)
{
    // Signals stay blocked for the whole fill, so inserting rows never fires currentCellChanged
    // and plays a word. The blocker lasts until the function returns, including on the early
    // return.
    const QSignalBlocker blocker(lv_shengci);
    lv_shengci->setRowCount(0);
    // A new list has no row chosen yet: the old lesson's word must not stay on show beside it.
    showWord(-1);
    m_listedTag = lesson.LessonTag;
    QList<WordEntry> words;
    try {
        words = ReadWordEntries(lesson.VolumeWordFile);
    } catch (const std::exception&) {
        return; // a missing or unreadable word file leaves the list empty
    }
    for (const WordEntry& word : std::as_const(words)) {
        // An entry is kept when its element name contains the lesson tag as a substring, in file
        // order. Ordinals are 1-based and count only kept rows.
        if (!word.elementName.contains(lesson.LessonTag))
            continue;
        const int row = lv_shengci->rowCount();
        lv_shengci->insertRow(row);
        const QStringList texts { QString::number(row + 1), word.English, word.Chinese, word.yinbiao };
        for (int column = 0; column < texts.size(); ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            cell->setBackground(row % 2 == 1 ? kOddRows : kEvenRows);
            if (column == Ordinal)
                cell->setTextAlignment(Qt::AlignCenter);
            lv_shengci->setItem(row, column, cell);
        }
    }
    FormResize();
}

// A row outside the table, such as -1, yields null items, which clear both labels.
void Tfrmdcb::showWord(int row)
{
    const QTableWidgetItem* word = lv_shengci->item(row, English);
    const QTableWidgetItem* phonetic = lv_shengci->item(row, Phonetic);
    txtword->setText(word != nullptr ? word->text() : QString());
    lblyinbiao->setText(phonetic != nullptr ? phonetic->text() : QString());
}

void Tfrmdcb::playRow(int row)
{
    // The row is resolved through its English cell; a row without one is neither played nor shown.
    const QTableWidgetItem* cell = lv_shengci->item(row, English);
    if (cell == nullptr)
        return;
    const QString word = cell->text();
    IgnoreFailure("playing a word of the word table",
        [this, &word] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(word)); });
    // The word and its phonetic always come from the same row, however the row was chosen.
    showWord(row);
    // The recorder's model sound uses the same path as the sound just played.
    recorder->setModelSound(m_state.wordSoundPath(word));
}

void Tfrmdcb::lv_shengciSelectItem(int row)
{
    // currentCellChanged can pass -1 when no cell is current. That value, and any row past the
    // end, is ignored.
    if (row < 0 || row >= lv_shengci->rowCount())
        return;
    playRow(row);
}

void Tfrmdcb::lv_shengciClick(int row)
{
    if (row < 0 || row >= lv_shengci->rowCount())
        return;
    playRow(row);
    // Only a click clears the search box; keyboard moves and found rows leave it as typed.
    txtwordfind->clear();
}

void Tfrmdcb::txtwordClick()
{
    // Speaks whatever txtword shows, trimmed, so an empty label after showWord(-1) plays nothing.
    // It changes neither the side panel nor the recorder.
    const QString word = txtword->text().trimmed();
    if (word.isEmpty())
        return;
    IgnoreFailure("playing a word of the word table",
        [this, &word] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(word)); });
}

void Tfrmdcb::txtwordfindKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        findWord();
}

void Tfrmdcb::CnSpeedButton1Click()
{
    findWord();
}

// Gives the lesson and row now on show, which NextHit takes as the place to search from. It is
// null when the current tree item has no lesson position, and the row is -1 when no row is
// current.
std::optional<WordHit> Tfrmdcb::shownPlace() const
{
    const std::optional<LessonPosition> lesson = PositionOf(tv_mulu->currentItem());
    if (!lesson)
        return std::nullopt;
    return WordHit { *lesson, lv_shengci->currentRow() };
}

void Tfrmdcb::findWord()
{
    // Only surrounding blanks are trimmed; the search covers every lesson in the current edition's
    // course data.
    const QString typed = txtwordfind->text().trimmed();
    if (typed.isEmpty()) {
        m_state.prompt().info(u"请先在查找框中输入要查找的英语单词！"_s, kSearchTitle);
        return;
    }
    const QList<WordHit> hits
        = FindWordInEdition(XMLTree, m_state.programFolder, m_state.editionCode(), typed);
    const std::optional<WordHit> hit = NextHit(hits, shownPlace());
    if (!hit) {
        m_state.prompt().info(u"没有找到单词“"_s + typed + u"”，请检查拼写后再查找一次。"_s, kSearchTitle);
        return;
    }
    // A hit addresses the tree by volume, unit and lesson index, from the top level down. If any
    // index is past the built tree, the search stops without a message.
    QTreeWidgetItem* volume = tv_mulu->topLevelItem(hit->lesson.volume);
    QTreeWidgetItem* unit = volume != nullptr ? volume->child(hit->lesson.unit) : nullptr;
    QTreeWidgetItem* lesson = unit != nullptr ? unit->child(hit->lesson.lesson) : nullptr;
    if (lesson == nullptr)
        return;
    // Changing the current item refills the list through tv_muluChange before the row is chosen
    // below. If the lesson is already current, the list is kept as it is.
    if (tv_mulu->currentItem() != lesson)
        tv_mulu->setCurrentItem(lesson);
    tv_mulu->scrollToItem(lesson);
    // A row beyond the filled list stops here, after the tree has moved to the lesson.
    if (hit->row >= lv_shengci->rowCount())
        return;
    {
        // Shown and played once, as a click on the row would.
        const QSignalBlocker blocker(lv_shengci);
        lv_shengci->setCurrentCell(hit->row, English);
        lv_shengci->selectRow(hit->row);
    }
    lv_shengci->scrollToItem(lv_shengci->item(hit->row, English));
    playRow(hit->row);
}

bool Tfrmdcb::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport's resizes are caught, not the table's own, because the viewport width is what
    // FormResize shares out.
    if (watched == lv_shengci->viewport() && event->type() == QEvent::Resize)
        IgnoreFailure("sizing the columns of the word table", [this] { FormResize(); });
    if ((watched == txtword || watched == lblyinbiao) && event->type() == QEvent::MouseButtonRelease)
        Guarded(m_state.prompt(), [this] { txtwordClick(); });
    // The event is always passed on, so the labels and the viewport still handle it as usual.
    return ActivityWindow::eventFilter(watched, event);
}

} // namespace lumoro
