/*
 * Builds and runs the new-word book window: a title bar with select-all, practice, remove and
 * clear-record buttons, a column of one radio entry per available volume, and a WordReportList of
 * the chosen volume's new words. Choosing a volume sets m_listedFile to that volume's word file
 * and refills the list from ListNewWords. Removing words or clearing records sends one batch of
 * attribute changes for that same file through m_progress and then refills the list from the file.
 * The buttons, volume entries and row selection go through GuardedHandler or Guarded, so an
 * exception they throw becomes an error box; the practice opened from here is held in a QPointer
 * while the book hides.
 */
#include "vocab/new_word_book_window.h"

#include "content/course_tree.h"
#include "content/new_word_book.h"
#include "content/word_file.h"
#include "services/error_report.h"
#include "services/prompt.h"
#include "vocab/new_word_practice.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"
#include "widgets/word_report_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// lv_shengciSelectItem reads the word from the English column and FormResize sizes the English,
// Chinese and Phonetic columns by these indices.
enum Column { Ordinal = 1, English, Chinese, Phonetic, Count, Accuracy };

// The columns whose widths follow the list's: what the fixed ones and the frame leave is shared
// 36 : 36 : 28 among word, meaning and phonetic.
constexpr int kFixedWidths = 288;

} // namespace

// m_progress is given the prompt so that a save that fails can be reported to the pupil.
// buildElements has to run before FormCreate, which adds the volume entries to Rb_danyuan's layout
// and to volumeButtons.
Tfrmscb::Tfrmscb(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window)
    , m_progress(state.prompt())
{
    setObjectName(u"frmscb"_s);
    setWindowTitle(u"生词本"_s);
    setMinimumSize(860, 600);
    // The selectors match the object names set here and in buildElements (#frmscb, #Rb_danyuan,
    // #chkall), so renaming one of those objects drops its style.
    setStyleSheet(ActivityStyleSheet()
        + u"#frmscb { background: #fffdf5; }"
          "QGroupBox#Rb_danyuan { font-size: 18px; border: 2px solid #90caf9;"
          "  border-radius: 10px; background: #e3f2fd; padding-top: 6px; }"
          "QGroupBox#Rb_danyuan QRadioButton { padding: 4px; }"
          "QGroupBox#Rb_danyuan QRadioButton:checked { color: #c2185b;"
          "  font-weight: bold; }"
          "QTableWidget { font-size: 18px; }"
          "QHeaderView::section { font-size: 17px; font-weight: bold;"
          "  padding: 4px; background: #1e88e5; color: white; border: none;"
          "  border-right: 1px solid #90caf9; }"
          "QCheckBox#chkall { color: white; font-size: 18px; }"_s);
    buildElements();
    FormCreate();
}

// The practice is created without a Qt parent, so nothing else deletes it with the book;
// m_practice is nullptr once the practice has closed and deleted itself, and deleting nullptr does
// nothing.
Tfrmscb::~Tfrmscb()
{
    // A practice opened from here is a window of its own; it ends with the book.
    delete m_practice.data();
}

