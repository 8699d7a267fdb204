/*
 * Paints one double page into a 1600×1134 image and encodes finished images as JPEG or PNG bytes
 * in memory. PaintSpread lays down the paper and fold, then the margin headers and page numbers,
 * then every PageItem of the Spread in list order, so a later item covers an earlier one where
 * they overlap. paintItem picks a small drawing per item type. The helpers share roundedBox and
 * text, which set the pen, brush or font they need before each drawing call. All fonts come from
 * PageFont and EmojiFont, the fonts page_layout.h says it measures with. Emoji text is split into
 * graphemes and drawn side by side in equal cells.
 */
#include "demo/generator/page_painter.h"

#include "demo/generator/demo_error.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

const QColor kInk(0x2b, 0x2b, 0x2b);
const QColor kPaper(0xff, 0xfd, 0xf6);

// Encodes into a QBuffer over a QByteArray, so nothing touches the disk. A failed QImage::save
// becomes a DemoError naming the format. Quality -1 asks the format for its default.
QByteArray imageBytes(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw DemoError(u"cannot encode a picture as "_s + QString::fromLatin1(format));
    return bytes;
}

void roundedBox(
    QPainter& p, const QRectF& rect, double radius, const QBrush& fill, const QPen& pen = Qt::NoPen)
{
    p.setPen(pen);
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
}

void text(
    QPainter& p, const QRect& rect, int flags, const QString& s, const QFont& font, const QColor& colour)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, s);
}

void paintPaper(QPainter& p)
{
    p.fillRect(QRect(0, 0, kSpreadWidth, kSpreadHeight), kPaper);
    // The fold: a soft shadow towards the middle of the double page.
    QLinearGradient fold(kPageWidth - 60, 0, kPageWidth + 60, 0);
    fold.setColorAt(0.0, QColor(0, 0, 0, 0));
    fold.setColorAt(0.5, QColor(0, 0, 0, 38));
    fold.setColorAt(1.0, QColor(0, 0, 0, 0));
    // Fills exactly the gradient's span, x 740 to 860 around the middle at 800, so the shadow is
    // darkest at the fold and fades to nothing at both edges of the band.
    p.fillRect(QRect(kPageWidth - 60, 0, 120, kSpreadHeight), fold);
}

void paintMargins(QPainter& p, const Spread& spread)
{
    const QFont header = PageFont(18);
    const QColor grey(0x8a, 0x84, 0x78);
    // Both header boxes are 640 wide and sit 80 pixels in from the outer edge (80 to 720 and 880
    // to 1520). The left one is left-aligned and the right one right-aligned, so both start from
    // the outer margin.
    text(p, QRect(80, 26, 640, 30), Qt::AlignLeft | Qt::AlignVCenter, spread.leftHeader, header, grey);
    text(p, QRect(kPageWidth + 80, 26, 640, 30), Qt::AlignRight | Qt::AlignVCenter, spread.rightHeader,
        header, grey);
    // The rules under the headers stop 60 pixels short of the middle on each side, at the edges of
    // the fold shadow.
    p.setPen(QPen(QColor(0xe4, 0xdc, 0xcb), 2));
    p.drawLine(80, 62, kPageWidth - 60, 62);
    p.drawLine(kPageWidth + 60, 62, kSpreadWidth - 80, 62);
    const QFont number = PageFont(22, true);
    // An empty number draws nothing, so a spread with empty numbers, such as the contents spread,
    // gets no circles. Radius 26 on a 52-pixel box makes a full circle, 78 pixels above the bottom
    // edge.
    const auto pageNumber = [&](const QString& n, int x) {
        if (n.isEmpty())
            return;
        const QRect circle(x, kSpreadHeight - 78, 52, 52);
        roundedBox(p, circle, 26, QColor(0xf2, 0xea, 0xd8));
        text(p, circle, Qt::AlignCenter, n, number, QColor(0x6b, 0x62, 0x52));
    };
    pageNumber(spread.leftNumber, 80);
    // The right circle's left edge is 1600 - 80 - 52 = 1468, so both circles keep the same
    // 80-pixel outer margin.
    pageNumber(spread.rightNumber, kSpreadWidth - 80 - 52);
}

