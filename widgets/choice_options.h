#pragma once
// The options of a choice question as a drill shows them: up to four rows, each a radio button
// (`rba` … `rbd`) with a large clickable caption (`lbla` … `lbld`) that lights up under the mouse.
// Choosing a row (its button or its caption) reports the row once; a drill that judges the
// choice may then show the right row in red and hold the options still until the next question.

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QTimer;

namespace lumoro {

class Prompt;
struct ProgramState;

class ChoiceOptions final : public QWidget
{
    Q_OBJECT
public:
    ChoiceOptions(ProgramState& state, QWidget* parent);

    // The rows' captions (an option shows as "　" + text); rows past the list are hidden, and no
    // row is chosen.
    void setOptions(const QStringList& options);
    int optionCount() const { return m_count; }
    // The row shown as the right answer (red) until the next setOptions; -1: none.
    void markCorrect(int option);
    // A tick (right) or a cross (wrong) at the end of the chosen row for 1500 ms, as the games show
    // their answers.
    void showJudgement(int option, bool right);

    // Runs through the general error report when the pupil chooses a row.
    std::function<void(int option)> onChosen;

    // --- Handlers ----------------------------------------------------------------------------
    void rbaClick(int option); // the option's radio button became checked
    void lblaClick(int option);
    void lblaMouseEnter(int option);
    void lblaMouseLeave(int option);

    std::array<QRadioButton*, 4> rb {};
    std::array<QLabel*, 4> lbl {};
    QLabel* imgjudge = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle(QLabel* label, const char* property, bool on);
    void layoutRows();

    ProgramState& m_state;
    Prompt& m_prompt;
    QButtonGroup* m_group = nullptr;
    QTimer* m_judgementTimer = nullptr;
    int m_count = 0;
};

} // namespace lumoro
