// The elements of the spelling drill, their wiring and their layout.
#include "drills/word_spelling.h"
#include "services/error_report.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kTitleBarHeight = 64;
constexpr int kAnswerHeight = 54;
constexpr int kAnswerWidthAtLeast = 380;

// The wrong-answer picture: the main window's own when there is one, else a red cross like it.
QPixmap WrongPicture(ProgramState& state)
{
    if (state.mainWindow != nullptr) {
        if (const auto* picture = state.mainWindow->mainWindowWidget()->findChild<QLabel*>(u"imgwrong"_s)) {
            const QPixmap pixmap = picture->pixmap();
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xe5, 0x39, 0x35), 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(10, 10, 38, 38);
    painter.drawLine(38, 10, 10, 38);
    return pixmap;
}

} // namespace

void Tfrm_WordPinXie::buildElements()
{
    pnltitle = StyledPanel(this, u"pnltitle"_s, "titlebar");
    lblchinese = StyledLabel(pnltitle, u"lblchinese"_s, QString(), "title");
    btn_wordsnd = SpeakerButton(pnltitle, u"btn_wordsnd"_s);
    rb_chinese = StyledRadio(pnltitle, u"rb_chinese"_s, true);
    Label1 = StyledLabel(pnltitle, u"Label1"_s, u"朗读中文"_s, "choice");
    rb_english = StyledRadio(pnltitle, u"rb_english"_s);
    Label2 = StyledLabel(pnltitle, u"Label2"_s, u"朗读英文"_s, "choice");
    for (QLabel* caption : { Label1, Label2 })
        caption->setCursor(Qt::PointingHandCursor);

    pnlwordmain = StyledPanel(this, u"pnlwordmain"_s, "page");
    lblstate = StyledLabel(pnlwordmain, u"lblstate"_s, QString(), "heading");
    lblstate->setAlignment(Qt::AlignCenter);
    lblwordhint = StyledLabel(pnlwordmain, u"lblwordhint"_s, QString(), "word");
    lblwordhint->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lblwordhint->hide();
    lblinfohint = StyledLabel(pnlwordmain, u"lblinfohint"_s, QString(), "status");
    btninfohint = new QToolButton(pnlwordmain);
    btninfohint->setObjectName(u"btninfohint"_s);
    btninfohint->setText(u"查看提示"_s);
    btninfohint->setCursor(Qt::PointingHandCursor);
    btninfohint->setFocusPolicy(Qt::NoFocus);
    SetRole(btninfohint, "link");
    txtword = new QLineEdit(pnlwordmain);
    txtword->setObjectName(u"txtword"_s);
    txtword->setAlignment(Qt::AlignCenter);
    txtword->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtword->setToolTip(u"如拼写的错误次数超过3次，将自动加入生词本。"_s);
    SetRole(txtword, "answer");
    lblinfo = StyledLabel(pnlwordmain, u"lblinfo"_s, u"没有输入单词，请在此处输入单词！"_s, "notice");
    lblinfo->hide();
    imgwrong = new QLabel(pnlwordmain);
    imgwrong->setObjectName(u"imgwrong"_s);
    imgwrong->setPixmap(WrongPicture(m_state));
    imgwrong->setScaledContents(true);
    imgwrong->hide();
    btnhint = StyledButton(pnlwordmain, u"btnhint"_s, u"查看提示"_s, "secondary");
    btnfav = StyledButton(pnlwordmain, u"btnfav"_s, u"加入生词本"_s, "secondary");
    btnclear = StyledButton(pnlwordmain, u"btnclear"_s, u"清除单词"_s, "secondary");
    btnjudge = StyledButton(pnlwordmain, u"btnjudge"_s, u"判断"_s, "action");
    btnexit = StyledButton(pnlwordmain, u"btnexit"_s, u"返回"_s, "danger");
}

