/*
 * Gives the activity windows one look: a style sheet keyed on a dynamic "role" property, painted
 * speaker and judgement pictures, and small factories that create named, parented widgets with
 * their role, cursor and focus set. A widget takes its look by getting a role through SetRole or a
 * factory and living under a window that applies ActivityStyleSheet. PlaceRow lays widgets out by
 * hand where no layout is used.
 */
#include "widgets/activity_style.h"

#include "services/program_state.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace lumoro {

void SetRole(QWidget* widget, const char* role)
{
    // The role is stored as a QString dynamic property, which the [role="..."] selectors compare
    // against. Changing it after the sheet has been applied needs a style re-polish before the
    // look follows.
    widget->setProperty("role", QString::fromLatin1(role));
}

QString ActivityStyleSheet()
{
    // Some rules also test boolean properties, such as hover, correct and compact. These apply
    // only where code sets the matching property on the widget.
    return uR"(
*[role="page"] { background: #fffdf5; }
*[role="titlebar"] {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1e88e5, stop:1 #42a5f5);
}
*[role="footer"] { background: #e3f2fd; }
QLabel[role="title"] { color: white; font-size: 26px; font-weight: bold; }
QLabel[role="subtitle"] { color: #fffde7; font-size: 18px; }
QLabel[role="heading"] { color: #0d47a1; font-size: 30px; font-weight: bold; }
QLabel[role="word"] { color: #c2185b; font-size: 40px; font-weight: bold; }
QLabel[role="status"] { color: #37474f; font-size: 18px; }
QLabel[role="notice"] { color: #d32f2f; font-size: 18px; font-weight: bold; }
QLabel[role="ok"] { color: #2e7d32; font-size: 18px; font-weight: bold; }
QLabel[role="option"] { color: rgb(128, 128, 255); font-size: 26px; }
QLabel[role="option"][hover="true"] { color: aqua; }
QLabel[role="option"][correct="true"] { color: #e53935; font-weight: bold; }
QRadioButton, QCheckBox { font-size: 18px; spacing: 6px; }
QRadioButton::indicator, QCheckBox::indicator {
    width: 18px; height: 18px; border: 2px solid #64b5f6; background: white;
}
QRadioButton::indicator { border-radius: 11px; }
QCheckBox::indicator { border-radius: 5px; }
QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
        stop:0 #fb8c00, stop:0.5 #fb8c00, stop:0.6 white, stop:1 white);
    border-color: #fb8c00;
}
QCheckBox::indicator:checked { background: #fb8c00; border-color: #ef6c00; }
QTableView::indicator {
    width: 14px; height: 14px; border: 2px solid #1e88e5; border-radius: 4px; background: white;
}
QTableView::indicator:checked { background: #fb8c00; border-color: #ef6c00; }
*[role="titlebar"] QRadioButton, *[role="titlebar"] QLabel[role="choice"] { color: white; font-size: 18px; }
QPushButton {
    font-size: 20px; font-weight: bold; min-height: 36px; padding: 4px 18px; border-radius: 12px;
    color: white; border: 2px solid #2e7d32;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #81c784, stop:1 #43a047);
}
QPushButton:hover { background: #66bb6a; }
QPushButton:pressed { background: #2e7d32; }
QPushButton:disabled { color: #eeeeee; border-color: #9e9e9e; background: #bdbdbd; }
QPushButton[role="secondary"] {
    border-color: #1565c0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #64b5f6, stop:1 #1e88e5);
}
QPushButton[role="secondary"]:hover { background: #42a5f5; }
QPushButton[role="danger"] {
    border-color: #d84315; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffab91, stop:1 #f4511e);
}
QPushButton[role="danger"]:hover { background: #ff7043; }
QPushButton[compact="true"] { font-size: 11pt; padding: 4px 8px; }
QPushButton[role="secondary"]:disabled, QPushButton[role="danger"]:disabled {
    color: #eeeeee; border-color: #9e9e9e; background: #bdbdbd;
}
QToolButton { border: none; border-radius: 10px; background: rgba(255, 255, 255, 170); }
QToolButton:hover { background: white; }
QToolButton[role="link"] {
    font-size: 16px; color: #1565c0; background: #e3f2fd; border: 1px solid #90caf9; padding: 3px 10px;
}
QToolButton[role="link"]:hover { background: #bbdefb; }
QLineEdit[role="answer"] {
    font-size: 30px; padding: 4px 10px; border: 3px solid #64b5f6; border-radius: 12px; background: white;
    color: #0d47a1;
}
QLineEdit[role="answer"]:focus { border-color: #fb8c00; }
)"_s;
}

// Drawn at 64×64 on a transparent pixmap: a filled speaker outline and two arcs. Arc angles are in
// sixteenths of a degree, so each arc runs from -50° to +50°, centred on the right-hand side.
QIcon SpeakerIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x15, 0x65, 0xc0);
    QPainterPath body;
    body.moveTo(8, 24);
    body.lineTo(20, 24);
    body.lineTo(34, 10);
    body.lineTo(34, 54);
    body.lineTo(20, 40);
    body.lineTo(8, 40);
    body.closeSubpath();
    painter.fillPath(body, blue);
    QPen wave(blue, 5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wave);
    painter.drawArc(QRectF(30, 20, 16, 24), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(30, 10, 28, 44), -50 * 16, 100 * 16);
    return QIcon(pixmap);
}

// Prefers the main window's imgright or imgwrong label picture when that label exists and holds a
// pixmap. Otherwise it draws a 48×48 green tick or red cross, so it still returns a picture when
// there is no main window.
QPixmap JudgementPicture(ProgramState& state, bool right)
{
    if (state.mainWindow != nullptr) {
        const QString name = right ? u"imgright"_s : u"imgwrong"_s;
        if (const auto* picture = state.mainWindow->mainWindowWidget()->findChild<QLabel*>(name)) {
            const QPixmap pixmap = picture->pixmap();
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (right) {
        painter.setPen(QPen(QColor(0x43, 0xa0, 0x47), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon({ QPoint(9, 26), QPoint(20, 37), QPoint(40, 12) }));
    } else {
        painter.setPen(QPen(QColor(0xe5, 0x39, 0x35), 9, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(10, 10, 38, 38);
        painter.drawLine(38, 10, 10, 38);
    }
    return pixmap;
}

QLabel* StyledLabel(QWidget* parent, const QString& name, const QString& text, const char* role)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    SetRole(label, role);
    return label;
}

QPushButton* StyledButton(QWidget* parent, const QString& name, const QString& text, const char* role)
{
    // These buttons take no focus, so clicking one leaves keyboard focus, for example in an answer
    // box, where it was.
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    SetRole(button, role);
    return button;
}

QWidget* StyledPanel(QWidget* parent, const QString& name, const char* role)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    SetRole(panel, role);
    return panel;
}

QToolButton* SpeakerButton(QWidget* parent, const QString& name, const QString& hint)
{
    // A 36-pixel icon sits in a fixed 46-pixel square, leaving 5 pixels on each side. No role is
    // set, so only the plain QToolButton rules style it.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(SpeakerIcon());
    button->setIconSize(QSize(36, 36));
    button->setFixedSize(46, 46);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // An empty hint leaves the tool tip unset.
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

QRadioButton* StyledRadio(QWidget* parent, const QString& name, bool checked)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(name);
    radio->setChecked(checked);
    radio->setCursor(Qt::PointingHandCursor);
    radio->setFocusPolicy(Qt::NoFocus);
    return radio;
}

QToolButton* LinkButton(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    SetRole(button, "link");
    return button;
}

QLabel* ClickableCaption(QWidget* parent, const QString& name, const QString& text)
{
    // The "choice" role is styled only under a titlebar-role ancestor, white at 18px; elsewhere
    // the label keeps the default look.
    QLabel* label = StyledLabel(parent, name, text, "choice");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Places each widget at its size hint from left to right, centred vertically in height, and
// returns the x just after the last gap. For example, left 10, gap 8 and hints 40 and 60 wide
// place the widgets at x 10 and 58 and return 126. A widget taller than height gets a negative y.
int PlaceRow(const QList<QWidget*>& widgets, int left, int height, int gap)
{
    for (QWidget* widget : widgets) {
        const QSize size = widget->sizeHint();
        widget->setGeometry(left, (height - size.height()) / 2, size.width(), size.height());
        left += size.width() + gap;
    }
    return left;
}

} // namespace lumoro
