/*
 * Walks a window's widget tree from the top and gathers each fault as one text line in a single
 * list that every step appends to. Walk checks each shown child against the room of its parent and
 * against the controls already seen among its siblings. It then hands labels, buttons and item
 * views to their own checkers, which measure the text with the widget's font and compare it with
 * the space the widget offers. The contents of a scroll area are checked against their own
 * rectangle, and widgets whose insides Qt draws itself are not entered.
 */
#include "app/tests/pupil/geometry_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// Uses the objectName, or the class name when it is empty, and adds at most the first 30
// characters of a label's or button's text in quotes, so that two unnamed widgets of one class can
// still be told apart in a fault line.
QString Name(const QWidget& widget)
{
    const QString own = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                      : widget.objectName();
    const QString text = [&] {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return button->text();
        return QString();
    }();
    return text.isEmpty() ? own : own + u" \""_s + text.left(30) + u'"';
}

// Only these kinds are compared with each other for overlap; containers such as frames and group
// boxes may overlap their siblings without a fault.
bool IsControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr
        || qobject_cast<const QLabel*>(&widget) != nullptr
        || qobject_cast<const QComboBox*>(&widget) != nullptr
        || qobject_cast<const QLineEdit*>(&widget) != nullptr
        || qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

// Widgets whose insides are Qt's own business: their parts are not walked.
bool IsClosed(const QWidget& widget)
{
    // A QScrollArea never reaches this test from Walk, because Walk checks its content widget
    // itself and then moves on; the other scroll areas (item views, text edits) are not entered.
    return (qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr
               && qobject_cast<const QScrollArea*>(&widget) == nullptr)
        || qobject_cast<const QComboBox*>(&widget) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr
        || qobject_cast<const QLineEdit*>(&widget) != nullptr
        || qobject_cast<const QQuickWidget*>(&widget) != nullptr;
}

// The placeholder lets a doubled ampersand survive the removal of the single ones, e.g. "Save &&
// &Quit" becomes "Save & Quit".
QString Plain(QString text)
{
    // "&&" shows one ampersand, "&x" underlines x.
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Counts as shortened only when the text holds a real ellipsis character; three full stops do not
// count.
bool ElidedWithoutTooltip(const QString& text, const QWidget& widget)
{
    return text.contains(u'…') && widget.toolTip().isEmpty();
}

// Empty labels are skipped, so an image-only label is never measured.
void CheckLabel(const QLabel& label, QStringList& faults)
{
    const QString text = label.text();
    if (text.isEmpty())
        return;
    // The margin is taken off every side of the contents rectangle, so the text's room is two
    // margins narrower and two margins lower.
    const QRect room
        = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label.wordWrap() || rich) {
        // For wrapped or rich text the label's own height for its current width is the measure of
        // how much height the text needs.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            faults << u"%1: text needs %2 px of height, has %3"_s.arg(Name(label))
                          .arg(needed)
                          .arg(label.height());
        // Rich text without wrapping does not break its lines, so its width is measured separately
        // with a document that has no margin; 1 px is allowed for rounding of idealWidth.
        if (!label.wordWrap()) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (document.idealWidth() > room.width() + 1)
                faults << u"%1: text needs %2 px of width, has %3"_s.arg(Name(label))
                              .arg(qCeil(document.idealWidth()))
                              .arg(room.width());
        }
    } else {
        // Plain text is measured line by line at newlines, giving the widest line and the total
        // height.
        const QSize needed = label.fontMetrics().size(0, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << u"%1: text needs %2×%3 px, has %4×%5"_s.arg(Name(label))
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
    }
    if (ElidedWithoutTooltip(text, label))
        faults << u"%1: shortened without the whole text as its tooltip"_s.arg(Name(label));
}

void CheckButton(const QAbstractButton& button, QStringList& faults)
{
    // The mnemonic ampersands are stripped first, so "&OK" is measured as "OK".
    const QString text = Plain(button.text());
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = button.fontMetrics();
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text);
    QSize needed = textSize;
    QRect room = button.rect();
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        // A push button's text room is the style's contents rectangle, without the frame; an icon
        // adds its width plus 4 px to what the caption needs.
        room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        if (!button.icon().isNull())
            needed.rwidth() += button.iconSize().width() + 4;
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr
        || qobject_cast<const QRadioButton*>(&button) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
        // For check boxes and radio buttons the room is what is left beside the indicator.
        room = button.style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        // The tool button's own measure of its caption and picture.
        if (tool->width() < tool->sizeHint().width() || tool->height() < tool->sizeHint().height())
            faults << u"%1: needs %2×%3 px, has %4×%5"_s.arg(Name(button))
                          .arg(tool->sizeHint().width())
                          .arg(tool->sizeHint().height())
                          .arg(tool->width())
                          .arg(tool->height());
        // Tool buttons are judged only by their size hint, so the common caption check below does
        // not apply to them.
        return;
    }
    // The width check includes the icon, while the height check uses the text alone and allows 2
    // px.
    if (needed.width() > room.width() || textSize.height() > room.height() + 2)
        faults << u"%1: caption needs %2×%3 px, has %4×%5"_s.arg(Name(button))
                      .arg(needed.width())
                      .arg(textSize.height())
                      .arg(room.width())
                      .arg(room.height());
    if (ElidedWithoutTooltip(text, button))
        faults << u"%1: shortened without the whole text as its tooltip"_s.arg(Name(button));
}

