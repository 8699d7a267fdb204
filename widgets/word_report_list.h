#pragma once
// The report list of words that several windows share (the new-word book, the dictation word
// list): a check box in the first column, read-only cells, whole-row selection, grid lines, fixed
// column headers, alternating row colours and a last column "ID" that is never shown and holds the
// word's NodeIndex.
//
// Check marks change only through this class: a click anywhere on a row (its check box included)
// inverts that row's mark once, and a row whose mark was changed by the pupil becomes the selected
// row. Setting every mark at once (the window's "选择全部") leaves the selection alone, so that it
// does not play every word in turn.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace lumoro {

struct ReportColumn
{
    QString caption;
    int width = 0;
};

class WordReportList final : public QTableWidget
{
    Q_OBJECT
public:
    // `columns` are the visible columns after the check-box column (" ", 24 pixels wide); the
    // hidden "ID" column follows them.
    explicit WordReportList(const QList<ReportColumn>& columns, QWidget* parent = nullptr);

    // Row backgrounds by 0-based row index; by default RGB(180,180,218) on odd rows and
    // RGB(184,206,248) on even rows.
    void setRowColours(const QColor& oddRows, const QColor& evenRows);
    // The text colour of one row (a word judged wrong in red, say); rows start in the list's own.
    void setRowTextColour(int row, const QColor& colour);

    void clearRows();
    // Appends a row: `texts` fill the visible columns in order (missing ones stay empty), `id` the
    // hidden column. The check box starts clear.
    int addRow(const QStringList& texts, const QString& id);

    QString cellText(int row, int column) const; // column 0 is the check box column
    QString rowId(int row) const;
    int idColumn() const { return columnCount() - 1; }

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    QList<int> checkedRows() const;
    QStringList checkedIds() const;

    // The selected row, -1 when none.
    int selectedRow() const;
    void selectRow(int row);

    // A click on a row: with a selected row, inverts its mark (and keeps it selected).
    void rowClicked();

Q_SIGNALS:
    // A row became the selected one.
    void rowSelected(int row);
    // The pupil changed the mark of a row (not emitted by setAllChecked).
    void rowCheckChanged(int row, bool checked);

private:
    void paintRow(int row);

    QColor m_oddRows;
    QColor m_evenRows;
};

} // namespace lumoro
