/*
 * Pure functions that the point-reading window calls, taking integers, sizes and strings and
 * keeping no state. The page-table functions share one layout: PageTableRows sets the row count,
 * PageTableCells fills rows times kPageTableColumns cells, and FindPageCell turns a cell index
 * back into a row and a column. Every scale function clamps through ScaleRangeFor. The bubble,
 * hint and panel functions place rectangles relative to a hotspot rectangle in page-area
 * coordinates.
 */
#include "reading/point_reading_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

QSize StoredPageSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return { 1600, 1134 };
    return { width, height };
}

int PageTableRows(int pageCount)
{
    // A negative count reads as 0, and the table keeps at least one row: 0 pages gives (0 + 10) /
    // 8 = 1, 6 pages gives 2, and 22 pages gives 4.
    return std::max(1, (std::max(pageCount, 0) + 10) / 8);
}

QStringList PageTableCells(int pageCount, const QStringList& labels)
{
    const int cellCount = PageTableRows(pageCount) * kPageTableColumns;
    QStringList cells;
    cells.reserve(cellCount);
    for (int n = 0; n < cellCount; ++n) {
        // With 5 pages there is one row of 4 cells, and all are shown since 2 * 3 - 1 = 5. With 6
        // pages there are 8 cells, and cell 4 stays empty because 7 > 6.
        const bool shown = 2 * n - 1 <= pageCount && n < labels.size();
        cells.append(shown ? labels.at(n) : QString());
    }
    return cells;
}

std::optional<std::pair<int, int>> FindPageCell(const QStringList& cells, const QString& label)
{
    // An empty label is refused first, since it would otherwise match the first empty cell.
    if (label.isEmpty())
        return std::nullopt;
    const qsizetype n = cells.indexOf(label);
    if (n < 0)
        return std::nullopt;
    return std::pair { int(n / kPageTableColumns), int(n % kPageTableColumns) };
}

bool ShownCellIsAtTheEnd(int row, int column, int pageCount)
{
    // Row 2, column 1 in a book of 20 pages gives 16 + 1 + 3 = 20, so the cell counts as the end.
    return row * 8 + column + 3 >= pageCount;
}

PageScaleRange ScaleRangeFor(QSize stored)
{
    const qint64 side = std::max<qint64>({ stored.width(), stored.height(), 1 });
    PageScaleRange range;
    // Both products are taken in 64 bits. A stored side of 1600 gives a max of 6400 * 100 / 1600 =
    // 400 and a min of 160 * 100 / 1600 = 10. A side of 64000 gives a max of 10 and a min of 0,
    // which is lifted to 1.
    range.max = int(std::clamp<qint64>(qint64(kMaxShownSide) * 100 / side, 1, kMaxPageScale));
    range.min = int(std::clamp<qint64>(qint64(kMinShownSide) * 100 / side, 1, kMinPageScale));
    // The min is capped at the max so that the std::clamp calls in FitScale and ZoomedScale always
    // get a low bound that is not above the high one.
    range.min = std::min(range.min, range.max);
    return range;
}

int FitScale(QSize box, QSize stored)
{
    const qint64 wb = std::max(box.width(), 0);
    const qint64 hb = std::max(box.height(), 0);
    const qint64 w = std::max(stored.width(), 1);
    const qint64 h = std::max(stored.height(), 1);
    // Cross-multiplying compares wb / w with hb / h without division and picks the tighter side. A
    // box of 800 x 600 over 1600 x 1134 gives 907200 < 960000, so the width rules and the scale is
    // 50.
    const qint64 scale = wb * h < w * hb ? wb * 100 / w : hb * 100 / h;
    const PageScaleRange range = ScaleRangeFor(stored);
    return int(std::clamp<qint64>(scale, range.min, range.max));
}

int ZoomedScale(int scale, int percent, QSize stored)
{
    int next = int(qint64(scale) * percent / 100);
    // Truncation could leave a small scale unchanged (5 * 110 / 100 = 5), so a step up is forced
    // to at least scale + 1.
    if (percent > 100)
        next = std::max(next, scale + 1);
    const PageScaleRange range = ScaleRangeFor(stored);
    return std::clamp(next, range.min, range.max);
}

QRect ScaledRect(const QRect& stored, int scale, QPoint pictureTopLeft)
{
    // Each value is scaled with truncating integer division before the offset is added: x = 50 at
    // 150 % lands at 75 plus the picture's left.
    return { stored.x() * scale / 100 + pictureTopLeft.x(), stored.y() * scale / 100 + pictureTopLeft.y(),
        stored.width() * scale / 100, stored.height() * scale / 100 };
}

