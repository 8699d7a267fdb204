// Lesson study: the window's elements and the rows of the sentence list with their colours, fonts
// and pointer events.
#include "lessons/page_lines.h"
#include "reading/lesson_study.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Builds the lesson-study window's fixed elements and a scrollable list of sentence rows, and
// recolours or dispatches pointer events on those rows. buildElements creates the list area, the
// hidden section and action buttons, the cover panel with its label, and the hidden progress bar.
// newList discards the old rows and builds a fresh content column headed by the lesson title and
// ending in a stretch. addRow and addNotice then insert widgets just above that stretch, so
// newList must run before either one. Each row's two labels carry a "row" property holding their
// index in m_rows; eventFilter reads it to change colours on hover and to send mouse releases to
// the click handlers through Guarded.
const QColor kWindowColour(65, 65, 65);
const QColor kSentenceColour(245, 245, 245);
// Title rows draw their English text in yellow and all other rows in light grey; addRow stores the
// chosen colour in the row so hover can restore it.
const QColor kTitleColour(Qt::yellow);
const QColor kTranslationColour(128, 128, 255);
// Shared by the hover colour of both row labels and by the cover label's text.
const QColor kHoverColour(0, 255, 0); // lime
const QColor kTitleSeparator(0, 123, 62);
const QColor kSeparator(87, 87, 87);

// Used as the bottom margin of each row's grid, so the gap falls below the row's dotted separator.
constexpr int kRowGap = 10;

// A dotted line one pixel high between two rows.
class DottedLine final : public QWidget
{
public:
    // The fixed one-pixel height keeps the separator's grid row exactly one pixel tall.
    DottedLine(const QColor& colour, QWidget* parent)
        : QWidget(parent)
        , m_colour(colour)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(m_colour, 1, Qt::DotLine));
        // The only pixel row of the widget is y 0, so the dotted pen runs across the full width at
        // that height.
        painter.drawLine(0, 0, width(), 0);
    }

private:
    QColor m_colour;
};

