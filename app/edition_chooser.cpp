/*
 * Shows a modal dialog listing the eleven textbook editions, with a cover picture for the current
 * choice. When the pupil presses the start button, it hands the chosen settings code to a start
 * handler. Changing the combo box updates m_chosenCode and loads that edition's picture from the
 * program folder. reject() and closeEvent() give way only while m_leaving is set, which
 * btnmuluClick does just around accept(). Each non-spontaneous show centres the dialog on the
 * primary screen, sets the code to PQ and focuses the hidden edit.
 */
#include "app/edition_chooser.h"

#include "content/content_paths.h"
#include "content/course_tree.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

const std::array<EditionChoice, 11>& EditionChoices()
{
    // Built once on first call and shared; the combo box rows and the picture numbers both follow
    // this order.
    static const std::array<EditionChoice, 11> choices { {
        { u"人民教育出版社(PEP)"_s, u"PQ"_s },
        { u"人民教育出版社(精通版)"_s, u"RQ"_s },
        { u"外语教学与研究出版社(3年级起)"_s, u"W3Q"_s },
        { u"外语教学与研究出版社(1年级起)"_s, u"W1Q"_s },
        { u"湖南少年儿童出版社"_s, u"HQ"_s },
        { u"上海教育出版社"_s, u"SQ"_s },
        { u"河北教育出版社"_s, u"JQ"_s },
        { u"福建教育出版社"_s, u"MQ"_s },
        { u"译林出版社"_s, u"YQ"_s },
        { u"教育科学出版社"_s, u"GQ"_s },
        { u"陕西旅游出版社"_s, u"SLQ"_s },
    } };
    return choices;
}

// The title-bar hints leave only the title, with no close button. The folder goes through
// WithTrailingSlash because loadPicture appends Data/systxt/ to it directly.
Tfrmjiaocai::Tfrmjiaocai(const QString& programFolder, StartHandler start, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programFolder(WithTrailingSlash(programFolder))
    , m_start(std::move(start))
{
    setObjectName(u"frmjiaocai"_s);
    setWindowTitle(u"教材选择——选好教材后，请点击开始学习"_s);
    setModal(true);
    setStyleSheet(u"#frmjiaocai { background: #fffaf0; }"
                  "QLabel#Label1 { color: white; font-size: 26px; font-weight: bold;"
                  "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff8a00, stop:1 #e52e71);"
                  "  padding: 10px; border-radius: 8px; }"
                  "QLabel#Label2 { font-size: 17px; color: #333; }"
                  "QComboBox { font-size: 17px; padding: 4px 8px; min-height: 30px; }"
                  "QLabel#img_jiaocai { border: 2px solid #f0c040; background: white; }"
                  "QPushButton#btnmulu { font-size: 20px; font-weight: bold; color: white; padding: 8px 32px;"
                  "  border-radius: 10px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                  "  stop:0 #66bb6a, stop:1 #2e7d32); }"
                  "QPushButton#btnmulu:hover { background: #43a047; }"_s);

    Label1 = new QLabel(u"    教材选择"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label2 = new QLabel(u"请选择教材版本："_s, this);
    Label2->setObjectName(u"Label2"_s);

    cmb_chubanshe = new QComboBox(this);
    cmb_chubanshe->setObjectName(u"cmb_chubanshe"_s);
    cmb_chubanshe->setEditable(false);
    cmb_chubanshe->setMaxVisibleItems(15);
    for (const EditionChoice& choice : EditionChoices())
        cmb_chubanshe->addItem(choice.label);
    // Gives each row of the drop-down list a size hint 36 pixels high.
    for (int row = 0; row < cmb_chubanshe->count(); ++row)
        cmb_chubanshe->setItemData(row, QSize(0, 36), Qt::SizeHintRole);
    // Row 0 matches the first picture and the default code PQ.
    cmb_chubanshe->setCurrentIndex(0);

    img_jiaocai = new QLabel(this);
    img_jiaocai->setObjectName(u"img_jiaocai"_s);
    img_jiaocai->setScaledContents(true);
    img_jiaocai->setFixedSize(480, 300);

    btnmulu = new QPushButton(u"开始学习"_s, this);
    btnmulu->setObjectName(u"btnmulu"_s);
    btnmulu->setToolTip(u"点击直接进入软件"_s);
    btnmulu->setProperty("hint", u"点击直接进入软件"_s);
    // With auto-default off, the button does not become the dialog's default when focused, so
    // Enter does not press it on that account.
    btnmulu->setAutoDefault(false);
    btnmulu->setCursor(Qt::PointingHandCursor);

    // Only takes the keyboard focus, so that no control looks selected when the window opens.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setFixedSize(0, 0);
    Edit1->setFrame(false);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(Label2);
    choiceRow->addWidget(cmb_chubanshe, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(btnmulu);
    buttonRow->addStretch();
    buttonRow->addWidget(Edit1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(Label1);
    layout->addLayout(choiceRow);
    layout->addWidget(img_jiaocai, 0, Qt::AlignHCenter);
    layout->addLayout(buttonRow);
    // Fixes the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The combo box already sits at row 0 before the connection below exists, so the first picture
    // is loaded by hand.
    loadPicture(0);
    connect(
        cmb_chubanshe, &QComboBox::currentIndexChanged, this, &Tfrmjiaocai::cmb_chubanshePropertiesChange);
    connect(btnmulu, &QPushButton::clicked, this, &Tfrmjiaocai::btnmuluClick);
}

void Tfrmjiaocai::FormShow()
{
    m_chosenCode = u"PQ"_s;
    Edit1->setFocus();
}

void Tfrmjiaocai::cmb_chubanshePropertiesChange(int index)
{
    // Guards against -1, which QComboBox emits when it has no current item.
    if (index < 0 || index >= int(EditionChoices().size()))
        return;
    m_chosenCode = EditionChoices()[size_t(index)].settingsCode;
    loadPicture(index);
}

void Tfrmjiaocai::btnmuluClick()
{
    // The handler is the main window's, which reports its own errors.
    if (m_start)
        m_start(m_chosenCode);
    // The handler has already run while the dialog is still shown. m_leaving is true only while
    // accept() runs, so every other path into reject() or closeEvent() is refused.
    m_leaving = true;
    accept();
    m_leaving = false;
}

void Tfrmjiaocai::reject()
{
    // On refusal nothing happens: the dialog stays open and its result is unchanged.
    if (m_leaving)
        QDialog::reject();
}

void Tfrmjiaocai::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring from minimised; only
    // shows the program asks for reposition the dialog and reset the choice.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void Tfrmjiaocai::closeEvent(QCloseEvent* event)
{
    if (!m_leaving) {
        // Ignoring the event keeps the window open when the window system asks it to close.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Tfrmjiaocai::loadPicture(int index)
{
    // For example, index 2 loads the program folder's Data/systxt/3.jpg, passed through
    // ResolveContentPath.
    const QString path
        = ResolveContentPath(m_programFolder + u"Data/systxt/"_s + QString::number(index + 1) + u".jpg"_s);
    QPixmap picture;
    // A picture that cannot be read leaves the one shown before.
    if (picture.load(path))
        img_jiaocai->setPixmap(picture);
}

} // namespace lumoro
