#pragma once
// The new-word practice `Tfrm_shengci_Practice` (生词强化练习): the words of one volume's new-word
// book, drilled on a choice page (the meaning of a word, or the word for a meaning) and on a
// spelling page. Every answer counts on the word record; a word spelled right at the first attempt
// leaves the book.
//
// Opening: the opener sets the volume (Tag), the OpenerMark ("生词" from the new-word book, empty
// from the main window), the caption and the start-page title, parks the main window (8000) or
// hides the book, and shows the window. Closing shows the book again or brings the main window
// back.

#include "services/activity_catalog.h"
#include "services/program_state.h"
#include "vocab/practice_words.h"
#include "widgets/activity_window.h"
#include "widgets/choice_options.h"
#include "widgets/progress_recorder.h"
#include "widgets/typed_answer_page.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lumoro {

inline const QString kOpenedFromNewWordBook = QStringLiteral(u"生词");

class Tfrm_shengci_Practice final : public ActivityWindow
{
    Q_OBJECT
public:
    // `book` is the new-word book that opened the practice (nullptr from the main window); the
    // practice is then its child window, and closing shows it again.
    Tfrm_shengci_Practice(ProgramState& state, const ActivityRequest& request, QWidget* book = nullptr);

    int Tag() const { return m_tag; }
    const QString& OpenerMark() const { return m_openerMark; }
    // The VolumeWordFile of the volume the Tag names.
    QString practiceFile() const;

    // --- What the practice stands at (for the window tests) -----------------------------------
    const PracticeWordList& practiceWords() const { return m_lists.words; }
    int PracticeIndex() const { return m_index; }
    const QString& ExpectedWord() const { return m_expected; }
    int WrongTries() const { return m_wrongTries; }
    int CorrectOption() const { return m_correctOption; } // 0..3 = a..d
    int optionCount() const { return m_optionCount; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void btn1Click();
    void btn2Click();
    void btncloseClick();
    void btnexitClick();
    void btnbackClick();
    void rbaClick(int option); // the pupil chose an option
    void lblaClick(int option) { choices->lblaClick(option); }
    void Label1Click();
    void Label2Click();
    void Label8Click();
    void Label9Click();
    void txtwordKeyUp(int key) { page->txtwordKeyUp(key); }
    void btnjudgeClick();
    void btnclearClick();
    void btnhintClick();
    void btn_wordsndClick();
    void CnSpeedButton2Click();
    void Timer1Timer() { page->ruleTimerTimer(); }
    void FormClick();
    void tim_hintTimer() { page->emptyNoticeTimer(); }
    void timhintTimer() { page->hideNotice(); }
    void tim_passTimer();
    void FormResize() override;

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnl_init = nullptr;
    QWidget* pnl_inittitle = nullptr;
    QLabel* lbltitle = nullptr;
    QToolButton* CnSpeedButton1 = nullptr;
    QLabel* lblunitinfo = nullptr;
    QLabel* lblfirsttop = nullptr;
    QFrame* shp_unit = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* btnclose = nullptr;
    QLabel* Label3 = nullptr;

    TypedAnswerPage* page = nullptr;
    QWidget* pnlmain = nullptr;
    QLabel* lblwordhint = nullptr;
    QToolButton* btnhint = nullptr;
    QLabel* lblxiaoshi = nullptr;
    QPushButton* btnclear = nullptr;
    QPushButton* btnjudge = nullptr;
    QPushButton* btnexit = nullptr;

    QWidget* pnlchoice = nullptr;
    QWidget* pnlchoicetitle = nullptr;
    QLabel* Label7 = nullptr;
    QToolButton* CnSpeedButton2 = nullptr;
    QRadioButton* rbchinese = nullptr;
    QLabel* Label8 = nullptr;
    QRadioButton* rbenglish = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lbl_topic = nullptr;
    ChoiceOptions* choices = nullptr;
    QWidget* pnl_choice = nullptr;
    std::array<QRadioButton*, 4> rb {}; // rba .. rbd
    std::array<QLabel*, 4> lbl {}; // lbla .. lbld
    QWidget* pnlchoicefooter = nullptr;
    QLabel* lblchoicestate = nullptr;
    QPushButton* btnback = nullptr;

    QTimer tim_pass;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStartPage();
    void buildSpellingPage();
    void buildChoicePage();
    void connectHandlers();
    void showPage(QWidget* page);
    void backToStartPage();
    void layoutStartPage();
    void layoutSpellingPage();
    void layoutChoicePage();
    void FormClose() override;

    void LoadPracticeList();
    void ShowChoiceQuestion(int i);
    void ShowSpellingWord(int i);
    // The right spelling: `removalText` is the judge's notice, `pauseMs` its wait before the next
    // word (0: none).
    void AcceptSpelling(const QString& removalText, int pauseMs);
    void RejectSpelling();
    void judgeByEnter();
    void recogniseWhileTyping();
    void playWord(const QString& text);
    void playEffect(const char* file);

    QPointer<QWidget> m_book;
    int m_tag = 0;
    QString m_openerMark;
    QRect m_mainWindowPlace;
    bool m_mainWindowMaximized = true;

    PracticeLists m_lists;
    int m_index = 0;
    QString m_expected;
    int m_wrongTries = 0;
    int m_correctOption = 0;
    int m_optionCount = 0;
    ProgressRecorder m_progress;
};

} // namespace lumoro
