#pragma once
// The rules of the point-reading window that need no window: the page table, the scale of the
// page picture, where hotspots, bubbles and the note panel go, the speed factor, and which lesson
// sound a sentence plays from. Coordinates are those of the page area (the picture's top-left
// lies at `picture.topLeft()`).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

inline constexpr int kPageTableColumns = 4;
inline constexpr int kMinPageScale = 10; // percent; below it a page is a smudge and cannot grow back
inline constexpr int kMaxPageScale = 400;
// The shown picture's longer side, whatever the stored size the settings claim: below the first a
// page is a smudge; above the second it would take hundreds of megabytes.
inline constexpr int kMinShownSide = 160;
inline constexpr int kMaxShownSide = 6400;
inline constexpr float kMinSpeedFactor = 0.5f;
inline constexpr float kMaxSpeedFactor = 2.0f;
inline constexpr int kMinBubbleSize = 6;
inline constexpr int kMaxBubbleSize = 60;

// The stored size of the page pictures: the settings' size, or 1600 x 1134 when either side
// reads as zero or less.
QSize StoredPageSize(int width, int height);

// Rows of the page table for a book of `pageCount` printed pages: (pageCount + 10) div 8.
int PageTableRows(int pageCount);

// The cell texts of the page table, row by row, 4 to a row. Cell n shows label n when
// 2n - 1 <= pageCount; every other cell is empty, also where the label list is too short, so no
// text of an earlier book stays behind.
QStringList PageTableCells(int pageCount, const QStringList& labels);

// The first cell (row, column) whose text is `label` as a whole; nullopt when none is.
std::optional<std::pair<int, int>> FindPageCell(const QStringList& cells, const QString& label);

// Whether refusing an empty cell tells the pupil that the book ends: the cell shown lies at the
// end of the book.
bool ShownCellIsAtTheEnd(int row, int column, int pageCount);

// The scales, in percent, a page of this stored size is shown at: kMinPageScale .. kMaxPageScale,
// narrowed so that the shown picture's longer side stays within kMinShownSide .. kMaxShownSide
// (never below 1 %).
struct PageScaleRange
{
    int min = kMinPageScale;
    int max = kMaxPageScale;
};
PageScaleRange ScaleRangeFor(QSize stored);

// The scale that fits the whole stored picture into the box, in percent (integer division), kept
// within ScaleRangeFor(stored).
int FitScale(QSize box, QSize stored);

// The scale after a zoom step of `percent` (110 or 90), kept within ScaleRangeFor(stored); a step
// up from the floor always grows.
int ZoomedScale(int scale, int percent, QSize stored);

// A stored rectangle at `scale` percent, placed on the picture.
QRect ScaledRect(const QRect& stored, int scale, QPoint pictureTopLeft);

// The speed factor after a step (1.1 or 0.9), kept within kMinSpeedFactor and kMaxSpeedFactor.
float SteppedSpeedFactor(float factor, float step);

// The bubble font size after a step of +1 or -1; nullopt when it is at its bound already.
std::optional<int> SteppedBubbleSize(int size, int step);

// The default bubble font size for a screen of this width: <= 1024 -> 12, below 1800 -> 14,
// 1800 .. 1999 -> 15, 2000 or more -> 17.
int DefaultBubbleSize(int screenWidth);

// Whether a sentence at `hotspotLeft` plays from the previous lesson's sound: a previous lesson is
// known and the hotspot starts in the picture's left half.
bool PlaysFromPreviousLesson(int hotspotLeft, const QRect& picture, const QString& previousLesson);

// The translation bubble of a kind-3 hotspot for a text whose natural size is `text`.
QRect TranslationBubbleRect(const QRect& hotspot, QSize text, const QRect& picture);

// The slot bubble shown over a hotspot: 150 wide for a slot shorter than 7 characters, else 300;
// 40 high, 2 px above the hotspot.
QRect SlotBubbleRect(const QRect& hotspot, const QString& slot);

// "点击查看解读" over a note hotspot; beside it when there is no room above.
QRect NoteHintRect(const QRect& hotspot);

// Where the note panel of `panel` size opens for a hotspot, on a picture `pictureHeight` high.
QPoint NotePanelPosition(const QRect& hotspot, QSize panel, int pictureHeight);

// Whether a name read from a content file (a page label, a lesson file name) can be part of a
// path without leaving its folder: not empty, no separator, no "..", no control character.
bool IsPlainContentName(const QString& name);

} // namespace lumoro
