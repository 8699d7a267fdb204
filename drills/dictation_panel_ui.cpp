// The elements of the dictation panel, their look, their wiring and their layout.
#include "drills/dictation_layout.h"
#include "drills/dictation_panel.h"
#include "widgets/activity_style.h"
#include "widgets/answer_keys.h"
#include "widgets/guarded_handler.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Panel texts on black, large enough to read across a desk.
const QString kPanelStyle = uR"(
QLabel#Label2 { color: #ffeb3b; font-size: 40px; font-weight: bold; }
QLabel#lbl_timer { color: white; font-size: 20px; }
QComboBox#cmb_timer { font-size: 20px; }
QComboBox#cmb_timer QAbstractItemView { font-size: 20px; }
QLabel#lbltimeleft { color: #ffeb3b; font-size: 72px; font-weight: bold; }
QLabel#lblinfo { color: #b0bec5; font-size: 18px; }
QLabel#lbl_wnnx_state { color: white; font-size: 18px; }
QPushButton#btn_wnnx1, QPushButton#btnonpc { font-size: 28px; border-radius: 18px; }
QPushButton#btnreplay, QPushButton#btnnext { font-size: 26px; border-radius: 18px; }
QLineEdit#txtword { font-size: 36px; }
QProgressBar#prog_In { border: none; background: #263238; }
QProgressBar#prog_In::chunk { background: #43a047; }
)"_s;

// SizedButton fixes these sizes, so the layout functions read them back through each widget's
// size().
constexpr QSize kStartButton(380, 76);
constexpr QSize kPrintButton(200, 44);
constexpr QSize kReplayButton(260, 120);
constexpr QSize kNextButton(260, 68);
constexpr QSize kPauseButton(120, 50);
constexpr QSize kStopButton(160, 50);
constexpr QSize kCountdown(240, 100);
constexpr QSize kIntervalList(120, 44);
// The typing box stacks the answer line, an 8 pixel gap and the info line: 72 + 8 + 32 = 112
// pixels high.
constexpr int kAnswerHeight = 72;
constexpr int kInfoHeight = 32;
constexpr int kStatusHeight = 40;
constexpr int kProgressHeight = 24;

// StyledButton with the given role, then a fixed size, so its size does not follow its text.
QPushButton* SizedButton(
    QWidget* parent, const QString& name, const QString& text, const char* role, QSize size)
{
    QPushButton* button = StyledButton(parent, name, text, role);
    button->setFixedSize(size);
    return button;
}

} // namespace

// The object names match the selectors of kPanelStyle; the look depends on them.
void DictationPanel::buildChoiceScreen(QWidget* panel)
{
    panel->setStyleSheet(ActivityStyleSheet() + kPanelStyle);
    Label2 = new QLabel(u"小朋友，请准备好纸和笔！"_s, panel);
    Label2->setObjectName(u"Label2"_s);
    Label2->setAlignment(Qt::AlignCenter);
    btn_wnnx1 = SizedButton(panel, u"btn_wnnx1"_s, u"我要在纸上听写"_s, "action", kStartButton);
    btnonpc = SizedButton(panel, u"btnonpc"_s, u"我要在电脑上输入"_s, "secondary", kStartButton);
    btn_wnnxprint = SizedButton(panel, u"btn_wnnxprint"_s, u"打印听写单"_s, "danger", kPrintButton);
    btn_wnnxprint->setToolTip(u"把本课的单词打印成听写单，在纸上听写时用"_s);
    lbl_timer = new QLabel(u"每词间隔"_s, panel);
    lbl_timer->setObjectName(u"lbl_timer"_s);
    cmb_timer = new QComboBox(panel);
    cmb_timer->setObjectName(u"cmb_timer"_s);
    cmb_timer->setFixedSize(kIntervalList);
    cmb_timer->setCursor(Qt::PointingHandCursor);
    cmb_timer->setFocusPolicy(Qt::NoFocus);
    // Items follow the order of DictationIntervals, so the combo's index is the index
    // cmb_timerChange looks up.
    for (const DictationInterval& interval : DictationIntervals())
        cmb_timer->addItem(interval.caption);
    cmb_timer->setCurrentIndex(kDefaultDictationInterval);
}