float SteppedSpeedFactor(float factor, float step)
{
    return std::clamp(factor * step, kMinSpeedFactor, kMaxSpeedFactor);
}

std::optional<int> SteppedBubbleSize(int size, int step)
{
    // A step toward a bound already reached gives nullopt, so the caller can tell that nothing
    // changed.
    if ((step > 0 && size >= kMaxBubbleSize) || (step < 0 && size <= kMinBubbleSize))
        return std::nullopt;
    return std::clamp(size + step, kMinBubbleSize, kMaxBubbleSize);
}

int DefaultBubbleSize(int screenWidth)
{
    // The checks run in order, so widths from 1800 to 1999 fall through to 15.
    if (screenWidth <= 1024)
        return 12;
    if (screenWidth < 1800)
        return 14;
    if (screenWidth >= 2000)
        return 17;
    return 15;
}

bool PlaysFromPreviousLesson(int hotspotLeft, const QRect& picture, const QString& previousLesson)
{
    return !previousLesson.isEmpty() && hotspotLeft < picture.left() + picture.width() / 2;
}

QRect TranslationBubbleRect(const QRect& hotspot, QSize text, const QRect& picture)
{
    const int wt = text.width();
    const int ht = text.height();
    const int wp = picture.width();
    int width = 0;
    int height = 0;
    // The text's width against the picture's picks one, two or three lines. On a picture 800 wide,
    // text 300 wide is below 380 and stays on one line, 310 wide. Text 600 wide is at least 533
    // but below 800, so it takes two lines, 320 wide.
    if (wt < wp / 2 - 20) {
        width = wt + 10;
        height = ht + 20;
    } else if (wt < wp * 2 / 3) {
        width = wt / 2 + 15;
        height = 2 * ht + 20;
    } else if (wt < wp) {
        width = wt / 2 + 20;
        height = 2 * ht + 20;
    } else {
        width = wt / 3 + 20;
        height = 3 * ht + 20;
    }
    // The bubble is centred over the hotspot and then pushed back inside the picture's edges. The
    // right edge is checked last, so it wins when the bubble is wider than the picture.
    int left = hotspot.left() + hotspot.width() / 2 - width / 2;
    if (left < picture.left())
        left = picture.left();
    if (left + width > picture.left() + picture.width())
        left = picture.left() + picture.width() - width;
    int top = hotspot.top() - height - 6;
    // With no room above, the bubble moves to one side of the hotspot or below it. If the bubble
    // lies wholly left of the picture's centre, it goes to the hotspot's right; if it lies wholly
    // right of the centre, it goes to the hotspot's left; if it spans the centre, it goes below
    // the hotspot.
    if (top < 0) {
        const int centre = picture.left() + picture.width() / 2;
        if (centre >= left + width) {
            left = hotspot.left() + hotspot.width() + 20;
            top = hotspot.top() - 5;
        } else if (centre < left) {
            left = hotspot.left() - width - 20;
            top = hotspot.top() - 5;
        } else {
            top = hotspot.top() + hotspot.height() + 10;
        }
    }
    return { left, top, width, height };
}

QRect SlotBubbleRect(const QRect& hotspot, const QString& slot)
{
    const int width = slot.size() < 7 ? 150 : 300;
    return { hotspot.left(), hotspot.top() - 40 - 2, width, 40 };
}

QRect NoteHintRect(const QRect& hotspot)
{
    QRect hint(hotspot.left(), hotspot.top() - 42, 180, 40);
    // Without room above, the hint keeps its size and moves 4 px to the right of the hotspot,
    // level with its top.
    if (hint.top() < 0)
        hint.moveTo(hotspot.left() + hotspot.width() + 4, hotspot.top());
    return hint;
}

QPoint NotePanelPosition(const QRect& hotspot, QSize panel, int pictureHeight)
{
    QPoint at(hotspot.left() - panel.width() - 15, hotspot.top());
    // The panel first opens 15 px left of the hotspot, or below it when that runs off the left
    // edge. The height check then applies to whichever place won: it lifts the panel above the
    // hotspot when the top lies less than 260 px from the picture's bottom.
    if (at.x() < 0)
        at = { hotspot.left(), hotspot.top() + hotspot.height() };
    if (pictureHeight - 260 < at.y())
        at = { hotspot.left(), hotspot.top() - panel.height() };
    return at;
}

bool IsPlainContentName(const QString& name)
{
    // ".." is refused anywhere in the name, so "a..b" fails too; control characters here are those
    // below U+0020.
    if (name.isEmpty() || name.contains(u".."_s))
        return false;
    return std::none_of(name.begin(), name.end(),
        [](QChar c) { return c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':'; });
}

} // namespace lumoro
