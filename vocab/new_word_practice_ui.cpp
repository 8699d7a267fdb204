// The elements of the new-word practice, their wiring and the layout of its three pages.
#include "services/error_report.h"
#include "vocab/new_word_practice.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kTitleBarHeight = 64;
constexpr int kFooterHeight = 44;
constexpr int kAnswerHeight = 54;
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 50;

QLabel* ClickableCaption(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* label = StyledLabel(parent, name, text, "choice");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Lays a row of widgets out from the left at their size hints, centred vertically in `height`.
int PlaceRow(const QList<QWidget*>& widgets, int left, int height, int gap)
{
    for (QWidget* widget : widgets) {
        const QSize size = widget->sizeHint();
        widget->setGeometry(left, (height - size.height()) / 2, size.width(), size.height());
        left += size.width() + gap;
    }
    return left;
}

} // namespace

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

void Tfrm_shengci_Practice::buildSpellingPage()
{
    pnlmain = StyledPanel(this, u"pnlmain"_s, "page");
    pnlmaintitle = StyledPanel(pnlmain, u"pnlmaintitle"_s, "titlebar");
    lblchinese = StyledLabel(pnlmaintitle, u"lblchinese"_s, QString(), "title");
    btn_wordsnd = SpeakerButton(pnlmaintitle, u"btn_wordsnd"_s, {});
    rb_chinese = StyledRadio(pnlmaintitle, u"rb_chinese"_s, true);
    Label1 = ClickableCaption(pnlmaintitle, u"Label1"_s, u"朗读中文"_s);
    rb_english = StyledRadio(pnlmaintitle, u"rb_english"_s);
    Label2 = ClickableCaption(pnlmaintitle, u"Label2"_s, u"朗读英文"_s);

    lblstate = StyledLabel(pnlmain, u"lblstate"_s, QString(), "heading");
    lblstate->setAlignment(Qt::AlignCenter);
    lblwordhint = StyledLabel(pnlmain, u"lblwordhint"_s, QString(), "status");
    btnhint = new QToolButton(pnlmain);
    btnhint->setObjectName(u"btnhint"_s);
    btnhint->setText(u"单词提示"_s);
    btnhint->setToolTip(u"单词提示，点击后，做题次数会自动增加一次！"_s);
    btnhint->setCursor(Qt::PointingHandCursor);
    btnhint->setFocusPolicy(Qt::NoFocus);
    SetRole(btnhint, "link");
    txtword = new QLineEdit(pnlmain);
    txtword->setObjectName(u"txtword"_s);
    txtword->setAlignment(Qt::AlignCenter);
    txtword->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetRole(txtword, "answer");
    lblinfo = StyledLabel(pnlmain, u"lblinfo"_s, u"没有输入单词，请在此处输入单词！"_s, "notice");
    lblinfo->hide();
    lblxiaoshi = StyledLabel(pnlmain, u"lblxiaoshi"_s, QString(), "ok");
    lblxiaoshi->setWordWrap(true);
    lblxiaoshi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblxiaoshi->hide();
    btnclear = StyledButton(pnlmain, u"btnclear"_s, u"重新输入"_s, "secondary");
    btnjudge = StyledButton(pnlmain, u"btnjudge"_s, u"判断"_s, "action");
    btnexit = StyledButton(pnlmain, u"btnexit"_s, u"返回"_s, "danger");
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
    pnl_choice = new QWidget(pnlchoice);
    pnl_choice->setObjectName(u"pnl_choice"_s);
    auto* options = new QButtonGroup(pnl_choice);
    const char letters[] = { 'a', 'b', 'c', 'd' };
    for (int i = 0; i < 4; ++i) {
        const QString letter = QString(QLatin1Char(letters[i]));
        rb[size_t(i)] = StyledRadio(pnl_choice, u"rb"_s + letter);
        options->addButton(rb[size_t(i)], i);
        lbl[size_t(i)] = StyledLabel(pnl_choice, u"lbl"_s + letter, QString(), "option");
        lbl[size_t(i)]->setCursor(Qt::PointingHandCursor);
        lbl[size_t(i)]->setAttribute(Qt::WA_Hover);
    }
    pnlchoicefooter = StyledPanel(pnlchoice, u"pnlchoicefooter"_s, "footer");
    lblchoicestate = StyledLabel(pnlchoicefooter, u"lblchoicestate"_s, QString(), "status");
    btnback = StyledButton(pnlchoicefooter, u"btnback"_s, u"返回"_s, "danger");
}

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
    connect(btn_wordsnd, &QToolButton::clicked, this, guard(&Tfrm_shengci_Practice::btn_wordsndClick));
    connect(CnSpeedButton2, &QToolButton::clicked, this, guard(&Tfrm_shengci_Practice::CnSpeedButton2Click));
    connect(&Timer1, &QTimer::timeout, this, guard(&Tfrm_shengci_Practice::Timer1Timer));
    connect(&tim_hint, &QTimer::timeout, this, guard(&Tfrm_shengci_Practice::tim_hintTimer));
    connect(&timhint, &QTimer::timeout, this, guard(&Tfrm_shengci_Practice::timhintTimer));
    connect(&tim_pass, &QTimer::timeout, this, guard(&Tfrm_shengci_Practice::tim_passTimer));
    for (int i = 0; i < 4; ++i) {
        connect(rb[size_t(i)], &QRadioButton::toggled, this, [this, &prompt, i](bool checked) {
            if (checked)
                Guarded(prompt, [this, i] { rbaClick(i); });
        });
        lbl[size_t(i)]->installEventFilter(this);
    }
    for (QLabel* caption : { Label1, Label2, Label8, Label9 })
        caption->installEventFilter(this);
    txtword->installEventFilter(this);
}

