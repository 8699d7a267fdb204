// The keyboard game's window, offscreen: real key events on the window, its timers stepped by
// their handlers, and the sounds it plays on its own channel.
#include "drills/keyboard_game.h"
#include "widgets/tests/window_test_support.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

const QString kInstruction = u"敲击键盘上对应字母，打掉下落的字母！"_s;

class KeyboardGameTest : public WindowTest
{
protected:
    KeyboardGameTest()
    {
        for (const char* effect : { "ding.wav", "wrong.wav", "right.mp3" })
            WriteBytes(sound(u"sndsoft/"_s + QLatin1StringView(effect)), "x");
        game = std::make_unique<TfrmABCKeyboard>(state);
        game->show();
    }
    // Every slot shows `filler` well inside the field; `slot` shows `character`.
    void scene(QChar filler, std::initializer_list<std::pair<int, QChar>> shown = {})
    {
        for (int slot = 0; slot < kSlotCount; ++slot)
            game->gameForTest().setSlot(slot, { filler, 40 + slot * 90, 100, 1 });
        for (const auto& [slot, character] : shown)
            game->gameForTest().setSlot(slot, { character, 40 + slot * 90, 150, 1 });
    }
    int hits() const { return game->game().right(); }
    int total() const { return game->game().total(); }

    std::unique_ptr<TfrmABCKeyboard> game;
};

TEST_F(KeyboardGameTest, OpensAtMediumSpeedForThreeMinutes)
{
    EXPECT_TRUE(game->rb2->isChecked());
    EXPECT_EQ(game->lblstate->text(), kInstruction);
    EXPECT_EQ(game->cmb_timer->currentText(), u"３分钟练习"_s);
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_EQ(game->Timer1.interval(), 38);
    EXPECT_TRUE(game->Timer2.isActive());
    EXPECT_EQ(game->game().remainingSeconds(), 180);
    EXPECT_EQ(game->game().floor(), game->height() - 55);
    EXPECT_EQ(game->btnreturn->geometry().right(), game->width() - 1 - 25);
    EXPECT_EQ(game->cmb_timer->geometry().right(), game->btnreturn->x() - 1 - 25);
    EXPECT_EQ(total(), 0);
}

TEST_F(KeyboardGameTest, KeysOfTheKeyboardHitMissOrCountNothing)
{
    scene(u'Z', { { 2, u'Q' }, { 5, u'Q' } });
    QTest::keyClick(game.get(), 'q');
    EXPECT_EQ(hits(), 1);
    EXPECT_EQ(game->game().slots()[5].character, u'Q'); // only the first of the two went
    EXPECT_EQ(game->bursts().size(), 1);
    EXPECT_EQ(game->lblstate->text(), u"共输入：[1]个字母，有[0]个不正确，正确率：【100%】"_s);
    EXPECT_EQ(audio.playedFiles().last(), sound(u"sndsoft/ding.wav"_s));

    // Space and Enter reach the game, never a button of the bar; neither counts.
    for (QWidget* control :
        std::initializer_list<QWidget*> { game->rb1, game->rb2, game->rb3, game->cmb_timer, game->btnreturn })
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
    QTest::mouseClick(game->rb2, Qt::LeftButton);
    scene(u'Z', { { 5, u'Q' } });
    const int counted = total();
    QTest::keyClick(game.get(), Qt::Key_Space);
    QTest::keyClick(game.get(), Qt::Key_Return);
    QTest::keyClick(game.get(), '!');
    EXPECT_EQ(total(), counted);
    EXPECT_TRUE(game->isVisible());

    // A held key is one press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, u"q"_s, true);
    QCoreApplication::sendEvent(game.get(), &repeat);
    EXPECT_EQ(total(), counted);

    QTest::keyClick(game.get(), 'x');
    EXPECT_EQ(game->game().wrong(), 1);
    EXPECT_EQ(game->lblstate->text(), u"共输入：[1]个字母，有[1]个不正确，正确率：【0%】"_s);
    EXPECT_EQ(audio.playedFiles().last(), sound(u"sndsoft/wrong.wav"_s));

    // Letters falling in the landscape, with the burst of a hit, are drawn.
    QTest::keyClick(game.get(), 'q');
    EXPECT_FALSE(game->grab().isNull());
}

TEST_F(KeyboardGameTest, HowToPlayStaysUntilTheFirstLetterComesDownAndTheLineUntilTheFirstCount)
{
    // Every letter just above the sky; the card starts a third of the way down.
    for (int slot = 0; slot < kSlotCount; ++slot)
        game->gameForTest().setSlot(slot, { u'Z', 40 + slot * 90, -kSlotSize, 1 });
    const int card = SkyNoticeTop(game->game().floor());
    ASSERT_GT(card, 100);
    // The letters come into sight and down to the card, never under it.
    while (game->game().slots()[0].top + kSlotSize < card - 1) {
        game->Timer1Timer();
        ASSERT_EQ(game->skyNotice(), kInstruction);
    }
    game->Timer1Timer();
    EXPECT_TRUE(game->skyNotice().isEmpty());
    EXPECT_EQ(game->lblstate->text(), kInstruction);
    QTest::keyClick(game.get(), 'z');
    EXPECT_EQ(game->lblstate->text(), u"共输入：[1]个字母，有[0]个不正确，正确率：【100%】"_s);
}