// The translation button's picture: a speech bubble with "译" in the translations' blue.
QIcon TranslationIcon(int side)
{
    // The pixmap is twice the side with a device pixel ratio of 2, so its logical size equals side
    // while it stays sharp on dense screens. With side 24 the pixmap is 48 by 48, the bubble is
    // (1, 1, 22, 18) with corner radius 4.8, the tail runs from x 6 to x 12 down to y 23, and the
    // glyph is 14 pixels high.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble(1, 1, side - 2, side - 6);
    painter.setBrush(kTranslationColour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(bubble, side / 5.0, side / 5.0);
    painter.drawPolygon(QPolygonF({ QPointF(side * 0.25, bubble.bottom() - 1),
        QPointF(side * 0.25, side - 1.0), QPointF(side * 0.5, bubble.bottom() - 1) }));
    QFont font = painter.font();
    font.setPixelSize(int(side * 0.6));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(bubble, Qt::AlignCenter, u"译"_s);
    return QIcon(pixmap);
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    // QLabel draws its text in the WindowText role, so only that role is replaced and the rest of
    // the label's palette is kept.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QFont SizedFont(const QFont& base, int pointSize, bool bold)
{
    QFont font = base;
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

void Tfrm_kwxx::buildElements()
{
    // Without this attribute the stylesheet background set below would not be painted on this
    // window itself.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ActivityStyleSheet()
        + u"#frm_kwxx, #pnlhide, #lst_juzi, #lst_content { background: rgb(65, 65, 65); border: none; }"_s
        // The section shown stands out from the others.
        + u"QPushButton[current=\"true\"] { background: #fb8c00; border-color: #ef6c00; }"_s
        + u"QPushButton[current=\"true\"]:hover { background: #ffa726; }"_s);

    list = new QScrollArea(this);
    list->setObjectName(u"lst_juzi"_s);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a resizable widget and no horizontal bar, the content follows the viewport's width, so
    // word-wrapped rows wrap instead of scrolling sideways.
    list->setWidgetResizable(true);
    list->setFocusPolicy(Qt::StrongFocus);

    const QStringList captions { u"首　页"_s, u"课文 A"_s, u"课文 B"_s, u"课文 C"_s };
    // The four section buttons go into btn[0..3] with the names btn1 to btn4 and start hidden; the
    // sheet's "current" property gives the one for the section shown its orange style.
    for (int i = 0; i < 4; ++i) {
        btn[size_t(i)] = StyledButton(this, u"btn"_s + QString::number(i + 1), captions[i], "secondary");
        btn[size_t(i)]->hide();
    }
    btnchinese = StyledButton(this, u"btnchinese"_s, u"中英对照"_s, "action");
    btnsndall = StyledButton(this, u"btnsndall"_s, u"本篇连读"_s, "action");
    btnsndall->setIcon(SpeakerIcon());
    btnchinese->hide();
    btnsndall->hide();

    pnlhide = new QWidget(this);
    pnlhide->setObjectName(u"pnlhide"_s);
    pnlhide->setAttribute(Qt::WA_StyledBackground);
    // The cover label sits on pnlhide and uses a 35-pixel bold font with the lime hover colour.
    lblper = new QLabel(u"正在准备单词列表"_s, pnlhide);
    lblper->setObjectName(u"lblper"_s);
    lblper->setAlignment(Qt::AlignCenter);
    lblper->setWordWrap(true);
    QFont coverFont = font();
    coverFont.setPixelSize(35);
    coverFont.setBold(true);
    lblper->setFont(coverFont);
    SetTextColour(lblper, kHoverColour);

    progress = new QProgressBar(this);
    progress->setObjectName(u"pro_juzi"_s);
    progress->setTextVisible(false);
    progress->hide();
}

void Tfrm_kwxx::newList()
{
    // Each old label stops reporting to this window before m_rows is cleared, because eventFilter
    // looks rows up in m_rows.
    for (const Row& row : std::as_const(m_rows)) {
        row.english->removeEventFilter(this);
        row.translation->removeEventFilter(this);
    }
    m_rows.clear();
    // lblnotice points into the old content, which is deleted on the next line.
    lblnotice = nullptr;
    // takeWidget returns ownership of the old content, so deleting it destroys every old row, the
    // title and the notice together.
    delete list->takeWidget();

    auto* content = new QWidget;
    content->setObjectName(u"lst_content"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    m_rowsLayout = new QVBoxLayout(content);
    m_rowsLayout->setContentsMargins(5, 0, 15, 20);
    m_rowsLayout->setSpacing(0);

    lbl_topic1 = new QLabel(u"    "_s + m_state.lesson.LessonTitle + u"    "_s, content);
    lbl_topic1->setObjectName(u"lbl_topic1"_s);
    lbl_topic1->setFont(SizedFont(font(), 32, true));
    SetTextColour(lbl_topic1, Qt::red);
    lbl_topic1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title's height is its font's line height plus 55 pixels, kept in m_titleHeight and used
    // as the label's fixed height.
    m_titleHeight = QFontMetrics(lbl_topic1->font()).height() + 55;
    lbl_topic1->setFixedHeight(m_titleHeight);
    m_rowsLayout->addWidget(lbl_topic1);
    auto* line = new QFrame(content);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: lime;"_s);
    m_rowsLayout->addWidget(line);
    m_rowsLayout->addSpacing(20);
    // The stretch stays the layout's last item, so addRow and addNotice insert at count() - 1 and
    // a short list stays at the top.
    m_rowsLayout->addStretch(1);
    list->setWidget(content);
}

void Tfrm_kwxx::addRow(const TimedLine& line)
{
    const int index = line.line - 1;
    const int rowNumber = int(m_rows.size());
    QWidget* content = list->widget();
    auto* rowWidget = new QWidget(content);
    auto* grid = new QGridLayout(rowWidget);
    grid->setContentsMargins(0, 0, 0, kRowGap);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 30);
    grid->setColumnStretch(1, 1);

    Row row;
    row.line = line;
    row.colour = line.isTitle ? kTitleColour : kSentenceColour;

    row.english = new QLabel(line.english + u"　"_s, rowWidget);
    row.english->setObjectName(u"lbl_listjuzi"_s + QString::number(index));
    row.english->setWordWrap(true);
    row.english->setFont(SizedFont(font(), line.isTitle ? 28 : 20, true));
    row.english->setCursor(Qt::PointingHandCursor);
    SetTextColour(row.english, row.colour);

    // Title rows use a 30-pixel button and icon, other rows 24; the icon, icon size and fixed
    // button size all follow this value.
    const int side = line.isTitle ? 30 : 24;
    row.button = new QToolButton(rowWidget);
    row.button->setObjectName(u"btn_listjuyi"_s + QString::number(index));
    row.button->setToolTip(u"显示中文翻译"_s);
    row.button->setIcon(TranslationIcon(side));
    row.button->setIconSize(QSize(side, side));
    row.button->setFixedSize(side, side);
    row.button->setAutoRaise(true);
    row.button->setCursor(Qt::PointingHandCursor);
    row.button->setFocusPolicy(Qt::NoFocus);
    row.button->setStyleSheet(u"QToolButton { background: transparent; }"_s);

    row.translation = new QLabel(rowWidget);
    row.translation->setObjectName(u"lbl_listjuyi"_s + QString::number(index));
    row.translation->setWordWrap(true);
    row.translation->setFont(SizedFont(font(), 14, false));
    // The label's text stays empty; the full translation, with its line marks expanded, is only in
    // the tooltip.
    row.translation->setToolTip(ExpandLineMarks(line.chinese));
    row.translation->setCursor(Qt::PointingHandCursor);
    // Empty until shown, but as tall as a line so that the pupil can click it open.
    row.translation->setMinimumHeight(QFontMetrics(row.translation->font()).height());
    SetTextColour(row.translation, kTranslationColour);

    auto* separator = new DottedLine(line.isTitle ? kTitleSeparator : kSeparator, rowWidget);

    // Column 0 holds the button at the top of the row, column 1 the English over the translation,
    // and row 2 the separator across both columns.
    grid->addWidget(row.button, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(row.english, 0, 1);
    grid->addWidget(row.translation, 1, 1);
    grid->addWidget(separator, 2, 0, 1, 2);

    // Both labels get the same row number, so eventFilter tells them apart only by comparing with
    // row.english.
    for (QLabel* label : { row.english, row.translation }) {
        label->setProperty("row", rowNumber);
        label->installEventFilter(this);
    }
    Prompt& prompt = m_state.prompt();
    // rowNumber is captured by value, so every button keeps the index its row had when it was
    // added.
    connect(row.button, &QToolButton::clicked, this,
        [&prompt, this, rowNumber] { Guarded(prompt, [this, rowNumber] { btn_listjuyiClick(rowNumber); }); });

    // Rows go above the stretch that keeps a short list at the top.
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, rowWidget);
    // rowNumber was the size before this append, so it equals this row's index in m_rows.
    m_rows.append(row);
}

void Tfrm_kwxx::addNotice(const QString& text)
{
    lblnotice = new QLabel(text, list->widget());
    lblnotice->setObjectName(u"lblnotice"_s);
    lblnotice->setWordWrap(true);
    lblnotice->setFont(SizedFont(font(), 20, true));
    SetTextColour(lblnotice, kSentenceColour);
    // In line with the lesson's title above it.
    lblnotice->setIndent(40);
    // The minimum height is two of the notice font's lines.
    lblnotice->setMinimumHeight(QFontMetrics(lblnotice->font()).height() * 2);
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, lblnotice);
}

void Tfrm_kwxx::lbl_listjuziMouseEnter(int row)
{
    // Row numbers outside m_rows are ignored.
    if (row >= 0 && row < m_rows.size())
        SetTextColour(m_rows[row].english, kHoverColour);
}

void Tfrm_kwxx::lbl_listjuziMouseLeave(int row)
{
    // Restores the colour stored for the row: yellow for a title, light grey otherwise.
    if (row >= 0 && row < m_rows.size())
        SetTextColour(m_rows[row].english, m_rows[row].colour);
}

bool Tfrm_kwxx::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // Anything that is not a QLabel, or a label without a "row" property, goes straight to the
    // base class.
    const QVariant rowValue = label != nullptr ? label->property("row") : QVariant();
    if (!rowValue.isValid())
        return ActivityWindow::eventFilter(watched, event);
    const int row = rowValue.toInt();
    if (row < 0 || row >= m_rows.size())
        return ActivityWindow::eventFilter(watched, event);
    // Any labelled widget of the row that is not its English label is handled as the translation
    // label.
    const bool english = label == m_rows[row].english;
    switch (event->type()) {
    case QEvent::Enter:
        if (english)
            lbl_listjuziMouseEnter(row);
        else
            SetTextColour(label, kHoverColour);
        break;
    case QEvent::Leave:
        if (english)
            lbl_listjuziMouseLeave(row);
        else
            SetTextColour(label, kTranslationColour);
        break;
    // A click is acted on at release, not press, and the handler runs inside Guarded with the
    // state's prompt.
    case QEvent::MouseButtonRelease:
        Guarded(m_state.prompt(), [this, row, english] {
            if (english)
                lbl_listjuziClick(row);
            else
                lbl_listjuyiClick(row);
        });
        break;
    default:
        break;
    }
    // The base result is returned in every case, so these events are never consumed here and the
    // labels still receive them.
    return ActivityWindow::eventFilter(watched, event);
}

} // namespace lumoro