bool Tfrm_shengci_Practice::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == txtword && type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        Guarded(m_state.prompt(), [this, key] { txtwordKeyUp(key); });
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != lbl[size_t(i)])
            continue;
        if (type == QEvent::MouseButtonRelease)
            Guarded(m_state.prompt(), [this, i] { lblaClick(i); });
        else if (type == QEvent::Enter)
            lblaMouseEnter(i);
        else if (type == QEvent::Leave)
            lblaMouseLeave(i);
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonRelease) {
        if (watched == Label1)
            Label1Click();
        else if (watched == Label2)
            Label2Click();
        else if (watched == Label8)
            Label8Click();
        else if (watched == Label9)
            Label9Click();
    }
    return QWidget::eventFilter(watched, event);
}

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
    const int right = PlaceRow({ lbltitle, CnSpeedButton1 }, 16, kTitleBarHeight, 10);
    lblunitinfo->setGeometry(right + 10, 0, qMax(0, W - right - 26), kTitleBarHeight);

    const int buttonWidth = 260;
    const int left = (W - buttonWidth) / 2;
    btn1->setGeometry(left, H / 2 - kButtonHeight, buttonWidth, kButtonHeight);
    btn2->setGeometry(left, btn1->y() + 80, buttonWidth, kButtonHeight);
    btnclose->setGeometry(left, btn1->y() + 160, buttonWidth, kButtonHeight);
    const int lineWidth = qMin(W - 40, 560);
    shp_unit->setGeometry((W - lineWidth) / 2, btn1->y() - 22, lineWidth, 4);
    lblfirsttop->setGeometry(shp_unit->x(), shp_unit->y() - 66, lineWidth, 56);
    Label3->setGeometry(0, H - kFooterHeight, W, kFooterHeight);
}

