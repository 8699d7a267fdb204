// Pupil paths of easy memorising and the keyboard game: from the tool button and the "专项练习"
// menu, through the range window's lists, the drill's answer box and buttons and the game's keys,
// to the word file on disk and the choice the range window remembers.
#include "app/tests/pupil/pupil_path.h"
#include "drills/easy_memorising.h"
#include "drills/easy_memorising_range.h"
#include "drills/keyboard_game.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

const QString kTitle = u"轻松背单词说明！"_s;

class EasyMemorisingPaths : public PupilPath
{
protected:
    Tfrm_Main& startHere()
    {
        Tfrm_Main& program = start();
        // The remembered choice goes to a folder of this test, never into Data/.
        program.state().pupilSettingsFile = programFolder() + u"config/pupil.ini"_s;
        return program;
    }
    // Opens the list and clicks the item, as the pupil does.
    void chooseItem(const QString& list, const QString& item)
    {
        auto* box = widget<QComboBox>(list);
        ASSERT_NE(box, nullptr) << list.toStdString();
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QRect where = view->visualRect(view->model()->index(index, 0));
        ASSERT_TRUE(where.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where.center());
        settle();
        ASSERT_EQ(box->currentText(), item);
    }
    Tfrm_qsbdc* drill() const { return widget<Tfrm_qsbdc>(u"frm_qsbdc"_s); }
    QString countLine() const { return widget<QLabel>(u"lblinfo"_s)->text(); }
};

TEST_F(EasyMemorisingPaths, AGroupFromTheToolButtonToTheWordFile)
{
    startHere();
    pressToolButton(main().toolButton(u"tb_sentence"_s));
    ASSERT_NE(widget(u"frm_BDC_FW"_s), nullptr);
    // Six words cut into ten groups leave the first group empty: the start is refused.
    EXPECT_EQ(countLine(), u"当前所选的组数中，单词数量为：0个"_s);
    click(u"btnkey"_s);
    EXPECT_EQ(prompt.last(), (PromptRequest { PromptKind::Info, EmptyMemoriseRangeText(false), kTitle }));
    EXPECT_EQ(drill(), nullptr);

    chooseItem(u"cmb_zushu"_s, u"分成 5 组"_s);
    chooseItem(u"cmb_curzu"_s, u"第5组"_s);
    EXPECT_EQ(countLine(), u"当前所选的组数中，单词数量为：2个"_s);
    click(u"btnkey"_s);
    ASSERT_NE(drill(), nullptr);
    EXPECT_EQ(widget(u"frm_BDC_FW"_s), nullptr); // hidden behind the drill
    EXPECT_EQ(drill()->run().current().English, u"bag"_s);

    // Typed with real keys, judged by Enter; the move-on comes 1800 ms later.
    type(u"txtword"_s, u"Bag"_s);
    QTest::keyClick(widget(u"txtword"_s), Qt::Key_Return);
    fire(drill()->timanswer);
    EXPECT_EQ(drill()->run().current().English, u"book"_s);

    click(u"btn_shengci"_s);
    EXPECT_EQ(wordRecord(1, u"book"_s).Fav, u"1"_s);
    EXPECT_EQ(wordRecord(1, u"bag"_s).Fav, QString());
    EXPECT_TRUE(prompt.last().text.startsWith(u"单词[ book ]已经成功加入生词本！"_s));

    click(u"btn_remember"_s);
    EXPECT_EQ(prompt.last().text, u"恭喜你完成本组的单词背诵！\r\r继续努力，相信你一定会越来越好！"_s);
    click(u"btnexit"_s);
    EXPECT_EQ(drill(), nullptr);

    // The next opening comes back with the choice of the last start.
    pressToolButton(main().toolButton(u"tb_sentence"_s));
    EXPECT_EQ(widget<QComboBox>(u"cmb_zushu"_s)->currentText(), u"分成 5 组"_s);
    EXPECT_EQ(widget<QComboBox>(u"cmb_curzu"_s)->currentText(), u"第5组"_s);
    EXPECT_TRUE(QFile::exists(programFolder() + u"config/pupil.ini"_s));
}

TEST_F(EasyMemorisingPaths, KeyboardGameFromTheMenuUntilTheTimeIsUp)
{
    startHere();
    openMenuItem(main().MenuItem1);
    auto* game = widget<TfrmABCKeyboard>(u"frmABCKeyboard"_s);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isModal());
    ASSERT_TRUE(QTest::qWaitForWindowActive(game));
    // How to play, in the bar and on the sky's card, before anything falls.
    const QString howToPlay = u"敲击键盘上对应字母，打掉下落的字母！"_s;
    EXPECT_EQ(widget<QLabel>(u"lblstate"_s)->text(), howToPlay);
    EXPECT_EQ(game->skyNotice(), howToPlay);

    chooseItem(u"cmb_timer"_s, u"１分钟练习"_s);
    for (int slot = 0; slot < kSlotCount; ++slot)
        game->gameForTest().setSlot(slot, { slot == 4 ? u'Q' : u'Z', 30 + slot * 100, 200, 1 });
    // The keyboard stays with the game after the list was used: Space and Enter press no button.
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_EQ(keyboard, game) << (keyboard != nullptr ? keyboard->objectName().toStdString() : "none");
    QTest::keyClick(keyboard, 'q');
    QTest::keyClick(keyboard, Qt::Key_Space);
    QTest::keyClick(keyboard, Qt::Key_Return);
    QTest::keyClick(keyboard, '5');
    EXPECT_EQ(game->wrongKeyShown(), u'5'); // a key that hits nothing shows
    EXPECT_TRUE(game->isVisible());
    const QString result = u"共输入：[2]个字母，有[1]个不正确，正确率：【50%】"_s;
    EXPECT_EQ(widget<QLabel>(u"lblstate"_s)->text(), result);

    for (int second = 0; second < 60; ++second)
        fire(game->Timer2);
    EXPECT_EQ(prompt.last(),
        (PromptRequest {
            PromptKind::Info, u"【 １分钟练习 】键盘字母的水平：\r\r"_s + result, u"键盘练习提示！"_s }));
    QTest::keyClick(game, 'z');
    EXPECT_EQ(widget<QLabel>(u"lblstate"_s)->text(), result);
    // The empty sky says how to play again.
    EXPECT_TRUE(game->skyNotice().startsWith(u"时间到！\n"_s + result));
    EXPECT_TRUE(game->skyNotice().contains(u"再玩一次"_s));

    click(u"btnreturn"_s);
    EXPECT_EQ(widget(u"frmABCKeyboard"_s), nullptr);
}

} // namespace
} // namespace lumoro::testing
