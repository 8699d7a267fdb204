// The keyboard game's bottom bar and its picture of the falling letters.
#include "drills/keyboard_game.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

QString KeyboardBarStyleSheet()
{
    return uR"(
#pnl_bottom { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8d6e63, stop:1 #5d4037);
    border-top: 3px solid #4e342e; }
#pnl_bottom QLabel { color: white; font-size: 18px; }
#pnl_bottom QRadioButton { color: white; font-size: 20px; font-weight: bold; }
#lblstate { color: #fff59d; font-weight: bold; }
#cmb_timer { font-size: 18px; min-height: 34px; padding: 0 10px; color: #4e342e; }
#cmb_timer QAbstractItemView { font-size: 18px; }
#btnreturn { min-height: 38px; padding: 0 26px; }
)"_s;
}

QRadioButton* SpeedButton(QWidget* parent, const QString& name, const QString& text)
{
    QRadioButton* button = StyledRadio(parent, name);
    button->setText(text);
    return button;
}

} // namespace

void TfrmABCKeyboard::buildElements()
{
    setStyleSheet(ActivityStyleSheet() + KeyboardBarStyleSheet());
    pnl_bottom = StyledPanel(this, u"pnl_bottom"_s, "footer");
    lbl16 = StyledLabel(pnl_bottom, u"lbl16"_s, u"速度选择："_s, "status");
    rb1 = SpeedButton(pnl_bottom, u"rb1"_s, u"慢"_s);
    rb2 = SpeedButton(pnl_bottom, u"rb2"_s, u"中"_s);
    rb3 = SpeedButton(pnl_bottom, u"rb3"_s, u"快"_s);
    rb2->setChecked(true);
    cmb_timer = new QComboBox(pnl_bottom);
    cmb_timer->setObjectName(u"cmb_timer"_s);
    for (const PracticeTime& time : PracticeTimes())
        cmb_timer->addItem(time.caption);
    // The combo's items follow PracticeTimes order, so index 2 is the third entry and any index
    // maps straight to its seconds.
    cmb_timer->setCurrentIndex(kDefaultPracticeTime);
    cmb_timer->setCursor(Qt::PointingHandCursor);
    lblstate = StyledLabel(pnl_bottom, u"lblstate"_s, QString(), "status");
    // The count is long: on a narrow screen it takes two lines rather than losing its end.
    lblstate->setWordWrap(true);
    btnreturn = StyledButton(pnl_bottom, u"btnreturn"_s, u"返回"_s, "danger");
    // Nothing in the bar takes the keyboard from the game.
    for (QWidget* control : std::initializer_list<QWidget*> { rb1, rb2, rb3, cmb_timer, btnreturn })
        control->setFocusPolicy(Qt::NoFocus);

    // Left to right: speed caption, three speed buttons, the stretching count, the time list and
    // the return button. Spacing is 0, so only the explicit gaps separate them.
    auto* bar = new QHBoxLayout(pnl_bottom);
    bar->setContentsMargins(20, 0, 25, 0);
    bar->setSpacing(0);
    bar->addWidget(lbl16);
    bar->addSpacing(8);
    for (QRadioButton* speed : { rb1, rb2, rb3 }) {
        bar->addWidget(speed);
        // A wider gap after the last speed button sets the speed group apart from the count.
        bar->addSpacing(speed == rb3 ? 24 : 18);
    }
    // The count gives up width before anything else, and wraps rather than losing its end.
    lblstate->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the label could shrink to nothing; this floor keeps at least 120
    // pixels of the count visible.
    lblstate->setMinimumWidth(120);
    // Stretch 1 is the only stretch in the bar, so the count takes all the width left over.
    bar->addWidget(lblstate, 1);
    bar->addSpacing(16);
    bar->addWidget(cmb_timer);
    bar->addSpacing(25);
    bar->addWidget(btnreturn);
}

void TfrmABCKeyboard::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    // Every handler is connected through GuardedHandler with the state's prompt, so the timers,
    // buttons and combo all reach their handlers the same way.
    const auto guard = [&prompt, this](void (TfrmABCKeyboard::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(&Timer1, &QTimer::timeout, this, guard(&TfrmABCKeyboard::Timer1Timer));
    connect(&Timer2, &QTimer::timeout, this, guard(&TfrmABCKeyboard::Timer2Timer));
    // The speed buttons share the practice-time handler, so a change of speed and a change of time
    // both arrive at cmb_timerChange.
    for (QRadioButton* speed : { rb1, rb2, rb3 })
        connect(speed, &QRadioButton::clicked, this, guard(&TfrmABCKeyboard::cmb_timerChange));
    // Picking the item already shown emits no currentIndexChanged, so it does not reach the
    // handler.
    connect(cmb_timer, &QComboBox::currentIndexChanged, this, guard(&TfrmABCKeyboard::cmb_timerChange));
    connect(btnreturn, &QPushButton::clicked, this, guard(&TfrmABCKeyboard::btnreturnClick));
}

void TfrmABCKeyboard::FormResize()
{
    const int W = width();
    // The bar occupies the bottom 55 pixels across the full width; everything above floor() is the
    // playing field.
    pnl_bottom->setGeometry(0, floor(), W, kGameBarHeight);

    // Balloons placed from now on spread across the new width; balloons already falling keep their
    // positions.
    m_game.setField(W, floor());
    // qMax keeps the pixmap at least one pixel high when the window is no taller than the bar and
    // floor() is zero or negative.
    m_landscape = DrawGameLandscape(QSize(W, qMax(1, floor())));
}

void TfrmABCKeyboard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect field(0, 0, width(), floor());
    painter.drawPixmap(0, 0, m_landscape);
    // What the pupil has done so far and the time left, under the letters so that none is hidden.
    int left = 24;
    // DrawBadge returns each badge's width; adding 14 lays the three badges in a row starting at x
    // = 24.
    left += DrawBadge(painter, QPoint(left, 20), u"打中 "_s + QString::number(m_game.right()) + u" 个"_s,
                QColor(0x2e, 0x7d, 0x32))
        + 14;
    left += DrawBadge(painter, QPoint(left, 20), u"没打中 "_s + QString::number(m_game.wrong()) + u" 个"_s,
                QColor(0xe6, 0x51, 0x00))
        + 14;
    QString time = u"不限时间"_s;
    if (m_game.timeLimited()) {
        const int seconds = m_game.remainingSeconds();
        // Example: 125 seconds shows as 2:05, the seconds padded to two digits.
        time = u"还剩 "_s + QString::number(seconds / 60) + u':'
            + QString::number(seconds % 60).rightJustified(2, u'0');
    }
    DrawBadge(painter, QPoint(left, 20), time, QColor(0x15, 0x65, 0xc0));

    // From here on nothing is drawn below the floor, in the strip the bottom bar covers.
    painter.setClipRect(field);
    const auto& slots = m_game.slots();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A balloon whose top is already at or past the field's bottom is skipped; one partly
        // above it, or still above the field, is drawn and clipped.
        if (slots.at(size_t(slot)).top < field.bottom())
            DrawFallingSlot(painter, slots.at(size_t(slot)), SlotColour(slot));
    }
    // Drawing order sets the layers: balloons, then bursts, then the wrong-key mark, with the sky
    // card on top.
    for (const GameBurst& burst : std::as_const(m_bursts))
        DrawBurst(painter, burst);
    DrawWrongKey(painter, field, m_wrongKey);
    DrawSkyNotice(painter, field, m_notice);
}

} // namespace lumoro
