// Word study, the word table and the follow-along recorder in both, as the pupil reaches them:
// from the word-study menu's "单词详解" card and from the " 单词表 " tool button. The edition gets
// a volume 2 of its own here: a lesson of one word with a picture and example sentences whose
// spans lie in the sentence sound file. Takes are read back from the WAV files the pupil saved.
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "vocab/word_study.h"
#include "vocab/word_table.h"
#include "widgets/follow_along_recorder.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

const QString kBrowseTitle = u"单词浏览说明！"_s;
const QString kLastWord = u"已经是所学课程的最后一个单词了！"_s;
const QString kFirstWord = u"已经是所学课程的第一个单词了！"_s;

// Volume 2: lesson101 holds one word, "kite", with three examples; the other words belong to no
// lesson of the tree (a word file holds at least five words).
QByteArray VolumeTwo()
{
    const auto enc = [](const QString& text) { return EncodeStoredText(text).toUtf8(); };
    const auto word = [&](const char* element, const QString& english, const QString& chinese,
                          const QList<std::array<QString, 3>>& examples) -> QByteArray {
        QByteArray xml = "  <" + QByteArray(element) + " English=\"" + enc(english) + "\" Chinese=\""
            + enc(chinese) + "\" info=\"" + enc(u"(n.名词)"_s)
            + "\" yinbiao=\"[kaɪt]\" Fav=\"\" TestRight=\"\" TestTotal=\"\"";
        for (int slot = 0; slot < 5; ++slot) {
            const std::array<QString, 3> e = examples.value(slot);
            const QByteArray n = QByteArray::number(slot + 1);
            xml += " juzi" + n + "=\"" + enc(e[0]) + "\" juyi" + n + "=\"" + enc(e[1]) + "\" snd_juzi" + n
                + "=\"" + enc(e[2]) + "\"";
        }
        return xml + "/>\n";
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<words>\n";
    xml += word("lesson101", u"kite"_s, u"风筝"_s,
        { { u"I have a kite."_s, u"我有一只风筝。"_s, u"0:01.50,0:03.00"_s },
            { u"Fly a kite."_s, u"放风筝。"_s, u"0:04.00,0:04.00"_s },
            { u"My kite is red."_s, u"我的风筝是红色的。"_s, u""_s } });
    for (const char* other : { "sun", "moon", "star", "sky" })
        xml += word("lesson901", QString::fromLatin1(other), u"天空"_s, {});
    return xml + "</words>\n";
}

class WordStudyAndTablePaths : public PupilPath
{
protected:
    WordStudyAndTablePaths()
    {
        writeDataFile(u"PQ/xml/hanzi2.xml"_s, VolumeTwo());
        writeDataFile(u"systxt/Snd_Sentence.dat"_s, "the example sentences");
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::cyan);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        writeDataFile(u"picture/kite.png"_s, png);
        for (const QString& word : { u"hello"_s, u"ruler"_s, u"pencil"_s, u"eraser"_s, u"kite"_s, u"dog"_s })
            writeDataFile(u"PQ/sound/"_s + EncodeSafeText(word) + u".mp3"_s, "x");
    }
    // A microphone, before start(): the main window asks at its creation.
    void withMicrophone()
    {
        audio.setRecordingAvailable(true);
        audio.setRecordInputs({ { u"Line In"_s, false, RecordInputKind::LineIn, 0.4f },
            { u"Microphone"_s, true, RecordInputKind::Microphone, 0.7f } });
    }
    Tfrmwordstudy* openWordStudy(int volume, int unit, int lesson)
    {
        startOnLesson(volume, unit, lesson);
        pressToolButton(main().toolButton(u"tb_wordStudy"_s));
        clickMovie(u"study_xiangjie"_s);
        return widget<Tfrmwordstudy>(u"frmwordstudy"_s);
    }
    Tfrmdcb* openWordTable()
    {
        pressToolButton(main().toolButton(u"ToolButton5"_s));
        return widget<Tfrmdcb>(u"frmdcb"_s);
    }
    QString lastPlayed() const { return audio.playedFiles().value(audio.playedFiles().size() - 1); }
    QString sound(const QString& word) const
    {
        return dataFile(u"PQ/sound/"_s + EncodeSafeText(word) + u".mp3"_s);
    }
    // Blocks of the capture, each a tick of the recorder's timer.
    void record(FollowAlongRecorder& recorder, int ticks)
    {
        const std::vector<qint16> block(441 * 2, 1200);
        for (int i = 0; i < ticks; ++i) {
            ASSERT_TRUE(audio.deliverRecording(block.data(), 441));
            fire(recorder.PosTimer);
        }
    }
    // The take as the pupil saved it: the WAV file on disk.
    QByteArray save(FollowAlongRecorder& recorder, const QString& name)
    {
        const QString file = programFolder() + name;
        recorder.saveDialog.choose = [file](QWidget*, const SaveDialog&) { return file; };
        click(u"bSave"_s);
        QFile saved(file);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }
};

