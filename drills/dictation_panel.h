#pragma once
// Dictation (单词听写) in the main window's panel `pnl_wnnx`: the program reads the selected
// lesson's words aloud one after the other, at the chosen interval or when the pupil asks for the
// next one; the pupil writes each word on paper or types it. After the last word the word list
// window `Tfrm_wnnx_list` shows every word, judged in typed mode, to check and to add to the
// new-word book. Dictation counts nothing on the word records.
//
// The panel and the two timers belong to the main window (services/dictation_site.h); this class
// builds the elements inside the panel and runs the dictation. `tingxie` reads the next word: it is
// called by the two start buttons, "下一个", the Enter key and each tick of `tim_tx`.

#include "drills/dictation_rules.h"
#include "drills/dictation_sheet.h"
#include "services/dictation_site.h"
#include "services/program_state.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace lumoro {

class Tfrm_wnnx_list;

// The dictation of the main window behind `site`.
std::unique_ptr<Dictation> OpenDictation(ProgramState& state, DictationSite& site);

class DictationPanel final : public QObject, public Dictation
{
    Q_OBJECT
public:
    DictationPanel(ProgramState& state, DictationSite& site);
    ~DictationPanel() override;

    // --- Dictation (what the main window asks) ------------------------------------------------
    void reset() override;
    bool open() override;
    void closeWordList() override;
    void btn_wnnxshow() override;
    void tim_txTimer() override;
    void tim_leftTimer() override;

    // --- Handlers -----------------------------------------------------------------------------
    void cmb_timerChange();
    void btn_wnnx1Click();
    void btnonpcClick();
    void btnnextClick();
    void btnreplayClick();
    void btnpauseClick();
    void btnstopClick();
    void btn_wnnxprintClick();
    void txtwordKeyUp(int key);
    // Where the sheet of "打印听写单" goes: Qt's print dialog unless a test hands a file.
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }
    // Reads the word at `DictationIndex` and moves on; the step after the last word ends the
    // dictation and shows the word list.
    void tingxie();

    // --- What the dictation stands at (for tests) ---------------------------------------------
    int DictationIndex() const { return m_next; }
    const QStringList& TypedAnswers() const { return m_answers; }
    // The time between two words in milliseconds; 0 for manual.
    int interval() const { return m_interval; }
    bool isTyping() const { return m_typing; }
    bool isPaused() const override { return m_paused; }
    // Between the first word and the end of the dictation.
    bool isRunning() const { return m_next > 0; }
    Tfrm_wnnx_list* wordList() const;

    // --- Elements -----------------------------------------------------------------------------
    // The choice screen, in `pnl_wnnx`.
    QLabel* Label2 = nullptr;
    QPushButton* btn_wnnx1 = nullptr;
    QPushButton* btnonpc = nullptr;
    QPushButton* btn_wnnxprint = nullptr;
    QLabel* lbl_timer = nullptr;
    QComboBox* cmb_timer = nullptr;
    // The running screen, in `pnl_wnnx_main`.
    QLabel* lbltimeleft = nullptr;
    QPushButton* btnreplay = nullptr;
    QPushButton* btnnext = nullptr;
    QPushButton* btnpause = nullptr;
    QPushButton* btnstop = nullptr;
    QWidget* pnlpcword = nullptr;
    QLineEdit* txtword = nullptr;
    QLabel* lblinfo = nullptr;
    QLabel* lbl_wnnx_state = nullptr;
    QProgressBar* prog_In = nullptr;

private:
    void buildChoiceScreen(QWidget* panel);
    void buildRunningScreen(QWidget* screen);
    void connectHandlers();
    void start(bool typing);
    void restartCountdown();
    void clearCountdown();
    void restartWordTimer();
    void playWord(int index);
    void storeTypedAnswer();
    // Ends the dictation and shows its word list; `complete` when every word was read.
    void finish(bool complete);
    void showWordList();
    DictationResult result() const;

    ProgramState& m_state;
    DictationSite& m_site;
    WordRun m_run; // the words of the running dictation with their word file
    QString m_lessonName;
    QStringList m_answers;
    int m_next = 0;
    int m_interval = 15000;
    int m_secondsLeft = 0;
    int m_pausedRemaining = 0; // what was left of the interval when the pupil paused
    bool m_typing = false;
    bool m_paused = false;
    AudioChannel m_keyClick = 0;
    PrinterChooser m_choosePrinter;
};

} // namespace lumoro
