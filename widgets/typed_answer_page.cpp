/*
 * Builds and lays out the page on which a drill's pupil types a word: a title bar, a centred
 * answer box, and the pictures, notices, hint, rule line and buttons placed around it by hand in
 * layoutPage whenever the page resizes or the answer width changes. The constructor builds the
 * title bar, then the answer area, then wires the timers, and last attaches AnswerKeys to the box
 * so that each key release reaches txtwordKeyUp. Five timers drive the passing elements: the rule
 * line rotates, the empty-box notice and the judgement pictures hide themselves, the hint shrinks
 * a pixel per tick, and the drill's notice hides after one shot.
 */
#include "widgets/typed_answer_page.h"

#include "services/error_report.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/answer_keys.h"
#include "widgets/guarded_handler.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kTitleBarHeight = 64;
constexpr int kAnswerHeight = 54;
// Lower bound of the default answer width; a width given through setAnswerWidth replaces both this
// and the 5/12 share.
constexpr int kAnswerWidthAtLeast = 380;
constexpr int kPictureSize = 48;
// Space between neighbouring drill buttons; layoutPage starts the row width at minus this so that
// n buttons count only n-1 gaps.
constexpr int kButtonGap = 12;
// A notice needs this much room right of the box; a narrower window shows it under the box.
constexpr int kNoticeWidthAtLeast = 220;

} // namespace

TypedAnswerPage::TypedAnswerPage(ProgramState& state, const Setup& setup, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_rules(setup.rules)
{
    // Without this attribute a plain QWidget subclass does not paint the style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    SetRole(this, "page");
    buildTitleBar();
    buildAnswerArea(setup);
    connectTimers();
    // Created only once the answer box exists; every key it reports goes to txtwordKeyUp.
    new AnswerKeys(txtword, m_state.prompt(), [this](int key) { txtwordKeyUp(key); });
}

TypedAnswerPage::~TypedAnswerPage()
{
    // Releases m_keyClick, the channel txtwordKeyUp plays its clicks on.
    IgnoreFailure("freeing the key-click channel", [this] { m_state.audio().freeChannel(m_keyClick); });
}

void TypedAnswerPage::buildTitleBar()
{
    titleBar = StyledPanel(this, u"pnltitle"_s, "titlebar");
    lblchinese = StyledLabel(titleBar, u"lblchinese"_s, QString(), "title");
    btn_wordsnd = SpeakerButton(titleBar, u"btn_wordsnd"_s);
    rb_chinese = StyledRadio(titleBar, u"rb_chinese"_s, true);
    Label1 = ClickableCaption(titleBar, u"Label1"_s, u"朗读中文"_s);
    rb_english = StyledRadio(titleBar, u"rb_english"_s);
    Label2 = ClickableCaption(titleBar, u"Label2"_s, u"朗读英文"_s);
    // The captions' events pass through this page first, so that eventFilter can turn a click on a
    // caption into checking its radio button.
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);
}

void TypedAnswerPage::buildAnswerArea(const Setup& setup)
{
    lblstate = StyledLabel(this, u"lblstate"_s, QString(), "heading");
    lblstate->setAlignment(Qt::AlignCenter);
    hint = StyledLabel(this, setup.hintName, QString(), "word");
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    hint->hide();
    ruleLine = StyledLabel(this, setup.ruleLineName, QString(), "status");
    ruleLink = LinkButton(this, setup.linkName, setup.linkCaption, setup.linkHint);
    txtword = new QLineEdit(this);
    txtword->setObjectName(u"txtword"_s);
    txtword->setAlignment(Qt::AlignCenter);
    // Keys go into the box directly, with no input-method composition in between.
    txtword->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtword->setToolTip(setup.answerHint);
    SetRole(txtword, "answer");
    // Hidden until txtwordKeyUp sees an empty box; emptyNoticeTimer hides it again.
    lblinfo = StyledLabel(this, u"lblinfo"_s, u"没有输入单词，请在此处输入单词！"_s, "notice");
    lblinfo->hide();
    imgwrong = new QLabel(this);
    imgwrong->setObjectName(u"imgwrong"_s);
    // Both pictures start hidden; showWrong and showRight show one at a time.
    imgwrong->setPixmap(JudgementPicture(m_state, false));
    imgwrong->setScaledContents(true);
    imgwrong->hide();
    imgright = new QLabel(this);
    imgright->setObjectName(u"imgright"_s);
    imgright->setPixmap(JudgementPicture(m_state, true));
    imgright->setScaledContents(true);
    imgright->hide();
    // The drill's own notice, shown by showNotice and placed by layoutPage either right of the
    // pictures or under the box.
    notice = StyledLabel(this, u"lblxiaoshi"_s, QString(), "ok");
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notice->hide();
}