quint32 RiffSize(const QByteArray& wav)
{
    return qFromLittleEndian<quint32>(wav.constData() + 4);
}

quint32 DataSize(const QByteArray& wav)
{
    return qFromLittleEndian<quint32>(wav.constData() + 40);
}

TEST_F(WordStudyAndTablePaths, WordStudyFromItsCardToTheNewWordBookOnDisk)
{
    Tfrmwordstudy* study = openWordStudy(0, 0, 0);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(widget<QLabel>(u"lblword"_s)->text(), u"　hello　"_s);
    EXPECT_EQ(widget<QLabel>(u"lblword_state"_s)->text(), u"第1词，共4词。"_s);
    EXPECT_EQ(lastPlayed(), sound(u"hello"_s));
    EXPECT_EQ(widget<QWidget>(u"pnlrec"_s), nullptr) << "no microphone: no recorder";

    click(u"btnnext"_s);
    click(u"btnfav"_s);
    EXPECT_EQ(wordRecord(1, u"ruler"_s).Fav, u"1"_s);
    EXPECT_EQ(prompt.last().text,
        u"单词[ ruler ]已经成功加入生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s);

    click(u"btnall"_s);
    EXPECT_EQ(widget<QLabel>(u"lbl_wordtotal"_s)->text(), u"　　本单元共有单词数：4个"_s);
    click(u"btnword_xiangjie"_s);
    EXPECT_EQ(widget<QLabel>(u"lblword"_s)->text(), u"　ruler　"_s);
    click(u"btnexit"_s);
    EXPECT_EQ(widget<QWidget>(u"frmwordstudy"_s), nullptr);
}

TEST_F(WordStudyAndTablePaths, AOneWordLessonItsEndsItsAutoBrowsingAndItsSentenceSpans)
{
    Tfrmwordstudy* study = openWordStudy(1, 0, 0);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(widget<QLabel>(u"lblword_state"_s)->text(), u"第1词，共1词。"_s);
    EXPECT_EQ(widget<QLabel>(u"imgself"_s)->width(), 120);

    click(u"btnnext"_s);
    click(u"btnpre"_s);
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, kLastWord, kBrowseTitle }, { PromptKind::Info, kFirstWord, kBrowseTitle } }));

    click(u"chkauto"_s);
    fire(study->timauto);
    EXPECT_EQ(prompt.last().text, kLastWord);
    EXPECT_FALSE(study->timauto.isActive());
    EXPECT_FALSE(widget<QCheckBox>(u"chkauto"_s)->isChecked());

    // 1: 1.5 s to 3 s of the sentence file; 2: equal times; 3: no span.
    audio.clearLog();
    click(u"lbl_juzi0"_s);
    const AudioChannel span = study->spanPlayer().FHandle;
    ASSERT_NE(audio.channel(span), nullptr);
    EXPECT_EQ(audio.channel(span)->path, dataFile(u"systxt/Snd_Sentence.dat"_s));
    EXPECT_EQ(audio.position(span), 176400 * 3 / 2);
    EXPECT_EQ(audio.state(span), ChannelState::Playing);
    audio.clearLog();
    click(u"lbl_juzi1"_s);
    click(u"lbl_juyi2"_s);
    EXPECT_TRUE(audio.log().filter(u"play"_s).isEmpty()) << audio.log().join(u", "_s).toStdString();
}

