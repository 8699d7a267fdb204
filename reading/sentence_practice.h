#pragma once
// Sentence practice `Tfrm_jzlx` (句子练习), placed in the main window's working area: four-choice
// questions on the sentences of the selected lesson, one chance each. Listening practice plays a
// sentence and asks for its text, or asks for the missing word of a sentence it plays;
// translation practice asks for the English of a Chinese sentence or the other way round.
//
// The main window makes the window anew for each opening. The lesson timing file is read once,
// when the window is shown; each round shuffles its usable sentences into a new pool. A question
// kind that cannot offer four different options fails and the other kind of the mode is asked;
// when neither can be asked the window says so instead of drawing for ever.

#include "lessons/span_player.h"
#include "reading/sentence_pool.h"
#include "widgets/activity_window.h"
#include "widgets/choice_draw.h"

#include <QColor>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumoro {

class ChoiceOptions;

// The colours of the question area. Every text reads at least 4.5:1 on the page behind it.
struct SentencePracticeColours
{
    QColor page;
    QColor option;
    QColor hover; // the option under the pointer
    QColor correct; // the right answer after a wrong one
};
SentencePracticeColours PracticeColours();

// Opens the practice inside `workArea`; nothing without one (nothing of it outlives an opening).
QWidget* OpenSentencePractice(ProgramState& state, QWidget* workArea);

class Tfrm_jzlx final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_jzlx(ProgramState& state, QWidget* parent = nullptr);

    enum class QuestionKind { None, Listen, Blank, ChooseEnglish, ChooseChinese };

    // --- What the window stands at (for the tests) ------------------------------------------
    const SentencePool& pool() const { return m_pool; }
    int PoolSize() const { return int(m_pool.size()); }
    int AnsweredCount() const { return m_answered; }
    QuestionKind questionKind() const { return m_kind; }
    int correctOption() const { return m_correct; }
    int listenIndex() const { return m_listen; } // the sentence " 再听一次" plays
    SpanPlayer& span() { return m_span; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void AskQuestion(int k);
    void Answer(int option); // the pupil chose answer a .. d (0 .. 3)
    void Timer1Timer();
    void btnlessonClick();
    void Label5Click();
    void Label6Click();
    void rbLessonClick(); // listening practice was chosen
    void RBtranseClick(); // translation practice was chosen
    void cmb_zihaoChange();
    void FTimerTimer() { PollSpan(m_span); }

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnltop = nullptr;
    QLabel* lbltitle = nullptr;
    QLabel* lblfirsttop = nullptr;
    QRadioButton* rbLesson = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* RBtranse = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmb_zihao = nullptr;
    QWidget* pnlmain = nullptr;
    QPushButton* btnlesson = nullptr;
    QLabel* lbltopic = nullptr;
    ChoiceOptions* choices = nullptr;
    QLabel* imgright = nullptr;
    QLabel* imgwrong = nullptr;
    QLabel* lblnotice = nullptr; // says why there is no question, where the question area was
    QWidget* pnlbottom = nullptr;
    QLabel* lblstate = nullptr;
    QTimer Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    void connectHandlers();
    void BuildPool();
    bool ListenQuestion(int k);
    bool BlankQuestion();
    bool ChooseEnglish(int k);
    bool ChooseChinese(int k);
    void showQuestion(QuestionKind kind, const QString& topic, const ChoiceQuestion& question, int listen);
    void setListenWide(bool wide);
    void playSentence(int index);
    void playEffect(const QString& file);
    void endFeedback();
    void startMode(bool listening);
    void applyFontSize();
    void placeJudgement(QLabel* picture, int option);
    void holdOptions(bool held);
    void showNoQuestion(const QString& text);
    bool restartWithoutQuestion(QRadioButton* mode);

    SpanPlayer m_span;
    QStringList m_lines;
    SentencePool m_pool;
    int m_answered = 0;
    QuestionKind m_kind = QuestionKind::None;
    int m_correct = -1;
    int m_listen = -1;
    bool m_modeWasChecked = false; // the mode button pressed last was chosen already
    bool m_waiting = false; // an answer was given; the next question comes with Timer1
};

} // namespace lumoro
