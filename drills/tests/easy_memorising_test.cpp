// Easy memorising, offscreen: the range window over real word files and the drill answering
// through its handlers and the real keyboard path. Marks are read back from disk.
#include "drills/easy_memorising.h"
#include "drills/easy_memorising_range.h"
#include "services/pupil_settings.h"
#include "widgets/progress_recorder.h"
#include "widgets/tests/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

const QString kTitle = u"轻松背单词说明！"_s;
const QString kFinished = u"恭喜你完成本组的单词背诵！\r\r继续努力，相信你一定会越来越好！"_s;

QString English(int n)
{
    return u"word"_s + QString::number(n);
}

class EasyMemorisingTest : public WindowTest
{
protected:
    EasyMemorisingTest()
    {
        state.pupilSettingsFile = dir.path() + u"/config/pupil.ini"_s;
        state.settingsCode = u"PQ"_s;
        // Volume 1 (三年级上册): 53 words "word1" .. "word53", meanings "词1" .. "词53".
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hanzi>\n";
        for (int n = 1; n <= 53; ++n) {
            const QString chinese = u"词"_s + QString::number(n);
            xml += WordElement({ "lesson101", English(n), chinese, {}, {}, {} });
        }
        WriteBytes(wordFile(1), xml + "</hanzi>\n");
        // Volume 2: three words. Volume 3 has no word file.
        writeWords(2,
            { { "lesson101", u"Good morning."_s, u"早上好"_s, {}, {}, {} },
                { "lesson101", u" Let\u2019s go! "_s, u"我们走吧"_s, {}, {}, {} },
                { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} } });
        QStringList effects { u"tip.mp3"_s, u"ok.mp3"_s };
        for (int r = 0; r < 8; ++r)
            effects << u"wrong_"_s + QString::number(r) + u".mp3"_s
                    << u"right_"_s + QString::number(r) + u".mp3"_s;
        for (const QString& effect : effects)
            WriteBytes(sound(u"sndsoft/"_s + effect), "x");
        for (const QString& text : { English(46), English(47), u"词46"_s, u"Good morning."_s, u"早上好"_s })
            WriteBytes(state.wordSoundPath(text), "x");
    }

    std::unique_ptr<Tfrm_BDC_FW> openRange()
    {
        auto range = std::make_unique<Tfrm_BDC_FW>(state);
        range->show();
        return range;
    }
    // Chooses in the range window as the pupil does, by the lists' items.
    static void choose(QComboBox* box, const QString& item)
    {
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
    }
    // A drill on volume 2 started from the range window ("不分组").
    Tfrm_qsbdc& startVolumeTwo(Tfrm_BDC_FW& range)
    {
        choose(range.cmb_book, u"三年级下册"_s);
        choose(range.cmb_zushu, u"不分组"_s);
        range.btnkeyClick();
        return *range.drill();
    }
    QStringList played() const { return audio.playedFiles(); }
    QString lastPlayed() const { return played().value(played().size() - 1); }
    void answer(Tfrm_qsbdc& drill, const QString& text)
    {
        drill.txtword->setText(text);
        drill.txtwordKeyUp(Qt::Key_Return);
    }
};

TEST_F(EasyMemorisingTest, RangeWindowCutsTheChosenVolume)
{
    auto range = openRange();
    range->hide();
    range->show(); // a second opening lists each volume once
    ASSERT_EQ(range->cmb_book->count(), 8);
    EXPECT_EQ(range->cmb_book->currentText(), u"三年级上册"_s);
    EXPECT_EQ(range->cmb_zushu->currentText(), u"分成10组"_s);
    EXPECT_EQ(range->cmb_curzu->count(), 10);
    EXPECT_EQ(range->cmb_curzu->currentText(), u"第1组"_s);
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：5个"_s);

    choose(range->cmb_curzu, u"第10组"_s);
    EXPECT_EQ(range->range(), (MemoriseRange { 46, 54 }));
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：8个"_s);

    choose(range->cmb_zushu, u"不分组"_s);
    EXPECT_EQ(range->cmb_curzu->count(), 1);
    EXPECT_EQ(range->cmb_curzu->currentText(), u"本册全部单词"_s);
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：53个"_s);
}

