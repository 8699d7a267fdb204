#include "services/prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lumoro {

QString PromptDisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

bool MessageBoxPrompt::ask(const PromptRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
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
        box.exec();
        return true;
    case PromptKind::Question:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(u"是(&Y)"_s);
        box.button(QMessageBox::No)->setText(u"否(&N)"_s);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    case PromptKind::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
        box.button(QMessageBox::Cancel)->setText(u"取消"_s);
        return box.exec() == QMessageBox::Ok;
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