void Tfrm_WordPinXie::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard = [&prompt, this](void (Tfrm_WordPinXie::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(btnjudge, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnjudgeClick));
    connect(btnfav, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnfavClick));
    connect(btnclear, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnclearClick));
    connect(btnexit, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnexitClick));
    connect(btnhint, &QPushButton::clicked, this, guard(&Tfrm_WordPinXie::btnhintClick));
    connect(btninfohint, &QToolButton::clicked, this, guard(&Tfrm_WordPinXie::btnhintClick));
    connect(btn_wordsnd, &QToolButton::clicked, this, guard(&Tfrm_WordPinXie::btn_wordsndClick));
    connect(&Timer1, &QTimer::timeout, this, guard(&Tfrm_WordPinXie::Timer1Timer));
    connect(&timpd, &QTimer::timeout, this, guard(&Tfrm_WordPinXie::timpdTimer));
    connect(&timhint, &QTimer::timeout, this, guard(&Tfrm_WordPinXie::timhintTimer));
    connect(&tim_hint, &QTimer::timeout, this, guard(&Tfrm_WordPinXie::tim_hintTimer));
    txtword->installEventFilter(this);
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);
}

bool Tfrm_WordPinXie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtword && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        Guarded(m_state.prompt(), [this, key] { txtwordKeyUp(key); });
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1)
            Label1Click();
        else if (watched == Label2)
            Label2Click();
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_WordPinXie::pnlwordmainResize()
{
    const int W = width();
    pnltitle->setGeometry(0, 0, W, kTitleBarHeight);
    pnlwordmain->setGeometry(0, kTitleBarHeight, W, qMax(0, height() - kTitleBarHeight));
    const int H = pnlwordmain->height();

    // Title bar: the speaker, the meaning, and the reading choice on the right.
    btn_wordsnd->move(16, (kTitleBarHeight - btn_wordsnd->height()) / 2);
    int right = W - 16;
    for (QWidget* widget : { static_cast<QWidget*>(Label2), static_cast<QWidget*>(rb_english),
             static_cast<QWidget*>(Label1), static_cast<QWidget*>(rb_chinese) }) {
        const QSize size = widget->sizeHint();
        right -= size.width();
        widget->setGeometry(right, (kTitleBarHeight - size.height()) / 2, size.width(), size.height());
        right -= widget == rb_english ? 18 : 4;
    }
    const int meaningLeft = btn_wordsnd->x() + btn_wordsnd->width() + 12;
    lblchinese->setGeometry(meaningLeft, 0, qMax(0, right - meaningLeft - 8), kTitleBarHeight);

    // The answer box: 5/12 of the area's width, at least 380, centred, its top at half height.
    const int boxWidth = qMax(W * 5 / 12, kAnswerWidthAtLeast);
    const QRect box((W - boxWidth) / 2, H / 2, boxWidth, kAnswerHeight);
    txtword->setGeometry(box);
    lblinfo->setGeometry(box.x(), box.bottom() + 1 + 8, qMax(boxWidth, 420), 30);
    const QSize more = btninfohint->sizeHint();
    const int ruleHeight = qMax(lblinfohint->sizeHint().height(), more.height());
    const int ruleTop = box.y() - 4 - ruleHeight;
    lblinfohint->setGeometry(box.x(), ruleTop, qMax(0, boxWidth - more.width() - 6), ruleHeight);
    btninfohint->setGeometry(box.right() + 1 - more.width(), ruleTop, more.width(), ruleHeight);
    imgwrong->setGeometry(box.right() + 1 + 10, box.y() + (kAnswerHeight - 48) / 2, 48, 48);

    lblstate->setGeometry(0, 12, W, 44);
    const int hintTop = lblstate->y() + lblstate->height() + 4;
    m_hintHeight = qMax(0, box.y() - hintTop);
    lblwordhint->setGeometry(0, hintTop, W, lblwordhint->isVisible() ? lblwordhint->height() : m_hintHeight);

    const QList<QPushButton*> buttons { btnhint, btnfav, btnclear, btnjudge, btnexit };
    constexpr int gap = 12;
    int rowWidth = -gap;
    for (QPushButton* button : buttons)
        rowWidth += button->sizeHint().width() + gap;
    int left = (W - rowWidth) / 2;
    const int top = qMin(lblinfo->y() + lblinfo->height() + 14, H - 60);
    for (QPushButton* button : buttons) {
        const QSize size = button->sizeHint();
        button->setGeometry(left, top, size.width(), size.height());
        left += size.width() + gap;
    }
}

} // namespace lumoro
