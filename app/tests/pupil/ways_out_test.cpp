// The ways out of the activity windows: "返回" and Esc close each, as a child expects of every
// activity; the training and the letters and symbols cover the program, the spelling drill and
// the word-order game its working area. The word-order game's end message names its button.
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "drills/training_window.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

class WaysOut : public PupilPath
{
protected:
    struct Activity
    {
        const char* name;
        QString window; // objectName of the window opened
        QString back; // the caption of its way out
        std::function<void()> open;
    };
    // Esc as the pupil presses it: to whatever has the keyboard in the window opened, which is the
    // active one.
    static void pressEscape(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_Escape);
        settle();
    }
};

TEST_F(WaysOut, ReturnAndEscCloseEveryActivityWindow)
{
    const Activity activities[] = {
        { "training", u"frm_zhxl"_s, u"返回"_s, [this] { openMenuItem(main().pop_ceshiItems[0]); } },
        { "letters", u"frmyinbiao"_s, u"返回"_s, [this] { openMenuItem(main().MenuItem26); } },
        { "symbols", u"frmyinbiao"_s, u"返回"_s, [this] { openMenuItem(main().N6); } },
        { "spelling", u"frm_WordPinXie"_s, u"返回"_s,
            [this] {
                pressToolButton(main().toolButton(u"tb_word_practice"_s));
                clickMovie(u"study_pinxie"_s);
            } },
        { "word order", u"frm_lccj"_s, u"返 回"_s,
            [this] { pressToolButton(main().toolButton(u"TB_lccj"_s)); } },
    };
    // A sentence for the word-order game in lesson 1's timing file.
    QStringList timing;
    for (const char16_t* line :
        { u"[0:00.00]★Lesson 1＠第一课", u"[0:00.50]This is my pencil.＠这是我的铅笔。", u"[0:02.50]" })
        timing.append(EncodeStoredText(QString::fromUtf16(line)));
    writeDataFile(u"PQ/Lesson/Unit 1/original/Lesson 1.lrc"_s, timing.join(u"\r\n"_s).toLatin1());
    startOnLesson(0, 0, 0);
    const int left = main().x();
    for (const Activity& activity : activities) {
        for (const bool byEscape : { false, true }) {
            SCOPED_TRACE(std::string(activity.name) + (byEscape ? " by Esc" : " by 返回"));
            activity.open();
            const QPointer<QWidget> window = widget(activity.window);
            ASSERT_FALSE(window.isNull());
            auto* back = window->findChild<QPushButton*>(u"btnexit"_s);
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->isVisible());
            EXPECT_EQ(back->text(), activity.back);
            // Whole inside the window, where the pupil can reach it.
            EXPECT_TRUE(window->rect().contains(QRect(back->mapTo(window, QPoint()), back->size())));
            if (byEscape)
                pressEscape(window);
            else {
                QTest::mouseClick(back, Qt::LeftButton);
                settle();
            }
            EXPECT_TRUE(window.isNull());
            EXPECT_FALSE(main().isMainWindowParked());
            EXPECT_EQ(main().x(), left);
        }
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace lumoro::testing
