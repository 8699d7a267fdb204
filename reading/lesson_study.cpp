// Lesson study: showing the window, choosing a section, building its list behind the cover, and
// playing sentences and whole sections.
#include "reading/lesson_study.h"

#include "content/content_paths.h"
#include "lessons/lesson_file.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// btnchineseClick reads the button's current text to tell which of these two states the list is
// in.
const QString kShowChinese = u"中英对照"_s;
const QString kShowEnglish = u"显示英文"_s;
constexpr int kButtonGap = 5;
constexpr int kRightMargin = 20;
constexpr int kUnitButtonWidth = 150;

// The cover texts break lines with "\r"; the label breaks only on "\n".
QString DisplayText(const QString& text)
{
    return QString(text).replace(u'\r', u'\n');
}

} // namespace

// Timer1 is a 1 ms single shot, so the lesson file is read only after the showing has returned and
// the cover is on screen.
Tfrm_kwxx::Tfrm_kwxx(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
    , m_span(state.audio(), state.soundBuffer)
{
    setObjectName(u"frm_kwxx"_s);
    setWindowTitle(u"课文学习"_s);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    buildElements();
    connectHandlers();
}

void Tfrm_kwxx::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard
        = [&prompt, this](void (Tfrm_kwxx::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(&Timer1, &QTimer::timeout, this, guard(&Tfrm_kwxx::Timer1Timer));
    connect(&m_span.FTimer, &QTimer::timeout, this, guard(&Tfrm_kwxx::FTimerTimer));
    connect(btnchinese, &QPushButton::clicked, this, guard(&Tfrm_kwxx::btnchineseClick));
    connect(btnsndall, &QPushButton::clicked, this, guard(&Tfrm_kwxx::btnsndallClick));
    // The index is captured by value, so each button opens its own section.
    for (int i = 0; i < 4; ++i) {
        connect(btn[size_t(i)], &QPushButton::clicked, this,
            [&prompt, this, i] { Guarded(prompt, [this, i] { ShowSection(i); }); });
    }
}

void Tfrm_kwxx::FormShow()
{
    for (QPushButton* button : btn)
        button->hide();
    btnchinese->hide();
    btnsndall->hide();
    showCover(u"正在准备单词列表"_s);
    progress->hide();
    FormResize();
    Timer1.start();
}

void Tfrm_kwxx::FormHide()
{
    Timer1.stop();
    StopSpan(m_span);
}

void Tfrm_kwxx::hideEvent(QHideEvent* event)
{
    ActivityWindow::hideEvent(event);
    // Spontaneous hides come from the window system, for example minimising; only a hide by the
    // program stops the sound.
    if (!event->spontaneous())
        Guarded(m_state.prompt(), [this] { FormHide(); });
}

void Tfrm_kwxx::Timer1Timer()
{
    Timer1.stop();
    // If reading fails, the lines and sections are dropped before rethrowing, so no button or
    // click keeps the previous lesson's sections.
    try {
        m_lines = ReadLessonTimingFile(m_state.lesson.LessonTimingStem + u".lrc"_s);
    } catch (...) {
        m_lines.clear();
        m_sections = {};
        showEmptyList(u"这一课的课文读不出来，没有可以学习的句子。"_s, false);
        throw;
    }
    m_sections = SectionButtonsFor(m_lines, m_state.edition.RCLabel);
    for (int i = 0; i < 4; ++i) {
        const SectionButton& section = m_sections.buttons[size_t(i)];
        QPushButton* button = btn[size_t(i)];
        if (section.visible)
            button->setText(section.caption);
        // layoutButtons reads "wide" to give the unit buttons their width.
        button->setProperty("wide", section.wide);
        button->setVisible(section.visible);
    }
    FormResize();
    ShowSection(m_sections.opening);
}

void Tfrm_kwxx::ShowSection(int button)
{
    if (button < 0 || button >= 4)
        return;
    StopSpan(m_span);
    btnchinese->hide();
    btnsndall->hide();
    // Copied by value; ShowSection and buildSection use it while the list is rebuilt.
    const LessonSection section = m_sections.buttons[size_t(button)].section;
    for (int i = 0; i < 4; ++i) {
        btn[size_t(i)]->setProperty("current", i == button);
        // A dynamic property change does not restyle a widget by itself; unpolish and polish make
        // style rules on "current" apply again.
        btn[size_t(i)]->style()->unpolish(btn[size_t(i)]);
        btn[size_t(i)]->style()->polish(btn[size_t(i)]);
    }
    showCover(SectionCoverText(section, int(m_lines.size())));
    try {
        buildSection(section);
    } catch (...) {
        // Half a section would play at times the file could not give; the other sections may read.
        showEmptyList(u"这一部分的课文读不出来，没有可以学习的句子。"_s, true);
        throw;
    }
    takeCoverDown();
    btnchinese->setText(kShowChinese);
    btnchinese->show();
    btnsndall->show();
    FormResize();
    list->setFocus();
}

void Tfrm_kwxx::buildSection(const LessonSection& section)
{
    newList();
    m_range = { section.first - 1, section.last - 1 };
    m_sectionStart = 0;
    m_sectionEnd = 0;
    const int total = qMax(0, section.last - section.first + 1);
    progress->setRange(0, qMax(1, total));
    progress->setValue(0);
    progress->show();
    progress->raise();
    for (int number = section.first; number <= section.last; ++number) {
        // Lines are read one at a time so the progress moves per line. A line that cannot be read
        // skips the progress update as well.
        const QList<TimedLine> read = ReadTimedLines(m_lines, number, number);
        if (read.isEmpty())
            continue;
        const TimedLine& line = read.first();
        // If the first or last line cannot be read, its time stays 0; an end of 0 later means
        // "play to the end of the sound".
        if (number == section.first)
            m_sectionStart = line.start;
        if (number == section.last)
            m_sectionEnd = line.end;
        // A line without English keeps its place in the count but gets no row.
        if (!line.english.isEmpty())
            addRow(line);
        const int done = number - section.first + 1;
        progress->setValue(done);
        lblper->setText(SectionProgressText(done, total));
        // Events are not processed during this loop, so the label is repainted by hand to show
        // each step.
        if (lblper->isVisible())
            lblper->repaint();
    }
    lblper->setText(SectionProgressText(total, total));
}

void Tfrm_kwxx::showEmptyList(const QString& notice, bool keepSectionButtons)
{
    // This lesson's title over an empty list: no sentence of the lesson shown before stays, and no
    // click can play this lesson's sound at another lesson's times.
    StopSpan(m_span);
    newList();
    // An empty range makes btnsndallClick do nothing.
    m_range = { 0, -1 };
    m_sectionStart = 0;
    m_sectionEnd = 0;
    addNotice(notice);
    for (QPushButton* button : btn)
        button->setVisible(keepSectionButtons && button->isVisibleTo(this));
    btnchinese->hide();
    btnsndall->hide();
    takeCoverDown();
    FormResize();
}

void Tfrm_kwxx::showCover(const QString& text)
{
    lblper->setText(DisplayText(text));
    // The cover spans the whole window and is raised above the list and the buttons.
    pnlhide->setGeometry(rect());
    pnlhide->show();
    pnlhide->raise();
    if (pnlhide->isVisible())
        pnlhide->repaint();
}

void Tfrm_kwxx::takeCoverDown()
{
    pnlhide->hide();
    progress->hide();
}

QString Tfrm_kwxx::soundPath() const
{
    return ResolveContentPath(m_state.lesson.LessonSoundStem + u".mp3"_s);
}

void Tfrm_kwxx::btnchineseClick()
{
    const bool show = btnchinese->text() == kShowChinese;
    for (const Row& row : std::as_const(m_rows))
        row.translation->setText(show ? row.translation->toolTip() : QString());
    btnchinese->setText(show ? kShowEnglish : kShowChinese);
}

void Tfrm_kwxx::btnsndallClick()
{
    const QString sound = soundPath();
    // Nothing plays when the sound file is missing or the section is empty.
    if (!QFileInfo(sound).isFile() || m_range.first > m_range.second)
        return;
    StopSpan(m_span);
    list->verticalScrollBar()->setValue(0);
    // Inverted times are reset to an end of 0, which plays from the start time to the end of the
    // sound.
    if (m_sectionStart > m_sectionEnd)
        m_sectionEnd = 0;
    // A section that runs to the end of the file plays to the end of the sound, also when it
    // starts at 0 (a lesson that is one text from its first line).
    if (m_sectionEnd == 0)
        PlayToEnd(m_span, sound, m_sectionStart);
    else
        PlaySpan(m_span, sound, m_sectionStart, m_sectionEnd);
}

void Tfrm_kwxx::lbl_listjuziClick(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const TimedLine& line = m_rows[row].line;
    // A line whose start equals its end has no sound of its own and is not played.
    if (line.end != line.start)
        PlaySpan(m_span, soundPath(), line.start, line.end);
}

void Tfrm_kwxx::btn_listjuyiClick(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].translation->setText(m_rows[row].translation->toolTip());
}

void Tfrm_kwxx::lbl_listjuyiClick(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QLabel* translation = m_rows[row].translation;
    translation->setText(translation->text().isEmpty() ? translation->toolTip() : QString());
}

void Tfrm_kwxx::FormResize()
{
    // Returns until buildElements has made the elements.
    if (pnlhide == nullptr)
        return;
    pnlhide->setGeometry(rect());
    lblper->setGeometry(pnlhide->rect().adjusted(40, 0, -40, 0));
    list->setGeometry(rect());
    progress->setGeometry(0, height() - 25, width(), 25);
    // 80 is used while no title height has been measured.
    layoutButtons(m_titleHeight > 0 ? m_titleHeight : 80);
}

void Tfrm_kwxx::layoutButtons(int titleHeight)
{
    int right = width() - kRightMargin;
    // Laid out from the right edge leftwards. Hidden buttons still get a geometry but take up no
    // room, so the visible ones close up.
    for (QPushButton* button : { btnsndall, btnchinese, btn[3], btn[2], btn[1], btn[0] }) {
        const QSize hint = button->sizeHint();
        const int width
            = button->property("wide").toBool() ? qMax(kUnitButtonWidth, hint.width()) : hint.width();
        button->setGeometry(right - width, (titleHeight - hint.height()) / 2, width, hint.height());
        if (button->isVisibleTo(this))
            right -= width + kButtonGap;
        button->raise();
    }
    // The cover and the progress bar must stay above the buttons just raised, or the buttons would
    // show through while a section is built.
    pnlhide->raise();
    progress->raise();
}

} // namespace lumoro
