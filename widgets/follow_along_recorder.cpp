/*
 * A panel that records the pupil's voice into a shared RecordingBuffer, then plays or saves the
 * take; three preset hosts set its captions, tick rate and time limit. The owner calls
 * RecorderSetup to fill the input list, which hides the panel when recording is unavailable or
 * setup fails, and calls RecorderReset or RecorderClose to stop activity. bRecordClick switches
 * between StartRecording and StopRecording. PosTimer drives the clock, strip and waveform during a
 * take, and the playback percentage afterwards. StopRecording turns the finished take into the
 * memory stream that bPlay plays; bSave writes the finished take.
 */
#include "widgets/follow_along_recorder.h"

#include "services/error_report.h"
#include "services/log.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"
#include "widgets/take_waveforms.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// ComboBox1Change switches inputs off until the engine refuses; no card has more than this.
constexpr int kMostInputs = 64;

const QString kPlayTitle = u"播放说明！"_s;
const QString kSaveTitle = u"保存说明！"_s;
const QString kRecordTitle = u"录音说明！"_s;

// Runs a modal save dialog; an empty string means it was cancelled or nothing was chosen.
// dialog.filter holds several filters joined by ";;".
QString DefaultSaveFileChooser(QWidget* parent, const SaveDialog& dialog)
{
    QFileDialog chooser(parent, dialog.title);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilters(dialog.filter.split(u";;"_s));
    chooser.setDefaultSuffix(dialog.defaultSuffix);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return chooser.selectedFiles().constFirst();
}

// A role change only shows after the widget is polished again, because the style sheet matches the
// role property during polishing.
void Restyle(QWidget* widget, const char* role)
{
    SetRole(widget, role);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The first rule is keyed to the panel's object name, so only the panel gets the panel frame; the
// other rules reach every matching descendant of the widget the sheet is set on.
QString RecorderStyleSheet(const QString& panelName)
{
    return u"#"_s + panelName
        + u" { background: #e3f2fd; border: 2px solid #90caf9; border-radius: 12px; }"
          "QLabel { color: #0d47a1; font-size: 17px; background: transparent; border: none; }"
          "QLabel[role=\"status\"] { color: #37474f; font-size: 18px; font-weight: bold; }"
          "QComboBox { font-size: 16px; min-height: 30px; }"
          "QFrame#Bevel1 { background: white; border: 2px solid #90caf9; border-radius: 6px; }"
          "QWidget#lblprogro { background: #fb8c00; border-radius: 4px; }"
          "QPushButton { font-size: 18px; min-height: 34px; padding: 3px 12px; }"_s;
}

} // namespace

// Word-table preset: 100 ms ticks, ten a second, so 369 ticks allow 36.9 s of recording, with the
// input chooser shown.
RecorderHost WordTableRecorder()
{
    RecorderHost host;
    host.panelName = u"pnl_rec"_s;
    host.recordCaption = u"开始录音"_s;
    host.playCaption = u"播放录音"_s;
    host.saveCaption = u"保存录音"_s;
    host.idlePrompt = u"可点击“开始录音”，进行发音对比。"_s;
    host.beforeRecordingText
        = u"请先点击左侧的“开始录音”按钮，录制您的单词发音！\r\r\r录完自己的单词发音后，可进行播放与保存！"_s;
    host.timerInterval = 100;
    host.ticksPerSecond = 10;
    host.limitTicks = 369;
    host.saveDialogTitle = u"Save WAV..."_s;
    host.showInputs = true;
    return host;
}

// Same as the word table, but with 759 ticks (75.9 s), hidden inputs, a one-row layout, and a
// timer that stops itself when there is no take.
RecorderHost WordStudyRecorder()
{
    RecorderHost host = WordTableRecorder();
    host.panelName = u"pnlrec"_s;
    host.limitTicks = 759;
    host.showInputs = false;
    host.stopTimerWhenEmpty = true;
    host.horizontal = true;
    return host;
}

