#pragma once
// The common look of the activity windows, made for children: large clear type, rounded friendly
// buttons, a coloured title bar per page. A window applies ActivityStyleSheet() once to itself and
// gives its elements a role with SetRole(); the sheet styles by role, so each window keeps its own
// element names and layout.

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace lumoro {

struct ProgramState;

// Roles the sheet knows:
//   "titlebar"  a page's top bar (blue band), "title" its large white text, "subtitle" smaller text;
//   "heading"   a large dark title on a light page, "word" a very large word or meaning;
//   "status"    a position or tip line, "notice" a red notice, "ok" a green notice;
//   "action"    a main button (green), "secondary" a lighter button (blue), "danger" (orange-red);
//   "answer"    the answer box; "footer" the bottom band of a page; "page" a light page background;
//   "option"    an option label of a choice question; "link" a small text button.
void SetRole(QWidget* widget, const char* role);

QString ActivityStyleSheet();

// A loudspeaker drawn in the program's blue, for the "hear it again" buttons.
QIcon SpeakerIcon();

// The tick (right) or cross (wrong) shown beside an answer: the main window's own pictures
// `imgright` / `imgwrong` where there is a main window, else drawn like them.
QPixmap JudgementPicture(ProgramState& state, bool right);

// Elements with their object name and role. Buttons take no keyboard focus, so that the answer box
// of a drill keeps it while the pupil clicks.
QLabel* StyledLabel(QWidget* parent, const QString& name, const QString& text, const char* role);
QPushButton* StyledButton(QWidget* parent, const QString& name, const QString& text, const char* role);
QWidget* StyledPanel(QWidget* parent, const QString& name, const char* role);
QToolButton* SpeakerButton(QWidget* parent, const QString& name, const QString& hint = {});
QRadioButton* StyledRadio(QWidget* parent, const QString& name, bool checked = false);
// A small text button ("查看提示") that never takes the keyboard from the answer box.
QToolButton* LinkButton(QWidget* parent, const QString& name, const QString& text, const QString& hint = {});
// The caption of a radio button or check box in a title bar; the window makes clicking it choose.
QLabel* ClickableCaption(QWidget* parent, const QString& name, const QString& text);

// Lays a row of widgets out from `left` at their size hints, centred vertically in `height`;
// returns the left edge after the last one.
int PlaceRow(const QList<QWidget*>& widgets, int left, int height, int gap);

} // namespace lumoro