void Tfrmscb::buildElements()
{
    Panel2 = StyledPanel(this, u"Panel2"_s, "titlebar");
    lbltitle = new QLabel(u"我的生词本"_s, Panel2);
    SetRole(lbltitle, "title");
    chkall = new QCheckBox(u"选择全部"_s, Panel2);
    chkall->setObjectName(u"chkall"_s);
    chkall->setCursor(Qt::PointingHandCursor);
    btnjudge = StyledButton(Panel2, u"btnjudge"_s, u"进入生词练习"_s, "action");
    btnclear = StyledButton(Panel2, u"btnclear"_s, u"删除所选生词"_s, "secondary");
    CnSpeedButton1 = StyledButton(Panel2, u"CnSpeedButton1"_s, u"删除练习记录"_s, "danger");
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(16, 8, 16, 8);
    top->setSpacing(14);
    top->addWidget(lbltitle);
    top->addStretch(1);
    top->addWidget(chkall);
    top->addWidget(btnjudge);
    top->addWidget(btnclear);
    top->addWidget(CnSpeedButton1);

    Rb_danyuan = new QGroupBox(this);
    Rb_danyuan->setObjectName(u"Rb_danyuan"_s);
    Label1 = new QLabel(u"生词目录"_s, Rb_danyuan);
    Label1->setObjectName(u"Label1"_s);
    SetRole(Label1, "heading");
    Label1->setAlignment(Qt::AlignCenter);
    // The group's ids are the 0-based volume positions given in FormCreate, which selectedVolume
    // returns through checkedId.
    volumeButtons = new QButtonGroup(Rb_danyuan);
    auto* volumes = new QVBoxLayout(Rb_danyuan);
    volumes->setContentsMargins(12, 8, 12, 12);
    volumes->setSpacing(2);
    volumes->addWidget(Label1);

    lv_shengci = new WordReportList({ { u"序号"_s, 60 }, { u"单词"_s, 160 }, { u"词义"_s, 160 },
                                        { u"   音标"_s, 100 }, { u"练习次数"_s, 100 }, { u"正确率"_s, 80 } },
        this);
    lv_shengci->setObjectName(u"lv_shengci"_s);
    lv_shengci->verticalHeader()->setDefaultSectionSize(36);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    body->addWidget(Rb_danyuan, 0, Qt::AlignTop);
    body->addWidget(lv_shengci, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel2);
    page->addLayout(body, 1);

    Prompt& prompt = m_state.prompt();
    // Wraps a member handler so that an exception it throws is shown through the prompt instead of
    // leaving the slot.
    const auto guard
        = [&prompt, this](void (Tfrmscb::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(chkall, &QCheckBox::clicked, this, guard(&Tfrmscb::chkallClick));
    connect(btnjudge, &QPushButton::clicked, this, guard(&Tfrmscb::btnjudgeClick));
    connect(btnclear, &QPushButton::clicked, this, guard(&Tfrmscb::btnclearClick));
    connect(CnSpeedButton1, &QPushButton::clicked, this, guard(&Tfrmscb::CnSpeedButton1Click));
    // idToggled fires for the entry that is unchecked as well as for the one that is checked when
    // the choice moves; only the checked one reloads, so a change of volume fills the list once.
    connect(volumeButtons, &QButtonGroup::idToggled, this, [this, &prompt](int, bool checked) {
        if (checked)
            Guarded(prompt, [this] { Rb_danyuanClick(); });
    });
    connect(lv_shengci, &WordReportList::rowSelected, this,
        [this, &prompt](int row) { Guarded(prompt, [this, row] { lv_shengciSelectItem(row); }); });
    // Ticking a row's box also selects that row; this path is not wrapped in Guarded.
    connect(lv_shengci, &WordReportList::rowCheckChanged, this,
        [this](int row, bool) { lv_shengciItemChecked(row); });
}

void Tfrmscb::FormCreate()
{
    m_volumes = m_state.volumes();
    auto* volumes = static_cast<QVBoxLayout*>(Rb_danyuan->layout());
    // Entry i gets id i, so id 0 is the first volume in m_volumes.
    for (int i = 0; i < m_volumes.size(); ++i) {
        auto* entry = new QRadioButton(m_volumes[i].caption, Rb_danyuan);
        entry->setCursor(Qt::PointingHandCursor);
        volumeButtons->addButton(entry, i);
        volumes->addWidget(entry);
    }
    // When gradeStart.mode is "0" the volume column is hidden and the title names the first
    // volume; with no volumes at all, value(0) gives an empty caption.
    if (m_state.gradeStart.mode == u"0"_s) {
        Rb_danyuan->hide();
        setWindowTitle(u"生词本（"_s + m_volumes.value(0).caption + u"）"_s);
    }
}

void Tfrmscb::FormShow()
{
    // The book follows the main window's maximised state, or else takes its geometry, except when
    // the main window is parked, whose geometry is not copied.
    if (MainWindowHost* host = m_state.mainWindow) {
        QWidget* main = host->mainWindowWidget();
        if (main->isMaximized()) {
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (!host->isMainWindowParked()) {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            setGeometry(main->geometry());
        }
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while every entry is cleared. Because none is checked afterwards, selectVolume(0) always
    // emits idToggled and the list is reloaded on each show.
    volumeButtons->setExclusive(false);
    for (QAbstractButton* entry : volumeButtons->buttons())
        entry->setChecked(false);
    volumeButtons->setExclusive(true);
    chkall->setChecked(false);
    selectVolume(0);
}

void Tfrmscb::FormClose()
{
    // Closing the book brings the main window back: out of its minimised state, shown, raised and
    // activated.
    if (MainWindowHost* host = m_state.mainWindow) {
        QWidget* main = host->mainWindowWidget();
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->show();
        main->raise();
        main->activateWindow();
    }
}

void Tfrmscb::selectVolume(int index)
{
    // button(index) is nullptr for an index with no entry, such as 0 when there are no volumes;
    // nothing is then checked and the list is not filled.
    if (QAbstractButton* entry = volumeButtons->button(index))
        entry->setChecked(true);
}

int Tfrmscb::selectedVolume() const
{
    return volumeButtons->checkedId();
}

void Tfrmscb::Rb_danyuanClick()
{
    const int index = selectedVolume();
    if (index < 0)
        return;
    // VolumeWordFilePath takes the 1-based volume ordinal, so position 0 is volume 1. chkall is
    // reset because the new list starts with no row checked.
    m_listedFile = VolumeWordFilePath(m_state.programFolder, m_state.editionCode(), index + 1);
    chkall->setChecked(false);
    fillList();
}

void Tfrmscb::fillList()
{
    lv_shengci->clearRows();
    for (const NewWordRow& row : ListNewWords(m_listedFile)) {
        // Each row's id is the word's nodeIndex as text; btnclearClick and CnSpeedButton1Click
        // turn it back into an int for the attribute changes.
        lv_shengci->addRow({ QString::number(row.ordinal), row.English, row.Chinese, row.yinbiao,
                               row.practiceCount, row.accuracy },
            QString::number(row.nodeIndex));
    }
}

void Tfrmscb::chkallClick()
{
    lv_shengci->setAllChecked(chkall->isChecked());
}

void Tfrmscb::lv_shengciClick()
{
    lv_shengci->rowClicked();
}

void Tfrmscb::lv_shengciItemChecked(int row)
{
    lv_shengci->selectRow(row);
}

void Tfrmscb::lv_shengciSelectItem(int row)
{
    // A negative row means no row, and then no sound is played.
    if (row < 0)
        return;
    PlaySoundFile(
        m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(lv_shengci->cellText(row, English)));
}

void Tfrmscb::FormResize()
{
    // Integer arithmetic: a list 1000 pixels wide leaves 712, giving 256, 256 and 199 (712 × 28 /
    // 100 = 199.36), so the three columns total 711.
    const int shared = lv_shengci->width() - kFixedWidths;
    lv_shengci->setColumnWidth(English, shared * 36 / 100);
    lv_shengci->setColumnWidth(Chinese, shared * 36 / 100);
    lv_shengci->setColumnWidth(Phonetic, shared * 28 / 100);
}

void Tfrmscb::btnjudgeClick()
{
    const int index = selectedVolume();
    // With no volume checked there is no file to practise, so the button does nothing.
    if (index < 0)
        return;
    const QString caption = m_volumes.value(index).caption;
    ActivityRequest request;
    // volumeOrdinal is 1-based like the word file's volume number, and kOpenedFromNewWordBook
    // makes the practice show this book again when it closes.
    request.volumeOrdinal = index + 1;
    request.openerMark = kOpenedFromNewWordBook;
    request.caption = u"生词练习————"_s + caption;
    request.title = caption + u"生词练习"_s;
    auto* practice = new Tfrm_shengci_Practice(m_state, request, this);
    // The practice deletes itself on close, which turns m_practice back into nullptr.
    practice->setAttribute(Qt::WA_DeleteOnClose);
    m_practice = practice;
    practice->show();
    practice->raise();
    practice->activateWindow();
    // The book hides only after the practice is shown and activated.
    hide();
}

void Tfrmscb::btnclearClick()
{
    // The ids are the checked rows' nodeIndex values from fillList; with none checked the pupil is
    // told to tick the boxes and no file is touched.
    const QStringList ids = lv_shengci->checkedIds();
    if (ids.isEmpty()) {
        m_state.prompt().info(u"没有选中要删除的生词。\r请保证单词最前面的复选框选中"_s, u"删除生词说明！"_s);
        return;
    }
    QList<AttributeChange> changes;
    for (const QString& id : ids)
        changes.append({ id.toInt(), u"Fav"_s, QString(), AttributeChange::Kind::Set });
    // One save for all of them; a save that fails leaves the book as it was (the pupil is told),
    // and the list shows it.
    m_progress.apply(m_listedFile, changes);
    chkall->setChecked(false);
    fillList();
}

void Tfrmscb::CnSpeedButton1Click()
{
    // An empty list means there is nothing to clear, so the pupil is told and nothing is asked.
    if (lv_shengci->rowCount() == 0) {
        m_state.prompt().info(u"没有要删除的生词信息。"_s, u"生词学习记录删除说明！"_s);
        return;
    }
    if (!m_state.prompt().question(
            u"确定要删除列表中全部生词的练习记录吗？\r\r点击“是”后，这些生词的练习次数和正确率将被清空，生词仍留在生词本中。"_s,
            u"删除练习记录确认？"_s))
        return;
    // Every listed row gives two changes, TestTotal and TestRight both set empty, and all of them
    // go to the file in one apply; Fav is not touched, so the words stay listed.
    QList<AttributeChange> changes;
    for (int row = 0; row < lv_shengci->rowCount(); ++row) {
        const int nodeIndex = lv_shengci->rowId(row).toInt();
        changes.append({ nodeIndex, u"TestTotal"_s, QString(), AttributeChange::Kind::Set });
        changes.append({ nodeIndex, u"TestRight"_s, QString(), AttributeChange::Kind::Set });
    }
    m_progress.apply(m_listedFile, changes);
    chkall->setChecked(false);
    fillList();
}

} // namespace lumoro
