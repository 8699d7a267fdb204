// The follow-along recorder on the fake engine: inputs, a take from its first header to the file
// saved, the automatic stop of each host, play-back to the channel's end, and the messages. The
// fake engine hands recorded blocks to the callback on the test's thread; the recording buffer's
// own thread test runs under ThreadSanitizer (audio/tests/recording_buffer_test.cpp).
#include "widgets/follow_along_recorder.h"
#include "widgets/take_waveforms.h"
#include "widgets/tests/window_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtEndian>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

const QString kBeforeRecording
    = u"请先点击左侧的“开始录音”按钮，录制您的单词发音！\r\r\r录完自己的单词发音后，可进行播放与保存！"_s;

struct HeaderSizes
{
    QByteArray riff;
    quint32 riffSize = 0;
    quint32 dataSize = 0;
    bool operator==(const HeaderSizes&) const = default;
};

HeaderSizes SizesOf(const QByteArray& file)
{
    if (file.size() < 44)
        return {};
    return { file.left(4), qFromLittleEndian<quint32>(file.constData() + 4),
        qFromLittleEndian<quint32>(file.constData() + 40) };
}

class RecorderTest : public WindowTest
{
protected:
    RecorderTest()
    {
        audio.setRecordingAvailable(true);
        state.RecordingAvailable = true;
        audio.setRecordInputs({ { u"Line In"_s, false, RecordInputKind::LineIn, 0.3f },
            { u"Microphone"_s, true, RecordInputKind::Microphone, 0.8f },
            { u"Stereo Mix"_s, false, RecordInputKind::Wave, 1.0f } });
    }
    FollowAlongRecorder& make(RecorderHost host = WordTableRecorder())
    {
        recorder = std::make_unique<FollowAlongRecorder>(state, std::move(host));
        recorder->resize(420, 320);
        recorder->RecorderSetup();
        recorder->saveDialog.choose = [this](QWidget*, const SaveDialog& dialog) {
            dialogTitles.append(dialog.title);
            return chosenFile;
        };
        return *recorder;
    }
    // `frames` frames of a quiet tone, as the capture thread would hand them over.
    void deliver(int frames, qint16 value = 1000)
    {
        const std::vector<qint16> block(size_t(frames) * 2, value);
        ASSERT_TRUE(audio.deliverRecording(block.data(), frames));
    }
    QByteArray takeBytes() const { return recorder->take().bytesFrom(0); }
    QString status() const { return recorder->lPos->text(); }

    std::unique_ptr<FollowAlongRecorder> recorder;
    QString chosenFile;
    QStringList dialogTitles;
};

