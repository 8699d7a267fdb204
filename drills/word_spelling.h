#pragma once
// The spelling drill `Tfrm_WordPinXie` (单词拼写), placed inside the main window's working area:
// the words of the selected lesson one after the other, each shown by its meaning and said aloud;
// the pupil types the English word. Every attempt counts on the word record, and the fourth wrong
// attempt on a word puts it into the new-word book.

#include "content/word_file.h"
#include "services/program_state.h"
#include "widgets/activity_window.h"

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
    ~Tfrm_WordPinXie() override;

    // --- What the drill stands at (for the window tests) --------------------------------------
    int wordIndex() const { return m_index; }
    int wrongAttempts() const { return m_wrongAttempts; }
    const LessonWordLists& words() const { return m_words; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override { pnlwordmainResize(); }
    void txtwordKeyUp(int key);
    void btnjudgeClick();
    void btnfavClick();
    void btnclearClick();
    void btnexitClick();
    void btnhintClick();
    void btn_wordsndClick();
    void Label1Click();
    void Label2Click();
    void Timer1Timer();
    void timpdTimer();
    void timhintTimer();
    void tim_hintTimer();
    void pnlwordmainResize();

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnltitle = nullptr;
    QLabel* lblchinese = nullptr;
    QToolButton* btn_wordsnd = nullptr;
    QRadioButton* rb_chinese = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* rb_english = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* pnlwordmain = nullptr;
    QLabel* lblstate = nullptr;
    QLabel* lblwordhint = nullptr;
    QLabel* lblinfohint = nullptr;
    QToolButton* btninfohint = nullptr;
    QLineEdit* txtword = nullptr;
    QLabel* lblinfo = nullptr;
    QLabel* imgwrong = nullptr;
    QPushButton* btnhint = nullptr;
    QPushButton* btnfav = nullptr;
    QPushButton* btnclear = nullptr;
    QPushButton* btnjudge = nullptr;
    QPushButton* btnexit = nullptr;

    QTimer Timer1;
    QTimer timpd;
    QTimer timhint;
    QTimer tim_hint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Judge { Enter, Button, Typing };

    void buildElements();
    void connectHandlers();
    void ShowSpellingWord();
    void judgeTyped(Judge judge);
    void rightAnswer(Judge judge);
    void wrongAnswer(Judge judge);
    bool hasWord() const { return m_index >= 0 && m_index < m_words.size(); }
    void playCurrentWord();
    void playEffect(const QString& file);

    LessonWordLists m_words;
    QString m_wordFile;
    int m_index = 0;
    int m_wrongAttempts = 0;
    int m_rulePhase = 0;
    int m_hintHeight = 0;
    AudioChannel m_keyClick = 0;
};

} // namespace lumoro
