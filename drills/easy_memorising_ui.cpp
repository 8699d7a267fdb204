// The elements of the easy-memorising drill and their places on the screen.
#include "drills/easy_memorising.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/answer_keys.h"
#include "widgets/guarded_handler.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <array>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The option bar's distance from the top of the screen, and its height for each row it takes.
constexpr int kOptionBarTop = 20;
constexpr int kOptionBarHeight = 52;
constexpr int kAnswerHeight = 66;
// The judgement picture is a square of this side, placed beside the answer box.
constexpr int kJudgementSize = 56;
// The 66px border-radius of #btnreplay in the style sheet is half of this side, which makes the
// button round; changing one means changing the other.
constexpr int kReplaySize = 132;

// The drill's own sizes on top of the common look: a full screen wants larger type than a page.
QString MemorisingStyleSheet()
{
    // The #names here match the objectName each element is given in buildElements.
    return uR"(
#frm_qsbdc { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3f2fd, stop:0.6 #fffdf5, stop:1 #fff3e0); }
#pnl_options { background: white; border: 2px solid #90caf9; border-radius: 24px; }
#pnl_options QLabel { color: #0d47a1; font-size: 20px; }
#pnl_options QCheckBox::indicator { width: 22px; height: 22px; }
#lblposition { color: #0d47a1; font-size: 22px; font-weight: bold; }
#pro_word { border: 2px solid #90caf9; border-radius: 11px; background: white; color: #0d47a1;
    font-size: 14px; font-weight: bold; text-align: center; }
#pro_word::chunk { border-radius: 9px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffca28, stop:1 #fb8c00); }
#lbl_show { color: #c2185b; font-size: 76px; font-weight: bold; }
#btnreplay { border-radius: 66px; background: white; border: 4px solid #64b5f6; }
#btnreplay:hover { background: #e3f2fd; }
#txtword { font-size: 36px; }
#lblhint, #lbllisten { color: #546e7a; font-size: 18px; }
#btn_shengci, #btn_remember, #btnexit { font-size: 24px; min-height: 50px; padding: 4px 30px; border-radius: 16px; }
)"_s;
}