TEST(RecordInputKindText, FollowsTheTableAndAnythingElseIsUnknown)
{
    const struct
    {
        RecordInputKind kind;
        QString text;
    } cases[] = {
        { RecordInputKind::Digital, u"digital"_s },
        { RecordInputKind::LineIn, u"线路输入"_s },
        { RecordInputKind::Microphone, u"麦克风;话筒"_s },
        { RecordInputKind::Synthesizer, u"midi synth"_s },
        { RecordInputKind::CompactDisc, u"analog cd"_s },
        { RecordInputKind::Telephone, u"telephone"_s },
        { RecordInputKind::PcSpeaker, u"PC 扬声器"_s },
        { RecordInputKind::Wave, u"wave/pcm"_s },
        { RecordInputKind::Auxiliary, u"aux"_s },
        { RecordInputKind::Analog, u"analog"_s },
        { RecordInputKind::Unknown, u"未知录音设备"_s },
        { RecordInputKind(42), u"未知录音设备"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordInputKindText(c.kind), c.text) << int(c.kind);
}

TEST_F(RecorderTest, SetupSelectsTheLastInputSwitchedOnAndShowsItsOwnLevel)
{
    make();
    EXPECT_EQ(recorder->ComboBox1->count(), 3);
    EXPECT_EQ(recorder->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(recorder->lblsoundinfo->text(), u"麦克风;话筒"_s);
    EXPECT_EQ(recorder->TrackBar1->value(), 80);
    EXPECT_EQ(recorder->lblsound->text(), u"录音音量：80"_s);
    EXPECT_TRUE(recorder->hasKnownDevice());

    // Choosing another input switches every input off and only that one on; the level shown is
    // the input's own, not the slider's last position.
    audio.clearLog();
    recorder->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(
        audio.log(), (QStringList { u"input 0 off"_s, u"input 1 off"_s, u"input 2 off"_s, u"input 0 on"_s }));
    EXPECT_EQ(recorder->lblsoundinfo->text(), u"线路输入"_s);
    EXPECT_EQ(recorder->lblsound->text(), u"录音音量：30"_s);
    const QList<RecordInput> inputs = audio.recordInputs();
    EXPECT_EQ(
        std::count_if(inputs.cbegin(), inputs.cend(), [](const RecordInput& i) { return i.enabled; }), 1);

    audio.clearLog();
    recorder->TrackBar1->setValue(65);
    EXPECT_EQ(audio.log(), (QStringList { u"level 0 0.65"_s }));
    EXPECT_EQ(recorder->lblsound->text(), u"录音音量：65"_s);
}

TEST_F(RecorderTest, WithoutADeviceOrAKnownInputTheRecorderHidesItself)
{
    state.RecordingAvailable = false;
    make();
    EXPECT_TRUE(recorder->isHidden());
    EXPECT_FALSE(recorder->hasKnownDevice());

    state.RecordingAvailable = true;
    audio.setRecordInputs({ { u"Card"_s, true, RecordInputKind::Unknown, 0.5f } });
    make();
    EXPECT_EQ(recorder->lblsoundinfo->text(), u"未知录音设备"_s);
    EXPECT_FALSE(recorder->hasKnownDevice());
    recorder->hideRecorder(u"可点击上面的单词，朗读单词。"_s);
    EXPECT_TRUE(recorder->bRecord->isHidden());
    EXPECT_FALSE(recorder->lPos->isHidden());
    EXPECT_EQ(status(), u"可点击上面的单词，朗读单词。"_s);

    // No input at all: pressing record starts nothing and says nothing.
    audio.setRecordInputs({});
    make();
    audio.clearLog();
    recorder->bRecordClick();
    EXPECT_FALSE(audio.log().contains(u"record start"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_FALSE(recorder->isRecording());
}

TEST_F(RecorderTest, ATakeFromItsHeaderToTheSavedFile)
{
    make();
    recorder->bRecordClick();
    ASSERT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->bRecord->text(), u"停止"_s);
    EXPECT_FALSE(recorder->bPlay->isEnabled());
    EXPECT_FALSE(recorder->bSave->isEnabled());
    EXPECT_EQ(SizesOf(takeBytes()), (HeaderSizes { "RIFF", 36, 0 }));

    deliver(4410);
    recorder->PosTimerTimer();
    deliver(4410);
    recorder->PosTimerTimer();
    EXPECT_EQ(status(), u"录音用时：0.2秒"_s);
    EXPECT_EQ(recorder->stripTicks(), 2);
    EXPECT_NEAR(recorder->waveforms->take().seconds(), 0.2, 1e-9) << "each tick draws what has arrived";

    deliver(441);
    recorder->bRecordClick(); // stop
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->bRecord->text(), u"开始录音"_s);
    const QByteArray take = takeBytes();
    ASSERT_EQ(take.size(), 44 + (2 * 4410 + 441) * 4);
    EXPECT_EQ(SizesOf(take), (HeaderSizes { "RIFF", quint32(take.size() - 8), quint32(take.size() - 44) }));
    EXPECT_EQ(qFromLittleEndian<qint16>(take.constData() + 44), 1000);
    EXPECT_NEAR(recorder->waveforms->take().seconds(), 0.21, 1e-9) << "the stop draws the rest";
    EXPECT_TRUE(recorder->bPlay->isEnabled());
    EXPECT_TRUE(recorder->bSave->isEnabled());
    ASSERT_NE(recorder->playbackChannel(), 0u);
    EXPECT_EQ(*audio.channel(recorder->playbackChannel())->data, take);

    chosenFile = dir.filePath(u"my take.wav"_s);
    recorder->bSaveClick();
    EXPECT_EQ(dialogTitles, QStringList { u"Save WAV..."_s });
    QFile saved(chosenFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), take);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(RecorderTest, EachHostStopsByItselfAtItsLimitWithTheHeaderPatched)
{
    const struct
    {
        RecorderHost host;
        int limit;
        QString lastTime;
    } cases[] = {
        { WordTableRecorder(), 369, u"录音用时：36.9秒"_s },
        { WordStudyRecorder(), 759, u"录音用时：75.9秒"_s },
        { PointReadingRecorder(), 212, u"录音用时：212.0秒"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.recordCaption.toStdString() + " " + std::to_string(c.limit));
        make(c.host);
        audio.clearLog();
        recorder->bRecordClick();
        ASSERT_TRUE(recorder->PosTimer.isActive());
        for (int tick = 0; tick < c.limit; ++tick) {
            deliver(441);
            recorder->PosTimerTimer();
        }
        EXPECT_TRUE(recorder->isRecording());
        EXPECT_EQ(status(), c.lastTime);
        EXPECT_EQ(recorder->lblprogro->width(), recorder->Bevel1->width() - 2) << "the strip fills its track";

        recorder->PosTimerTimer();
        EXPECT_FALSE(recorder->isRecording());
        EXPECT_FALSE(recorder->PosTimer.isActive());
        EXPECT_EQ(recorder->ticks(), 0);
        EXPECT_TRUE(audio.log().contains(u"record stop"_s));
        const QByteArray take = takeBytes();
        EXPECT_EQ(take.size(), 44 + c.limit * 441 * 4);
        EXPECT_EQ(
            SizesOf(take), (HeaderSizes { "RIFF", quint32(take.size() - 8), quint32(take.size() - 44) }));
        EXPECT_TRUE(recorder->bPlay->isEnabled());
        recorder.reset();
    }
}

// A capture device that is not paced (a virtual one) hands over seconds of sound at once: the take
// fills up to what the host's time limit holds and the capture is told to stop; the next tick
// ends the recording, and 停止 answers at any moment of a burst.
TEST_F(RecorderTest, AnUnpacedDeviceFillsTheTakeToItsLimitAndStopAlwaysAnswers)
{
    const std::vector<qint16> second(size_t(kRecordSampleRate) * 2, 900);
    const struct
    {
        RecorderHost host;
        qint64 limitBytes; // the host's time limit at 44100 Hz, 4 bytes a frame
    } cases[] = {
        { WordTableRecorder(), qint64(369) * 176400 / 10 },
        { WordStudyRecorder(), qint64(759) * 176400 / 10 },
        { PointReadingRecorder(), qint64(212) * 176400 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.panelName.toStdString() + " " + std::to_string(c.limitBytes));
        make(c.host);
        recorder->bRecord->click();
        ASSERT_TRUE(recorder->isRecording());
        int accepted = 0;
        while (accepted < 400 && audio.deliverRecording(second.data(), kRecordSampleRate))
            ++accepted;
        // The block that fills the take is answered "stop".
        EXPECT_EQ(accepted, int((c.limitBytes - 1) / 176400));
        EXPECT_FALSE(audio.isRecording());
        EXPECT_EQ(recorder->take().size(), 44 + c.limitBytes);

        recorder->PosTimerTimer();
        EXPECT_FALSE(recorder->isRecording());
        EXPECT_FALSE(recorder->PosTimer.isActive());
        EXPECT_EQ(recorder->bRecord->text(), c.host.recordCaption);
        const QByteArray take = takeBytes();
        EXPECT_EQ(take.size(), 44 + c.limitBytes);
        EXPECT_EQ(
            SizesOf(take), (HeaderSizes { "RIFF", quint32(take.size() - 8), quint32(take.size() - 44) }));
        EXPECT_TRUE(recorder->bPlay->isEnabled());

        // In the middle of a burst, 停止 stops at once with what has arrived.
        recorder->bRecord->click();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(audio.deliverRecording(second.data(), kRecordSampleRate));
        recorder->bRecord->click();
        EXPECT_FALSE(recorder->isRecording());
        EXPECT_EQ(takeBytes().size(), 44 + 3 * 176400);
        recorder.reset();
    }
}

TEST_F(RecorderTest, RecordWhileRecordingStopsAndTheNextTakeReplacesTheOldOne)
{
    make();
    recorder->bRecordClick();
    deliver(441);
    recorder->bRecordClick(); // stops
    const AudioChannel firstPlayback = recorder->playbackChannel();
    const std::shared_ptr<const QByteArray> firstTake = audio.channel(firstPlayback)->data;

    audio.clearLog();
    recorder->bRecordClick(); // a new take
    // The old take's stream is freed before recording into a new buffer starts.
    EXPECT_EQ(audio.log(), (QStringList { u"free "_s + QString::number(firstPlayback), u"record start"_s }));
    EXPECT_EQ(SizesOf(takeBytes()), (HeaderSizes { "RIFF", 36, 0 }));
    EXPECT_EQ(firstTake->size(), 44 + 441 * 4) << "bytes a stream was given never change";
    deliver(882);
    recorder->bRecordClick();
    EXPECT_EQ(takeBytes().size(), 44 + 882 * 4);
}

TEST_F(RecorderTest, PlayAndSaveBeforeARecordingSayWhatToDoFirst)
{
    make();
    recorder->bPlayClick();
    recorder->bSaveClick();
    EXPECT_EQ(prompt.shown(),
        (QList<PromptRequest> {
            { PromptKind::Info, kBeforeRecording, u"播放说明！"_s, PromptIcon::Information },
            { PromptKind::Info, kBeforeRecording, u"保存说明！"_s, PromptIcon::Information } }));
    EXPECT_TRUE(dialogTitles.isEmpty());
    EXPECT_FALSE(recorder->PosTimer.isActive());
}

// A short take never reads "99%": the end of play-back is the channel stopping.
TEST_F(RecorderTest, PlaybackEndsWhenTheChannelStopsHoweverShortTheTake)
{
    make();
    recorder->bRecordClick();
    deliver(441);
    recorder->bRecordClick();
    const AudioChannel playback = recorder->playbackChannel();

    recorder->bPlayClick();
    EXPECT_TRUE(recorder->PosTimer.isActive());
    EXPECT_TRUE(audio.log().endsWith(u"play "_s + QString::number(playback) + u" restart"_s));
    audio.advance(playback, audio.length(playback) / 4);
    recorder->PosTimerTimer();
    EXPECT_EQ(status(), u"播放进度：25%"_s);
    audio.finish(playback);
    recorder->PosTimerTimer();
    EXPECT_EQ(status(), u"播放进度：100%"_s);
    EXPECT_FALSE(recorder->PosTimer.isActive());
}

TEST_F(RecorderTest, FailuresAreToldAndLeaveNothingHalfDone)
{
    // The card refuses to record: the take is dropped and the caption stays.
    make();
    audio.setRecordingAvailable(false);
    recorder->bRecordClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Error, u"不能录音，请检查您的声卡设备或相关驱动是否正确安装!"_s,
            u"录音说明！"_s, PromptIcon::Error }));
    EXPECT_TRUE(recorder->take().isEmpty());
    EXPECT_EQ(recorder->bRecord->text(), u"开始录音"_s);
    EXPECT_FALSE(recorder->PosTimer.isActive());

    // A save that fails is reported, and a file already there stays as it was.
    audio.setRecordingAvailable(true);
    prompt.clear();
    recorder->bRecordClick();
    deliver(441);
    recorder->bRecordClick();
    chosenFile = dir.filePath(u"no such folder/take.wav"_s);
    recorder->bSaveClick();
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Error, u"录音没有保存成功！\r\r请换一个文件夹或文件名，再保存一次。"_s,
            u"保存说明！"_s, PromptIcon::Error }));
    EXPECT_FALSE(QFile::exists(chosenFile));
}

