#include "services/prompt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace lumoro {

QString PromptDisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {

// The drills' own sizes (the text of their buttons and their height, widgets/activity_style.cpp),
// so that a message reads as easily as the window it comes from: the system's 12 px text is too
// small for a child, and its buttons too narrow a target.
constexpr int kMessageTextPixels = 20;
constexpr QSize kMessageButtonSize(110, 44);

void SizeForChildren(QMessageBox& box)
{
    // Room around the larger text, so that it does not crowd the box's edges.
    if (QLayout* layout = box.layout())
        layout->setContentsMargins(24, 20, 24, 16);
    QFont font = box.font();
    font.setPixelSize(kMessageTextPixels);
    box.setFont(font);
    QFont bold = font;
    bold.setBold(true);
    for (QAbstractButton* button : box.buttons()) {
        button->setFont(bold);
        button->setMinimumSize(kMessageButtonSize);
        button->setCursor(Qt::PointingHandCursor);
    }
}

} // namespace

namespace {

// A window moved out of sight (the main window parks itself beside the screen while a full-screen
// activity shows) would put the box at the screen's edge, or off it.
bool OnAScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(frame))
            return true;
    }
    return false;
}

} // namespace

QWidget* PromptParentWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && OnAScreen(active))
        return active;
    QWidget* anyVisible = nullptr;
    QWidget* offScreen = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (!OnAScreen(window)) {
            offScreen = offScreen != nullptr ? offScreen : window;
            continue;
        }
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
        if (!anyVisible)
            anyVisible = window;
    }
    if (anyVisible != nullptr)
        return anyVisible;
    return active != nullptr ? active : offScreen;
}

bool MessageBoxPrompt::ask(const PromptRequest& request)
{
    QMessageBox box(PromptParentWindow());
    box.setWindowTitle(request.title);
    // Shown as written: a text with "<" or "&" is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(PromptDisplayText(request.text));
    switch (request.icon) {
    case PromptIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case PromptIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case PromptIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case PromptIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (request.kind) {
    case PromptKind::Info:
    case PromptKind::Error:
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
        break;
    case PromptKind::Question:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(u"是(&Y)"_s);
        box.button(QMessageBox::No)->setText(u"否(&N)"_s);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case PromptKind::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
        box.button(QMessageBox::Cancel)->setText(u"取消"_s);
        break;
    }
    SizeForChildren(box);
    const int answer = box.exec();
    switch (request.kind) {
    case PromptKind::Info:
    case PromptKind::Error:
        return true;
    case PromptKind::Question:
        return answer == QMessageBox::Yes;
    case PromptKind::OkCancel:
        return answer == QMessageBox::Ok;
    }
    return false;
}

bool ScriptedPrompt::ask(const PromptRequest& request)
{
    m_shown.append(request);
    if (m_script.isEmpty())
        return m_defaultAnswer;
    return m_script.takeFirst();
}

} // namespace lumoro