TEST_F(KeyboardGameTest, AKeyThatHitsNothingIsShownForAMoment)
{
    scene(u'Z', { { 3, u'Q' } });
    QTest::keyClick(game.get(), 'x');
    EXPECT_EQ(game->wrongKeyShown(), u'X');
    EXPECT_FALSE(game->grab().isNull());
    // A hit does not take it away; the fall's ticks do, after 700 ms (38 ms each).
    QTest::keyClick(game.get(), 'q');
    EXPECT_EQ(game->wrongKeyShown(), u'X');
    for (int tick = 0; tick < 18; ++tick)
        game->Timer1Timer();
    EXPECT_EQ(game->wrongKeyShown(), u'X');
    game->Timer1Timer();
    EXPECT_TRUE(game->wrongKeyShown().isNull());
    // Keys that never count show nothing.
    QTest::keyClick(game.get(), Qt::Key_Space);
    EXPECT_TRUE(game->wrongKeyShown().isNull());
}

TEST_F(KeyboardGameTest, SpeedOrTimeChangesStartTheCountAgain)
{
    scene(u'A');
    QTest::keyClick(game.get(), 'a');
    QTest::mouseClick(game->rb3, Qt::LeftButton);
    EXPECT_TRUE(game->rb3->isChecked());
    EXPECT_EQ(game->Timer1.interval(), 30);
    EXPECT_EQ(game->lblstate->text(), u"转换字母下落速度为：[稍快]，重新记录数据。"_s);
    EXPECT_EQ(total(), 0);
    EXPECT_NE(QApplication::focusWidget(), game->rb3);

    QTest::mouseClick(game->rb1, Qt::LeftButton);
    EXPECT_EQ(game->Timer1.interval(), 50);
    EXPECT_EQ(game->lblstate->text(), u"转换字母下落速度为：[较慢]，重新记录数据。"_s);

    scene(u'A');
    QTest::keyClick(game.get(), 'a');
    game->cmb_timer->setCurrentIndex(0); // "无时间限制"
    EXPECT_FALSE(game->Timer2.isActive());
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_EQ(total(), 0);

    // A slot on the floor is a miss at the next tick.
    scene(u'B');
    game->gameForTest().setSlot(0, { u'C', 0, game->game().floor(), 1 });
    game->Timer1Timer();
    EXPECT_EQ(game->lblstate->text(), u"共输入：[1]个字母，有[1]个不正确，正确率：【0%】"_s);
}

TEST_F(KeyboardGameTest, OneMinuteEndsAfterItsSixtySecondsAndLaterKeysChangeNothing)
{
    game->cmb_timer->setCurrentIndex(1); // "１分钟练习"
    scene(u'A');
    QTest::keyClick(game.get(), 'a');
    QTest::keyClick(game.get(), 'b');
    for (int second = 1; second < 60; ++second)
        game->Timer2Timer();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(game->Timer1.isActive());
    game->Timer2Timer();

    const QString result = u"共输入：[2]个字母，有[1]个不正确，正确率：【50%】"_s;
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, u"【 １分钟练习 】键盘字母的水平：\r\r"_s + result, u"键盘练习提示！"_s } }));
    EXPECT_FALSE(game->Timer1.isActive());
    EXPECT_FALSE(game->Timer2.isActive());
    // The empty sky says what happened and how to play again.
    EXPECT_EQ(game->skyNotice(),
        u"时间到！\n"_s + result + u"\n再玩一次：点下面的“慢”“中”“快”，或者换一个练习时间。"_s);

    const qsizetype sounds = audio.playedFiles().size();
    for (char key : { 'a', 'b', 'z', '1' })
        QTest::keyClick(game.get(), key);
    EXPECT_EQ(game->lblstate->text(), result);
    EXPECT_EQ(total(), 2);
    EXPECT_EQ(audio.playedFiles().size(), sounds);

    EXPECT_TRUE(game->wrongKeyShown().isNull());

    // A click on the speed already chosen, as the card says, starts the game again.
    QTest::mouseClick(game->rb2, Qt::LeftButton);
    EXPECT_TRUE(game->Timer1.isActive());
    EXPECT_EQ(game->game().remainingSeconds(), 60);
    EXPECT_EQ(game->skyNotice(), kInstruction);
}

TEST_F(KeyboardGameTest, ItsOwnChannelIsFreedAndTheProgramsChannelLeftAlone)
{
    PlaySoundFile(audio, state.CurrentSound, sound(u"sndsoft/right.mp3"_s));
    const AudioChannel program = state.CurrentSound;
    ASSERT_NE(program, 0u);
    audio.clearLog();

    scene(u'A');
    QTest::keyClick(game.get(), 'a');
    QTest::keyClick(game.get(), 'b');
    const AudioChannel own = audio.lastChannel();
    ASSERT_NE(own, program);
    QTest::mouseClick(game->btnreturn, Qt::LeftButton);
    EXPECT_FALSE(game->isVisible());
    EXPECT_FALSE(audio.isLive(own));
    EXPECT_TRUE(audio.isLive(program));
    EXPECT_EQ(state.CurrentSound, program);
    for (const QString& call : audio.log())
        EXPECT_FALSE(call.contains(u' ' + QString::number(program))) << call.toStdString();
    game.reset();
    EXPECT_TRUE(audio.isLive(program));
}

} // namespace
} // namespace lumoro