TEST_F(RecorderTest, ResetStopsTheRecordingAndPlayRefusesUntilTheNextOne)
{
    make(WordStudyRecorder());
    EXPECT_TRUE(recorder->ComboBox1->parentWidget()->isHidden()) << "word study keeps its selector hidden";
    recorder->bRecordClick();
    deliver(441);
    recorder->PosTimerTimer();
    recorder->RecorderReset();
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(audio.log().contains(u"record stop"_s));
    EXPECT_EQ(status(), u"可点击“开始录音”，进行发音对比。"_s);
    EXPECT_EQ(recorder->bRecord->text(), u"开始录音"_s);
    EXPECT_TRUE(recorder->bPlay->isEnabled());
    EXPECT_EQ(recorder->take().size(), 44 + 441 * 4) << "the buffer keeps the last take";
    recorder->bPlayClick();
    EXPECT_EQ(prompt.last().title, u"播放说明！"_s);

    // Word study's timer goes off by itself when it ticks on an empty take.
    recorder->RecorderClose();
    recorder->PosTimer.start();
    audio.setRecordingAvailable(false);
    recorder->bRecordClick(); // fails: the take is emptied
    recorder->PosTimer.start();
    recorder->PosTimerTimer();
    EXPECT_FALSE(recorder->PosTimer.isActive());
}