void DictationPanel::buildRunningScreen(QWidget* screen)
{
    lbltimeleft = new QLabel(screen);
    lbltimeleft->setObjectName(u"lbltimeleft"_s);
    lbltimeleft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbltimeleft->setFixedSize(kCountdown);
    btnreplay = SizedButton(screen, u"btnreplay"_s, u"再听一遍"_s, "action", kReplayButton);
    btnreplay->setIcon(SpeakerIcon());
    btnreplay->setIconSize(QSize(56, 56));
    btnnext = SizedButton(screen, u"btnnext"_s, u"下一个"_s, "secondary", kNextButton);
    btnpause = SizedButton(screen, u"btnpause"_s, u"暂停"_s, "secondary", kPauseButton);
    btnstop = SizedButton(screen, u"btnstop"_s, u"结束听写"_s, "danger", kStopButton);

    // pnlpcword groups the answer box and its hint, so the two show, hide and move together; it
    // stays hidden until a typing start.
    pnlpcword = new QWidget(screen);
    pnlpcword->setObjectName(u"pnlpcword"_s);
    txtword = new QLineEdit(pnlpcword);
    txtword->setObjectName(u"txtword"_s);
    SetRole(txtword, "answer");
    txtword->setAlignment(Qt::AlignCenter);
    // English words only: no input method between the keys and the box.
    txtword->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtword->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    lblinfo = new QLabel(u"当输入单词后，按回车键可进入下一词"_s, pnlpcword);
    lblinfo->setObjectName(u"lblinfo"_s);
    lblinfo->setAlignment(Qt::AlignCenter);
    pnlpcword->hide();

    lbl_wnnx_state = new QLabel(screen);
    lbl_wnnx_state->setObjectName(u"lbl_wnnx_state"_s);
    lbl_wnnx_state->setAlignment(Qt::AlignCenter);
    prog_In = new QProgressBar(screen);
    prog_In->setObjectName(u"prog_In"_s);
    // tingxie sets DictationProgress values on this 0 to 100 scale.
    prog_In->setRange(0, 100);
    prog_In->setValue(0);
    prog_In->setTextVisible(false);
}

// Each handler is wrapped by GuardedHandler with the program's prompt. The combo's index argument
// is dropped, and cmb_timerChange reads the index itself. AnswerKeys forwards the box's key codes
// to txtwordKeyUp.
void DictationPanel::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard = [&prompt, this](void (DictationPanel::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(btn_wnnx1, &QPushButton::clicked, this, guard(&DictationPanel::btn_wnnx1Click));
    connect(btnonpc, &QPushButton::clicked, this, guard(&DictationPanel::btnonpcClick));
    connect(btn_wnnxprint, &QPushButton::clicked, this, guard(&DictationPanel::btn_wnnxprintClick));
    connect(cmb_timer, &QComboBox::currentIndexChanged, this, guard(&DictationPanel::cmb_timerChange));
    connect(btnreplay, &QPushButton::clicked, this, guard(&DictationPanel::btnreplayClick));
    connect(btnnext, &QPushButton::clicked, this, guard(&DictationPanel::btnnextClick));
    connect(btnpause, &QPushButton::clicked, this, guard(&DictationPanel::btnpauseClick));
    connect(btnstop, &QPushButton::clicked, this, guard(&DictationPanel::btnstopClick));
    new AnswerKeys(txtword, prompt, [this](int key) { txtwordKeyUp(key); });
}

// Lays out both screens. The running screen is set to cover the whole panel, and the two labels
// are fitted to their text before their sizes are measured.
void DictationPanel::btn_wnnxshow()
{
    QWidget* panel = m_site.dictationPanel();
    QWidget* screen = m_site.dictationRunningScreen();
    screen->setGeometry(panel->rect());

    Label2->adjustSize();
    lbl_timer->adjustSize();
    const DictationChoicePlacement choice = DictationChoiceLayout(panel->size(),
        { Label2->size(), btn_wnnx1->size(), btnonpc->size(), btn_wnnxprint->size(), cmb_timer->size(),
            lbl_timer->size() });
    Label2->setGeometry(choice.heading);
    btn_wnnx1->setGeometry(choice.paper);
    btnonpc->setGeometry(choice.typing);
    btn_wnnxprint->setGeometry(choice.print);
    cmb_timer->setGeometry(choice.interval);
    lbl_timer->setGeometry(choice.intervalCaption);

    const QWidget* area = panel->parentWidget();
    // The typing box's width comes from the panel's parent, the working area, or from the panel
    // itself when it has no parent.
    const int typingWidth = DictationTypingBoxWidth(area != nullptr ? area->width() : panel->width());
    // The running layout depends on m_typing, so this must run again after a start changes the
    // mode, as start does.
    const DictationRunningPlacement running = DictationRunningLayout(screen->size(), m_typing,
        { btnreplay->size(), btnnext->size(), QSize(typingWidth, kAnswerHeight + 8 + kInfoHeight),
            lbltimeleft->size(), btnpause->size(), btnstop->size(), kStatusHeight, kProgressHeight });
    btnreplay->setGeometry(running.replay);
    btnnext->setGeometry(running.next);
    lbltimeleft->setGeometry(running.countdown);
    btnpause->setGeometry(running.pause);
    btnstop->setGeometry(running.stop);
    lbl_wnnx_state->setGeometry(running.status);
    prog_In->setGeometry(running.progress);
    // What the pupil has half typed stays: a resize is no reason to lose it.
    pnlpcword->setGeometry(running.typingBox);
    // These coordinates are inside pnlpcword: the answer box at its top and the hint 8 pixels
    // below it.
    txtword->setGeometry(0, 0, typingWidth, kAnswerHeight);
    lblinfo->setGeometry(0, kAnswerHeight + 8, typingWidth, kInfoHeight);
}

} // namespace lumoro
