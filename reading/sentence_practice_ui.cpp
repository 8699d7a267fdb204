// Sentence practice: the elements, their layout and their connections.
#include "reading/sentence_practice.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/choice_options.h"
#include "widgets/guarded_handler.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Pixel sizes of the title bar, footer, wide and narrow replay button, and the square tick or
// cross picture.
constexpr int kTitleBarHeight = 64;
constexpr int kFooterHeight = 52;
constexpr int kListenWidth = 200;
constexpr int kIconWidth = 70;
constexpr int kPictureSide = 64;

// One entry of the font size box: its caption, and the point size stored as item data.
struct FontSize
{
    const char16_t* caption;
    int points;
};

// The first entry is the one shown when the box opens, since the first added item becomes current.
constexpr FontSize kFontSizes[] = {
    { u"默认句子字号(22号)", 22 },
    { u"句子字号变小(18号)", 18 },
    { u"句子字号变大(26号)", 26 },
    { u"句子字号变大(30号)", 30 },
    { u"句子字号变大(36号)", 36 },
    { u"句子字号变大(44号)", 44 },
};

} // namespace

SentencePracticeColours PracticeColours()
{
    // Given in the struct's field order: page, option, hover, correct.
    return { QColor(0xff, 0xfd, 0xf5), QColor(0x39, 0x49, 0xab), QColor(0x00, 0x79, 0x6b),
        QColor(0xc6, 0x28, 0x28) };
}