TEST(WaveformPeaks, OnePeakPerTenMillisecondsWhereverTheBlocksEnd)
{
    // 441 frames are 10 ms at 44100 Hz; blocks of 300 frames split the stretches.
    WaveformPeaks peaks(44100, 2);
    std::vector<qint16> block(600, 0);
    block[2 * 299] = -16384; // the last frame of the first block, inside the first 10 ms
    peaks.add(block.data(), 300);
    block[2 * 299] = 0;
    block[2 * 200 + 1] = 8192; // frame 500 of the sound: the second 10 ms
    peaks.add(block.data(), 300);
    EXPECT_EQ(peaks.peaks(), (QList<float> { 0.5f, 0.25f }));
    EXPECT_NEAR(peaks.seconds(), 600.0 / 44100, 1e-12);

    // Bytes as a WAV file holds them, split in the middle of a frame.
    WaveformPeaks fromBytes(100, 1);
    QByteArray bytes(6, '\0');
    qToLittleEndian<qint16>(32767, bytes.data() + 2);
    fromBytes.addBytes(bytes.left(3));
    fromBytes.addBytes(bytes.mid(3));
    EXPECT_EQ(fromBytes.peaks().size(), 3);
    EXPECT_NEAR(fromBytes.peaks().value(1), 32767.0f / 32768.0f, 1e-6);
}

} // namespace
} // namespace lumoro
