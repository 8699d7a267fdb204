#pragma once
// Where the elements of the dictation panel go, by formula from the panel's size and their own
// (all centring by integer halves).

#include <QRect>
#include <QSize>

namespace lumoro {

// The choice screen: the two start buttons centred, the paper one 50 pixels below the middle and
// the typing one 30 pixels under it, the heading above them; the interval list at the top right,
// 5 pixels from the edge, with its caption just before it, and the sheet button at the top left
// (under the start buttons it would leave the smallest window).
struct DictationChoiceSizes
{
    QSize heading;
    QSize paper;
    QSize typing;
    QSize print;
    QSize interval;
    QSize intervalCaption;
};
struct DictationChoicePlacement
{
    QRect heading;
    QRect paper;
    QRect typing;
    QRect print;
    QRect interval;
    QRect intervalCaption;
};
DictationChoicePlacement DictationChoiceLayout(QSize panel, const DictationChoiceSizes& sizes);

// The running screen. The progress bar lies along the bottom edge and the status line on it; the
// countdown at the top right. On paper the replay button is centred in the height above the
// status line, "下一个" 20 pixels under it. Typing: the typing box's top 40 pixels below the
// middle, "下一个" 20 pixels above it and the replay button 20 pixels above that, lower than asked
// where the panel is too low for it. The pause and stop buttons stand in the top left corner.
struct DictationRunningSizes
{
    QSize replay;
    QSize next;
    QSize typingBox;
    QSize countdown;
    QSize pause;
    QSize stop;
    int statusHeight = 0;
    int progressHeight = 0;
};
struct DictationRunningPlacement
{
    QRect replay;
    QRect next;
    QRect typingBox;
    QRect countdown;
    QRect pause;
    QRect stop;
    QRect status;
    QRect progress;
};
DictationRunningPlacement DictationRunningLayout(
    QSize panel, bool typing, const DictationRunningSizes& sizes);

// The typing box is 5/12 of the working area wide, at least 410 pixels.
int DictationTypingBoxWidth(int workAreaWidth);

} // namespace lumoro
