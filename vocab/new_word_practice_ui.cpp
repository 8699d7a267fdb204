// The elements of the new-word practice, their wiring and the layout of its three pages.
#include "services/error_report.h"
#include "vocab/new_word_practice.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The title bars of the start page and the choice page share this height; each row that PlaceRow
// sets is placed in it, and the choice page's question starts 20 pixels below it.
constexpr int kTitleBarHeight = 64;
// The start page's notice Label3 fills a strip of this height at the bottom, while the choice
// page's footer adds 16 pixels to it.
constexpr int kFooterHeight = 44;
// Only btnback takes this width; the three start-page buttons use their own 260.
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 50;

} // namespace

// Only creates the start page's widgets: the title bar with caption, speaker button and volume
// line, a heading over an orange rule, three buttons and the notice line; every position is set
// later by layoutStartPage.
void Tfrm_shengci_Practice::buildStartPage()
{
    pnl_init = StyledPanel(this, u"pnl_init"_s, "page");
    pnl_inittitle = StyledPanel(pnl_init, u"pnl_inittitle"_s, "titlebar");
    lbltitle = StyledLabel(pnl_inittitle, u"lbltitle"_s, u" 生词强化练习 "_s, "title");
    CnSpeedButton1 = SpeakerButton(pnl_inittitle, u"CnSpeedButton1"_s, u"点击我，听一下读音"_s);
    lblunitinfo = StyledLabel(pnl_inittitle, u"lblunitinfo"_s, QString(), "subtitle");
    lblfirsttop = StyledLabel(pnl_init, u"lblfirsttop"_s, QString(), "heading");
    shp_unit = new QFrame(pnl_init);
    shp_unit->setObjectName(u"shp_unit"_s);
    shp_unit->setFrameShape(QFrame::NoFrame);
    // A QFrame paints its palette's Window colour only with auto-fill on, which is what makes this
    // frame show as a solid orange rule.
    shp_unit->setAutoFillBackground(true);
    QPalette line = shp_unit->palette();
    line.setColor(QPalette::Window, QColor(0xfb, 0x8c, 0x00));
    shp_unit->setPalette(line);
    btn1 = StyledButton(pnl_init, u"btn1"_s, u"选择练习"_s, "secondary");
    btn2 = StyledButton(pnl_init, u"btn2"_s, u"拼写练习"_s, "action");
    btnclose = StyledButton(pnl_init, u"btnclose"_s, u"  退    出  "_s, "danger");
    Label3 = StyledLabel(
        pnl_init, u"Label3"_s, u"特别说明：一次拼写正确的生词，会直接从生词本中删除！"_s, "notice");
    Label3->setAlignment(Qt::AlignCenter);
}

// The spelling page is a TypedAnswerPage built from these rules and link texts; its rule line,
// hint link and notice are stored under the window's own field names so the handlers can reach
// them.
void Tfrm_shengci_Practice::buildSpellingPage()
{
    TypedAnswerPage::Setup setup;
    setup.ruleLineName = u"lblwordhint"_s;
    setup.rules = { u"1. 单词如果拼写正确会自动判断。"_s, u"2. 一次拼写正确的单词，会从生词本删除。"_s,
        u"3. 单词实行强化记忆，输入不正确，不能进入下一词。"_s };
    setup.linkName = u"btnhint"_s;
    setup.linkCaption = u"单词提示"_s;
    setup.linkHint = u"单词提示，点击后，做题次数会自动增加一次！"_s;
    setup.hintName = u"lblspellhint"_s;
    page = new TypedAnswerPage(m_state, setup, this);
    page->setObjectName(u"pnlmain"_s);
    // pnlmain and page point at the same widget, so FormResize sizes the spelling page through
    // pnlmain.
    pnlmain = page;
    lblwordhint = page->ruleLine;
    btnhint = page->ruleLink;
    lblxiaoshi = page->notice;
    btnclear = page->addButton(u"btnclear"_s, u"重新输入"_s, "secondary");
    btnjudge = page->addButton(u"btnjudge"_s, u"判断"_s, "action");
    btnexit = page->addButton(u"btnexit"_s, u"返回"_s, "danger");
}