void paintScene(QPainter& p, const PageItem& item)
{
    // Top to bottom: sky blue fading to cream by 75%, then a hard step at 76% to green down to the
    // bottom. This puts a horizon about a quarter of the way up the picture.
    QLinearGradient sky(item.rect.topLeft(), item.rect.bottomLeft());
    sky.setColorAt(0.0, QColor(0xdf, 0xf1, 0xff));
    sky.setColorAt(0.75, QColor(0xfd, 0xf6, 0xe3));
    sky.setColorAt(0.76, QColor(0xc9, 0xea, 0xc0));
    sky.setColorAt(1.0, QColor(0xa8, 0xdb, 0x9c));
    roundedBox(p, item.rect, 24, sky, QPen(PaletteColour(item.colour).lighter(130), 3));
    // The emoji are inset 20 pixels on three sides and 34 at the bottom.
    DrawEmojiRow(p, item.rect.adjusted(20, 20, -20, -34), item.emoji, 110);
}

void paintSentence(QPainter& p, const PageItem& item)
{
    // The avatar sits in the margin 58 pixels left of item.rect, top-aligned, so item.rect holds
    // only the word-wrapped text. The avatar disc is drawn even when there is no emoji.
    const QRect avatar(item.rect.left() - 58, item.rect.top(), 44, 44);
    roundedBox(p, avatar, 22, PaletteColour(item.colour).lighter(175));
    if (!item.emoji.isEmpty())
        DrawEmojiRow(p, avatar.adjusted(5, 5, -5, -5), item.emoji, 32);
    text(p, item.rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item.text,
        PageFont(kSentenceFontSize), kInk);
}

void paintWordCard(QPainter& p, const PageItem& item)
{
    const QColor colour = PaletteColour(item.colour);
    roundedBox(p, item.rect, 18, Qt::white, QPen(colour.lighter(120), 3));
    // Card layout from the top: a 112-pixel picture area at +8, then a 48-pixel label at +124.
    const QRect picture(item.rect.left() + 10, item.rect.top() + 8, item.rect.width() - 20, 112);
    if (item.emoji.isEmpty())
        text(p, picture, Qt::AlignCenter, item.text.left(1).toUpper() + item.text.left(1).toLower(),
            PageFont(76, true), colour.lighter(140));
    else
        DrawEmojiRow(p, picture, item.emoji, 96);
    const QRect label(item.rect.left() + 6, item.rect.top() + 124, item.rect.width() - 12, 48);
    QFont font = PageFont(28, true);
    // Shrinks the label font 2 pixels at a time from 28 until the word fits the label width,
    // stopping at 14 even if it still does not fit. E.g. a word too wide at 28 and 26 is drawn at
    // 24.
    while (QFontMetrics(font).horizontalAdvance(item.text) > label.width() && font.pixelSize() > 14)
        font.setPixelSize(font.pixelSize() - 2);
    text(p, label, Qt::AlignCenter, item.text, font, kInk);
}