QCheckBox* OptionBox(QWidget* parent, const QString& name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    // The answer box keeps the keyboard: Space or Enter never ticks an option.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

void Tfrm_qsbdc::buildElements()
{
    setStyleSheet(ActivityStyleSheet() + MemorisingStyleSheet());
    setAttribute(Qt::WA_StyledBackground);

    pnl_options = new QWidget(this);
    pnl_options->setObjectName(u"pnl_options"_s);
    pnl_options->setAttribute(Qt::WA_StyledBackground);
    chk_engtext = OptionBox(pnl_options, u"chk_engtext"_s);
    Label1 = ClickableCaption(pnl_options, u"Label1"_s, u"提示英文"_s);
    chk_chinesetext = OptionBox(pnl_options, u"chk_chinesetext"_s);
    Label2 = ClickableCaption(pnl_options, u"Label2"_s, u"提示中文"_s);
    chk_readenglish = OptionBox(pnl_options, u"chk_readenglish"_s);
    // Starts ticked to agree with m_mode's starting value, ReadEnglish. The automatic step below
    // also starts ticked.
    chk_readenglish->setChecked(true);
    Label3 = ClickableCaption(pnl_options, u"Label3"_s, u"朗读英文"_s);
    chk_readchinese = OptionBox(pnl_options, u"chk_readchinese"_s);
    Label4 = ClickableCaption(pnl_options, u"Label4"_s, u"朗读中文"_s);
    chkauto = OptionBox(pnl_options, u"chkauto"_s);
    chkauto->setChecked(true);
    Label8 = ClickableCaption(pnl_options, u"Label8"_s, u"拼写正确自动进入下一词"_s);
    // The grid is left empty here; FormResize places the five box-and-caption pairs in one or two
    // rows.
    auto* options = new QGridLayout(pnl_options);
    options->setContentsMargins(24, 0, 18, 0);
    options->setHorizontalSpacing(22);
    options->setVerticalSpacing(0);

    lblposition = StyledLabel(this, u"lblposition"_s, QString(), "heading");
    lblposition->setAlignment(Qt::AlignCenter);
    pro_word = new QProgressBar(this);
    pro_word->setObjectName(u"pro_word"_s);
    // Shows the value over the maximum, for example "3 / 20".
    pro_word->setFormat(u"%v / %m"_s);

    lbl_show = StyledLabel(this, u"lbl_show"_s, QString(), "word");
    lbl_show->setAlignment(Qt::AlignCenter);
    lbl_show->setWordWrap(true);
    lbl_show->setCursor(Qt::PointingHandCursor);
    lbl_show->setToolTip(u"点一下，再听一遍"_s);
    lbl_show->hide();
    btnreplay = SpeakerButton(this, u"btnreplay"_s, u"再听一遍"_s);
    btnreplay->setFixedSize(kReplaySize, kReplaySize);
    // The icon is two thirds of the button: 132 * 2 / 3 = 88 pixels.
    btnreplay->setIconSize(QSize(kReplaySize * 2 / 3, kReplaySize * 2 / 3));
    lbllisten = StyledLabel(this, u"lbllisten"_s, u"听一听，把这个单词的英文写在下面"_s, "status");
    lbllisten->setAlignment(Qt::AlignCenter);

    txtword = new QLineEdit(this);
    txtword->setObjectName(u"txtword"_s);
    txtword->setAlignment(Qt::AlignCenter);
    // With the input method off, each key reaches the box as a plain letter, not through a
    // composing window.
    txtword->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtword->setToolTip(u"输入单词后按键盘上的“回车”键可判断"_s);
    SetRole(txtword, "answer");
    imgjudge = new QLabel(this);
    imgjudge->setObjectName(u"imgjudge"_s);
    imgjudge->setScaledContents(true);
    imgjudge->hide();
    lblhint = StyledLabel(this, u"lblhint"_s, u"输入单词后按键盘上的“回车”键可判断"_s, "status");
    lblhint->setAlignment(Qt::AlignCenter);

    btn_shengci = StyledButton(this, u"btn_shengci"_s, u"加入生词本"_s, "secondary");
    btn_remember = StyledButton(this, u"btn_remember"_s, u"我记住了"_s, "action");
    btnexit = StyledButton(this, u"btnexit"_s, u"返回"_s, "danger");

    // These five captions and lbl_show handle their clicks through eventFilter.
    for (QWidget* clickable :
        std::initializer_list<QWidget*> { Label1, Label2, Label3, Label4, Label8, lbl_show })
        clickable->installEventFilter(this);
}

void Tfrm_qsbdc::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard
        = [&prompt, this](void (Tfrm_qsbdc::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(btn_remember, &QPushButton::clicked, this, guard(&Tfrm_qsbdc::btn_rememberClick));
    connect(btn_shengci, &QPushButton::clicked, this, guard(&Tfrm_qsbdc::btn_shengciClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_qsbdc::btnexitClick));
    connect(btnreplay, &QToolButton::clicked, this, guard(&Tfrm_qsbdc::btnreplayClick));
    // Timer timeouts go through the same guard as clicks.
    connect(&timanswer, &QTimer::timeout, this, guard(&Tfrm_qsbdc::timanswerTimer));
    connect(chkauto, &QCheckBox::clicked, this, guard(&Tfrm_qsbdc::chkautoClick));
    // The four modes exclude each other; a click on a ticked one keeps it.
    const std::pair<QCheckBox*, void (Tfrm_qsbdc::*)()> modes[]
        = { { chk_engtext, &Tfrm_qsbdc::Label1Click }, { chk_chinesetext, &Tfrm_qsbdc::Label2Click },
              { chk_readenglish, &Tfrm_qsbdc::Label3Click }, { chk_readchinese, &Tfrm_qsbdc::Label4Click } };
    // Clicking a mode's box runs the same handler as clicking its caption, so the two behave
    // alike.
    for (const auto& [box, handler] : modes)
        connect(box, &QCheckBox::clicked, this, guard(handler));
    // Keys from the answer box reach txtwordKeyUp as key codes, through the same prompt as the
    // other handlers.
    new AnswerKeys(txtword, prompt, [this](int key) { txtwordKeyUp(key); });
}

bool Tfrm_qsbdc::eventFilter(QObject* watched, QEvent* event)
{
    // The click is taken on release. For the six listed objects the event is consumed; every other
    // event goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::pair<QObject*, void (Tfrm_qsbdc::*)()> captions[]
            = { { Label1, &Tfrm_qsbdc::Label1Click }, { Label2, &Tfrm_qsbdc::Label2Click },
                  { Label3, &Tfrm_qsbdc::Label3Click }, { Label4, &Tfrm_qsbdc::Label4Click },
                  { Label8, &Tfrm_qsbdc::Label8Click }, { lbl_show, &Tfrm_qsbdc::lbl_showClick } };
        for (const auto& [caption, handler] : captions) {
            if (watched == caption) {
                Guarded(m_state.prompt(), [this, handler] { (this->*handler)(); });
                return true;
            }
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

void Tfrm_qsbdc::showJudgement(bool right)
{
    imgjudge->setPixmap(JudgementPicture(m_state, right));
    imgjudge->show();
    // Raised so that no neighbouring element can cover the picture.
    imgjudge->raise();
}

void Tfrm_qsbdc::FormResize()
{
    const int W = width();
    const int H = height();

    // The option bar, centred 20 pixels from the top; where one row is wider than the window,
    // the automatic step goes to a second row.
    auto* options = static_cast<QGridLayout*>(pnl_options->layout());
    const std::array<std::pair<QCheckBox*, QLabel*>, 5> pairs { { { chk_engtext, Label1 },
        { chk_chinesetext, Label2 }, { chk_readenglish, Label3 }, { chk_readchinese, Label4 },
        { chkauto, Label8 } } };
    // Starts from the grid's margins, three 22-pixel spacings and 40 pixels of slack, 148 pixels
    // in all. Each pair then adds its box, a 6-pixel gap and its caption.
    int oneRow = 24 + 18 + 22 * 3 + 40;
    for (const auto& [box, caption] : pairs)
        oneRow += box->sizeHint().width() + 6 + caption->sizeHint().width();
    const bool twoRows = oneRow > W - 16;
    // Pair layouts are created on the first resize and kept in m_optionPairs. On later resizes
    // they are taken out of the grid and put back, so they move between one and two rows without
    // being rebuilt.
    for (qsizetype i = 0; i < qsizetype(pairs.size()); ++i) {
        auto* pair = m_optionPairs.value(i);
        if (pair == nullptr) {
            pair = new QHBoxLayout;
            pair->setSpacing(6);
            pair->addWidget(pairs[size_t(i)].first);
            pair->addWidget(pairs[size_t(i)].second);
            m_optionPairs.append(pair);
        } else {
            options->removeItem(pair);
        }
        const bool last = i + 1 == qsizetype(pairs.size());
        // In two rows only the last pair, the automatic step, moves down, spanning four columns
        // and centred.
        if (last && twoRows)
            options->addLayout(pair, 1, 0, 1, 4, Qt::AlignHCenter);
        else
            options->addLayout(pair, 0, int(i), Qt::AlignLeft);
    }
    const int rows = twoRows ? 2 : 1;
    // The bar is never wider than the window; one row gets 18 extra pixels, and each row is 52
    // pixels high.
    const QSize bar(qMin(W, options->sizeHint().width() + (twoRows ? 0 : 18)), kOptionBarHeight * rows);
    pnl_options->setGeometry((W - bar.width()) / 2, kOptionBarTop, bar.width(), bar.height());

    // The answer box: 4/9 of the width, centred, its top at 4/7 of the height.
    const int boxWidth = W * 4 / 9;
    // Lower where the option bar takes two rows, so that the loudspeaker and its line stay whole.
    constexpr int kListenHeight = 30;
    const int positionTop = kOptionBarTop + pnl_options->height() + 28;
    // The answer box sits at 4/7 of the height unless the elements above would not fit. With H 768
    // and one row, 4/7 gives 438; positionTop is 20 + 52 + 28 = 100, and the stack above ends at
    // 348, so 438 wins. With H 600, 342 is less than 348, so the box moves down to 348.
    const int boxTop = qMax(H * 4 / 7, positionTop + 40 + 24 + 8 + kReplaySize + 6 + kListenHeight + 8);
    const QRect box((W - boxWidth) / 2, boxTop, boxWidth, kAnswerHeight);
    txtword->setGeometry(box);
    // The picture sits 14 pixels right of the box and is centred on it vertically, (66 - 56) / 2 =
    // 5 pixels below the box's top.
    imgjudge->setGeometry(
        box.right() + 1 + 14, box.y() + (kAnswerHeight - kJudgementSize) / 2, kJudgementSize, kJudgementSize);
    lblhint->setGeometry(0, box.bottom() + 1 + 8, W, 28);

    // The position and the gauge under the option bar; the word (or the loudspeaker) fills the
    // space between them and the answer box.
    lblposition->setGeometry(0, positionTop, W, 36);
    pro_word->setGeometry(box.x(), positionTop + 40, boxWidth, 24);
    const int showTop = pro_word->y() + pro_word->height() + 8;
    // The word label fills the space between the gauge and the answer box; qMax keeps its height
    // from going negative on a short window.
    lbl_show->setGeometry(0, showTop, W, qMax(0, box.y() - 8 - showTop));
    // The loudspeaker and its line are centred together in the same space as the word label.
    const int replayTop = showTop + qMax(0, (box.y() - showTop - kReplaySize - kListenHeight) / 2);
    btnreplay->move((W - kReplaySize) / 2, replayTop);
    lbllisten->setGeometry(0, replayTop + kReplaySize + 6, W, kListenHeight);

    // The buttons centred under the box.
    const QList<QPushButton*> buttons { btn_shengci, btn_remember, btnexit };
    constexpr int kGap = 28;
    // Starting at minus one gap means n buttons add only n - 1 gaps between them.
    int buttonsWidth = -kGap;
    for (QPushButton* button : buttons)
        buttonsWidth += button->sizeHint().width() + kGap;
    int left = (W - buttonsWidth) / 2;
    // The buttons sit 22 pixels below the hint line, at their natural sizes.
    const int buttonsTop = lblhint->y() + lblhint->height() + 22;
    for (QPushButton* button : buttons) {
        const QSize size = button->sizeHint();
        button->setGeometry(left, buttonsTop, size.width(), size.height());
        left += size.width() + kGap;
    }
}

} // namespace lumoro
