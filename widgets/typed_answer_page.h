#pragma once
// The page of a drill in which the pupil types the English word for a meaning or a sound, the same
// for every such drill:
//  - a title bar with the meaning (`lblchinese`), a loudspeaker (`btn_wordsnd`) and the choice of
//    the language read aloud (`rb_chinese` "朗读中文" / `rb_english` "朗读英文", their captions
//    `Label1` / `Label2` choose them too);
//  - the position line (`lblstate`), a rotating rule line with a link button beside it, a hint
//    label that shows the word and shrinks away, the answer box (`txtword`, no input method), the
//    empty-box notice (`lblinfo`, 1000 ms), the wrong and right pictures beside the box (1500 ms),
//    a notice of the drill's own (e.g. a word leaving the new-word book) and a row of the drill's
//    buttons;
//  - the keyboard path of AnswerKeys and the rule every typed drill follows on a key release
//    (`txtwordKeyUp`): an empty box only shows the empty-box notice; Enter is the drill's judgement;
//    any other key clicks on the page's own key-click channel and lets the drill look at what is
//    typed so far.
// The drill decides what a judgement means (onEnter, onTyped) and what its buttons do; it names
// the rule line, its link and the hint label after its own elements.

#include "audio/audio_engine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lumoro {

struct ProgramState;

class TypedAnswerPage final : public QWidget
{
    Q_OBJECT
public:
    struct Setup
    {
        QString ruleLineName; // object name of the rule line
        QStringList rules; // shown one after the other, 3600 ms each
        QString linkName; // object name of the link button beside the rule line
        QString linkCaption;
        QString linkHint;
        QString hintName; // object name of the hint label
        QString answerHint; // tooltip of the answer box
    };

    TypedAnswerPage(ProgramState& state, const Setup& setup, QWidget* parent);
    ~TypedAnswerPage() override;

    // --- What the drill hooks in -------------------------------------------------------------
    // Enter released in a box that holds text.
    std::function<void()> onEnter;
    // Another key released in a box that holds text (after the key click).
    std::function<void()> onTyped;

    // --- Steps the drills share --------------------------------------------------------------
    // A new word: the meaning in the title bar ("  " + meaning), the position line, the answer box
    // emptied and given the keyboard.
    void showWord(const QString& meaning, const QString& position);
    // No word to ask: everything that answers is disabled and the texts are emptied.
    void showNoWord(const QString& meaning = {}, const QString& position = {});
    bool readsEnglish() const;
    QString typed() const;
    void clearAnswer();
    // The judgement pictures beside the box, for 1500 ms.
    void showWrong();
    void showRight();
    void hideJudgement();
    // The drill's own notice beside (or, in a narrow window, under) the box for `milliseconds`.
    void showNotice(const QString& text, int milliseconds);
    void hideNotice();
    // The word in large letters above the box, shrinking away 1 pixel every 15 ms; the rule line
    // gives way to it meanwhile.
    void startHint(const QString& word);
    // The answer box's width; by default 5/12 of the page, at least 380 pixels.
    void setAnswerWidth(int width);
    // The drill's buttons, left to right under the box.
    QPushButton* addButton(const QString& name, const QString& text, const char* role);
    void startRules();
    void stopRules();

    // --- Handlers ----------------------------------------------------------------------------
    void txtwordKeyUp(int key);
    void ruleTimerTimer();
    void emptyNoticeTimer();
    void hintTimerTimer();
    void layoutPage();

    // --- Elements ----------------------------------------------------------------------------
    QWidget* titleBar = nullptr;
    QLabel* lblchinese = nullptr;
    QToolButton* btn_wordsnd = nullptr;
    QRadioButton* rb_chinese = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* rb_english = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblstate = nullptr;
    QLabel* ruleLine = nullptr;
    QToolButton* ruleLink = nullptr;
    QLabel* hint = nullptr;
    QLineEdit* txtword = nullptr;
    QLabel* lblinfo = nullptr;
    QLabel* imgwrong = nullptr;
    QLabel* imgright = nullptr;
    QLabel* notice = nullptr;
    QList<QPushButton*> buttons;

    QTimer ruleTimer; // 3600 ms
    QTimer emptyTimer; // 1000 ms: hides lblinfo
    QTimer judgementTimer; // 1500 ms: hides the pictures
    QTimer hintTimer; // 15 ms: shrinks the hint
    QTimer noticeTimer; // hides the notice

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitleBar();
    void buildAnswerArea(const Setup& setup);
    void connectTimers();

    ProgramState& m_state;
    QStringList m_rules;
    int m_rulePhase = 0;
    int m_hintHeight = 0;
    int m_answerWidth = 0; // 0: the default
    AudioChannel m_keyClick = 0;
};

} // namespace lumoro
