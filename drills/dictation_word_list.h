#pragma once
// The word list of a dictation, `Tfrm_wnnx_list` (单词听写－－单词列表): every word of the
// dictation with its meaning and, when it was typed, the pupil's answer judged "√" or "×". Wrong
// words come checked; the pupil checks or clears words and adds the checked ones to the new-word
// book in one save of the word file the dictation's words came from. A separate window that stays
// on top, made once at start-up and shown by the dictation when it ends.

#include "drills/dictation_rules.h"
#include "drills/dictation_sheet.h"
#include "widgets/activity_window.h"
#include "widgets/progress_recorder.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace lumoro {

class WordReportList;

class Tfrm_wnnx_list final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_wnnx_list(ProgramState& state, QWidget* parent = nullptr);

    // What the next showing lists.
    void setResult(DictationResult result) { m_result = std::move(result); }
    const DictationResult& result() const { return m_result; }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    // A click on a row plays its word (the list itself turns the row's check box over).
    void lv_wordlistClick(int row);
    void lv_wordlistItemChecked(int row);
    void chkallClick();
    void btnjudgeClick();
    void btnprintClick();

    // --- Elements -----------------------------------------------------------------------------
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkall = nullptr;
    QPushButton* btnjudge = nullptr;
    QPushButton* btnprint = nullptr;
    QLabel* lbltotal = nullptr;
    WordReportList* lv_wordlist = nullptr;
    QLabel* lblstate = nullptr;

    // The columns of `lv_wordlist` after its check-box column.
    enum Column { Ordinal = 1, English, Chinese, Answer, Judgement };

private:
    void buildElements();
    void connectHandlers();
    void fillList();

    DictationResult m_result;
    ProgressRecorder m_progress;
    PrinterChooser m_choosePrinter;
};

} // namespace lumoro
