#pragma once
// The follow-along recorder `FollowAlongRecorder`: the panel with which the pupil records their
// own pronunciation, plays it back beside the model sound and saves it as a WAV file. One panel
// serves the word table, word study and point-reading; what differs between them is a
// RecorderHost.
//
// The take lives in memory only (RecordingBuffer: 44100 Hz, 2 channels, 16-bit, header first,
// sizes patched on stop); nothing is written unless the pupil saves it. The engine's capture
// thread appends to it; everything else runs on the window thread. Without a recording device the
// panel hides itself and the host works on without it.
//
// Lifecycle: Idle -> Recording ("停止") -> Recorded (play and save enabled) -> Playing -> Recorded.
// A new recording frees the playback channel before it empties the take. Play and save refuse
// with the host's message while the status line shows the idle prompt (before the first recording,
// and in word study after every reset).

#include "audio/audio_engine.h"
#include "audio/recording_buffer.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace lumoro {

struct ProgramState;
class TakeWaveforms;

// What differs between the three hosts of the recorder.
struct RecorderHost
{
    QString panelName; // "pnl_rec" or "pnlrec"
    QString recordCaption; // bRecord while idle
    QString playCaption;
    QString saveCaption;
    QString idlePrompt; // lPos before a recording
    QString beforeRecordingText; // play or save before a recording
    int timerInterval = 100; // PosTimer, ms
    int ticksPerSecond = 10; // "录音用时" = ticks / ticksPerSecond
    // A recording stops by itself after this many ticks, or once it holds as much sound as that
    // many ticks last (limitTicks / ticksPerSecond seconds), whichever comes first.
    int limitTicks = 369;
    QString saveDialogTitle;
    bool showInputs = true; // input selector and level
    bool stopTimerWhenEmpty = false; // a tick with an empty take switches the timer off
    bool horizontal = false; // buttons, strip and waveforms side by side (a band under a page)
};

RecorderHost WordTableRecorder();
RecorderHost WordStudyRecorder();
RecorderHost PointReadingRecorder();

// The text of `lblsoundinfo` for an input kind; "未知录音设备" for a kind the table does not know.
QString RecordInputKindText(RecordInputKind kind);
QString UnknownRecordInputText();

// The save dialog of the panel: its texts, and the function that asks for the file (a file dialog;
// tests put their own in). An empty answer means the pupil cancelled.
struct SaveDialog
{
    QString title;
    QString filter = QStringLiteral("WAV files (*.wav);;All files (*)");
    QString defaultSuffix = QStringLiteral("wav");
    std::function<QString(QWidget* parent, const SaveDialog& dialog)> choose;
};

class FollowAlongRecorder final : public QWidget
{
    Q_OBJECT
public:
    FollowAlongRecorder(ProgramState& state, RecorderHost host, QWidget* parent = nullptr);
    // Stops a running recording (the capture thread is gone when this returns) and frees the
    // playback channel.
    ~FollowAlongRecorder() override;

    const RecorderHost& host() const { return m_host; }

    // --- What the host calls --------------------------------------------------------------
    // When the host is created: the inputs, or the panel hidden when there is no device.
    void RecorderSetup();
    // When word study shows another word or its word list: a recording is stopped, the display
    // goes back to idle; play and save refuse until a new recording.
    void RecorderReset();
    // When the host closes: a recording is stopped, the take's playback too.
    void RecorderClose();
    // True when setup found a recording device whose kind is known; the hosts hide the panel
    // otherwise.
    bool hasKnownDevice() const;
    // Hides the recorder: the whole panel, or, with a text, everything but the status line,
    // which then shows the text.
    void hideRecorder(const QString& statusText = {});
    // The sound the take is compared with in the waveforms (the word's own sound).
    void setModelSound(const QString& path);
    // Runs at every press of the record button, before it acts (word study stops its sentence).
    std::function<void()> beforeRecordPress;

    // --- Operations and handlers ----------------------------------------------------------
    void StartRecording();
    void StopRecording();
    void UpdateInputInfo();
    void bRecordClick();
    void bPlayClick();
    void bSaveClick();
    void PosTimerTimer();
    void ComboBox1Change();
    void TrackBar1Change();

    // --- State ------------------------------------------------------------------------------
    bool isRecording() const { return m_recording; }
    // The status line shows the idle prompt: play and save refuse.
    bool isIdle() const { return m_idle; }
    int ticks() const { return m_ticks; }
    int stripTicks() const { return m_stripTicks; }
    AudioChannel playbackChannel() const { return m_playback; }
    const RecordingBuffer& take() const { return *m_buffer; }

    // --- Elements ---------------------------------------------------------------------------
    QComboBox* ComboBox1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* lblsoundinfo = nullptr;
    QLabel* lblsound = nullptr;
    QPushButton* bRecord = nullptr;
    QPushButton* bPlay = nullptr;
    QPushButton* bSave = nullptr;
    QLabel* lPos = nullptr;
    QFrame* Bevel1 = nullptr;
    QWidget* lblprogro = nullptr;
    TakeWaveforms* waveforms = nullptr;
    QTimer PosTimer;
    SaveDialog saveDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    void connectHandlers();
    void placeStrip();
    void freePlayback();
    void stopPlayback();
    void drawNewSamples();
    void setIdleDisplay();

    ProgramState& m_state;
    RecorderHost m_host;
    std::shared_ptr<RecordingBuffer> m_buffer;
    AudioChannel m_playback = 0;
    bool m_recording = false;
    bool m_idle = true;
    bool m_setUp = false;
    int m_ticks = 0;
    int m_stripTicks = 0;
    qint64 m_drawnBytes = 0;
};

} // namespace lumoro
