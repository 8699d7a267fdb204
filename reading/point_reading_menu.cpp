// Point-reading: the book menu and the page menu `pmpoplist` (translation, repeats, picture size,
// bubble size, playback, speed, the week's heat map).
#include "reading/point_reading.h"
#include "reading/point_reading_rules.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"

#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The translation item's caption switches between these two strings as ntransClick flips
// m_translationOn; buildMenus starts it on kTranslationOn and checked.
const QString kTranslationOn = u"中文翻译（已开启）"_s;
const QString kTranslationOff = u"中文翻译（已关闭）"_s;
const QString kSizeTitle = u"字体大小说明！"_s;

// A preset caption and the scale it requests, in percent of the stored picture size, since
// placePicture multiplies the stored size by m_scale / 100.
struct Preset
{
    QString caption;
    int scale;
};

const Preset kPresets[] = {
    { u"原始图片放大20%"_s, 121 },
    { u"原始图片放大30%"_s, 133 },
    { u"原始图片放大40%"_s, 146 },
    { u"原始图片放大50%"_s, 150 },
    { u"原始图片放大80%"_s, 180 },
    { u"原始图片放大100%"_s, 200 },
};

} // namespace

void Tfrm_LessonClick::buildMenus()
{
    // The connections capture this Prompt by reference, so it must outlive the window's menus.
    Prompt& prompt = m_state.prompt();
    // Every item runs through the general error report, as every handler of the window does.
    const auto item = [&prompt, this](QMenu* menu, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        // Passing `this` as the connection's context means the handler stops running once the
        // window is destroyed.
        connect(action, &QAction::triggered, this, [&prompt, handler] { Guarded(prompt, handler); });
        return action;
    };

    popbook = new QMenu(this);
    popbook->setObjectName(u"popbook"_s);
    popbook->setStyleSheet(u"QMenu { font-size: 18px; }"_s);
    // Twelve books, one per ordinal 1..12 stored at index ordinal-1. ChooseBook reads the caption
    // back from bookItems as the current book's name.
    for (int i = 0; i < 12; ++i) {
        const int ordinal = i + 1;
        QAction* book = item(popbook, VolumeCaption(ordinal), [this, ordinal] { ChooseBook(ordinal); });
        book->setToolTip(QString::number(ordinal));
        book->setObjectName(u"book"_s + QString::number(ordinal));
        bookItems[size_t(i)] = book;
    }

    pmpoplist = new QMenu(this);
    pmpoplist->setObjectName(u"pmpoplist"_s);
    // Large enough for a child to read; the submenus take it over.
    pmpoplist->setStyleSheet(u"QMenu { font-size: 17px; }"_s);
    // The caption and the check state must start in agreement. ntransClick flips m_translationOn
    // and then sets both from it.
    ntrans = item(pmpoplist, kTranslationOn, [this] { ntransClick(); });
    ntrans->setObjectName(u"ntrans"_s);
    ntrans->setCheckable(true);
    ntrans->setChecked(true);
    pmpoplist->addSeparator();
    mnu_fudu = pmpoplist->addMenu(u"句子复读（单词除外）"_s);
    mnu_fudu->setObjectName(u"mnu_fudu"_s);
    // The group is exclusive, so one count is checked at a time. mnu_fudu_n[0..4] holds the
    // actions for counts 1 to 5.
    auto* repeats = new QActionGroup(mnu_fudu);
    for (int n = 1; n <= 5; ++n) {
        QAction* repeat = item(mnu_fudu, u"朗读%1次"_s.arg(n), [this, n] { RepeatClick(n); });
        repeat->setObjectName(u"mnu_fudu_"_s + QString::number(n));
        repeat->setCheckable(true);
        repeat->setChecked(n == 1);
        repeats->addAction(repeat);
        mnu_fudu_n[size_t(n - 1)] = repeat;
    }
    pmpoplist->addSeparator();
    QMenu* presets = pmpoplist->addMenu(u"原始图片放大"_s);
    // The preset actions are not stored, because nothing updates them after they are built.
    for (const Preset& preset : kPresets) {
        const int scale = preset.scale;
        // PresetClick goes through SetScale, which clamps the scale to ScaleRangeFor(m_stored) and
        // reloads the page.
        item(presets, preset.caption, [this, scale] { PresetClick(scale); });
    }
    // 110 and 90 are percentages of the current scale, passed to ZoomedScale. SetScale then clamps
    // the result.
    item(pmpoplist, u"图片放大10%"_s, [this] { ZoomClick(110); });
    item(pmpoplist, u"图片缩小10%"_s, [this] { ZoomClick(90); });
    item(pmpoplist, u"默认图片大小"_s, [this] { DefaultSizeClick(); });
    pmpoplist->addSeparator();
    item(pmpoplist, u"提示字号变大"_s, [this] { BubbleBiggerClick(); });
    item(pmpoplist, u"提示字号变小"_s, [this] { BubbleSmallerClick(); });
    item(pmpoplist, u"默认提示字号"_s, [this] { BubbleDefaultClick(); });
    pmpoplist->addSeparator();
    item(pmpoplist, u"停止播放"_s, [this] { StopClick(); });
    item(pmpoplist, u"继续播放（也可双击图片）"_s, [this] { ResumeClick(); });
    item(pmpoplist, u"暂停播放（也可双击图片）"_s, [this] { PauseClick(); });
    pmpoplist->addSeparator();
    // SteppedSpeedFactor turns the step into the new m_speedFactor. applySpeed applies it to
    // whatever is playing now.
    item(pmpoplist, u"语速变快10%"_s, [this] { SpeedClick(1.1f); });
    item(pmpoplist, u"语速变慢10%"_s, [this] { SpeedClick(0.9f); });
    item(pmpoplist, u"正常语速"_s, [this] { NormalSpeedClick(); });
    pmpoplist->addSeparator();
    // HeatMapClick sets this action's check from the overlay's visibility, so the check follows
    // the overlay and not the click.
    mnuHeatMap = item(pmpoplist, u"本周练习热度图"_s, [this] { HeatMapClick(); });
    mnuHeatMap->setObjectName(u"mnuHeatMap"_s);
    mnuHeatMap->setCheckable(true);
    mnuHeatMap->setToolTip(u"在页面上标出本周听过、复读过、录过音的句子和单词"_s);
}

