// The shared services: prompts, the general error report and pauses.
#include "services/error_report.h"
#include "services/pause.h"
#include "services/prompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// PromptDisplayText turns each content line break into "\n": a lone "\r" becomes "\n" and "\r\n"
// becomes a single "\n", so "一\r\r二" keeps both of its breaks while "\r\n" is not doubled.
TEST(PromptTest, ContentLineBreaksBecomeLineBreaks)
{
    EXPECT_EQ(PromptDisplayText(u"一\r\r二"_s), u"一\n\n二"_s);
    EXPECT_EQ(PromptDisplayText(u"一\r\n二\n三"_s), u"一\n二\n三"_s);
}

// Collects the program's log lines while it lives.
class LogCapture
{
public:
    // A Qt message handler is a plain function with no object, so the lines go to a static list;
    // the constructor clears it and keeps the handler it replaces, and the destructor puts that
    // one back. Two captures alive at once would share the one list.
    LogCapture() { s_lines.clear(), m_previous = qInstallMessageHandler(&LogCapture::collect); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QString all() const { return s_lines.join(u'\n'); }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& line) { s_lines.append(line); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Both windows are shown without activation, so no window is active and PromptParentWindow has to
// choose among the visible ones: the main window alone, then the stay-on-top window once it is
// shown, and nullptr once neither is visible.
TEST(PromptTest, WithNoActiveWindowTheBoxGoesOverTheWindowThatStaysOnTop)
{
    QWidget main;
    QWidget fullScreenDrill(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    for (QWidget* window : { &main, &fullScreenDrill })
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    main.show();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(PromptParentWindow(), &main);
    fullScreenDrill.show();
    EXPECT_EQ(PromptParentWindow(), &fullScreenDrill);
    fullScreenDrill.hide();
    main.hide();
    EXPECT_EQ(PromptParentWindow(), nullptr);
}

TEST(PromptTest, TheBoxGoesOverTheWindowInSightNotTheParkedOne)
{
    QWidget parked;
    QWidget pointReading(nullptr, Qt::Window | Qt::FramelessWindowHint);
    for (QWidget* window : { &parked, &pointReading })
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    // The parked window lies wholly left of the origin, from x = -5800 to -5000, while the other
    // covers (0, 0) to (640, 480).
    parked.setGeometry(-5000 - 800, 40, 800, 600);
    pointReading.setGeometry(0, 0, 640, 480);
    parked.show();
    pointReading.show();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(PromptParentWindow(), &pointReading);
    // Also when the parked window keeps the activation.
    QApplication::setActiveWindow(&parked);
    // The window in sight wins even over the active one; the parked window is chosen only once it
    // is the only one visible.
    EXPECT_EQ(PromptParentWindow(), &pointReading);
    pointReading.hide();
    EXPECT_EQ(PromptParentWindow(), &parked) << "better a box at the edge than none";
    // Clears the activation so later tests again start with no active window.
    QApplication::setActiveWindow(nullptr);
    parked.hide();
}

// Guarded returns false when the callable throws and true when it returns. An AppError with a
// title shows that title, one without gets GeneralErrorTitle(), and any other exception gets the
// general text and title; the AppError's third argument and the exception's what() appear in the
// log, not in the box.
TEST(ErrorReportTest, ThePupilReadsChineseAndTheLogGetsTheDetails)
{
    ScriptedPrompt prompt;
    LogCapture log;
    EXPECT_FALSE(Guarded(prompt, [] { throw AppError(u"时间格式错误"_s, u"课文说明！"_s); }));
    EXPECT_FALSE(Guarded(prompt, [] {
        throw AppError(u"单词文件读取不成功。"_s, {}, u"/data/PQ/xml/hanzi1.xml: unexpected end of file"_s);
    }));
    EXPECT_FALSE(Guarded(prompt, [] { throw std::runtime_error("disk full"); }));
    EXPECT_TRUE(Guarded(prompt, [] {}));

    // Three failures give three error boxes in this order; the call that returns shows none.
    const QList<PromptRequest> expected {
        { PromptKind::Error, u"时间格式错误"_s, u"课文说明！"_s, PromptIcon::Error },
        { PromptKind::Error, u"单词文件读取不成功。"_s, GeneralErrorTitle(), PromptIcon::Error },
        { PromptKind::Error, GeneralErrorText(), GeneralErrorTitle(), PromptIcon::Error },
    };
    EXPECT_EQ(prompt.shown(), expected);
    EXPECT_TRUE(log.all().contains(u"hanzi1.xml: unexpected end of file"_s));
    EXPECT_TRUE(log.all().contains(u"disk full"_s));
}

// IgnoreFailure shows no box: it logs its description and the exception's message and returns
// false, or true when the callable does not throw.
TEST(ErrorReportTest, IgnoredFailuresAreLoggedAndGoNoFurther)
{
    LogCapture log;
    EXPECT_FALSE(IgnoreFailure("closing the word study", [] { throw std::runtime_error("no window"); }));
    EXPECT_TRUE(IgnoreFailure("playing a sound", [] {}));
    EXPECT_TRUE(log.all().contains(u"closing the word study"_s));
    EXPECT_TRUE(log.all().contains(u"no window"_s));
}

// The scripted answer false is taken by the first prompt, the default true by every later one, and
// each prompt is recorded with its kind.
TEST(ScriptedPromptTest, AnswersFromTheScriptThenTheDefault)
{
    ScriptedPrompt prompt;
    prompt.answerNext(false);
    prompt.setDefaultAnswer(true);
    EXPECT_FALSE(prompt.question(u"a"_s, u"t"_s));
    EXPECT_TRUE(prompt.okCancel(u"b"_s, u"t"_s));
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.shown()[1].kind, PromptKind::OkCancel);
}

// The pause itself has to take real time: it is what is under test. Kept to a few milliseconds.
TEST(EventLoopPauseTest, KeepsTimersRunningAndDropsInput)
{
    QLineEdit edit;
    edit.show();
    bool timerRan = false;
    // The timer fires while the pause runs the event loop and posts a key press to the edit; the
    // pause drops that input, and the later processEvents shows the key was dropped, not just put
    // off, because the text stays empty.
    QTimer::singleShot(0, &edit, [&] {
        timerRan = true;
        QCoreApplication::postEvent(
            &edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s));
    });
    EventLoopPause pause;
    pause.wait(30);
    QCoreApplication::processEvents();

    EXPECT_TRUE(timerRan);
    EXPECT_EQ(edit.text(), QString());
}

} // namespace
} // namespace lumoro
