/*
 * Paints the 450 by 600 cover of one edition-chooser entry and encodes it with JpegBytes. The
 * background is a vertical gradient from the entry's top to its bottom colour, with translucent
 * white circles over it. Above those come the title lines, a row of the entry's emoji, and a white
 * panel holding the entry label and the folder's coverage line. The painter is ended before
 * encoding so that every stroke is in the image.
 */
#include "demo/generator/page_painter.h"
#include "demo/generator/word_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

// Mode "3" covers eight volumes from grade three and mode "1" covers twelve. Any other mode shows
// the caption of the folder's single volume.
QString coverage(const Folder& folder)
{
    if (folder.gradeStart.mode == u"3")
        return u"三年级起点 · 共8册"_s;
    if (folder.gradeStart.mode == u"1")
        return u"一年级起点 · 共12册"_s;
    return u"单册 · "_s + VolumeCaption(folder.gradeStart.startVolume);
}

// The font and pen are set on every call because painter state persists between drawText calls.
void drawText(
    QPainter& p, const QRect& rect, int flags, const QString& s, const QFont& font, const QColor& colour)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, s);
}

} // namespace

QByteArray ChooserCoverJpeg(const ChooserEntry& entry, const Folder& folder)
{
    constexpr int kWidth = 450;
    constexpr int kHeight = 600;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, 0, kHeight);
    ground.setColorAt(0.0, entry.top);
    ground.setColorAt(1.0, entry.bottom);
    p.fillRect(image.rect(), ground);

    // Soft circles behind the pictures, as on a children's book.
    p.setPen(Qt::NoPen);
    // The alpha of 46 out of 255 lets the gradient show through the circles.
    p.setBrush(QColor(255, 255, 255, 46));
    p.drawEllipse(QPoint(70, 90), 120, 120);
    p.drawEllipse(QPoint(400, 300), 150, 150);
    p.drawEllipse(QPoint(120, 560), 110, 110);

    // A light top colour (lightness above 150) gets dark brown ink; a darker one gets white.
    const QColor ink = entry.top.lightness() > 150 ? QColor(0x3a, 0x2a, 0x1a) : Qt::white;
    drawText(p, QRect(0, 40, kWidth, 90), Qt::AlignHCenter | Qt::AlignVCenter, u"English"_s,
        PageFont(68, true), ink);
    drawText(p, QRect(0, 125, kWidth, 50), Qt::AlignHCenter | Qt::AlignVCenter, u"小学英语 · 同步学习"_s,
        PageFont(30, true), ink);
    DrawEmojiRow(p, QRect(30, 200, kWidth - 60, 170), entry.emoji, 130);

    const QRect label(30, 400, kWidth - 60, 100);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(label, 24, 24);
    QFont labelFont = PageFont(30, true);
    // Shrinks the label one pixel at a time until it fits the 390-pixel panel with 15 pixels of
    // margin on each side, or until it reaches 16 pixels.
    while (QFontMetrics(labelFont).horizontalAdvance(entry.label) > label.width() - 30
        && labelFont.pixelSize() > 16)
        labelFont.setPixelSize(labelFont.pixelSize() - 1);
    // The upper band of the panel runs from y 408 to 458; the coverage line below it runs from 458
    // to 494.
    drawText(
        p, label.adjusted(0, 8, 0, -42), Qt::AlignCenter, entry.label, labelFont, QColor(0x3a, 0x2a, 0x1a));
    drawText(p, label.adjusted(0, 58, 0, -6), Qt::AlignCenter, coverage(folder), PageFont(22),
        QColor(0x6b, 0x5a, 0x48));
    drawText(p, QRect(0, 520, kWidth, 60), Qt::AlignHCenter | Qt::AlignVCenter, u"Lumoro 演示教材"_s,
        PageFont(24), ink);
    p.end();
    return JpegBytes(image);
}

} // namespace lumoro::demo
