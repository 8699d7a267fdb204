/*
 * Draws the given emoji, inset 10 pixels, on a transparent 200×200 square and returns it as PNG
 * bytes. Several emoji share the row side by side.
 */
#include "demo/generator/word_pictures.h"

#include "demo/generator/page_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

QByteArray WordPicturePng(const QString& emoji)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawEmojiRow(p, QRect(10, 10, 180, 180), emoji, 180);
    p.end();
    return PngBytes(image);
}

} // namespace lumoro::demo