// Cells are elided by the view itself: the text must fit the cell it is shown in.
void CheckCells(const QAbstractItemView& view, QStringList& faults)
{
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return;
    // With a focus frame margin of 2, a cell text 40 px wide needs 40 + 2·3 = 46 px, and a cell
    // with an icon 16 px wide needs 46 + 16 + 6 = 68 px.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QRect shown = view.viewport()->rect();
    // At most three cell faults are reported for each view, so one narrow column does not flood
    // the list.
    int reported = 0;
    const auto check = [&](const QModelIndex& index) {
        const QRect cell = view.visualRect(index);
        // Cells scrolled out of the viewport, or with an invalid rectangle, are not judged.
        if (!cell.isValid() || !cell.intersects(shown))
            return;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QVariant fontData = index.data(Qt::FontRole);
        const QFontMetrics metrics(fontData.isValid() ? fontData.value<QFont>() : view.font());
        int needed = metrics.horizontalAdvance(text) + 2 * margin;
        if (!index.data(Qt::DecorationRole).isNull())
            needed += view.iconSize().width() + 2 * margin;
        if (needed > cell.width() && reported++ < 3)
            faults << u"%1: cell \"%2\" needs %3 px, has %4"_s.arg(Name(view), text)
                          .arg(needed)
                          .arg(cell.width());
    };
    // Walks every top-level row and column; columns a table hides are skipped.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (const auto* table = qobject_cast<const QTableView*>(&view);
                table && table->isColumnHidden(column))
                continue;
            check(model->index(row, column));
        }
    }
    // The branches of a tree that are open.
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
        QList<QModelIndex> open;
        for (int row = 0; row < model->rowCount(); ++row)
            open.append(model->index(row, 0));
        while (!open.isEmpty()) {
            const QModelIndex parent = open.takeFirst();
            if (!tree->isExpanded(parent))
                continue;
            for (int row = 0; row < model->rowCount(parent); ++row) {
                check(model->index(row, 0, parent));
                open.append(model->index(row, 0, parent));
            }
        }
    }
}

// The room is given in the parent's coordinates, the same ones as each child's geometry.
void Walk(const QWidget& parent, const QRect& room, QStringList& faults)
{
    QList<const QWidget*> controls;
    for (const QObject* object : parent.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        // Hidden, separate-window and zero-size children are skipped, and so are all the widgets
        // inside them.
        if (child == nullptr || child->isWindow() || child->isHidden() || child->size().isEmpty())
            continue;
        if (!room.contains(child->geometry()))
            faults << u"%1: at %2,%3 %4×%5 leaves %6 (%7×%8)"_s.arg(Name(*child))
                          .arg(child->x())
                          .arg(child->y())
                          .arg(child->width())
                          .arg(child->height())
                          .arg(Name(parent))
                          .arg(room.width())
                          .arg(room.height());
        if (IsControl(*child)) {
            // Each control is compared only with the controls before it, so each overlapping pair
            // is reported once, in child order.
            for (const QWidget* other : std::as_const(controls)) {
                if (other->geometry().intersects(child->geometry()))
                    faults << u"%1 and %2 overlap"_s.arg(Name(*other), Name(*child));
            }
            controls.append(child);
        }
        if (const auto* label = qobject_cast<const QLabel*>(child))
            CheckLabel(*label, faults);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            CheckButton(*button, faults);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(child))
            CheckCells(*view, faults);
        // The content may outgrow the viewport, so its position is not checked; only its own
        // children are checked, against its own rectangle.
        if (const auto* scroll = qobject_cast<const QScrollArea*>(child)) {
            // What scrolls may outgrow the viewport; its own parts still keep inside it.
            if (const QWidget* content = scroll->widget(); content != nullptr && !content->isHidden())
                Walk(*content, content->rect(), faults);
            continue;
        }
        // Widgets whose insides Qt draws itself are not entered; all others are walked against
        // their own rectangle.
        if (!IsClosed(*child))
            Walk(*child, child->rect(), faults);
    }
}

} // namespace

// Starts from the window's own rectangle; the window itself is never checked against anything.
QStringList GeometryFaults(const QWidget& window)
{
    QStringList faults;
    Walk(window, window.rect(), faults);
    return faults;
}

} // namespace lumoro::testing