void Tfrm_LessonClick::btnzoomClick()
{
    // Above the bar, from its left edge + 11 px, so that the menu never covers the buttons.
    const QPoint corner = pnlbot->mapToGlobal(QPoint(11, 0));
    // The menu's height is subtracted so its bottom edge meets the top of pnlbot. For example,
    // with the bar at global y 900 and a menu 400 px high, the menu opens at y 500.
    pmpoplist->popup(corner - QPoint(0, pmpoplist->sizeHint().height()));
}

void Tfrm_LessonClick::ntransClick()
{
    // The check and the caption are both set from the flag. The automatic toggle of the checkable
    // action is therefore overwritten by the flag's value.
    m_translationOn = !m_translationOn;
    ntrans->setChecked(m_translationOn);
    ntrans->setText(m_translationOn ? kTranslationOn : kTranslationOff);
}

void Tfrm_LessonClick::RepeatClick(int count)
{
    // Counts outside 1..5 would index past mnu_fudu_n, so they are ignored.
    if (count < 1 || count > 5)
        return;
    for (int n = 1; n <= 5; ++n)
        mnu_fudu_n[size_t(n - 1)]->setChecked(n == count);
    // FTimerTimer compares m_repeatDone with this value to decide when a sentence stops repeating.
    m_repeatCount = count;
}

void Tfrm_LessonClick::ZoomClick(int percent)
{
    SetScale(ZoomedScale(m_scale, percent, m_stored));
}

void Tfrm_LessonClick::PresetClick(int scale)
{
    SetScale(scale);
}

void Tfrm_LessonClick::DefaultSizeClick()
{
    // FitToBox only computes m_scale. LoadPage must follow it to place and redraw the picture at
    // that scale.
    FitToBox();
    LoadPage();
}

void Tfrm_LessonClick::BubbleBiggerClick()
{
    // SteppedBubbleSize returns no value at its limit. The size is then left unchanged and the
    // pupil is told why.
    if (const auto size = SteppedBubbleSize(m_bubbleSize, +1))
        m_bubbleSize = *size;
    else
        m_state.prompt().info(u"您调的字体大小已经非常大了。\r\r不能再大了噢！"_s, kSizeTitle);
}

void Tfrm_LessonClick::BubbleSmallerClick()
{
    if (const auto size = SteppedBubbleSize(m_bubbleSize, -1))
        m_bubbleSize = *size;
    else
        m_state.prompt().info(u"当前提示的字体大小已经非常小了。\r\r不能再小了噢！"_s, kSizeTitle);
}

void Tfrm_LessonClick::BubbleDefaultClick()
{
    // This takes effect at the next bubble, since bubbleMetrics reads m_bubbleSize each time it
    // styles the label.
    m_bubbleSize = m_defaultBubbleSize;
}

} // namespace lumoro