// Point-reading preset: one tick a second, so 212 ticks allow 212 s.
RecorderHost PointReadingRecorder()
{
    RecorderHost host;
    host.panelName = u"pnlrec"_s;
    host.recordCaption = u"录音"_s;
    host.playCaption = u"播放"_s;
    host.saveCaption = u"保存录音"_s;
    host.idlePrompt = u"点击“录音”，进行发音对比。"_s;
    host.beforeRecordingText
        = u"请先点击左侧的“录音”按钮，录制你的句子发音！\r\r\r录完自己的发音后，可进行播放与保存！"_s;
    host.timerInterval = 1000;
    host.ticksPerSecond = 1;
    host.limitTicks = 212;
    host.saveDialogTitle = u"保存录音"_s;
    host.showInputs = true;
    return host;
}

// hasKnownDevice compares lblsoundinfo with this text, so every "unknown" label must take its text
// from here.
QString UnknownRecordInputText()
{
    return u"未知录音设备"_s;
}

// Unknown, and any value not listed, falls through to the unknown-device text.
QString RecordInputKindText(RecordInputKind kind)
{
    switch (kind) {
    case RecordInputKind::Digital:
        return u"digital"_s;
    case RecordInputKind::LineIn:
        return u"线路输入"_s;
    case RecordInputKind::Microphone:
        return u"麦克风;话筒"_s;
    case RecordInputKind::Synthesizer:
        return u"midi synth"_s;
    case RecordInputKind::CompactDisc:
        return u"analog cd"_s;
    case RecordInputKind::Telephone:
        return u"telephone"_s;
    case RecordInputKind::PcSpeaker:
        return u"PC 扬声器"_s;
    case RecordInputKind::Wave:
        return u"wave/pcm"_s;
    case RecordInputKind::Auxiliary:
        return u"aux"_s;
    case RecordInputKind::Analog:
        return u"analog"_s;
    case RecordInputKind::Unknown:
        break;
    }
    return UnknownRecordInputText();
}

