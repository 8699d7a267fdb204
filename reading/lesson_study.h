#pragma once
// Lesson study `Tfrm_kwxx` (课文学习), placed in the main window's working area: the text of the
// selected lesson as a list of sentences, each with its translation, played sentence by sentence
// or the whole section at once from the lesson's compressed sound. Lessons in parts or units show
// one part at a time, chosen by the section buttons at the top right.
//
// The window lives for the whole run: the main window places it in its working area and shows
// it, and every showing builds the list afresh from the lesson timing file (on Timer1, once the
// window is on screen, behind a cover that tells how far the building has come). Hiding the
// window stops the sentence that plays.

#include "lessons/span_player.h"
#include "lessons/timed_lines.h"
#include "reading/lesson_sections.h"
#include "widgets/activity_window.h"

#include <QList>
#include <QTimer>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace lumoro {

class Tfrm_kwxx final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_kwxx(ProgramState& state, QWidget* parent = nullptr);

    // One row of the list: a line of the section whose English text is not empty.
    struct Row
    {
        TimedLine line;
        QLabel* english = nullptr; // "lbl_listjuzi" + line index
        QToolButton* button = nullptr; // "btn_listjuyi" + line index
        QLabel* translation = nullptr; // "lbl_listjuyi" + line index
        QColor colour; // of the English text when the pointer is not over it
    };

    // --- What the window shows (for the tests) ----------------------------------------------
    const QList<Row>& rows() const { return m_rows; }
    // The 0-based line indexes of the section shown, first and last; first > last when empty.
    std::pair<int, int> SectionRange() const { return m_range; }
    double SectionStart() const { return m_sectionStart; }
    double SectionEnd() const { return m_sectionEnd; }
    SpanPlayer& span() { return m_span; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override { FormHide(); }
    void FormHide();
    void FormResize() override;
    void Timer1Timer();
    void ShowSection(int button); // 0 .. 3: btn1 .. btn4
    void btnchineseClick();
    void btnsndallClick();
    void lbl_listjuziClick(int row);
    void lbl_listjuziMouseEnter(int row);
    void lbl_listjuziMouseLeave(int row);
    void btn_listjuyiClick(int row);
    void lbl_listjuyiClick(int row);
    void FTimerTimer() { PollSpan(m_span); }

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnlhide = nullptr; // the cover while the list is built
    QLabel* lblper = nullptr;
    std::array<QPushButton*, 4> btn {}; // btn1 .. btn4
    QPushButton* btnchinese = nullptr;
    QPushButton* btnsndall = nullptr;
    QProgressBar* progress = nullptr;
    QScrollArea* list = nullptr;
    QLabel* lbl_topic1 = nullptr;
    QLabel* lblnotice = nullptr; // why the list is empty; nullptr while it shows sentences
    QTimer Timer1;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    void connectHandlers();
    void layoutButtons(int titleHeight);
    void showCover(const QString& text);
    void takeCoverDown();
    void newList();
    void buildSection(const LessonSection& section);
    void addRow(const TimedLine& line);
    void addNotice(const QString& text);
    void showEmptyList(const QString& notice, bool keepSectionButtons);
    QString soundPath() const;

    SpanPlayer m_span;
    QStringList m_lines;
    SectionButtons m_sections;
    QList<Row> m_rows;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::pair<int, int> m_range { 0, -1 };
    double m_sectionStart = 0;
    double m_sectionEnd = 0;
    int m_titleHeight = 0;
};

} // namespace lumoro
