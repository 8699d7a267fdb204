#pragma once
// Word-order sentences `Tfrm_lccj` (连词成句), placed in the main window's working area: the words
// of a sentence of the selected lesson as shuffled buttons; the pupil clicks them in order to
// build the sentence, may look at its Chinese meaning, and has it judged exactly (capitals and the
// final mark count). Sentences answered wrongly are redone in further rounds until a round has no
// mistake. "返 回" (the button the end message names) or Esc closes the game.
//
// The sentences are the program's word-order pool, which the main window fills from the lesson
// timing file before it opens the game; the game takes its own copy when it is shown.

#include "widgets/activity_window.h"

#include <QList>
#include <QStringList>
#include <QTimer>

class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;

namespace lumoro {

// Opens the game inside `workArea`; nothing without one (each opening makes a new game).
QWidget* OpenWordOrder(ProgramState& state, QWidget* workArea);

class Tfrm_lccj final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_lccj(ProgramState& state, QWidget* parent = nullptr);

    // --- What the game stands at (for the tests) --------------------------------------------
    int cur() const { return m_cur; } // 1-based question of the round
    int total() const { return m_total; }
    int wrongCount() const { return m_wrong; }
    bool isRedoRound() const { return m_redo; }
    const QList<int>& redoList() const { return m_redoList; }
    const QList<int>& wrongList() const { return m_wrongList; }
    int sentenceIndex() const { return m_index; } // of the sentence asked
    QString correctSentence() const { return m_correct; }
    QString answerText() const { return m_answer; }
    const QList<QPushButton*>& wordButtons() const { return m_buttons; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void btn_nextClick();
    void btn_chongzuoClick();
    void Image1Click();
    void tmr_rightTimer();
    void btnexitClick();
    void PickOrderWord(int button); // 0-based: the button "btn_" + (button + 1)

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnl_top = nullptr;
    QLabel* lbl_wordstate = nullptr;
    QLabel* lbl_juzi = nullptr;
    QLabel* lbl_juzi_underline = nullptr;
    QLabel* img_judge = nullptr;
    QToolButton* Image1 = nullptr;
    QLabel* lbl_key = nullptr;
    QWidget* gly_choice = nullptr;
    QWidget* pnl_bottom = nullptr;
    QPushButton* btn_chongzuo = nullptr;
    QPushButton* btn_next = nullptr;
    QPushButton* btnexit = nullptr;
    QTimer tmr_right;

private:
    void buildElements();
    void connectHandlers();
    void ShowOrderSentence(int index);
    void AfterOrderJudgement(bool right);
    void StartRedoRound();
    void showNoSentences();
    void judge();
    int roundLength() const;
    void showNextQuestion();
    void showKey(const QString& text);
    void layoutAnswerArea();
    void layoutWordButtons();
    int contentMargin() const;
    void playEffect(const QString& file);
    void tell(const QString& text, const QString& title);

    QStringList m_english;
    QStringList m_chinese;
    int m_cur = 1;
    int m_total = 0;
    int m_wrong = 0;
    bool m_redo = false;
    QList<int> m_redoList;
    QList<int> m_wrongList;
    int m_index = -1;
    QString m_correct;
    QString m_answer;
    QList<QPushButton*> m_buttons;
    QWidget* m_content = nullptr; // what scrolls: the sentence and the words
    QSpacerItem* m_barBalance = nullptr;
    bool m_rightPending = false; // judged right; the next question comes with tmr_right
};

} // namespace lumoro
