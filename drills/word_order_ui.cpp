// Word-order sentences: the elements, the answer area with its underline, and the layout.
#include "drills/word_order.h"
#include "drills/word_order_rules.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTextLayout>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kRightPause = 700;
constexpr int kAnswerPoints = 32;
constexpr int kWordPoints = 18;
constexpr int kBottomBarHeight = 80;
constexpr int kPictureSide = 56;
// Short words ("I", "a") still make a button a small finger finds.
constexpr int kMinimumWordWidth = 56;

QFont PointFont(const QFont& base, int points, bool bold)
{
    QFont font = base;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// How many characters each line of `text` holds when wrapped at `width` in `font`.
QList<int> WrappedLineLengths(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> lengths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lengths.append(line.textLength());
    }
    layout.endLayout();
    return lengths;
}

// Tells when its width changes: the sentence's lines and the rows of words follow the width.
class WidthWatcher final : public QWidget
{
public:
    explicit WidthWatcher(std::function<void()> changed)
        : m_changed(std::move(changed))
    { }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (event->oldSize().width() != width())
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

} // namespace

Tfrm_lccj::Tfrm_lccj(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
{
    setObjectName(u"frm_lccj"_s);
    setWindowTitle(u"连词成句"_s);
    tmr_right.setInterval(kRightPause);
    tmr_right.setSingleShot(true);
    buildElements();
    connectHandlers();
}

void Tfrm_lccj::buildElements()
{
    setAttribute(Qt::WA_StyledBackground);
    SetRole(this, "page");
    setStyleSheet(ActivityStyleSheet() + uR"(
#scr_content, #pnl_content, #scr_content > QWidget { background: transparent; }
#pnl_top { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a3d6e, stop:1 #24528f); }
#lbl_juzi { color: yellow; }
#lbl_juzi_underline { color: rgba(255, 255, 255, 150); }
#lbl_wordstate { color: white; font-size: 20px; }
#lbl_key { color: #ffe082; font-size: 24px; font-weight: bold; }
QPushButton[role="orderword"] {
    background: rgb(88, 149, 222); color: white; font-size: 18pt; font-weight: normal;
    border: 2px solid rgb(54, 108, 180);
    border-radius: 8px; padding: 0px; min-height: 0px;
}
QPushButton[role="orderword"]:hover { background: rgb(110, 170, 240); }
QPushButton[role="orderword"]:pressed { background: rgb(54, 108, 180); }
QPushButton[role="orderword"]:disabled { background: rgb(150, 180, 220); border-color: rgb(130, 160, 200); }
)"_s);

    pnl_top = StyledPanel(this, u"pnl_top"_s, "titlebar");
    lbl_wordstate = StyledLabel(pnl_top, u"lbl_wordstate"_s, QString(), "status");
    lbl_juzi = new QLabel(pnl_top);
    lbl_juzi->setObjectName(u"lbl_juzi"_s);
    lbl_juzi->setFont(PointFont(font(), kAnswerPoints, false));
    lbl_juzi->setWordWrap(true);
    lbl_juzi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The underline lies on the answer line itself, as wide as the line.
    lbl_juzi_underline = new QLabel(lbl_juzi);
    lbl_juzi_underline->setObjectName(u"lbl_juzi_underline"_s);
    lbl_juzi_underline->setFont(PointFont(font(), kAnswerPoints, false));
    lbl_juzi_underline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_juzi_underline->setAttribute(Qt::WA_TransparentForMouseEvents);
    img_judge = new QLabel(pnl_top);
    img_judge->setObjectName(u"img_judge"_s);
    img_judge->setScaledContents(true);
    img_judge->setFixedSize(kPictureSide, kPictureSide);
    img_judge->hide();
    Image1 = LinkButton(pnl_top, u"Image1"_s, u"看中文提示"_s, u"点击查看句子提示"_s);
    lbl_key = StyledLabel(pnl_top, u"lbl_key"_s, QString(), "notice");
    lbl_key->setWordWrap(true);
    lbl_key->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_key->hide();

    auto* heading = new QHBoxLayout;
    heading->addWidget(lbl_wordstate, 1);
    heading->addWidget(Image1);
    auto* key = new QHBoxLayout;
    key->setSpacing(20);
    key->addWidget(lbl_key, 1);
    key->addWidget(img_judge, 0, Qt::AlignTop);
    auto* top = new QVBoxLayout(pnl_top);
    top->setSpacing(8);
    top->addLayout(heading);
    top->addStretch(1);
    top->addWidget(lbl_juzi);
    top->addLayout(key);
    top->addStretch(1);

    gly_choice = new QWidget(this);
    gly_choice->setObjectName(u"gly_choice"_s);

    pnl_bottom = StyledPanel(this, u"pnl_bottom"_s, "footer");
    pnl_bottom->setFixedHeight(kBottomBarHeight);
    btn_chongzuo = StyledButton(pnl_bottom, u"btn_chongzuo"_s, u"重做本题"_s, "secondary");
    btn_next = StyledButton(pnl_bottom, u"btn_next"_s, u"判 断"_s, "action");
    btnexit = StyledButton(pnl_bottom, u"btnexit"_s, u"返 回"_s, "danger");
    btn_chongzuo->setMinimumWidth(160);
    btn_next->setMinimumWidth(160);
    btnexit->setMinimumWidth(120);
    auto* bar = new QHBoxLayout(pnl_bottom);
    bar->setContentsMargins(25, 0, 25, 0);
    bar->setSpacing(40);
    // As wide as "返 回" on the left too, so the pair stays in the middle of the bar.
    m_barBalance = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    bar->addSpacerItem(m_barBalance);
    bar->addStretch(1);
    bar->addWidget(btn_chongzuo);
    bar->addWidget(btn_next);
    bar->addStretch(1);
    bar->addWidget(btnexit);

    // A short window scrolls the sentence and the words rather than cutting them.
    auto* content = new WidthWatcher([this] {
        layoutAnswerArea();
        layoutWordButtons();
    });
    content->setObjectName(u"pnl_content"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(20);
    column->addWidget(pnl_top, 1);
    column->addWidget(gly_choice, 1);
    m_content = content;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"scr_content"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(scroll, 1);
    page->addWidget(pnl_bottom);
}

void Tfrm_lccj::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard
        = [&prompt, this](void (Tfrm_lccj::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(btn_next, &QPushButton::clicked, this, guard(&Tfrm_lccj::btn_nextClick));
    connect(btn_chongzuo, &QPushButton::clicked, this, guard(&Tfrm_lccj::btn_chongzuoClick));
    connect(Image1, &QToolButton::clicked, this, guard(&Tfrm_lccj::Image1Click));
    connect(&tmr_right, &QTimer::timeout, this, guard(&Tfrm_lccj::tmr_rightTimer));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_lccj::btnexitClick));
    closeOnEscape();
}

void Tfrm_lccj::FormResize()
{
    const QSize back(qMax(btnexit->minimumWidth(), btnexit->sizeHint().width()), 0);
    m_barBalance->changeSize(back.width(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    pnl_bottom->layout()->invalidate();
}

int Tfrm_lccj::contentMargin() const
{
    // The sentence and the words keep an eighth of the width free on each side.
    return m_content->width() / 8;
}

void Tfrm_lccj::layoutAnswerArea()
{
    const int margin = contentMargin();
    pnl_top->layout()->setContentsMargins(margin, 10, margin, 10);
    const int width = qMax(40, m_content->width() - 2 * margin);
    const QFont font = lbl_juzi->font();
    const QFontMetrics metrics(font);
    const QList<int> lines = WrappedLineLengths(m_correct, font, width);
    // Whole underscores only: their advance is rarely a whole number of pixels.
    const qreal underscore = qMax<qreal>(1, QFontMetricsF(font).horizontalAdvance(u'_'));
    QStringList rows = UnderlineRows(lines, int(m_correct.size()), int(width / underscore));
    // A line of wide letters is never underlined past the edge of the answer.
    for (QString& row : rows)
        row.truncate(int(width / underscore));
    lbl_juzi_underline->setText(m_correct.isEmpty() ? QString() : rows.join(u'\n'));
    // Room for every line of the sentence and the underline under the last.
    const int height = metrics.lineSpacing() * (int(qMax<qsizetype>(1, lines.size())) + 1);
    lbl_juzi->setMinimumHeight(height);
    lbl_juzi_underline->setGeometry(0, 0, width, height);
}

void Tfrm_lccj::layoutWordButtons()
{
    const QFont wordFont = PointFont(font(), kWordPoints, false);
    const QFontMetrics metrics(wordFont);
    QList<QSize> sizes;
    for (QPushButton* button : std::as_const(m_buttons)) {
        button->setFont(wordFont);
        // The border adds its own 2 pixels on each side to the width of the caption.
        sizes.append(
            QSize(qMax(kMinimumWordWidth, metrics.horizontalAdvance(u"  "_s + button->text() + u" "_s) + 4),
                metrics.height() + 14));
    }
    const int margin = contentMargin();
    const QList<QRect> places = FlowWordButtons(sizes, qMax(40, m_content->width() - 2 * margin));
    int bottom = 0;
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(places[i].translated(margin, 0));
        bottom = qMax(bottom, places[i].bottom() + 1);
    }
    // Every row of words is whole; the sentence above gives up its spare room first.
    gly_choice->setMinimumHeight(bottom);
}

} // namespace lumoro
