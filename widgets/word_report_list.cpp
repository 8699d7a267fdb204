/*
 * A read-only table whose first column is a check box and whose last, hidden column keeps each
 * row's ID. Marks change only through rowClicked, setChecked and setAllChecked; a row is painted
 * by parity of its index when added or when the colours change, and selecting a row emits
 * rowSelected.
 */
#include "widgets/word_report_list.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Width of column 0, the check-box column.
constexpr int kCheckColumnWidth = 24;

// Without Qt::ItemIsUserCheckable or editing flags the view never toggles a box or edits a cell
// itself; rowClicked does the toggling.
QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

WordReportList::WordReportList(const QList<ReportColumn>& columns, QWidget* parent)
    : QTableWidget(parent)
    , m_oddRows(180, 180, 218)
    , m_evenRows(184, 206, 248)
{
    // Check box, the given columns, then ID: three columns make five, with the ID at index 4.
    setColumnCount(int(columns.size()) + 2);
    QStringList captions { u" "_s };
    for (const ReportColumn& column : columns)
        captions.append(column.caption);
    captions.append(u"ID"_s);
    setHorizontalHeaderLabels(captions);
    setColumnWidth(0, kCheckColumnWidth);
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i + 1, columns[i].width);
    setColumnHidden(idColumn(), true);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // A cleared selection emits nothing; only a real row does.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = selectedRow();
        if (row >= 0)
            Q_EMIT rowSelected(row);
    });
    // The clicked cell is not used; rowClicked acts on the selected row.
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { rowClicked(); });
}

void WordReportList::setRowColours(const QColor& oddRows, const QColor& evenRows)
{
    m_oddRows = oddRows;
    m_evenRows = evenRows;
    for (int row = 0; row < rowCount(); ++row)
        paintRow(row);
}

void WordReportList::setRowTextColour(int row, const QColor& colour)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column))
            cell->setForeground(colour);
    }
}

void WordReportList::clearRows()
{
    clearSelection();
    // Selection is cleared before the rows go, and setRowCount(0) deletes every item.
    setRowCount(0);
}

int WordReportList::addRow(const QStringList& texts, const QString& id)
{
    const int row = rowCount();
    insertRow(row);
    QTableWidgetItem* check = ReadOnlyItem(QString());
    check->setData(Qt::CheckStateRole, Qt::Unchecked);
    setItem(row, 0, check);
    // Column c gets texts[c-1]; value() yields an empty string for a missing text.
    for (int column = 1; column < idColumn(); ++column)
        setItem(row, column, ReadOnlyItem(texts.value(column - 1)));
    setItem(row, idColumn(), ReadOnlyItem(id));
    // Painting comes after every item is set, since paintRow skips empty cells.
    paintRow(row);
    return row;
}

void WordReportList::paintRow(int row)
{
    // Rows 1, 3, 5 take the odd colour; rows 0, 2, 4 the even one.
    const QColor& colour = row % 2 == 1 ? m_oddRows : m_evenRows;
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column))
            cell->setBackground(colour);
    }
}

QString WordReportList::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

QString WordReportList::rowId(int row) const
{
    return cellText(row, idColumn());
}

bool WordReportList::isChecked(int row) const
{
    const QTableWidgetItem* check = item(row, 0);
    return check != nullptr && check->checkState() == Qt::Checked;
}

void WordReportList::setChecked(int row, bool checked)
{
    QTableWidgetItem* check = item(row, 0);
    // An unchanged mark does nothing: no selection move and no signal.
    if (check == nullptr || isChecked(row) == checked)
        return;
    check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    selectRow(row);
    Q_EMIT rowCheckChanged(row, checked);
}

void WordReportList::setAllChecked(bool checked)
{
    for (int row = 0; row < rowCount(); ++row) {
        // Neither selects nor emits rowCheckChanged.
        if (QTableWidgetItem* check = item(row, 0))
            check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> WordReportList::checkedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isChecked(row))
            rows.append(row);
    }
    return rows;
}

QStringList WordReportList::checkedIds() const
{
    QStringList ids;
    for (int row : checkedRows())
        ids.append(rowId(row));
    return ids;
}

int WordReportList::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // With single selection of whole rows, the first range's top row is the selected row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void WordReportList::selectRow(int row)
{
    // Skips an already selected row, so rowSelected is not emitted again for it.
    if (row < 0 || row >= rowCount() || selectedRow() == row)
        return;
    QTableWidget::selectRow(row);
}

void WordReportList::rowClicked()
{
    const int row = selectedRow();
    if (row >= 0)
        setChecked(row, !isChecked(row));
}

} // namespace lumoro