void Tfrm_shengci_Practice::layoutSpellingPage()
{
    const int W = pnlmain->width();
    const int H = pnlmain->height();
    pnlmaintitle->setGeometry(0, 0, W, kTitleBarHeight);
    int left = PlaceRow({ btn_wordsnd }, 16, kTitleBarHeight, 10);
    const int readingWidth = rb_chinese->sizeHint().width() + Label1->sizeHint().width()
        + rb_english->sizeHint().width() + Label2->sizeHint().width() + 40;
    lblchinese->setGeometry(left, 0, qMax(0, W - left - readingWidth - 16), kTitleBarHeight);
    PlaceRow({ rb_chinese, Label1, rb_english, Label2 }, W - readingWidth, kTitleBarHeight, 6);

    txtword->setGeometry((W - txtword->width()) / 2, H / 2 - 10, txtword->width(), kAnswerHeight);
    lblstate->setGeometry(0, kTitleBarHeight + 16, W, 44);
    const int hintHeight = lblwordhint->sizeHint().height();
    const int hintWidth = qMax(0, qMin(txtword->width() - btnhint->sizeHint().width() - 1, 460));
    lblwordhint->setGeometry(txtword->x(), txtword->y() - 2 - hintHeight, hintWidth, hintHeight);
    const QSize hintButton = btnhint->sizeHint();
    // A button taller than the tip line stays clear of the answer box.
    const int hintButtonTop = qMin(lblwordhint->y() - 3, txtword->y() - 2 - hintButton.height());
    btnhint->setGeometry(
        lblwordhint->geometry().right() + 2, hintButtonTop, hintButton.width(), hintButton.height());
    lblinfo->setGeometry(txtword->x(), txtword->geometry().bottom() + 6, qMax(txtword->width(), 420), 30);
    // The removal notice sits right of the box; a window too narrow for it there shows it under the
    // box instead, so that it is never cut.
    const int noticeLeft = txtword->geometry().right() + 2;
    if (W - 2 - noticeLeft >= 220) {
        lblxiaoshi->setGeometry(noticeLeft, txtword->y(), W - 2 - noticeLeft, 3 * kAnswerHeight / 2);
    } else {
        lblxiaoshi->setGeometry(
            txtword->x(), lblinfo->geometry().bottom() + 2, qMax(txtword->width(), W - 2 * txtword->x()), 30);
    }

    const int buttonsTop = qMin(txtword->geometry().bottom() + 72, H - kButtonHeight - 12);
    btnjudge->setGeometry((W - kButtonWidth) / 2, buttonsTop, kButtonWidth, kButtonHeight);
    btnclear->setGeometry(btnjudge->x() - 160, buttonsTop, kButtonWidth, kButtonHeight);
    btnexit->setGeometry(btnjudge->x() + 160, buttonsTop, kButtonWidth, kButtonHeight);
}

void Tfrm_shengci_Practice::layoutChoicePage()
{
    const int W = pnlchoice->width();
    const int H = pnlchoice->height();
    pnlchoicetitle->setGeometry(0, 0, W, kTitleBarHeight);
    const int right = PlaceRow({ Label7, CnSpeedButton2 }, 16, kTitleBarHeight, 10);
    const int choiceWidth = rbchinese->sizeHint().width() + Label8->sizeHint().width()
        + rbenglish->sizeHint().width() + Label9->sizeHint().width() + 40;
    PlaceRow({ rbchinese, Label8, rbenglish, Label9 }, qMax(right + 10, W - choiceWidth), kTitleBarHeight, 6);

    pnlchoicefooter->setGeometry(0, H - kFooterHeight - 16, W, kFooterHeight + 16);
    const QSize back(kButtonWidth, btnback->sizeHint().height());
    btnback->setGeometry(
        W - back.width() - 20, (pnlchoicefooter->height() - back.height()) / 2, back.width(), back.height());
    lblchoicestate->setGeometry(20, 0, qMax(0, btnback->x() - 40), pnlchoicefooter->height());

    // The option panel is centred in the space between the question and the footer.
    const int rowHeight = 56;
    const int panelWidth = qMin(W - 40, 520);
    const int panelHeight = 4 * rowHeight;
    const int topicTop = kTitleBarHeight + 20;
    const int topicHeight = 70;
    const int spaceTop = topicTop + topicHeight;
    const int spaceHeight = pnlchoicefooter->y() - spaceTop;
    lbl_topic->setGeometry(10, topicTop, W - 20, topicHeight);
    pnl_choice->setGeometry(
        (W - panelWidth) / 2, spaceTop + qMax(0, (spaceHeight - panelHeight) / 2), panelWidth, panelHeight);
    for (int i = 0; i < 4; ++i) {
        const QSize radio = rb[size_t(i)]->sizeHint();
        rb[size_t(i)]->setGeometry(
            12, i * rowHeight + (rowHeight - radio.height()) / 2, radio.width(), radio.height());
        lbl[size_t(i)]->setGeometry(
            radio.width() + 20, i * rowHeight, panelWidth - radio.width() - 24, rowHeight);
    }
}

} // namespace lumoro
