// The program's message boxes as the pupil sees them: the text and title exactly as written, the
// content's "\r" as a line break, type and buttons of the drills' size; and no window title that
// the window system lengthens with the program's name.
#include "app/startup.h"
#include "app/tests/app_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

struct ShownBox
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int textPixels = 0;
    QStringList buttons;
    QList<QSize> buttonSizes;
};

// Shows the request through the program's prompt, notes what the box showed and presses the
// button with the given caption.
bool ShowAndPress(const PromptRequest& request, const QString& press, ShownBox& shown)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.format = box->textFormat();
        if (const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s))
            shown.textPixels = QFontInfo(label->font()).pixelSize();
        QAbstractButton* pressed = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            shown.buttons.append(button->text());
            shown.buttonSizes.append(button->size());
            if (button->text() == press)
                pressed = button;
        }
        if (pressed != nullptr)
            pressed->click();
        else
            box->reject();
    });
    MessageBoxPrompt prompt;
    switch (request.kind) {
    case PromptKind::Question:
        return prompt.question(request.text, request.title);
    case PromptKind::OkCancel:
        return prompt.okCancel(request.text, request.title);
    case PromptKind::Error:
        prompt.error(request.text, request.title);
        return true;
    case PromptKind::Info:
        prompt.info(request.text, request.title);
        return true;
    }
    return false;
}

struct BoxCase
{
    const char* name;
    PromptKind kind;
    QString press;
    QStringList buttons;
    bool answer;
};
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(MessageBoxTest, ShowsTheTextVerbatimInAChildsSize)
{
    const BoxCase& c = GetParam();
    // A "<" in the text is no markup, and "\r" is the content's line break.
    const QString text = u"第一行 <b>1 < 2</b>\r\r第二行"_s;
    ShownBox shown;
    EXPECT_EQ(ShowAndPress({ c.kind, text, u"学习说明！"_s }, c.press, shown), c.answer);

    EXPECT_EQ(shown.title, u"学习说明！"_s);
    EXPECT_EQ(shown.text, u"第一行 <b>1 < 2</b>\n\n第二行"_s);
    EXPECT_EQ(shown.format, Qt::PlainText);
    // The drills' size of text; the system's is 12 px.
    EXPECT_GE(shown.textPixels, 20);
    EXPECT_EQ(shown.buttons, c.buttons);
    for (const QSize size : std::as_const(shown.buttonSizes)) {
        EXPECT_GE(size.width(), 110);
        EXPECT_GE(size.height(), 44);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxTest,
    ::testing::Values(BoxCase { "Notice", PromptKind::Info, u"确定"_s, { u"确定"_s }, true },
        BoxCase { "Failure", PromptKind::Error, u"确定"_s, { u"确定"_s }, true },
        BoxCase { "QuestionNo", PromptKind::Question, u"否(&N)"_s, { u"是(&Y)"_s, u"否(&N)"_s }, false },
        BoxCase { "QuestionYes", PromptKind::Question, u"是(&Y)"_s, { u"是(&Y)"_s, u"否(&N)"_s }, true },
        BoxCase { "Cancel", PromptKind::OkCancel, u"取消"_s, { u"确定"_s, u"取消"_s }, false }),
    [](const auto& info) { return std::string(info.param.name); });

class WindowTitleTest : public AppFixture
{
};

// The platform plugins append an application display name that was set to every window title
// (QPlatformWindow::formatWindowTitle); with none set they append nothing, and the product title
// is still the display name, taken from the application's name.
TEST_F(WindowTitleTest, TheProductTitleIsTheNameNotASetDisplayName)
{
    Tfrm_Main& main = start();
    EXPECT_EQ(main.windowTitle(), u"Lumoro"_s);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Lumoro"_s);
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"probe"_s);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"probe"_s);
    QCoreApplication::setApplicationName(name);
}

} // namespace
} // namespace lumoro::testing
