/*
 * Two layout functions turn the panel's size and each element's size into rectangles, keeping no
 * state between calls; the caller sets each widget's geometry from the result. The choice layout
 * anchors everything to the paper button, whose top sits 50 pixels below centre. The running
 * layout puts the status line above the progress bar on the bottom edge and pins the corner
 * buttons. In typing mode it builds upwards from the typing box. DictationTypingBoxWidth gives the
 * width the caller passes in as the typing box's size.
 */
#include "drills/dictation_layout.h"

#include <algorithm>

namespace lumoro {

namespace {

constexpr int kEdge = 5;
constexpr int kCaptionGap = 8;
constexpr int kButtonGap = 30;
constexpr int kRunningGap = 20;
constexpr int kCornerMargin = 16;

// Integer halving puts an odd leftover pixel after the element: outer 861, inner 380 gives 240. A
// larger inner gives a negative offset (300 and 380 give -40), so the element overhangs both sides
// equally.
int Centred(int outer, int inner)
{
    return (outer - inner) / 2;
}

} // namespace

DictationChoicePlacement DictationChoiceLayout(QSize panel, const DictationChoiceSizes& sizes)
{
    const int width = panel.width();
    const int height = panel.height();
    DictationChoicePlacement place;
    place.paper = QRect(
        QPoint(Centred(width, sizes.paper.width()), height / 2 - sizes.paper.height() / 2 + 50), sizes.paper);
    place.typing = QRect(
        QPoint(Centred(width, sizes.typing.width()), place.paper.bottom() + 1 + kButtonGap), sizes.typing);
    place.print = QRect(QPoint(kEdge, kEdge), sizes.print);
    // Clamped at 0 so the heading never leaves the panel; on a low panel it may then overlap the
    // paper button.
    place.heading = QRect(QPoint(Centred(width, sizes.heading.width()),
                              std::max(0, place.paper.top() - kButtonGap - sizes.heading.height())),
        sizes.heading);
    place.interval = QRect(QPoint(width - sizes.interval.width() - kEdge, kEdge), sizes.interval);
    // The caption's right edge stops kCaptionGap short of the list, and the caption is centred on
    // the list's height.
    place.intervalCaption
        = QRect(QPoint(place.interval.left() - sizes.intervalCaption.width() - kCaptionGap,
                    kEdge + Centred(sizes.interval.height(), sizes.intervalCaption.height())),
            sizes.intervalCaption);
    return place;
}

DictationRunningPlacement DictationRunningLayout(QSize panel, bool typing, const DictationRunningSizes& sizes)
{
    const int width = panel.width();
    const int height = panel.height();
    DictationRunningPlacement place;
    place.progress = QRect(0, height - sizes.progressHeight, width, sizes.progressHeight);
    // The status line sits directly on top of the progress bar.
    place.status = QRect(0, place.progress.top() - sizes.statusHeight, width, sizes.statusHeight);
    place.countdown
        = QRect(QPoint(width - sizes.countdown.width() - kCornerMargin, kCornerMargin / 2), sizes.countdown);
    place.pause = QRect(QPoint(kCornerMargin, kCornerMargin), sizes.pause);
    place.stop = QRect(QPoint(place.pause.right() + 1 + kCornerMargin, kCornerMargin), sizes.stop);
    if (typing) {
        place.typingBox
            = QRect(QPoint(Centred(width, sizes.typingBox.width()), height / 2 + 40), sizes.typingBox);
        place.next = QRect(QPoint(Centred(width, sizes.next.width()),
                               place.typingBox.top() - kRunningGap - sizes.next.height()),
            sizes.next);
        // On a low panel the replay button gives up height rather than cover the corner buttons.
        const int room = place.next.top() - kRunningGap - (place.pause.bottom() + 1 + kCornerMargin / 2);
        const QSize replay(
            sizes.replay.width(), std::max(std::min(sizes.replay.height(), room), sizes.next.height()));
        place.replay = QRect(
            QPoint(Centred(width, replay.width()), place.next.top() - kRunningGap - replay.height()), replay);
    } else {
        // Height 600 with replay 120, progress 24 and status 40 leaves 416; the replay's top is
        // 208 and "下一个" starts at 208 + 120 + 20 = 348.
        const int free = height - sizes.replay.height() - sizes.progressHeight - sizes.statusHeight;
        place.replay = QRect(QPoint(Centred(width, sizes.replay.width()), free / 2), sizes.replay);
        place.next = QRect(
            QPoint(Centred(width, sizes.next.width()), place.replay.bottom() + 1 + kRunningGap), sizes.next);
    }
    return place;
}

int DictationTypingBoxWidth(int workAreaWidth)
{
    // A work area 1200 wide gives 500; one 900 wide gives 375, raised to 410.
    return std::max(410, workAreaWidth * 5 / 12);
}

} // namespace lumoro
