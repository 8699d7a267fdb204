// Word-order sentences: the elements, the answer area with its underline, and the layout.
#include "drills/word_order.h"
#include "drills/word_order_rules.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QToolButton>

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
    lbl_juzi_underline = new QLabel(pnl_top);
    lbl_juzi_underline->setObjectName(u"lbl_juzi_underline"_s);
    lbl_juzi_underline->setFont(PointFont(font(), kAnswerPoints, false));
    lbl_juzi_underline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_juzi = new QLabel(pnl_top);
    lbl_juzi->setObjectName(u"lbl_juzi"_s);
    lbl_juzi->setFont(PointFont(font(), kAnswerPoints, false));
    lbl_juzi->setWordWrap(true);
    lbl_juzi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    img_judge = new QLabel(pnl_top);
    img_judge->setObjectName(u"img_judge"_s);
    img_judge->setScaledContents(true);
    img_judge->hide();
    Image1 = LinkButton(pnl_top, u"Image1"_s, u"看中文提示"_s, u"点击查看句子提示"_s);
    lbl_key = StyledLabel(pnl_top, u"lbl_key"_s, QString(), "notice");
    lbl_key->setWordWrap(true);
    lbl_key->hide();

    gly_choice = new QWidget(this);
    gly_choice->setObjectName(u"gly_choice"_s);

    pnl_bottom = StyledPanel(this, u"pnl_bottom"_s, "footer");
    btn_chongzuo = StyledButton(pnl_bottom, u"btn_chongzuo"_s, u"重做本题"_s, "secondary");
    btn_next = StyledButton(pnl_bottom, u"btn_next"_s, u"判 断"_s, "action");
    btnexit = StyledButton(pnl_bottom, u"btnexit"_s, u"返 回"_s, "danger");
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
    const int W = width();
    const int H = height();
    pnl_bottom->setGeometry(0, H - kBottomBarHeight, W, kBottomBarHeight);
    const int topHeight = qMin(H - kBottomBarHeight, (H - kBottomBarHeight) / 2 + 50);
    pnl_top->setGeometry(0, 0, W, qMax(0, topHeight));
    const int margin = W / 8;
    gly_choice->setGeometry(
        margin, topHeight + 20, qMax(0, W - 2 * margin), qMax(0, H - kBottomBarHeight - topHeight - 30));

    const QSize redo(qMax(160, btn_chongzuo->sizeHint().width()), btn_chongzuo->sizeHint().height());
    const QSize next(qMax(160, btn_next->sizeHint().width()), btn_next->sizeHint().height());
    const QSize back(qMax(120, btnexit->sizeHint().width()), btnexit->sizeHint().height());
    btnexit->setGeometry(
        W - 25 - back.width(), (kBottomBarHeight - back.height()) / 2, back.width(), back.height());
    // The pair stays centred unless "判 断" would then run into "返 回".
    const int centre = qMax(redo.width() + 40, qMin(W / 2, btnexit->x() - 40 - next.width()));
    btn_chongzuo->setGeometry(
        centre - 20 - redo.width(), (kBottomBarHeight - redo.height()) / 2, redo.width(), redo.height());
    btn_next->setGeometry(centre + 20, (kBottomBarHeight - next.height()) / 2, next.width(), next.height());

    lbl_wordstate->setGeometry(margin, 10, qMax(0, W - 2 * margin), 32);
    const QSize hint = Image1->sizeHint();
    Image1->setGeometry(W - margin - hint.width(), 10, hint.width(), hint.height());
    layoutAnswerArea();
    layoutWordButtons();
}

void Tfrm_lccj::layoutAnswerArea()
{
    const int margin = width() / 8;
    const int width = qMax(40, this->width() - 2 * margin);
    const QFont font = lbl_juzi->font();
    const QFontMetrics metrics(font);
    const QList<int> lines = WrappedLineLengths(m_correct, font, width);
    const int underscore = qMax(1, metrics.horizontalAdvance(u'_'));
    const QStringList rows = UnderlineRows(lines, int(m_correct.size()), width / underscore);
    lbl_juzi_underline->setText(m_correct.isEmpty() ? QString() : rows.join(u'\n'));
    const int height = metrics.lineSpacing() * (int(qMax<qsizetype>(1, lines.size())) + 1);
    // The answer line and the answer or hint under it sit in the middle of the top area.
    lbl_key->ensurePolished();
    const int keyHeight = 2 * QFontMetrics(lbl_key->font()).lineSpacing() + 8;
    const int top = qMax(52, (pnl_top->height() - height - keyHeight) / 2);
    lbl_juzi->setGeometry(margin, top, width, height);
    lbl_juzi_underline->setGeometry(margin, top, width, height);
    img_judge->setGeometry(this->width() / 2 + 100, top + height, kPictureSide, kPictureSide);
    const int keyTop = top + height + 8;
    lbl_key->setGeometry(
        margin, keyTop, qMax(0, width - kPictureSide - 120), qMax(40, pnl_top->height() - keyTop - 8));
    lbl_key->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
            QSize(metrics.horizontalAdvance(u"  "_s + button->text() + u" "_s) + 4, metrics.height() + 14));
    }
    const QList<QRect> places = FlowWordButtons(sizes, gly_choice->width());
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(places[i]);
}

} // namespace lumoro