TEST_F(WordStudyAndTablePaths, WordStudyRecordsAndGuardsItsSoundsWhileRecording)
{
    withMicrophone();
    openWordStudy(0, 0, 0);
    auto* recorder = widget<FollowAlongRecorder>(u"pnlrec"_s);
    ASSERT_NE(recorder, nullptr);

    click(u"bPlay"_s); // before any recording
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"请先点击左侧的“开始录音”按钮，录制您的单词发音！\r\r\r录完自己的单词发音后，可进行播放与保存！"_s,
            u"播放说明！"_s }));

    click(u"bRecord"_s);
    record(*recorder, 5);
    EXPECT_EQ(widget<QLabel>(u"lPos"_s)->text(), u"录音用时：0.5秒"_s);
    click(u"lblword"_s);
    EXPECT_EQ(prompt.last().title, u"录音说明！"_s);
    click(u"bRecord"_s); // stop
    const QByteArray take = save(*recorder, u"hello.wav"_s);
    ASSERT_EQ(take.size(), 44 + 5 * 441 * 4);
    EXPECT_EQ(take.left(4), "RIFF");
    EXPECT_EQ(RiffSize(take), quint32(take.size() - 8));
    EXPECT_EQ(DataSize(take), quint32(take.size() - 44));

    // Another word: the recorder is idle again and play refuses until the next recording.
    click(u"bRecord"_s);
    record(*recorder, 2);
    click(u"btnnext"_s);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(widget<QLabel>(u"lPos"_s)->text(), u"可点击“开始录音”，进行发音对比。"_s);
    click(u"bPlay"_s);
    EXPECT_EQ(prompt.last().title, u"播放说明！"_s);
}

TEST_F(WordStudyAndTablePaths, TheWordTableFindsWordsInEveryVolume)
{
    start();
    Tfrmdcb* table = openWordTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(main().pos().x() < -1000) << "the main window steps aside";
    QTableWidget* list = table->lv_shengci;
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->item(0, 1)->text(), u"hello"_s);
    EXPECT_EQ(lastPlayed(), sound(u"hello"_s));

    type(u"txtwordfind"_s, u"Kite"_s);
    QTest::keyClick(widget(u"txtwordfind"_s), Qt::Key_Return);
    settle();
    // The main window's table of contents has the same name: the word table's own is read.
    EXPECT_EQ(table->tv_mulu->currentItem()->text(0), u"Lesson 1"_s);
    EXPECT_EQ(table->tv_mulu->currentItem()->parent()->parent()->text(0), u"三年级下册"_s);
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(widget<QLabel>(u"txtword"_s)->text(), u"kite"_s);
    EXPECT_EQ(lastPlayed(), sound(u"kite"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());

    widget<QLineEdit>(u"txtwordfind"_s)->clear();
    type(u"txtwordfind"_s, u"rainbow"_s);
    click(u"CnSpeedButton1"_s);
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> { { PromptKind::Info, u"没有找到单词“rainbow”，请检查拼写后再查找一次。"_s,
            u"单词查找说明！"_s } }));

    table->close();
    settle();
    EXPECT_GT(main().pos().x(), -1000) << "and comes back";
}