// The buffer is held by shared pointer so that AppendTo(m_buffer) can hand it to the engine's
// capture call while the panel keeps its own reference.
FollowAlongRecorder::FollowAlongRecorder(ProgramState& state, RecorderHost host, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_host(std::move(host))
    , m_buffer(std::make_shared<RecordingBuffer>())
{
    setObjectName(m_host.panelName);
    // Without this attribute a plain QWidget does not paint the style sheet's background and
    // border.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(RecorderStyleSheet(m_host.panelName));
    PosTimer.setInterval(m_host.timerInterval);
    saveDialog.title = m_host.saveDialogTitle;
    // choose is a plain field, so another chooser can be put in its place.
    saveDialog.choose = DefaultSaveFileChooser;
    buildElements();
    connectHandlers();
}

// The timer stops first, so no tick runs during destruction. A failure while releasing audio is
// logged and passed over, so nothing is thrown out of the destructor.
FollowAlongRecorder::~FollowAlongRecorder()
{
    PosTimer.stop();
    IgnoreFailure("releasing the recorder", [this] {
        if (m_recording)
            m_state.audio().stopRecording();
        m_state.audio().freeChannel(m_playback);
    });
}

void FollowAlongRecorder::buildElements()
{
    auto* inputs = new QWidget(this);
    inputs->setObjectName(u"pnlinputs"_s);
    auto* device = new QLabel(u"录音设备："_s, inputs);
    ComboBox1 = new QComboBox(inputs);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setFocusPolicy(Qt::NoFocus);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(8);
    lblsoundinfo = new QLabel(inputs);
    lblsoundinfo->setObjectName(u"lblsoundinfo"_s);
    TrackBar1 = new QSlider(Qt::Horizontal, inputs);
    TrackBar1->setObjectName(u"TrackBar1"_s);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(50);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    TrackBar1->setCursor(Qt::PointingHandCursor);
    lblsound = new QLabel(u"录音音量：50"_s, inputs);
    lblsound->setObjectName(u"lblsound"_s);
    // Sized for the widest value, 100, so the label keeps its width as the value changes.
    lblsound->setMinimumWidth(lblsound->fontMetrics().horizontalAdvance(u"录音音量：100"_s) + 4);
    auto* inputGrid = new QGridLayout(inputs);
    inputGrid->setContentsMargins(0, 0, 0, 0);
    inputGrid->setHorizontalSpacing(8);
    inputGrid->addWidget(device, 0, 0);
    inputGrid->addWidget(ComboBox1, 0, 1);
    inputGrid->addWidget(lblsoundinfo, 0, 2);
    inputGrid->addWidget(lblsound, 1, 0);
    inputGrid->addWidget(TrackBar1, 1, 1, 1, 2);
    inputGrid->setColumnStretch(1, 1);
    // Hidden inputs are still built, because the handlers and UpdateInputInfo read them.
    inputs->setVisible(m_host.showInputs);

    bRecord = StyledButton(this, u"bRecord"_s, m_host.recordCaption, "action");
    bPlay = StyledButton(this, u"bPlay"_s, m_host.playCaption, "secondary");
    bSave = StyledButton(this, u"bSave"_s, m_host.saveCaption, "secondary");
    // Captions are never cut, whatever room the host leaves ("停止" is shorter than any of them).
    for (QPushButton* button : { bRecord, bPlay, bSave })
        button->setMinimumWidth(button->sizeHint().width());

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFixedHeight(16);
    // The filter places the strip again whenever a layout resizes Bevel1.
    Bevel1->installEventFilter(this);
    lblprogro = new QWidget(Bevel1);
    lblprogro->setObjectName(u"lblprogro"_s);
    lblprogro->setAttribute(Qt::WA_StyledBackground);
    // Zero width: the strip starts empty.
    lblprogro->setGeometry(1, 1, 0, 12);

    lPos = StyledLabel(this, u"lPos"_s, m_host.idlePrompt, "status");
    lPos->setWordWrap(true);
    waveforms = new TakeWaveforms(this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(bRecord);
    buttons->addWidget(bPlay);
    buttons->addWidget(bSave);
    // Horizontal: buttons, progress column and waveform sit side by side, the last two stretched
    // 2:3. Otherwise everything stacks in a column, with the waveform taking the spare height.
    if (m_host.horizontal) {
        auto* band = new QHBoxLayout(this);
        band->setContentsMargins(12, 8, 12, 8);
        band->setSpacing(14);
        band->addLayout(buttons);
        auto* progress = new QVBoxLayout;
        progress->setSpacing(6);
        progress->addStretch(1);
        progress->addWidget(inputs);
        progress->addWidget(Bevel1);
        progress->addWidget(lPos);
        progress->addStretch(1);
        band->addLayout(progress, 2);
        band->addWidget(waveforms, 3);
    } else {
        buttons->addStretch(1);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(8);
        column->addWidget(inputs);
        column->addLayout(buttons);
        column->addWidget(Bevel1);
        column->addWidget(lPos);
        column->addWidget(waveforms, 1);
    }
}

void FollowAlongRecorder::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    // Each button, chooser and slider handler is wrapped by GuardedHandler with the program's
    // prompt.
    const auto guard = [&prompt, this](void (FollowAlongRecorder::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(bRecord, &QPushButton::clicked, this, guard(&FollowAlongRecorder::bRecordClick));
    connect(bPlay, &QPushButton::clicked, this, guard(&FollowAlongRecorder::bPlayClick));
    connect(bSave, &QPushButton::clicked, this, guard(&FollowAlongRecorder::bSaveClick));
    // currentIndexChanged would also fire while RecorderSetup fills the list, which is why the
    // signal is blocked there.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, guard(&FollowAlongRecorder::ComboBox1Change));
    connect(TrackBar1, &QSlider::valueChanged, this, guard(&FollowAlongRecorder::TrackBar1Change));
    // A tick that fails is passed over: the next one tries again.
    connect(&PosTimer, &QTimer::timeout, this,
        [this] { IgnoreFailure("a tick of the recorder", [this] { PosTimerTimer(); }); });
}

void FollowAlongRecorder::RecorderSetup()
{
    // Cleared first, so an unavailable or failed setup leaves the panel marked as not set up;
    // setModelSound and hasKnownDevice read this flag.
    m_setUp = false;
    if (!m_state.RecordingAvailable) {
        hideRecorder();
        return;
    }
    // IgnoreFailure's result tells whether the work finished; any failure hides the panel.
    const bool done = IgnoreFailure("setting up the recorder", [this] {
        {
            // Without the blocker, adding the first item would select it and run ComboBox1Change
            // before the selection is decided and before m_setUp is true.
            const QSignalBlocker blocker(ComboBox1);
            ComboBox1->clear();
            const QList<RecordInput> inputs = m_state.audio().recordInputs();
            int selected = -1;
            for (int i = 0; i < inputs.size(); ++i) {
                ComboBox1->addItem(inputs[i].name);
                // The last input that is switched on ends up selected.
                if (inputs[i].enabled)
                    selected = i;
            }
            // -1 when no input is switched on; ComboBox1Change then passes -1 on, and
            // UpdateInputInfo shows the unknown-device text.
            ComboBox1->setCurrentIndex(selected);
        }
        m_setUp = true;
        // Called directly because the blocked signal did not fire; it makes the engine's enabled
        // input match the selection.
        ComboBox1Change();
    });
    if (!done) {
        // Needed because ComboBox1Change can fail after m_setUp was already set.
        m_setUp = false;
        hideRecorder();
    }
}

bool FollowAlongRecorder::hasKnownDevice() const
{
    // False before a successful setup, and false for no selection, an index past the engine's
    // inputs, or an Unknown kind.
    return m_setUp && lblsoundinfo->text() != UnknownRecordInputText();
}

void FollowAlongRecorder::hideRecorder(const QString& statusText)
{
    if (statusText.isEmpty()) {
        hide();
        return;
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setVisible(child == lPos);
    lPos->setText(statusText);
    lPos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the hint is left: no panel around it.
    setStyleSheet(styleSheet() + u"#"_s + objectName() + u" { background: transparent; border: none; }"_s);
}

void FollowAlongRecorder::setModelSound(const QString& path)
{
    // Does nothing before setup or while the panel is hidden, so no sound file is read for a panel
    // nobody sees.
    if (!m_setUp || isHidden())
        return;
    waveforms->setModel(SoundFilePeaks(path));
}

void FollowAlongRecorder::ComboBox1Change()
{
    AudioEngine& audio = m_state.audio();
    // Switches inputs 0, 1, 2 … off until the engine refuses an index or 64 are done, then
    // switches the selected one on.
    for (int i = 0; i < kMostInputs && audio.setRecordInputEnabled(i, false); ++i) { }
    audio.setRecordInputEnabled(ComboBox1->currentIndex(), true);
    UpdateInputInfo();
}

void FollowAlongRecorder::UpdateInputInfo()
{
    const int selected = ComboBox1->currentIndex();
    const QList<RecordInput> inputs = m_state.audio().recordInputs();
    if (selected < 0 || selected >= inputs.size()) {
        lblsoundinfo->setText(UnknownRecordInputText());
        return;
    }
    const RecordInput& input = inputs[selected];
    {
        const QSignalBlocker blocker(TrackBar1);
        // Blocked, so showing the input's stored level does not run TrackBar1Change and write the
        // level back; a level of 0.5 shows as 50.
        TrackBar1->setValue(qRound(input.level * 100.0f));
    }
    lblsound->setText(u"录音音量："_s + QString::number(TrackBar1->value()));
    lblsoundinfo->setText(RecordInputKindText(input.kind));
}

void FollowAlongRecorder::TrackBar1Change()
{
    // Values 0 to 100 map to levels 0.0 to 1.0; for example, 75 gives 0.75.
    m_state.audio().setRecordInputLevel(ComboBox1->currentIndex(), float(TrackBar1->value()) / 100.0f);
    lblsound->setText(u"录音音量："_s + QString::number(TrackBar1->value()));
}

void FollowAlongRecorder::bRecordClick()
{
    // The host's hook runs before both a start and a stop.
    if (beforeRecordPress)
        beforeRecordPress();
    if (m_recording) {
        PosTimer.stop();
        StopRecording();
        return;
    }
    // A new take starts with strip and clock at zero. The timer is started first and stopped again
    // if the take did not start, for example with no input selected or when the engine refuses.
    m_stripTicks = 0;
    m_ticks = 0;
    placeStrip();
    PosTimer.start();
    StartRecording();
    if (!m_recording)
        PosTimer.stop();
}

void FollowAlongRecorder::StartRecording()
{
    // With no input selected nothing starts and m_recording stays false, so bRecordClick stops the
    // timer again.
    if (ComboBox1->currentIndex() < 0)
        return;
    // The playback stream reads the take: it goes before the take does.
    freePlayback();
    m_buffer->clear();
    // As much sound as the host's time limit holds at the take's rate: a capture device that
    // delivers faster than real time fills that much and stops, long before the timer would.
    m_buffer->startTake(qint64(m_host.limitTicks) * kRecordSampleRate * kRecordBytesPerFrame
        / std::max(1, m_host.ticksPerSecond));
    // The take's sound starts after a header of kWavHeaderBytes, so drawing starts past it.
    m_drawnBytes = kWavHeaderBytes;
    waveforms->clearTake();
    if (!m_state.audio().startRecording(AppendTo(m_buffer))) {
        m_buffer->clear();
        // The previous take is gone with the buffer: nothing is left to play or save.
        bPlay->setEnabled(false);
        bSave->setEnabled(false);
        m_state.prompt().error(u"不能录音，请检查您的声卡设备或相关驱动是否正确安装!"_s, kRecordTitle);
        return;
    }
    m_recording = true;
    // From here on, play and save act on a take instead of showing the before-recording hint.
    m_idle = false;
    bRecord->setText(u"停止"_s);
    Restyle(bRecord, "danger");
    bPlay->setEnabled(false);
    bSave->setEnabled(false);
    lPos->setText(u"录音用时："_s + QString::number(0.0, 'f', 1) + u"秒"_s);
}

void FollowAlongRecorder::StopRecording()
{
    if (!m_recording)
        return;
    // The capture thread has finished when this returns; finishing the take refuses any block
    // an engine might still deliver, so the sizes written below stay true.
    m_state.audio().stopRecording();
    m_recording = false;
    bRecord->setText(m_host.recordCaption);
    Restyle(bRecord, "action");
    // finishTake may give null; then no stream is made and the error below shows.
    const std::shared_ptr<const QByteArray> file = m_buffer->finishTake();
    // Draws the samples delivered since the last tick.
    drawNewSamples();
    // Any stream still held is freed before the new one takes its place.
    freePlayback();
    m_playback = file ? m_state.audio().createMemoryStream(file) : 0;
    // On failure, play and save stay disabled as StartRecording left them, and m_idle stays false.
    if (m_playback == 0) {
        m_state.prompt().error(u"不能创建录音，请检查您的声卡设备或相关驱动是否正确安装!"_s, kRecordTitle);
        return;
    }
    bPlay->setEnabled(true);
    bSave->setEnabled(true);
}

void FollowAlongRecorder::PosTimerTimer()
{
    // An empty buffer means there is no take (never recorded, or a failed start), so there is
    // nothing to show.
    if (m_buffer->isEmpty()) {
        if (m_host.stopTimerWhenEmpty) {
            PosTimer.stop();
            m_ticks = 0;
        }
        return;
    }
    if (m_recording) {
        drawNewSamples();
        // Stops at the host's tick limit or when the buffer has filled to the byte limit set in
        // StartRecording, whichever comes first.
        if (m_stripTicks >= m_host.limitTicks || m_buffer->isFull()) {
            StopRecording();
            PosTimer.stop();
            m_ticks = 0;
            return;
        }
        ++m_ticks;
        lPos->setText(
            u"录音用时："_s + QString::number(double(m_ticks) / m_host.ticksPerSecond, 'f', 1) + u"秒"_s);
        ++m_stripTicks;
        placeStrip();
        return;
    }
    // Playing back: the end is the channel stopping, whatever the last position read.
    AudioEngine& audio = m_state.audio();
    if (audio.state(m_playback) != ChannelState::Playing) {
        lPos->setText(u"播放进度：100%"_s);
        PosTimer.stop();
        return;
    }
    const qint64 length = audio.length(m_playback);
    const qint64 position = audio.position(m_playback);
    // Capped at 99, so 100% shows only once the channel has stopped; for example, 3000 of 4000
    // shows 75%.
    const qint64 percent = length > 0 && position > 0 ? std::min<qint64>(position * 100 / length, 99) : 0;
    lPos->setText(u"播放进度："_s + QString::number(percent) + u'%');
}

void FollowAlongRecorder::bPlayClick()
{
    // Before any take the buttons stay enabled, but they only explain that a recording must come
    // first.
    if (m_idle) {
        m_state.prompt().info(m_host.beforeRecordingText, kPlayTitle);
        return;
    }
    // With m_recording false, the timer's ticks now report playback progress.
    PosTimer.start();
    m_state.audio().play(m_playback, true);
}

void FollowAlongRecorder::bSaveClick()
{
    if (m_idle) {
        m_state.prompt().info(m_host.beforeRecordingText, kSaveTitle);
        return;
    }
    const std::shared_ptr<const QByteArray> file = m_buffer->finishedTake();
    if (!file || !saveDialog.choose)
        return;
    // The dialog is parented to the panel's top-level window.
    const QString path = saveDialog.choose(window(), saveDialog);
    if (path.isEmpty())
        return;
    // Written whole or not at all: a file that was there before stays intact when this fails.
    QSaveFile out(path);
    // A short write counts as a failure, and without commit QSaveFile leaves the target file
    // untouched.
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(*file) == file->size() && out.commit();
    if (!saved) {
        LogProblem(u"A recording could not be saved"_s, path + u": "_s + out.errorString());
        m_state.prompt().error(u"录音没有保存成功！\r\r请换一个文件夹或文件名，再保存一次。"_s, kSaveTitle);
    }
}

// Only stops what is running; the take, the strip and the display text are kept.
void FollowAlongRecorder::RecorderClose()
{
    PosTimer.stop();
    m_ticks = 0;
    if (m_recording)
        StopRecording();
    stopPlayback();
}

// The previous take stays in the buffer, but setIdleDisplay sets m_idle, so play and save show the
// hint instead of using it.
void FollowAlongRecorder::RecorderReset()
{
    if (m_recording)
        StopRecording();
    PosTimer.stop();
    m_ticks = 0;
    m_stripTicks = 0;
    placeStrip();
    stopPlayback();
    setIdleDisplay();
}

void FollowAlongRecorder::setIdleDisplay()
{
    lPos->setText(m_host.idlePrompt);
    bRecord->setText(m_host.recordCaption);
    // Enabled, so that a click shows the hint rather than doing nothing.
    bPlay->setEnabled(true);
    bSave->setEnabled(true);
    m_idle = true;
}

void FollowAlongRecorder::freePlayback()
{
    m_state.audio().freeChannel(m_playback);
    // 0 marks "no stream", the same value StopRecording gets when no stream could be made.
    m_playback = 0;
}

void FollowAlongRecorder::stopPlayback()
{
    if (m_playback != 0)
        m_state.audio().stop(m_playback);
}

void FollowAlongRecorder::drawNewSamples()
{
    // Only the bytes added since the last draw are passed on, so each sample is drawn once.
    const QByteArray fresh = m_buffer->bytesFrom(m_drawnBytes);
    m_drawnBytes += fresh.size();
    waveforms->addTakeBytes(fresh);
}

void FollowAlongRecorder::placeStrip()
{
    const int track = std::max(0, Bevel1->width() - 2);
    // For example, a 302 px Bevel1 gives a 300 px track, and 92 of 369 ticks give 300 × 92 / 369 =
    // 74 px; ticks past the limit keep the strip full.
    const int width
        = m_host.limitTicks > 0 ? track * std::min(m_stripTicks, m_host.limitTicks) / m_host.limitTicks : 0;
    // The strip fills the frame's height minus a 1 px inset at top and bottom, for example 14 px
    // in the fixed 16 px frame.
    lblprogro->setGeometry(1, 1, width, std::max(0, Bevel1->height() - 2));
}

bool FollowAlongRecorder::eventFilter(QObject* watched, QEvent* event)
{
    // The strip's length is a share of its track, whatever size the host gives the track.
    if (watched == Bevel1 && event->type() == QEvent::Resize)
        placeStrip();
    return QWidget::eventFilter(watched, event);
}

} // namespace lumoro
