#pragma once
// The placements of the main window's working area, as formulas on sizes.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumoro {

// Every movie is drawn 21 pixels higher than its panel: its top strip lies outside.
inline constexpr int kMovieTopOffset = 21;

// The movie player inside the movie panel: left 0, top -21, the panel's width, its height + 21.
inline QRect MoviePlayerGeometry(QSize panel)
{
    return QRect(0, -kMovieTopOffset, panel.width(), panel.height() + kMovieTopOffset);
}

// `pro_word` laid over the status bar, under the working area (window coordinates).
inline QRect ProgressOverStatusBar(const QRect& workArea, const QRect& statusBar)
{
    return QRect(workArea.left(), statusBar.top(), workArea.width(), statusBar.height());
}

// The "no words" picture and its label centred side by side, 20 pixels apart.
struct NoWordsPlacement
{
    QPoint picture;
    QPoint label;
};
inline NoWordsPlacement NoWordsLayout(QSize area, QSize picture, QSize label)
{
    const int pictureLeft = (area.width() - picture.width() - label.width() - 20) / 2;
    const int pictureTop = (area.height() - picture.height()) / 2;
    return { QPoint(pictureLeft, pictureTop), QPoint(pictureLeft + picture.width() + 20, pictureTop) };
}

} // namespace lumoro