TEST_F(WordStudyAndTablePaths, TheWordTableShowsTheChosenRowsWordAndPhoneticHoweverItIsChosen)
{
    start();
    Tfrmdcb* table = openWordTable();
    ASSERT_NE(table, nullptr);
    QTableWidget* list = table->lv_shengci;
    ASSERT_EQ(list->rowCount(), 4);
    const auto shown = [this] {
        return std::pair(widget<QLabel>(u"txtword"_s)->text(), widget<QLabel>(u"lblyinbiao"_s)->text());
    };
    using Shown = std::pair<QString, QString>;
    EXPECT_EQ(shown(), Shown(u"hello"_s, u"[hə'ləʊ]"_s));

    // By mouse, then by the arrow keys from there, up and down.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2, 1)).center());
    EXPECT_EQ(shown(), Shown(u"pencil"_s, u"['pensl]"_s));
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Shown expected;
    } keys[] = { { Qt::Key_Down, {}, { u"eraser"_s, u"[ɪ'reɪzə]"_s } },
        { Qt::Key_Up, {}, { u"pencil"_s, u"['pensl]"_s } },
        { Qt::Key_Home, Qt::ControlModifier, { u"hello"_s, u"[hə'ləʊ]"_s } } };
    for (const auto& step : keys) {
        QTest::keyClick(list, step.key, step.modifiers);
        EXPECT_EQ(shown(), step.expected) << step.key;
        EXPECT_EQ(lastPlayed(), sound(step.expected.first));
    }

    // By search, into another volume.
    type(u"txtwordfind"_s, u"kite"_s);
    click(u"CnSpeedButton1"_s);
    EXPECT_EQ(shown(), Shown(u"kite"_s, u"[kaɪt]"_s));

    // Another lesson chosen in the tree: no row of it is chosen yet, so no word of the old list shows.
    QTreeWidgetItem* bagAndBook = table->tv_mulu->topLevelItem(0)->child(0)->child(1);
    table->tv_mulu->setCurrentItem(bagAndBook);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(shown(), Shown());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(shown(), Shown(u"bag"_s, u"[bæɡ]"_s));
}

TEST_F(WordStudyAndTablePaths, TheWordTablesRecorderStopsByItselfAndSavesTheTake)
{
    withMicrophone();
    start();
    openWordTable();
    auto* recorder = widget<FollowAlongRecorder>(u"pnl_rec"_s);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(widget<QComboBox>(u"ComboBox1"_s)->currentText(), u"Microphone"_s);

    // The input kind of each input, as the pupil picks it.
    const struct
    {
        int input;
        QString kind;
        QString level;
    } inputs[] = { { 0, u"线路输入"_s, u"录音音量：40"_s }, { 1, u"麦克风;话筒"_s, u"录音音量：70"_s } };
    for (const auto& input : inputs) {
        widget<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(input.input);
        settle();
        EXPECT_EQ(widget<QLabel>(u"lblsoundinfo"_s)->text(), input.kind);
        EXPECT_EQ(widget<QLabel>(u"lblsound"_s)->text(), input.level);
    }

    click(u"bRecord"_s);
    record(*recorder, 369);
    EXPECT_EQ(widget<QLabel>(u"lPos"_s)->text(), u"录音用时：36.9秒"_s);
    fire(recorder->PosTimer); // the strip is full: the recording stops by itself
    EXPECT_FALSE(recorder->isRecording());
    const QByteArray take = save(*recorder, u"long take.wav"_s);
    ASSERT_EQ(take.size(), 44 + 369 * 441 * 4);
    EXPECT_EQ(RiffSize(take), quint32(take.size() - 8));
    EXPECT_EQ(DataSize(take), quint32(take.size() - 44));

    // Record while recording stops; the next recording replaces the take.
    click(u"bRecord"_s);
    record(*recorder, 3);
    click(u"bRecord"_s);
    EXPECT_EQ(save(*recorder, u"short take.wav"_s).size(), 44 + 3 * 441 * 4);

    // Play-back ends when the channel stops, however short the take.
    click(u"bPlay"_s);
    audio.finish(recorder->playbackChannel());
    fire(recorder->PosTimer);
    EXPECT_EQ(widget<QLabel>(u"lPos"_s)->text(), u"播放进度：100%"_s);
    EXPECT_FALSE(recorder->PosTimer.isActive());
}

} // namespace
} // namespace lumoro::testing
