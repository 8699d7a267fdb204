#pragma once
// Word detail study `Tfrmwordstudy` (单词详解), placed inside the main window's working area by
// the word-study movie's "study_xiangjie": the words of the selected lesson one at a time (the
// word, phonetic, meaning and note, picture, up to five example sentences, each heard from its
// span of the sentence sound file) or all together, browsed by hand or every 4 s, with the
// follow-along recorder beside it and "加入生词本".
//
// The window works on the lesson it was opened on. While the recorder records, nothing of this
// window plays: the pupil is asked to stop the recording first.

#include "lessons/span_player.h"
#include "services/program_state.h"
#include "vocab/word_study_content.h"
#include "widgets/activity_window.h"
#include "widgets/progress_recorder.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTimer>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace lumoro {

class FollowAlongRecorder;
class StudyLabel;

// The look the one-word view and the all-words view share: example sentences and their
// translations, and the speaker buttons beside them.
inline const QColor kStudySentenceColour(238, 238, 238);
inline const QColor kStudyTranslationColour(111, 208, 255);
inline constexpr int kStudySpeakerSize = 28;

// Opens word study inside `workArea`. A lesson without words opens nothing: the main window shows
// its "no words" panel and message instead. Without a work area (the windows made at start-up)
// nothing is made: every "study_xiangjie" makes a window of its own.
QWidget* OpenWordStudy(ProgramState& state, QWidget* workArea);

// The sentence, its speaker button and its translation: one example of the one-word view.
struct SentenceRow
{
    StudyLabel* sentence = nullptr;
    QToolButton* speaker = nullptr;
    StudyLabel* translation = nullptr;
};

class Tfrmwordstudy final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrmwordstudy(ProgramState& state, QWidget* parent = nullptr);
    ~Tfrmwordstudy() override;

    // --- Study state (for the window tests) -------------------------------------------------
    int StudyWordIndex = 0;
    int FontScale = 20;
    const LessonWordLists& lessonWords() const { return m_words; }
    const StudySentences& sentences() const { return m_sentences; }
    SpanPlayer& spanPlayer() { return m_span; }
    bool allWordsShown() const;

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void ShowWord();
    void btnnextClick();
    void btnpreClick();
    void timautoTimer();
    void chkautoClick();
    void Label2Click();
    void rb_largeClick(QRadioButton* button);
    void btnfavClick();
    void btnallClick();
    void btnword_xiangjieClick();
    void btnexitClick();
    void FTimerTimer();
    // Every play request of the window: a word or meaning by its text, a sentence by its span texts.
    void playWordText(const QString& text);
    void playSentence(const QString& startText, const QString& endText);
    // The add button beside word `index` in the all-words view.
    void addListedWord(int index);
    // Scrolls both scrolled areas one line: down for a negative delta (towards the pupil).
    void FormMouseWheel(int delta);

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnlword_xiangjie = nullptr;
    QWidget* pnlword = nullptr;
    StudyLabel* lblword = nullptr;
    QToolButton* btn_wordsnd = nullptr;
    QLabel* lblyinbiao = nullptr;
    QLabel* lblword_state = nullptr;
    QWidget* pnlmean = nullptr;
    QLabel* lblcy = nullptr;
    StudyLabel* lblchinese = nullptr;
    QLabel* lblmean = nullptr;
    QWidget* pnl_nandu = nullptr;
    QRadioButton* rb_small = nullptr;
    QRadioButton* rb_normal = nullptr;
    QRadioButton* rb_large = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* chkauto = nullptr;
    QLabel* imgself = nullptr;
    QScrollArea* sbox = nullptr;
    QLabel* lbl_liju = nullptr;
    QList<SentenceRow> sentenceRows;
    FollowAlongRecorder* recorder = nullptr; // the recorder panel `pnlrec`
    QWidget* pnlbrow = nullptr;
    QPushButton* btnfav = nullptr;
    QPushButton* btnall = nullptr;
    QPushButton* btnpre = nullptr;
    QPushButton* btnnext = nullptr;
    QPushButton* btnexit = nullptr;
    QScrollArea* allWords = nullptr; // the all-words view, made anew by every btnall
    QWidget* pnl_wordlistinfo = nullptr;
    QLabel* lbl_wordtotal = nullptr;
    QPushButton* btnword_xiangjie = nullptr;
    QPushButton* btn_wordlistexit = nullptr;
    QWidget* pnlhide = nullptr;
    QLabel* lblper = nullptr;
    QProgressBar* allWordsProgress = nullptr;
    QTimer timauto;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QBoxLayout* m_meanRow = nullptr; // the meaning and the size choices
    void fitMeaningRow();
    void buildElements();
    void buildOneWordView();
    void buildSentenceRows();
    void buildBottomBars();
    void connectHandlers();
    void FormCreate();
    void showPicture(const QString& englishWord);
    void layOutPicture();
    void layOutSentences();
    void applyFontSizes();
    void placeWordLine();
    int AddWordEntry(QWidget* area, int v, int y);
    void connectPlay(StudyLabel* label);
    bool refusedWhileRecording();
    void stopSentence();

    LessonWordLists m_words;
    QString m_wordFile;
    QStringList m_info;
    StudySentences m_sentences;
    SpanPlayer m_span;
    ProgressRecorder m_progress;
    QPixmap m_picture;
    int m_pictureWidth = 0;
};

} // namespace lumoro