TEST_F(EasyMemorisingTest, StartDrillsTheGroupAndTheChoiceComesBack)
{
    auto range = openRange();
    choose(range->cmb_curzu, u"第10组"_s);
    range->btnkeyClick();
    Tfrm_qsbdc* drill = range->drill();
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(range->isHidden());
    EXPECT_TRUE(drill->isVisible());
    ASSERT_EQ(drill->run().size(), 8);
    EXPECT_EQ(drill->run().words().first(), (DrillWord { English(46), u"词46"_s, 45 }));
    EXPECT_EQ(drill->run().words().last().English, English(53));
    EXPECT_EQ(drill->run().wordFile(), wordFile(1));
    // "朗读英文" is the mode at start: the word is said, not shown.
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(English(46)));
    EXPECT_TRUE(drill->lbl_show->isHidden());
    EXPECT_EQ(drill->pro_word->maximum(), 8);
    EXPECT_EQ(drill->pro_word->value(), 1);

    // Another choice, started: a new range window (the next run) comes back with it.
    choose(range->cmb_book, u"三年级下册"_s);
    choose(range->cmb_zushu, u"分成 5 组"_s);
    choose(range->cmb_curzu, u"第5组"_s);
    range->btnkeyClick();
    range.reset();
    range = openRange();
    EXPECT_EQ(range->cmb_book->currentText(), u"三年级下册"_s);
    EXPECT_EQ(range->cmb_zushu->currentText(), u"分成 5 组"_s);
    EXPECT_EQ(range->cmb_curzu->currentText(), u"第5组"_s);
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：3个"_s);
    EXPECT_FALSE(QFile::exists(state.programFolder + u"Data/pupil.ini"_s));

    // Each edition keeps its own choice.
    state.settingsCode = u"W1Q"_s;
    range->hide();
    range->show();
    EXPECT_EQ(range->cmb_book->currentText(), u"三年级上册"_s);
    EXPECT_EQ(range->cmb_zushu->currentText(), u"分成10组"_s);
}

TEST_F(EasyMemorisingTest, AChoiceThatCannotBeKeptStillStarts)
{
    // The configuration folder cannot be made: a file stands where it should be.
    WriteBytes(dir.path() + u"/config"_s, "x");
    auto range = openRange();
    choose(range->cmb_zushu, u"不分组"_s);
    range->btnkeyClick();
    ASSERT_NE(range->drill(), nullptr);
    EXPECT_TRUE(prompt.shown().isEmpty());
    range->drill()->close();
    range->show();
    EXPECT_EQ(range->cmb_zushu->currentText(), u"分成10组"_s);
}

TEST_F(EasyMemorisingTest, EmptyGroupOrVolumeRefusesToStart)
{
    auto range = openRange();
    choose(range->cmb_book, u"三年级下册"_s); // three words in ten groups
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：0个"_s);
    range->btnkeyClick();
    choose(range->cmb_curzu, u"第10组"_s);
    EXPECT_EQ(range->lblinfo->text(), u"当前所选的组数中，单词数量为：3个"_s);
    choose(range->cmb_book, u"四年级上册"_s); // no word file
    range->btnkeyClick();

    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info, EmptyMemoriseRangeText(false), kTitle },
            { PromptKind::Info, EmptyMemoriseRangeText(true), kTitle } }));
    EXPECT_EQ(range->drill(), nullptr);
    EXPECT_TRUE(range->isVisible());
    // A refused start is not remembered.
    EXPECT_FALSE(ReadPupilSetting(state.pupilSettingsFile, u"PQ"_s, u"memorise/volume"_s).isValid());
}

TEST_F(EasyMemorisingTest, TypedAnswersAreJudgedByEnterThroughTheKeyboard)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    ASSERT_EQ(drill.run().size(), 3);
    const AudioChannel wordChannel = audio.lastChannel();

    // Real keys: each key but Enter clicks on a channel of its own; Enter judges.
    QTest::keyClicks(drill.txtword, u"good morning"_s);
    EXPECT_EQ(played().count(sound(u"sndsoft/tip.mp3"_s)), 12);
    EXPECT_TRUE(audio.isLive(wordChannel)); // the clicks never cut the word
    QTest::keyClick(drill.txtword, Qt::Key_Return);
    EXPECT_TRUE(lastPlayed().startsWith(sound(u"sndsoft/right_"_s)));
    EXPECT_TRUE(drill.timanswer.isActive());
    EXPECT_FALSE(drill.imgjudge->isHidden());
    drill.timanswerTimer();
    EXPECT_EQ(drill.run().index(), 1);
    EXPECT_FALSE(drill.timanswer.isActive());
    EXPECT_TRUE(drill.txtword->text().isEmpty());

    // The stored word " Let’s go! " is trimmed like the answer.
    answer(drill, u"let go"_s);
    EXPECT_TRUE(lastPlayed().startsWith(sound(u"sndsoft/wrong_"_s)));
    EXPECT_FALSE(drill.timanswer.isActive());
    EXPECT_EQ(drill.txtword->text(), u"let go"_s); // nothing else changes
    answer(drill, u"LET'S GO！"_s);
    EXPECT_TRUE(lastPlayed().startsWith(sound(u"sndsoft/right_"_s)));

    // With auto-advance off a right answer only sounds; "我记住了" moves on.
    drill.Label8Click();
    EXPECT_FALSE(drill.chkauto->isChecked());
    drill.timanswerTimer();
    EXPECT_EQ(drill.run().index(), 1);
    answer(drill, u"let\u2019s go"_s);
    drill.timanswerTimer();
    EXPECT_EQ(drill.run().index(), 1);
    drill.btn_rememberClick();
    EXPECT_EQ(drill.run().index(), 2);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(EasyMemorisingTest, RememberingAWordTakesItsMoveOnAlong)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    answer(drill, u"good morning"_s);
    ASSERT_TRUE(drill.timanswer.isActive());
    // "我记住了" within the 1800 ms: the pending move-on must not skip the second word.
    drill.btn_rememberClick();
    EXPECT_EQ(drill.run().index(), 1);
    EXPECT_FALSE(drill.timanswer.isActive());
}

