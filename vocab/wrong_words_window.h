#pragma once
// The wrong-words window `Tfrmcuoci` (错词情况统计): the words of a training run the pupil got
// wrong, each with how many times, in the order of the first mistake; a click on a row says the
// word. It writes nothing.
//
// It is made over a copy of the training window's tally, taken when it opens: it never reads the
// tally of a training window that has since changed or closed, and a window opened earlier stays
// as it was while later ones show the tally of their own moment.

#include "services/program_state.h"
#include "widgets/activity_window.h"
#include "widgets/wrong_word_tally.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace lumoro {

class Tfrmcuoci final : public ActivityWindow
{
    Q_OBJECT
public:
    Tfrmcuoci(ProgramState& state, WrongWordTally tally, QWidget* parent = nullptr);

    const WrongWordTally& tally() const { return m_tally; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void LVmodifyClick();

    // --- Elements -----------------------------------------------------------------------------
    // Columns: " " (never used), "序号", "单词", "做错次数", "发音".
    QTableWidget* LVmodify = nullptr;

private:
    void fillList();

    WrongWordTally m_tally;
    // Said over an empty list, which would otherwise look broken.
    QLabel* m_emptyNote = nullptr;
};

} // namespace lumoro
