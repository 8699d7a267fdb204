/*
 * Builds four radio-and-caption rows in one button group and lays them out in equal quarters of
 * the panel's height. A caption click checks its row's radio button, so both ways of choosing end
 * in rbaClick and then onChosen. setOptions resets the rows for each question. markCorrect and
 * hover set dynamic properties that the style sheet reads. showJudgement places a tick or cross
 * that a single-shot timer hides again.
 */
#include "widgets/choice_options.h"

#include "services/error_report.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lumoro {

ChoiceOptions::ChoiceOptions(ProgramState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_prompt(state.prompt())
    , m_group(new QButtonGroup(this))
    , m_judgementTimer(new QTimer(this))
{
    imgjudge = new QLabel(this);
    imgjudge->setObjectName(u"imgjudge"_s);
    imgjudge->setScaledContents(true);
    imgjudge->hide();
    // Single-shot: a second judgement restarts the timer, so the picture stays 1500 ms after the
    // latest one.
    m_judgementTimer->setInterval(1500);
    m_judgementTimer->setSingleShot(true);
    connect(m_judgementTimer, &QTimer::timeout, imgjudge, &QWidget::hide);
    setObjectName(u"pnl_choice"_s);
    const char letters[] = { 'a', 'b', 'c', 'd' };
    for (int i = 0; i < 4; ++i) {
        const QString letter = QString(QLatin1Char(letters[i]));
        rb[size_t(i)] = StyledRadio(this, u"rb"_s + letter);
        m_group->addButton(rb[size_t(i)], i);
        lbl[size_t(i)] = StyledLabel(this, u"lbl"_s + letter, QString(), "option");
        lbl[size_t(i)]->setCursor(Qt::PointingHandCursor);
        lbl[size_t(i)]->setAttribute(Qt::WA_Hover);
        lbl[size_t(i)]->installEventFilter(this);
        // Only the change to checked reports; unchecking the previous row of the exclusive group
        // does not, so one choice reports once.
        connect(rb[size_t(i)], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Guarded(m_prompt, [this, i] { rbaClick(i); });
        });
    }
}

void ChoiceOptions::setOptions(const QStringList& options)
{
    // More than four options are cut to four; rows at or past the count stay hidden, and rbaClick
    // and lblaClick ignore them.
    m_count = int(qMin<qsizetype>(options.size(), 4));
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while every
    // row is cleared; unchecking emits no checked toggle, so nothing is reported.
    m_group->setExclusive(false);
    for (QRadioButton* option : rb)
        option->setChecked(false);
    m_group->setExclusive(true);
    for (int k = 0; k < 4; ++k) {
        const bool used = k < m_count;
        rb[size_t(k)]->setVisible(used);
        lbl[size_t(k)]->setVisible(used);
        lbl[size_t(k)]->setText(used ? u"　"_s + options[k] : QString());
        restyle(lbl[size_t(k)], "correct", false);
    }
    imgjudge->hide();
    // Undoes any earlier setEnabled(false), so the new question can be answered.
    setEnabled(true);
}

void ChoiceOptions::showJudgement(int option, bool right)
{
    if (option < 0 || option >= m_count)
        return;
    imgjudge->setPixmap(JudgementPicture(m_state, right));
    const QRect row = lbl[size_t(option)]->geometry();
    // The side is at most 40 px: a 60 px row gives 40, a 30 px row gives 30. The picture is
    // centred in the row, 4 px from the panel's right edge.
    const int side = qMin(40, row.height());
    imgjudge->setGeometry(width() - side - 4, row.y() + (row.height() - side) / 2, side, side);
    imgjudge->show();
    imgjudge->raise();
    m_judgementTimer->start();
}

void ChoiceOptions::markCorrect(int option)
{
    for (int k = 0; k < 4; ++k)
        restyle(lbl[size_t(k)], "correct", k == option);
}

void ChoiceOptions::rbaClick(int option)
{
    if (option < 0 || option >= m_count)
        return;
    if (onChosen)
        onChosen(option);
}

void ChoiceOptions::lblaClick(int option)
{
    // Checking the radio button fires toggled, and through it rbaClick.
    if (option < 0 || option >= m_count || !isEnabled())
        return;
    rb[size_t(option)]->setChecked(true);
}

void ChoiceOptions::lblaMouseEnter(int option)
{
    restyle(lbl[size_t(option)], "hover", true);
}

void ChoiceOptions::lblaMouseLeave(int option)
{
    restyle(lbl[size_t(option)], "hover", false);
}

void ChoiceOptions::restyle(QLabel* label, const char* property, bool on)
{
    // Unchanged values are skipped; unpolish and polish make the style sheet read the new property
    // value.
    if (label->property(property).toBool() == on)
        return;
    label->setProperty(property, on);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

bool ChoiceOptions::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != lbl[size_t(i)])
            continue;
        // A click counts on release, as with a button.
        if (event->type() == QEvent::MouseButtonRelease)
            Guarded(m_prompt, [this, i] { lblaClick(i); });
        else if (event->type() == QEvent::Enter)
            lblaMouseEnter(i);
        else if (event->type() == QEvent::Leave)
            lblaMouseLeave(i);
        // Each label matches at most one row, so the search stops there; the event still goes on
        // to the label.
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ChoiceOptions::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRows();
}

void ChoiceOptions::layoutRows()
{
    // Every row gets a quarter of the height even when fewer are shown. For example, 200 px gives
    // 50 px rows, and a 20 px radio button sits at y = 15 in the first row.
    const int rowHeight = height() / 4;
    for (int i = 0; i < 4; ++i) {
        const QSize radio = rb[size_t(i)]->sizeHint();
        rb[size_t(i)]->setGeometry(
            12, i * rowHeight + (rowHeight - radio.height()) / 2, radio.width(), radio.height());
        // The caption starts 8 px right of the radio button and ends 4 px short of the right edge;
        // its width is clamped at 0 for a narrow panel.
        lbl[size_t(i)]->setGeometry(
            radio.width() + 20, i * rowHeight, qMax(0, width() - radio.width() - 24), rowHeight);
    }
}

} // namespace lumoro
