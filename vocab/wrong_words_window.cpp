/*
 * Shows a fixed-size, stay-on-top table built from a copied wrong-word tally: per entry an
 * ordinal, the word, its mistake count and a speaker picture, with a note over the viewport when
 * there are no entries. The constructor sizes the window to exactly the column widths plus the
 * scroll bar and frames across, and the header plus nine rows down. FormShow refills the table
 * from m_tally and centres the window on the primary screen, and a click on any cell says that
 * row's word.
 */
#include "vocab/wrong_words_window.h"

#include "audio/audio_engine.h"
#include "services/error_report.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Column indices; ColumnCount ends the enum and sizes both kWidths and the per-row text array.
enum Column { Blank, Ordinal, Word, Count, Speaker, ColumnCount };
// Fixed pixel widths by column, summing to 692. The 1-pixel Blank column is possible only because
// the minimum section size is lowered to 1 below.
constexpr int kWidths[ColumnCount] = { 1, 100, 360, 150, 81 };
constexpr int kRowHeight = 44;
// The number of rows that fit without scrolling; more entries scroll under the always-on vertical
// bar.
constexpr int kVisibleRows = 9;

} // namespace

Tfrmcuoci::Tfrmcuoci(ProgramState& state, WrongWordTally tally, QWidget* parent)
    : ActivityWindow(state, parent,
        Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_tally(std::move(tally))
{
    setObjectName(u"frmcuoci"_s);
    setWindowTitle(u"错词情况统计"_s);
    setStyleSheet(ActivityStyleSheet()
        + u"#frmcuoci { background: #fffdf5; }"
          "QTableWidget { font-size: 22px; gridline-color: #bbdefb; selection-background-color: #ffe082;"
          "  selection-color: #2d3152; }"
          "QHeaderView::section { font-size: 19px; font-weight: bold; padding: 6px; background: #1e88e5;"
          "  color: white; border: none; border-right: 1px solid #90caf9; }"
          "QLabel#lblempty { font-size: 22px; color: #2e7d32; background: transparent; }"_s);

    LVmodify = new QTableWidget(0, ColumnCount, this);
    LVmodify->setObjectName(u"LVmodify"_s);
    LVmodify->setHorizontalHeaderLabels({ u" "_s, u"序号"_s, u"单词"_s, u"做错次数"_s, u"发音"_s });
    LVmodify->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVmodify->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVmodify->setSelectionMode(QAbstractItemView::SingleSelection);
    LVmodify->setShowGrid(true);
    LVmodify->setFocusPolicy(Qt::NoFocus);
    LVmodify->setCursor(Qt::PointingHandCursor);
    LVmodify->verticalHeader()->hide();
    LVmodify->verticalHeader()->setDefaultSectionSize(kRowHeight);
    LVmodify->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LVmodify->horizontalHeader()->setMinimumSectionSize(1);
    LVmodify->horizontalHeader()->setHighlightSections(false);
    // No horizontal bar is needed, because the window width is the exact sum of the columns. The
    // vertical bar is always on, so its width can be counted in the fixed size.
    LVmodify->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LVmodify->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    int width = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        LVmodify->setColumnWidth(column, kWidths[column]);
        width += kWidths[column];
    }

    // The note sits in a layout on the viewport, so it fills the empty area under the header.
    // fillList shows it only when the tally has no entries.
    m_emptyNote = new QLabel(u"这次训练没有做错的单词，真棒！"_s, LVmodify->viewport());
    m_emptyNote->setObjectName(u"lblempty"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    auto* over = new QVBoxLayout(LVmodify->viewport());
    over->addWidget(m_emptyNote);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LVmodify);
    const int header = LVmodify->horizontalHeader()->sizeHint().height();
    // For example, with a frame width of 1 and a scroll bar 17 wide, the window is 692 + 17 + 2 =
    // 711 across and header + 396 + 2 high.
    setFixedSize(width + LVmodify->verticalScrollBar()->sizeHint().width() + 2 * LVmodify->frameWidth(),
        header + kVisibleRows * kRowHeight + 2 * LVmodify->frameWidth());

    connect(LVmodify, &QTableWidget::cellClicked, this,
        GuardedHandler(m_state.prompt(), this, &Tfrmcuoci::LVmodifyClick));
}

void Tfrmcuoci::FormShow()
{
    fillList();
    // With no primary screen, the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void Tfrmcuoci::fillList()
{
    // The old items and cell widgets are dropped before the rows are recreated, so showing the
    // window again never stacks rows.
    LVmodify->clearContents();
    LVmodify->setRowCount(0);
    // One pixmap is drawn once and shared by every row's label.
    const QPixmap speaker = SpeakerIcon().pixmap(32, 32);
    const QList<WrongWordTally::Entry>& entries = m_tally.entries();
    LVmodify->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const QString texts[ColumnCount] = { QString(), QString::number(row + 1), entries[row].word,
            QString::number(entries[row].count), QString() };
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(u"点一点，听“"_s + entries[row].word + u"”的读音"_s);
            LVmodify->setItem(row, column, item);
        }
        // The table takes ownership of the label through setCellWidget, and the next clearContents
        // removes it.
        auto* picture = new QLabel;
        picture->setPixmap(speaker);
        picture->setAlignment(Qt::AlignCenter);
        // Clicks go through to the row.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        LVmodify->setCellWidget(row, Speaker, picture);
    }
    m_emptyNote->setVisible(entries.isEmpty());
}

void Tfrmcuoci::LVmodifyClick()
{
    // The signal's row and column are not used; the word comes from the selected row instead.
    const QModelIndexList selected = LVmodify->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem* word = LVmodify->item(selected.first().row(), Word);
    if (word == nullptr)
        return;
    // Plays through the same word-sound path the word table uses, so both windows say a word from
    // the same file.
    IgnoreFailure("saying a wrong word",
        [&] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(word->text())); });
}

} // namespace lumoro
