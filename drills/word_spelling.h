#pragma once
// The spelling drill `Tfrm_WordPinXie` (单词拼写), placed inside the main window's working area:
// the words of the selected lesson one after the other, each shown by its meaning and said aloud;
// the pupil types the English word. Every attempt counts on the word record, and the fourth wrong
// attempt on a word puts it into the new-word book. The page, the keyboard path and the progress
// writes are the drill kit's (widgets/); what is this drill's own is its judging and its counters.

#include "services/program_state.h"
#include "widgets/activity_window.h"
#include "widgets/progress_recorder.h"
#include "widgets/typed_answer_page.h"
#include "widgets/word_run.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lumoro {

// Opens the drill inside `workArea`. A lesson without words opens nothing: the main window shows
// its "no words" panel and message instead. Without a work area (the window made at start-up)
// the drill is created hidden for later use.
QWidget* OpenWordSpelling(ProgramState& state, QWidget* workArea);

class Tfrm_WordPinXie final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_WordPinXie(ProgramState& state, QWidget* parent = nullptr);

    // --- What the drill stands at (for the window tests) --------------------------------------
    int wordIndex() const { return m_run.index(); }
    int wrongAttempts() const { return m_run.wrongAttempts(); }
    const WordRun& run() const { return m_run; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override { pnlwordmainResize(); }
    void txtwordKeyUp(int key) { page->txtwordKeyUp(key); }
    void btnjudgeClick();
    void btnfavClick();
    void btnclearClick();
    void btnexitClick();
    void btnhintClick();
    void btn_wordsndClick();
    void Label1Click();
    void Label2Click();
    void Timer1Timer() { page->ruleTimerTimer(); }
    void timpdTimer() { page->hideJudgement(); }
    void timhintTimer() { page->hintTimerTimer(); }
    void tim_hintTimer() { page->emptyNoticeTimer(); }
    void pnlwordmainResize();

    // --- Elements (the page's, under the names this drill knows them by) ----------------------
    TypedAnswerPage* page = nullptr;
    QWidget* pnlwordmain = nullptr;
    QLabel* lblwordhint = nullptr;
    QLabel* lblinfohint = nullptr;
    QToolButton* btninfohint = nullptr;
    QPushButton* btnhint = nullptr;
    QPushButton* btnfav = nullptr;
    QPushButton* btnclear = nullptr;
    QPushButton* btnjudge = nullptr;
    QPushButton* btnexit = nullptr;

private:
    enum class Judge { Enter, Button, Typing };

    void buildElements();
    void connectHandlers();
    void ShowSpellingWord();
    void judgeTyped(Judge judge);
    void rightAnswer(Judge judge);
    void wrongAnswer(Judge judge);
    void playCurrentWord();
    void playEffect(const QString& file);

    WordRun m_run;
    ProgressRecorder m_progress;
};

} // namespace lumoro