TEST_F(EasyMemorisingTest, TheLastWordEndsTheGroupAndStays)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    drill.btn_rememberClick();
    drill.btn_rememberClick();
    EXPECT_TRUE(prompt.shown().isEmpty());
    answer(drill, u"Cat"_s);
    drill.timanswerTimer(); // auto-advance past the last word ends the group
    EXPECT_TRUE(drill.finished());
    EXPECT_EQ(drill.run().index(), 2);
    EXPECT_EQ(lastPlayed(), sound(u"sndsoft/ok.mp3"_s));
    drill.btn_rememberClick();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, kFinished, kTitle }, { PromptKind::Info, kFinished, kTitle } }));
    EXPECT_EQ(drill.pro_word->value(), 3);
}

TEST_F(EasyMemorisingTest, NewWordMarkKeepsWhatOthersWroteAndConfirmsOnlyASave)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    drill.btn_rememberClick();
    // Another window counts an answer on the first word while the drill is open.
    ProgressRecorder other(prompt);
    ASSERT_TRUE(other.countAnswer(wordFile(2), 0, true));

    drill.btn_shengciClick();
    EXPECT_EQ(storedWord(2, 1).Fav, u"1"_s);
    EXPECT_EQ(storedWord(2, 0).TestTotal, u"1"_s);
    EXPECT_EQ(storedWord(2, 0).TestRight, u"1"_s);
    EXPECT_EQ(storedWord(2, 0).Fav, QString());
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"单词[  Let\u2019s go!  ]已经成功加入生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s,
            kTitle }));

    // The file is gone: no success is claimed.
    prompt.clear();
    ASSERT_TRUE(QFile::remove(wordFile(2)));
    drill.btn_shengciClick();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, ProgressNotSavedText(), ProgressNotSavedTitle(), PromptIcon::Warning } }));
}

TEST_F(EasyMemorisingTest, ModesShowOrSayTheWord)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"Good morning."_s));

    drill.Label1Click();
    EXPECT_TRUE(drill.chk_engtext->isChecked());
    EXPECT_FALSE(drill.chk_readenglish->isChecked());
    EXPECT_EQ(drill.lbl_show->text(), u"Good morning."_s);
    EXPECT_FALSE(drill.lbl_show->isHidden());
    EXPECT_TRUE(drill.btnreplay->isHidden());
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"[ 特别说明 ]：\r\r提示英文，是单词记忆中最简单的，只推荐英语基础比较差的小朋友使用噢~~"_s,
            kTitle }));

    prompt.clear();
    drill.Label2Click();
    EXPECT_EQ(drill.lbl_show->text(), u"早上好"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
    drill.lbl_showClick();
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"早上好"_s));

    drill.Label4Click();
    EXPECT_TRUE(drill.chk_readchinese->isChecked());
    EXPECT_TRUE(drill.lbl_show->isHidden());
    EXPECT_FALSE(drill.btnreplay->isHidden());
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"早上好"_s));
    const qsizetype saidBefore = played().size();
    drill.btn_rememberClick(); // the next word is said in Chinese too ("我们走吧" has no sound: silent)
    EXPECT_EQ(drill.mode(), MemoriseMode::ReadChinese);
    EXPECT_EQ(played().size(), saidBefore);
    EXPECT_TRUE(audio.log().last().endsWith(state.wordSoundPath(u"我们走吧"_s)));
}

TEST_F(EasyMemorisingTest, ClosingFreesTheDrillsChannels)
{
    auto range = openRange();
    Tfrm_qsbdc& drill = startVolumeTwo(*range);
    QTest::keyClicks(drill.txtword, u"g"_s);
    const AudioChannel click = audio.lastChannel();
    const AudioChannel word = click - 1;
    ASSERT_TRUE(audio.isLive(click));
    ASSERT_TRUE(audio.isLive(word));
    QPointer<Tfrm_qsbdc> closing(&drill);
    QTest::keyClick(drill.txtword, Qt::Key_Escape);
    EXPECT_FALSE(audio.isLive(click));
    EXPECT_FALSE(audio.isLive(word));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

} // namespace
} // namespace lumoro