void paintContents(QPainter& p, const PageItem& item)
{
    // paintItem passes only ContentsTitle and ContentsRow here. The title is a band in palette
    // colour 3 with its emoji at the left and text plus detail in white. Everything after the
    // return draws a row.
    if (item.type == ItemType::ContentsTitle) {
        roundedBox(p, item.rect, 26, PaletteColour(3));
        DrawEmojiRow(p, QRect(item.rect.left() + 20, item.rect.top() + 15, 80, 80), item.emoji, 70);
        text(p, item.rect.adjusted(120, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            item.text + u"   "_s + item.detail, PageFont(50, true), Qt::white);
        return;
    }
    const QColor colour = PaletteColour(item.colour);
    roundedBox(p, QRect(item.rect.left(), item.rect.center().y() - 9, 18, 18), 9, colour);
    // The row font follows the row height but never exceeds 26: a 40-pixel row gets 22, a 50-pixel
    // row gets 26.
    const QFont font = PageFont(std::min(26, item.rect.height() - 18));
    // The title leaves 70 pixels free on the right for the page number, which is drawn
    // right-aligned 4 pixels in from the edge.
    text(p, item.rect.adjusted(34, 0, -70, 0), Qt::AlignLeft | Qt::AlignVCenter, item.text, font, kInk);
    p.setPen(QPen(QColor(0xc8, 0xbf, 0xad), 2, Qt::DotLine));
    // The dotted leader starts 12 pixels after the measured end of the title, in the same font it
    // was drawn with. It ends 64 pixels before the right edge, just before the number. It runs 8
    // pixels below the row's centre.
    const int textEnd = item.rect.left() + 34 + QFontMetrics(font).horizontalAdvance(item.text) + 12;
    p.drawLine(textEnd, item.rect.center().y() + 8, item.rect.right() - 64, item.rect.center().y() + 8);
    text(p, item.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, item.detail,
        PageFont(26, true), colour.darker(120));
}

void paintCover(QPainter& p, const PageItem& item)
{
    QLinearGradient fill(item.rect.topLeft(), item.rect.bottomRight());
    fill.setColorAt(0.0, QColor(0xff, 0xe0, 0x8a));
    fill.setColorAt(1.0, QColor(0xff, 0xb3, 0x8a));
    roundedBox(p, item.rect, 36, fill);
    text(p, item.rect.adjusted(30, 60, -30, 0), Qt::AlignHCenter | Qt::AlignTop, u"English"_s,
        PageFont(84, true), QColor(0x7a, 0x32, 0x18));
    text(p, item.rect.adjusted(30, 190, -30, 0), Qt::AlignHCenter | Qt::AlignTop, item.text,
        PageFont(40, true), QColor(0x7a, 0x32, 0x18));
    DrawEmojiRow(
        p, QRect(item.rect.left() + 40, item.rect.top() + 330, item.rect.width() - 80, 240), item.emoji, 190);
    text(p, item.rect.adjusted(30, 0, -30, -60), Qt::AlignHCenter | Qt::AlignBottom,
        u"点一点，听一听，说一说"_s, PageFont(34), QColor(0x7a, 0x32, 0x18));
}

void paintItem(QPainter& p, const PageItem& item)
{
    // The item's palette colour, used by the cases drawn inline here. The helper functions compute
    // it again themselves.
    const QColor colour = PaletteColour(item.colour);
    switch (item.type) {
    case ItemType::Banner:
        roundedBox(p, item.rect, 24, colour);
        text(p, item.rect.adjusted(20, 8, -20, 0), Qt::AlignLeft | Qt::AlignTop, item.emoji, PageFont(20),
            QColor(255, 255, 255, 220));
        text(p, QRect(item.rect.left() + 20, item.rect.top() + 34, item.rect.width() - 40, 56),
            Qt::AlignLeft | Qt::AlignVCenter, item.text, PageFont(40, true), Qt::white);
        text(p, QRect(item.rect.left() + 20, item.rect.top() + 90, item.rect.width() - 40, 32),
            Qt::AlignLeft | Qt::AlignVCenter, item.detail, PageFont(22), QColor(255, 255, 255, 230));
        break;
    case ItemType::Scene:
        paintScene(p, item);
        break;
    case ItemType::SectionTitle:
        roundedBox(p, item.rect, 14, colour.lighter(170));
        roundedBox(p, QRect(item.rect.left(), item.rect.top(), 10, item.rect.height()), 5, colour);
        text(p, item.rect.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item.text,
            PageFont(28, true), colour.darker(160));
        break;
    case ItemType::Sentence:
        paintSentence(p, item);
        break;
    case ItemType::NoteBadge:
        // A radius of half the width turns a square badge into a circle.
        roundedBox(p, item.rect, item.rect.width() / 2.0, QColor(0xff, 0xc9, 0x3c));
        DrawEmojiRow(p, item.rect.adjusted(7, 7, -7, -7), u"💡"_s, 30);
        break;
    case ItemType::LearnHeading:
        text(p, item.rect, Qt::AlignLeft | Qt::AlignVCenter, item.text, PageFont(32, true),
            colour.darker(130));
        // The detail starts 16 pixels after the heading's width, measured in the same bold 32
        // font. So it follows the heading on one line whatever the heading's length.
        text(p,
            item.rect.adjusted(QFontMetrics(PageFont(32, true)).horizontalAdvance(item.text) + 16, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter, item.detail, PageFont(24), QColor(0x8a, 0x84, 0x78));
        break;
    case ItemType::WordCard:
        paintWordCard(p, item);
        break;
    case ItemType::Link:
        // A radius of half the height gives a pill with fully round ends.
        roundedBox(p, item.rect, item.rect.height() / 2.0, colour.darker(110));
        text(p, item.rect, Qt::AlignCenter, item.text, PageFont(22, true), Qt::white);
        break;
    case ItemType::ContentsTitle:
    case ItemType::ContentsRow:
        paintContents(p, item);
        break;
    case ItemType::Cover:
        paintCover(p, item);
        break;
    case ItemType::Filler:
        // An empty emoji falls back to a fixed row of three pictures. The row spans from 180
        // pixels below the top to 420 above the bottom, with the caption at +560 and the detail at
        // +650.
        DrawEmojiRow(
            p, item.rect.adjusted(20, 180, -20, -420), item.emoji.isEmpty() ? u"⭐🌈⭐"_s : item.emoji, 150);
        text(p, item.rect.adjusted(0, 560, 0, 0), Qt::AlignHCenter | Qt::AlignTop, item.text,
            PageFont(54, true), colour.darker(120));
        text(p, item.rect.adjusted(0, 650, 0, 0), Qt::AlignHCenter | Qt::AlignTop, item.detail, PageFont(36),
            kInk);
        break;
    }
}

} // namespace

QColor PaletteColour(int index)
{
    static const QColor kColours[] = { QColor(0xef, 0x6f, 0x6c), QColor(0x4d, 0x9d, 0xe0),
        QColor(0x3b, 0xb2, 0x73), QColor(0xf4, 0xa2, 0x59), QColor(0x9b, 0x5d, 0xe5),
        QColor(0xe1, 0x5a, 0x97), QColor(0x00, 0xa6, 0xa6), QColor(0xd9, 0x8b, 0x2b) };
    // Eight colours, chosen by the absolute index modulo 8, so 9 and -1 both give entry 1.
    return kColours[std::abs(index) % std::size(kColours)];
}

QStringList EmojiList(const QString& emoji)
{
    QStringList pictures;
    // Keeps each piece between consecutive grapheme boundaries, trimmed, and drops pieces that
    // trim to nothing. So "🍎 🍌" gives two pictures. A sequence the finder treats as one grapheme
    // stays one entry.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, emoji);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const QString one = emoji.mid(start, finder.position() - start).trimmed();
        if (!one.isEmpty())
            pictures.append(one);
        start = finder.position();
    }
    return pictures;
}