Tfrm_jzlx::Tfrm_jzlx(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
    , m_span(state.audio(), state.soundBuffer)
{
    setObjectName(u"frm_jzlx"_s);
    setWindowTitle(u"句子练习"_s);
    // One shot per answer: each start yields exactly one next question. Every start passes its own
    // pause, which replaces this interval.
    Timer1.setSingleShot(true);
    Timer1.setInterval(2000);
    buildElements();
    connectHandlers();
}

void Tfrm_jzlx::buildElements()
{
    // Without this attribute the style sheet would not paint the page background of this plain
    // widget.
    setAttribute(Qt::WA_StyledBackground);
    SetRole(this, "page");
    setStyleSheet(ActivityStyleSheet());

    pnltop = StyledPanel(this, u"pnltop"_s, "titlebar");
    lbltitle = StyledLabel(pnltop, u"lbltitle"_s, u" 句子练习 "_s, "title");
    lblfirsttop = StyledLabel(pnltop, u"lblfirsttop"_s, u"（只有1次选择机会噢）"_s, "subtitle");
    rbLesson = StyledRadio(pnltop, u"rbLesson"_s, true);
    Label5 = ClickableCaption(pnltop, u"Label5"_s, u"听音练习"_s);
    RBtranse = StyledRadio(pnltop, u"RBtranse"_s);
    Label6 = ClickableCaption(pnltop, u"Label6"_s, u"翻译练习"_s);
    cmb_zihao = new QComboBox(pnltop);
    cmb_zihao->setObjectName(u"cmb_zihao"_s);
    cmb_zihao->setFocusPolicy(Qt::NoFocus);
    for (const FontSize& size : kFontSizes)
        cmb_zihao->addItem(QString::fromUtf16(size.caption), size.points);
    cmb_zihao->setStyleSheet(u"QComboBox { font-size: 16px; padding: 4px 8px; }"_s);

    pnlmain = StyledPanel(this, u"pnlmain"_s, "page");
    btnlesson = StyledButton(pnlmain, u"btnlesson"_s, u" 再听一次"_s, "secondary");
    btnlesson->setToolTip(u"点击我，听一下读音"_s);
    btnlesson->setIcon(SpeakerIcon());
    btnlesson->setIconSize(QSize(32, 32));
    lbltopic = StyledLabel(pnlmain, u"lbltopic"_s, QString(), "heading");
    lbltopic->setWordWrap(true);
    lbltopic->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Option labels wrap so long sentences stay inside the width FormResize gives them.
    choices = new ChoiceOptions(m_state, pnlmain);
    for (QLabel* option : choices->lbl)
        option->setWordWrap(true);
    imgright = new QLabel(pnlmain);
    imgright->setObjectName(u"imgright"_s);
    imgwrong = new QLabel(pnlmain);
    imgwrong->setObjectName(u"imgwrong"_s);
    for (QLabel* picture : { imgright, imgwrong }) {
        // JudgementPicture takes true for the tick (imgright) and false for the cross.
        picture->setPixmap(JudgementPicture(m_state, picture == imgright));
        picture->setScaledContents(true);
        picture->hide();
    }

    // The notice is a child of the window, not of pnlmain, so it stays visible when showNoQuestion
    // hides pnlmain.
    lblnotice = StyledLabel(this, u"lblnotice"_s, QString(), "heading");
    lblnotice->setWordWrap(true);
    lblnotice->setAlignment(Qt::AlignCenter);
    lblnotice->hide();

    pnlbottom = StyledPanel(this, u"pnlbottom"_s, "footer");
    lblstate = StyledLabel(
        pnlbottom, u"lblstate"_s, u"通过上面的练习，达到巩固生词，记忆单词的目的。"_s, "status");
    // Has to follow the filling of cmb_zihao, since the size is read from the current item's data.
    applyFontSize();
}

void Tfrm_jzlx::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard
        = [&prompt, this](void (Tfrm_jzlx::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(&Timer1, &QTimer::timeout, this, guard(&Tfrm_jzlx::Timer1Timer));
    connect(&m_span.FTimer, &QTimer::timeout, this, guard(&Tfrm_jzlx::FTimerTimer));
    connect(btnlesson, &QPushButton::clicked, this, guard(&Tfrm_jzlx::btnlessonClick));
    // toggled fires for the button being unchecked as well. Reacting only to checked means one
    // switch runs exactly one mode handler.
    connect(rbLesson, &QRadioButton::toggled, this, [this, &prompt](bool checked) {
        if (checked)
            Guarded(prompt, [this] { rbLessonClick(); });
    });
    connect(RBtranse, &QRadioButton::toggled, this, [this, &prompt](bool checked) {
        if (checked)
            Guarded(prompt, [this] { RBtranseClick(); });
    });
    // A click on the mode already chosen changes nothing that toggled() would report.
    for (QRadioButton* mode : { rbLesson, RBtranse }) {
        // pressed records the state before the click changes it. For example, pressing the already
        // checked rbLesson stores true, and clicked then tries restartWithoutQuestion. An
        // unchecked button is left to toggled.
        connect(mode, &QRadioButton::pressed, this, [this, mode] { m_modeWasChecked = mode->isChecked(); });
        connect(mode, &QRadioButton::clicked, this, [this, &prompt, mode] {
            if (m_modeWasChecked)
                Guarded(prompt, [this, mode] { restartWithoutQuestion(mode); });
        });
    }
    connect(cmb_zihao, &QComboBox::currentIndexChanged, this, guard(&Tfrm_jzlx::cmb_zihaoChange));
    choices->onChosen = [this](int option) { Answer(option); };
    // The captions are plain labels, so their clicks are caught through eventFilter.
    for (QLabel* caption : { Label5, Label6 })
        caption->installEventFilter(this);
}

bool Tfrm_jzlx::eventFilter(QObject* watched, QEvent* event)
{
    // A release on either caption runs its click handler. The event still goes on to the base
    // filter.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label5 || watched == Label6)) {
        Guarded(m_state.prompt(), [this, watched] {
            if (watched == Label5)
                Label5Click();
            else
                Label6Click();
        });
    }
    return ActivityWindow::eventFilter(watched, event);
}

void Tfrm_jzlx::cmb_zihaoChange()
{
    applyFontSize();
    // A new font size changes the topic's and options' heights, so the layout is redone.
    FormResize();
}

void Tfrm_jzlx::applyFontSize()
{
    // The point size comes from the item data. For example, the third entry gives 26.
    const int points = cmb_zihao->currentData().toInt();
    const SentencePracticeColours colours = PracticeColours();
    // %1 is filled first by the single arg. The four colours then take %2 to %5 in order. The
    // hover and correct rules match dynamic properties set on option labels.
    pnlmain->setStyleSheet(
        u"#pnlmain { background: %2; }"
        "QLabel[role=\"option\"], QLabel#lbltopic { font-size: %1pt; }"
        "QLabel[role=\"option\"] { color: %3; }"
        "QLabel[role=\"option\"][hover=\"true\"] { color: %4; }"
        "QLabel[role=\"option\"][correct=\"true\"] { color: %5; font-weight: bold; }"_s.arg(points)
            .arg(colours.page.name(), colours.option.name(), colours.hover.name(), colours.correct.name()));
}

void Tfrm_jzlx::setListenWide(bool wide)
{
    // Listening shows the caption on a 200 px button; otherwise only the icon shows, on 70 px.
    btnlesson->setText(wide ? u" 再听一次"_s : QString());
    btnlesson->setFixedWidth(wide ? kListenWidth : kIconWidth);
}

void Tfrm_jzlx::placeJudgement(QLabel* picture, int option)
{
    // The option row's rectangle is moved into pnlmain's coordinates by adding the choices
    // widget's position.
    const QRect row = choices->lbl[size_t(option)]->geometry().translated(choices->pos());
    // The picture sits 120 px in from the right edge, centred on the row. For example, width 1000
    // and a row centre at y 300 give x 816 and y 268.
    const QRect place(pnlmain->width() - 120 - kPictureSide, row.center().y() - kPictureSide / 2,
        kPictureSide, kPictureSide);
    picture->setGeometry(place);
    picture->show();
    picture->raise();
    // The tick or cross springs up from its centre, as in the games.
    auto* pop = new QPropertyAnimation(picture, "geometry", picture);
    pop->setDuration(350);
    pop->setStartValue(QRect(place.center(), QSize(1, 1)));
    pop->setEndValue(place);
    pop->setEasingCurve(QEasingCurve::OutBack);
    pop->start(QAbstractAnimation::DeleteWhenStopped);
}

void Tfrm_jzlx::holdOptions(bool held)
{
    // The options stay in their colours during the feedback (a disabled panel would grey the
    // tick, the cross and the right answer) but take no click until the next question.
    choices->setAttribute(Qt::WA_TransparentForMouseEvents, held);
    // Each option child receives clicks on its own, so each one is made transparent too, not only
    // the container.
    for (QWidget* option : choices->findChildren<QWidget*>())
        option->setAttribute(Qt::WA_TransparentForMouseEvents, held);
}

void Tfrm_jzlx::FormResize()
{
    const int W = width();
    const int H = height();
    pnltop->setGeometry(0, 0, W, kTitleBarHeight);
    const int right = PlaceRow({ lbltitle, lblfirsttop }, 16, kTitleBarHeight, 10);
    const int modesWidth = rbLesson->sizeHint().width() + Label5->sizeHint().width()
        + RBtranse->sizeHint().width() + Label6->sizeHint().width() + cmb_zihao->sizeHint().width() + 60;
    // The mode buttons and size box are right-aligned, but never start less than 10 px after the
    // title row ends.
    PlaceRow({ rbLesson, Label5, RBtranse, Label6, cmb_zihao }, qMax(right + 10, W - modesWidth),
        kTitleBarHeight, 8);
    pnlbottom->setGeometry(0, H - kFooterHeight, W, kFooterHeight);
    lblstate->setGeometry(20, 0, qMax(0, W - 40), kFooterHeight);
    pnlmain->setGeometry(0, kTitleBarHeight, W, qMax(0, H - kTitleBarHeight - kFooterHeight));
    lblnotice->setGeometry(pnlmain->geometry().adjusted(40, 40, -40, -40));

    const int areaWidth = pnlmain->width();
    const int areaHeight = pnlmain->height();
    const int margin = 24;
    // The width is the one setListenWide set. The height is at least 48 px.
    const QSize button(btnlesson->width(), qMax(48, btnlesson->sizeHint().height()));
    const int topicLeft = margin + button.width() + 16;
    const int topicWidth = qMax(0, areaWidth - topicLeft - margin);
    // The topic band is at least as tall as the button plus 16, and grows with the wrapped topic
    // text.
    const int topicHeight = qMax(button.height() + 16, lbltopic->heightForWidth(topicWidth) + 16);
    btnlesson->setGeometry(margin, 16 + (topicHeight - button.height()) / 2, button.width(), button.height());
    lbltopic->setGeometry(topicLeft, 16, topicWidth, topicHeight);
    // What is left below the topic is split into five rows: four for the options and half a row
    // above and below. For example, area height 524 and topic height 64 give rows of 88, with the
    // choices at y 124 and 352 tall.
    const int rowHeight = qMax(0, (areaHeight - topicHeight - 16) / 5);
    // Room is left for the picture column. With width 1000 the choices end at 792, before the
    // picture at 816.
    const int choicesWidth = qMax(0, areaWidth - 2 * margin - 120 - kPictureSide);
    choices->setGeometry(margin, 16 + topicHeight + rowHeight / 2, choicesWidth, 4 * rowHeight);
}

} // namespace lumoro