void TypedAnswerPage::connectTimers()
{
    ruleTimer.setInterval(3600);
    emptyTimer.setInterval(1000);
    judgementTimer.setInterval(1500);
    hintTimer.setInterval(15);
    // Single-shot with no fixed interval: showNotice starts it with the duration of each notice.
    noticeTimer.setSingleShot(true);
    Prompt& prompt = m_state.prompt();
    // Wraps a member handler with GuardedHandler and the prompt; the judgement and notice timers
    // are connected without this wrapper.
    const auto guard = [&prompt, this](void (TypedAnswerPage::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(&ruleTimer, &QTimer::timeout, this, guard(&TypedAnswerPage::ruleTimerTimer));
    connect(&emptyTimer, &QTimer::timeout, this, guard(&TypedAnswerPage::emptyNoticeTimer));
    connect(&judgementTimer, &QTimer::timeout, this, [this] { hideJudgement(); });
    connect(&hintTimer, &QTimer::timeout, this, guard(&TypedAnswerPage::hintTimerTimer));
    connect(&noticeTimer, &QTimer::timeout, this, &TypedAnswerPage::hideNotice);
}

bool TypedAnswerPage::eventFilter(QObject* watched, QEvent* event)
{
    // A release on a caption checks its radio button; the event is still passed to the base class,
    // so the caption handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1)
            rb_chinese->setChecked(true);
        else if (watched == Label2)
            rb_english->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void TypedAnswerPage::showWord(const QString& meaning, const QString& position)
{
    // Re-enables the box and the link that showNoWord disabled, then every drill button.
    for (QWidget* control : std::initializer_list<QWidget*> { txtword, ruleLink })
        control->setEnabled(true);
    for (QPushButton* button : std::as_const(buttons))
        button->setEnabled(true);
    // Two leading spaces keep the meaning off the speaker button.
    lblchinese->setText(u"  "_s + meaning);
    lblstate->setText(position);
    txtword->clear();
    txtword->setFocus();
}

void TypedAnswerPage::showNoWord(const QString& meaning, const QString& position)
{
    txtword->clear();
    txtword->setEnabled(false);
    ruleLink->setEnabled(false);
    lblchinese->setText(meaning);
    lblstate->setText(position);
}

bool TypedAnswerPage::readsEnglish() const
{
    return rb_english->isChecked();
}

QString TypedAnswerPage::typed() const
{
    return txtword->text();
}

void TypedAnswerPage::clearAnswer()
{
    txtword->clear();
    txtword->setFocus();
}

void TypedAnswerPage::showWrong()
{
    // The other picture is hidden first so only one judgement shows; restarting the timer counts
    // the 1500 ms from the latest judgement.
    imgright->hide();
    imgwrong->show();
    imgwrong->raise();
    judgementTimer.start();
}

void TypedAnswerPage::showRight()
{
    imgwrong->hide();
    imgright->show();
    imgright->raise();
    judgementTimer.start();
}

void TypedAnswerPage::hideJudgement()
{
    // Stopping the timer means a direct call also drops the timeout still pending.
    judgementTimer.stop();
    imgwrong->hide();
    imgright->hide();
}

void TypedAnswerPage::showNotice(const QString& text, int milliseconds)
{
    notice->setText(text);
    notice->show();
    notice->raise();
    // start(milliseconds) restarts the count, so a second notice replaces the first and gets its
    // full time.
    noticeTimer.start(milliseconds);
}

void TypedAnswerPage::hideNotice()
{
    noticeTimer.stop();
    notice->hide();
}

void TypedAnswerPage::startHint(const QString& word)
{
    ruleLine->hide();
    hint->setText(word);
    // Each hint starts at the full height layoutPage computed; hintTimerTimer then takes one pixel
    // off every 15 ms, so a 240-pixel hint lasts about 3.6 s.
    hint->resize(hint->width(), m_hintHeight);
    hint->show();
    hint->raise();
    hintTimer.start();
}

void TypedAnswerPage::setAnswerWidth(int width)
{
    m_answerWidth = width;
    // Relays the page at once so the new width takes effect without waiting for a resize.
    layoutPage();
}

QPushButton* TypedAnswerPage::addButton(const QString& name, const QString& text, const char* role)
{
    QPushButton* button = StyledButton(this, name, text, role);
    // The order of the list is the left-to-right order of the row; the button is placed at the
    // next layoutPage.
    buttons.append(button);
    return button;
}

void TypedAnswerPage::startRules()
{
    // The rule line starts with its first rule rather than blank until the timer's first turn.
    m_rulePhase = 0;
    // Shows rule 0 at once and moves the phase to 1 before the timer's first turn.
    ruleTimerTimer();
    ruleTimer.start();
}

void TypedAnswerPage::stopRules()
{
    ruleTimer.stop();
    hintTimer.stop();
}

void TypedAnswerPage::txtwordKeyUp(int key)
{
    // The empty check comes before the Enter check, so Enter in an empty box only shows the
    // notice; restarting emptyTimer keeps the notice up for 1000 ms after the latest key.
    if (txtword->text().isEmpty()) {
        lblinfo->show();
        lblinfo->raise();
        emptyTimer.start();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (onEnter)
            onEnter();
        return;
    }
    // The click plays sndsoft/tip.mp3 from the data path on the page's own channel, then the drill
    // sees what is typed so far.
    IgnoreFailure("playing the key click",
        [this] { PlaySoundFile(m_state.audio(), m_keyClick, m_state.dataPath(u"sndsoft/tip.mp3"_s)); });
    if (onTyped)
        onTyped();
}

void TypedAnswerPage::ruleTimerTimer()
{
    // With no rules the line is left as it is, which also avoids a modulo by zero below.
    if (m_rules.isEmpty())
        return;
    ruleLine->setText(m_rules.at(m_rulePhase % m_rules.size()));
    // The phase cycles 0 to size-1; with three rules the line shows rule 0, 1, 2, 0 and so on.
    m_rulePhase = (m_rulePhase + 1) % int(m_rules.size());
}

void TypedAnswerPage::emptyNoticeTimer()
{
    lblinfo->hide();
    emptyTimer.stop();
}

void TypedAnswerPage::hintTimerTimer()
{
    // At height 0 the hint stops, hides and gets its full height back for the next startHint, and
    // the rule line shows again.
    const int height = hint->height() - 1;
    if (height > 0) {
        hint->resize(hint->width(), height);
        return;
    }
    hintTimer.stop();
    hint->hide();
    hint->resize(hint->width(), m_hintHeight);
    ruleLine->show();
}

void TypedAnswerPage::resizeEvent(QResizeEvent* event)
{
    // The base class runs first so that width() and height() already hold the new size.
    QWidget::resizeEvent(event);
    layoutPage();
}

void TypedAnswerPage::layoutPage()
{
    const int W = width();
    const int H = height();

    // Title bar: the speaker, the meaning, and the reading choice on the right.
    titleBar->setGeometry(0, 0, W, kTitleBarHeight);
    btn_wordsnd->move(16, (kTitleBarHeight - btn_wordsnd->height()) / 2);
    // The four size hints plus 4 px within each button-and-caption pair and 18 px between the
    // pairs; the group ends 16 px from the right edge.
    const int readingWidth = rb_chinese->sizeHint().width() + Label1->sizeHint().width()
        + rb_english->sizeHint().width() + Label2->sizeHint().width() + 4 + 18 + 4;
    const int readingLeft = W - 16 - readingWidth;
    PlaceRow({ rb_chinese, Label1 }, readingLeft, kTitleBarHeight, 4);
    // Label1's right() plus 1 is the first pixel past it; the English pair starts 18 px beyond
    // that.
    PlaceRow({ rb_english, Label2 }, Label1->geometry().right() + 1 + 18, kTitleBarHeight, 4);
    const int meaningLeft = btn_wordsnd->x() + btn_wordsnd->width() + 12;
    // The meaning fills from 12 px past the speaker to 8 px before the reading choice, and is zero
    // wide if that space runs out.
    lblchinese->setGeometry(meaningLeft, 0, qMax(0, readingLeft - meaningLeft - 8), kTitleBarHeight);

    // The answer box, centred, its top at half the area under the title bar.
    const int areaTop = kTitleBarHeight;
    const int areaHeight = qMax(0, H - areaTop);
    // A set width wins; otherwise 5/12 of the page but at least 380, capped at the page width.
    // W=1200 gives 500, W=600 gives 380, W=300 gives 300.
    const int boxWidth = qMin(W, m_answerWidth > 0 ? m_answerWidth : qMax(W * 5 / 12, kAnswerWidthAtLeast));
    // The box's top is halfway down the area under the title bar: H=664 leaves 600 pixels, so the
    // top is at 64+300=364.
    const QRect box((W - boxWidth) / 2, areaTop + areaHeight / 2, boxWidth, kAnswerHeight);
    txtword->setGeometry(box);
    // 8 px under the box and at least 420 px wide, even when the box is narrower.
    lblinfo->setGeometry(box.x(), box.bottom() + 1 + 8, qMax(boxWidth, 420), 30);

    // The rule line just above the box, its link at the box's right end. A rule longer than the
    // box reaches further left rather than being cut.
    const QSize link = ruleLink->sizeHint();
    const int ruleHeight = qMax(ruleLine->sizeHint().height(), link.height());
    const int ruleTop = box.y() - 4 - ruleHeight;
    const int linkLeft = box.right() + 1 - link.width();
    // Polishing first makes fontMetrics carry the style sheet's font before the rules are
    // measured.
    ruleLine->ensurePolished();
    int widestRule = 0;
    for (const QString& rule : std::as_const(m_rules))
        widestRule = qMax(widestRule, ruleLine->fontMetrics().horizontalAdvance(rule) + 4);
    // At least the box width less the link and its 6-px gap, widened to fit the widest rule, yet
    // never starting left of 8 px. Box at x=350, 500 wide, link 80: linkLeft 770, base 414; a
    // 600-px rule gives min(600, 756)=600, so the line starts at x=164.
    const int ruleWidth = qMin(qMax(boxWidth - link.width() - 6, widestRule), qMax(0, linkLeft - 6 - 8));
    ruleLine->setGeometry(linkLeft - 6 - ruleWidth, ruleTop, ruleWidth, ruleHeight);
    ruleLink->setGeometry(linkLeft, ruleTop, link.width(), ruleHeight);

    // The judgement pictures 10 pixels right of the box, centred on it.
    const QRect picture(
        box.right() + 1 + 10, box.y() + (kAnswerHeight - kPictureSize) / 2, kPictureSize, kPictureSize);
    imgwrong->setGeometry(picture);
    imgright->setGeometry(picture);

    // The position line on top; the hint fills the space between it and the answer box (over the
    // rule line, which gives way to it).
    lblstate->setGeometry(0, areaTop + 12, W, 44);
    const int hintTop = lblstate->y() + lblstate->height() + 4;
    // With lblstate at 76 and 44 high, the hint starts at 124; a box top of 364 leaves 240 pixels
    // for it.
    m_hintHeight = qMax(0, box.y() - hintTop);
    // A hint that is shrinking keeps its current height, capped at the new space, so a resize does
    // not restart the shrink.
    hint->setGeometry(0, hintTop, W, hint->isVisible() ? qMin(hint->height(), m_hintHeight) : m_hintHeight);

    // The buttons in one centred row under the empty-box notice.
    int rowWidth = -kButtonGap;
    for (QPushButton* button : std::as_const(buttons))
        rowWidth += button->sizeHint().width() + kButtonGap;
    int left = qMax(0, (W - rowWidth) / 2);
    // 14 px under the empty-box notice, but never lower than 60 px above the page's bottom.
    const int buttonsTop = qMin(lblinfo->y() + lblinfo->height() + 14, H - 60);
    for (QPushButton* button : std::as_const(buttons)) {
        const QSize size = button->sizeHint();
        button->setGeometry(left, buttonsTop, size.width(), size.height());
        left += size.width() + kButtonGap;
    }

    // The drill's notice right of the picture, or under the box when the window is too narrow.
    const int noticeLeft = picture.right() + 1 + 8;
    // The notice needs kNoticeWidthAtLeast before the 8-px right margin; if it fits it spans from
    // 13 px above the box to 81 px high, else it takes lblinfo's position under the box.
    if (W - 8 - noticeLeft >= kNoticeWidthAtLeast)
        notice->setGeometry(
            noticeLeft, box.y() - kAnswerHeight / 4, W - 8 - noticeLeft, 3 * kAnswerHeight / 2);
    else
        notice->setGeometry(box.x(), lblinfo->y(), qMax(boxWidth, W - 2 * box.x()), 30);
}

} // namespace lumoro