void Tfrm_shengci_Practice::buildChoicePage()
{
    pnlchoice = StyledPanel(this, u"pnlchoice"_s, "page");
    pnlchoicetitle = StyledPanel(pnlchoice, u"pnlchoicetitle"_s, "titlebar");
    Label7 = StyledLabel(pnlchoicetitle, u"Label7"_s, u" 生词强化练习 "_s, "title");
    CnSpeedButton2 = SpeakerButton(pnlchoicetitle, u"CnSpeedButton2"_s, u"点击我，听一下读音"_s);
    rbchinese = StyledRadio(pnlchoicetitle, u"rbchinese"_s, true);
    Label8 = ClickableCaption(pnlchoicetitle, u"Label8"_s, u"选择中文"_s);
    rbenglish = StyledRadio(pnlchoicetitle, u"rbenglish"_s);
    Label9 = ClickableCaption(pnlchoicetitle, u"Label9"_s, u"选择英文"_s);

    lbl_topic = StyledLabel(pnlchoice, u"lbl_topic"_s, QString(), "word");
    lbl_topic->setAlignment(Qt::AlignCenter);
    choices = new ChoiceOptions(m_state, pnlchoice);
    pnl_choice = choices;
    // The arrays hold the option panel's own pointers, so rb[0]..rb[3] are the options a..d that
    // CorrectOption counts.
    rb = choices->rb;
    lbl = choices->lbl;
    pnlchoicefooter = StyledPanel(pnlchoice, u"pnlchoicefooter"_s, "footer");
    lblchoicestate = StyledLabel(pnlchoicefooter, u"lblchoicestate"_s, QString(), "status");
    btnback = StyledButton(pnlchoicefooter, u"btnback"_s, u"返回"_s, "danger");
}

// Must run after the three build functions, since it dereferences their widgets; every button and
// the pass timer go through GuardedHandler with the program's prompt, while the option choice,
// Enter and typing are plain callbacks on the widgets.
void Tfrm_shengci_Practice::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard = [&prompt, this](void (Tfrm_shengci_Practice::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(btn1, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btn1Click));
    connect(btn2, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btn2Click));
    connect(btnclose, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btncloseClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btnexitClick));
    connect(btnback, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btnbackClick));
    connect(btnjudge, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btnjudgeClick));
    connect(btnclear, &QPushButton::clicked, this, guard(&Tfrm_shengci_Practice::btnclearClick));
    connect(btnhint, &QToolButton::clicked, this, guard(&Tfrm_shengci_Practice::btnhintClick));
    connect(page->btn_wordsnd, &QToolButton::clicked, this, guard(&Tfrm_shengci_Practice::btn_wordsndClick));
    connect(CnSpeedButton2, &QToolButton::clicked, this, guard(&Tfrm_shengci_Practice::CnSpeedButton2Click));
    connect(&tim_pass, &QTimer::timeout, this, guard(&Tfrm_shengci_Practice::tim_passTimer));
    choices->onChosen = [this](int option) { rbaClick(option); };
    page->onEnter = [this] { judgeByEnter(); };
    page->onTyped = [this] { recogniseWhileTyping(); };
    // The two captions are not wired by signal; their clicks arrive through eventFilter below.
    for (QLabel* caption : { Label8, Label9 })
        caption->installEventFilter(this);
}

// Any mouse release on a caption counts as its click, whatever the button or the release point;
// the event then goes on to the base filter, so the caption still gets it.
bool Tfrm_shengci_Practice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label8)
            Label8Click();
        else if (watched == Label9)
            Label9Click();
    }
    return QWidget::eventFilter(watched, event);
}

// The loop's page is a local name for each page widget, not the member page; all three pages are
// stacked over the whole window and all are laid out on every resize, so showing another page
// needs no layout of its own.
void Tfrm_shengci_Practice::FormResize()
{
    for (QWidget* page : { pnl_init, pnlmain, pnlchoice })
        page->setGeometry(rect());
    layoutStartPage();
    layoutSpellingPage();
    layoutChoicePage();
}