void DrawEmojiRow(QPainter& painter, const QRect& rect, const QString& emoji, int maxSize)
{
    const QStringList pictures = EmojiList(emoji);
    if (pictures.isEmpty())
        return;
    const int count = int(pictures.size());
    // Every picture gets the same size: the smallest of maxSize, the rect height and the column
    // width. E.g. three emoji in a 300×100 rect with maxSize 110 give size 100 (emoji font 95). In
    // a 240×100 rect they give 80.
    const int size = std::min({ maxSize, rect.height(), rect.width() / count });
    // The colour emoji are drawn about as tall as the font's pixel size.
    painter.setFont(EmojiFont(size * 19 / 20));
    painter.setPen(kInk);
    const int step = rect.width() / count;
    for (int i = 0; i < count; ++i) {
        // Each cell is centred in its column and vertically in the rect. Width left over from the
        // integer division stays at the right end.
        const QRect cell(
            rect.left() + i * step + (step - size) / 2, rect.top() + (rect.height() - size) / 2, size, size);
        painter.drawText(cell, Qt::AlignCenter, pictures[i]);
    }
}

QImage PaintSpread(const Spread& spread)
{
    // A Format_RGB32 image starts with uninitialised pixels, so paintPaper filling the whole
    // spread first is what gives a defined background.
    QImage image(kSpreadWidth, kSpreadHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPaper(p);
    paintMargins(p, spread);
    for (const PageItem& item : spread.items)
        paintItem(p, item);
    // Painting is finished before the image is returned by value.
    p.end();
    return image;
}

QByteArray JpegBytes(const QImage& image)
{
    // JPEG at quality 90 on Qt's 0 to 100 scale.
    return imageBytes(image, "JPG", 90);
}

QByteArray PngBytes(const QImage& image)
{
    // PNG with Qt's default compression (-1).
    return imageBytes(image, "PNG", -1);
}

} // namespace lumoro::demo
