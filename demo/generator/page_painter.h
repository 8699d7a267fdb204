#pragma once
// Paints the double pages of the point-reading book as a printed textbook looks: paper, the fold
// in the middle, page headers and numbers, title bands, pictures and text. Needs a QGuiApplication.

#include "demo/generator/page_layout.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace lumoro::demo {

QImage PaintSpread(const Spread& spread);

// The colour of a unit or lesson in the book and on the covers.
QColor PaletteColour(int index);

// Splits a text of emoji into single pictures (user-perceived characters).
QStringList EmojiList(const QString& emoji);

// Draws one or more emoji centred in rect, side by side, each as large as fits up to maxSize.
void DrawEmojiRow(class QPainter& painter, const QRect& rect, const QString& emoji, int maxSize);

QByteArray JpegBytes(const QImage& image);
QByteArray PngBytes(const QImage& image);

} // namespace lumoro::demo