void Tfrm_shengci_Practice::layoutStartPage()
{
    const int W = pnl_init->width();
    const int H = pnl_init->height();
    pnl_inittitle->setGeometry(0, 0, W, kTitleBarHeight);
    // The returned value is used as the right edge of the title and speaker row; the unit line
    // fills the rest with a 16-pixel right margin, so for W 800 and right 300 it runs from x 310
    // with width 474.
    const int right = PlaceRow({ lbltitle, CnSpeedButton1 }, 16, kTitleBarHeight, 10);
    lblunitinfo->setGeometry(right + 10, 0, qMax(0, W - right - 26), kTitleBarHeight);

    const int buttonWidth = 260;
    // btn1's bottom sits on the vertical middle, with btn2 and btnclose 80 and 160 below it; for H
    // 600 they start at y 250, 330 and 410.
    const int left = (W - buttonWidth) / 2;
    btn1->setGeometry(left, H / 2 - kButtonHeight, buttonWidth, kButtonHeight);
    btn2->setGeometry(left, btn1->y() + 80, buttonWidth, kButtonHeight);
    btnclose->setGeometry(left, btn1->y() + 160, buttonWidth, kButtonHeight);
    // The rule is at most 560 wide, keeping 20 pixels each side on narrow windows; it sits 22
    // above btn1 (y 228 for H 600), and the 56-high heading ends 10 above it (y 162).
    const int lineWidth = qMin(W - 40, 560);
    shp_unit->setGeometry((W - lineWidth) / 2, btn1->y() - 22, lineWidth, 4);
    lblfirsttop->setGeometry(shp_unit->x(), shp_unit->y() - 66, lineWidth, 56);
    Label3->setGeometry(0, H - kFooterHeight, W, kFooterHeight);
}

void Tfrm_shengci_Practice::layoutSpellingPage()
{
    page->layoutPage();
}

void Tfrm_shengci_Practice::layoutChoicePage()
{
    const int W = pnlchoice->width();
    const int H = pnlchoice->height();
    pnlchoicetitle->setGeometry(0, 0, W, kTitleBarHeight);
    const int right = PlaceRow({ Label7, CnSpeedButton2 }, 16, kTitleBarHeight, 10);
    // The direction row is pushed to the right edge with 40 pixels to spare, but never starts
    // closer than 10 pixels to the title row.
    const int choiceWidth = rbchinese->sizeHint().width() + Label8->sizeHint().width()
        + rbenglish->sizeHint().width() + Label9->sizeHint().width() + 40;
    PlaceRow({ rbchinese, Label8, rbenglish, Label9 }, qMax(right + 10, W - choiceWidth), kTitleBarHeight, 6);

    // The footer is 16 pixels taller than kFooterHeight and rises by the same amount; btnback is
    // centred in it 20 from the right, and the status line runs from x 20 to 20 pixels short of
    // the button.
    pnlchoicefooter->setGeometry(0, H - kFooterHeight - 16, W, kFooterHeight + 16);
    const QSize back(kButtonWidth, btnback->sizeHint().height());
    btnback->setGeometry(
        W - back.width() - 20, (pnlchoicefooter->height() - back.height()) / 2, back.width(), back.height());
    lblchoicestate->setGeometry(20, 0, qMax(0, btnback->x() - 40), pnlchoicefooter->height());

    // The option panel is centred in the space between the question and the footer.
    const int rowHeight = 56;
    // For an 800 by 600 window: footer y 540, spaceTop 154, spaceHeight 386, panel 520 by 224
    // placed at (140, 235); when the space is shorter than the panel, qMax keeps it directly under
    // the question.
    const int panelWidth = qMin(W - 40, 520);
    const int panelHeight = 4 * rowHeight;
    const int topicTop = kTitleBarHeight + 20;
    const int topicHeight = 70;
    const int spaceTop = topicTop + topicHeight;
    const int spaceHeight = pnlchoicefooter->y() - spaceTop;
    lbl_topic->setGeometry(10, topicTop, W - 20, topicHeight);
    choices->setGeometry(
        (W - panelWidth) / 2, spaceTop + qMax(0, (spaceHeight - panelHeight) / 2), panelWidth, panelHeight);
}

} // namespace lumoro
