/*
 * Draws the program's pictures in code with QPainter. Each picture routine paints on a 64-unit
 * grid, and Draw gives it an antialiased painter on a transparent pixmap. DrawToolBarIcon picks
 * one routine per ToolIcon and scales the grid down to 40 pixels. NoWordsPicture scales it up to
 * 128 pixels and adds a question mark, while the tick and cross are drawn straight at 64.
 */
#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace lumoro {

namespace {

// The pictures are designed on a 64-pixel grid and drawn at the size they are shown at.
constexpr qreal kDesignSize = 64;
// Tool bar icons come out at 40 x 40, so each design unit becomes 40 / 64 = 0.625 pixels;
// kDesignSize is a qreal, so that ratio is not cut to zero by integer division.
constexpr int kToolIconSize = 40;

// Filling with transparent first is needed because a new QPixmap's contents are uninitialised;
// antialiasing is switched on before paint runs, so every routine gets smooth edges without
// asking.
QPixmap Draw(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return pixmap;
}

// A vertical gradient with the top colour at the area's top edge and the bottom colour at its
// bottom edge, so callers pass the shape's own bounding rectangle to make the shading fit it.
QBrush Glossy(QColor top, QColor bottom, QRectF area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// Round caps and joins keep thick outlines from showing sharp corners at the small tool bar size;
// the default width is 2.5 design units.
QPen Outline(QColor color, qreal width = 2.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The few letters in the pictures are drawn as strokes: text would need the font machinery,
// which is slow to start and not needed for a handful of shapes.
void Strokes(QPainter& p, const QPainterPath& path, QColor color, qreal width)
{
    // Saving and restoring keeps the caller's pen and brush, so shapes drawn after a letter are
    // styled as before.
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// An inverted V from the bottom corners to the top centre, with a crossbar 62% down the box, inset
// a quarter width at each side; the 20 x 26 box at (12, 20) puts the bar from x 17 to 27 at y
// 36.12.
QPainterPath LetterA(const QRectF& box)
{
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    path.lineTo(box.center().x(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.62);
    path.lineTo(box.right() - box.width() * 0.25, box.top() + box.height() * 0.62);
    return path;
}

// A stem down the left edge and one circle of radius half the width resting on the bottom; the 14
// x 24 box at (36, 22) gives radius 7 centred at (43, 39).
QPainterPath LetterB(const QRectF& box)
{
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.left(), box.bottom());
    const qreal r = box.width() / 2;
    path.addEllipse(QPointF(box.left() + r, box.bottom() - r), r, r);
    return path;
}

// Ten points alternate between the outer and inner radius, 36 degrees apart, starting straight up
// at -90 degrees, so the even points are the tips.
QPainterPath Star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// Two pages meet at the spine x = 32, each a closed path whose top and bottom curve away from the
// spine; each page gets a gradient sized to its own half.
void OpenBook(QPainter& p)
{
    const QRectF left(6, 14, 26, 38), right(32, 14, 26, 38);
    p.setPen(Outline(QColor(0x1f, 0x4e, 0x9e)));
    p.setBrush(Glossy(QColor(0xff, 0xff, 0xff), QColor(0xd6, 0xe8, 0xff), left));
    QPainterPath leftPage;
    leftPage.moveTo(32, 18);
    leftPage.cubicTo(24, 12, 14, 12, 6, 15);
    leftPage.lineTo(6, 52);
    leftPage.cubicTo(14, 49, 24, 49, 32, 55);
    leftPage.closeSubpath();
    QPainterPath rightPage;
    rightPage.moveTo(32, 18);
    rightPage.cubicTo(40, 12, 50, 12, 58, 15);
    rightPage.lineTo(58, 52);
    rightPage.cubicTo(50, 49, 40, 49, 32, 55);
    rightPage.closeSubpath();
    p.drawPath(leftPage);
    p.setBrush(Glossy(QColor(0xff, 0xff, 0xff), QColor(0xd6, 0xe8, 0xff), right));
    p.drawPath(rightPage);
    p.setPen(Outline(QColor(0x4a, 0x90, 0xe2), 2));
    // y runs 24, 30, 36, 42: four text lines per page, each one unit lower at its spine end.
    for (int y = 24; y <= 42; y += 6) {
        p.drawLine(QPointF(11, y), QPointF(27, y + 1));
        p.drawLine(QPointF(37, y + 1), QPointF(53, y));
    }
    // A sound wave over the book: lessons are read aloud.
    p.setPen(Outline(QColor(0xff, 0x8a, 0x00), 3));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts at -20 degrees and sweeps 110
    // counter-clockwise to 90, and both rectangles are centred on (51, 9), so the arcs nest.
    p.drawArc(QRectF(46, 4, 10, 10), -20 * 16, 110 * 16);
    p.drawArc(QRectF(42, 0, 18, 18), -20 * 16, 110 * 16);
}

void WordCard(QPainter& p)
{
    const QRectF card(6, 10, 52, 44);
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32)));
    p.setBrush(Glossy(QColor(0xb9, 0xf6, 0xca), QColor(0x4c, 0xaf, 0x50), card));
    p.drawRoundedRect(card, 9, 9);
    Strokes(p, LetterA(QRectF(12, 20, 20, 26)), QColor(0xd8, 0x1b, 0x60), 5);
    Strokes(p, LetterB(QRectF(36, 22, 14, 24)), QColor(0x15, 0x65, 0xc0), 4.5);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.setPen(Outline(QColor(0xf5, 0x7f, 0x17), 1.5));
    p.drawEllipse(QRectF(44, 4, 14, 14));
}

void Pencil(QPainter& p)
{
    const QRectF paper(6, 6, 40, 52);
    p.setPen(Outline(QColor(0x60, 0x7d, 0x8b)));
    p.setBrush(QColor(0xff, 0xfd, 0xe7));
    p.drawRoundedRect(paper, 4, 4);
    p.setPen(Outline(QColor(0x90, 0xca, 0xf9), 2));
    for (int y = 18; y <= 46; y += 8)
        p.drawLine(QPointF(12, y), QPointF(40, y));
    // The pencil is drawn around its own origin, then moved to (44, 34) and turned 40 degrees
    // clockwise; restore undoes both, so later drawing is not rotated.
    p.save();
    p.translate(44, 34);
    p.rotate(40);
    p.setPen(Outline(QColor(0xbf, 0x36, 0x0c), 2));
    p.setBrush(Glossy(QColor(0xff, 0xcc, 0x80), QColor(0xfb, 0x8c, 0x00), QRectF(-6, -26, 12, 40)));
    p.drawRect(QRectF(-6, -24, 12, 34));
    p.setBrush(QColor(0xf4, 0x8f, 0xb1));
    p.drawRect(QRectF(-6, -30, 12, 6));
    QPainterPath tip;
    tip.moveTo(-6, 10);
    tip.lineTo(6, 10);
    tip.lineTo(0, 22);
    tip.closeSubpath();
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawPath(tip);
    p.restore();
}

void Headphones(QPainter& p)
{
    p.setPen(QPen(QColor(0x6a, 0x1b, 0x9a), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Start 0 with a span of 180 degrees draws the upper half of the circle as the headband.
    p.drawArc(QRectF(10, 8, 44, 44), 0, 180 * 16);
    p.setPen(Outline(QColor(0x4a, 0x14, 0x8c)));
    p.setBrush(Glossy(QColor(0xce, 0x93, 0xd8), QColor(0x8e, 0x24, 0xaa), QRectF(4, 28, 16, 26)));
    p.drawRoundedRect(QRectF(4, 28, 16, 26), 6, 6);
    p.setBrush(Glossy(QColor(0xce, 0x93, 0xd8), QColor(0x8e, 0x24, 0xaa), QRectF(44, 28, 16, 26)));
    p.drawRoundedRect(QRectF(44, 28, 16, 26), 6, 6);
    p.setPen(Outline(QColor(0xff, 0x8a, 0x00), 3));
    p.drawArc(QRectF(24, 30, 16, 16), -45 * 16, 90 * 16);
    p.drawArc(QRectF(20, 26, 24, 24), -45 * 16, 90 * 16);
}

void SpeechBubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(4, 8, 56, 36), 14, 14);
    QPainterPath tail;
    tail.moveTo(16, 40);
    tail.lineTo(12, 56);
    tail.lineTo(30, 42);
    tail.closeSubpath();
    // Uniting the tail with the rounded rectangle gives one outline, so the border is not stroked
    // across the join.
    bubble = bubble.united(tail);
    p.setPen(Outline(QColor(0x00, 0x69, 0x5c)));
    p.setBrush(Glossy(QColor(0xa7, 0xff, 0xeb), QColor(0x26, 0xa6, 0x9a), QRectF(4, 8, 56, 48)));
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int x : { 18, 32, 46 })
        p.drawEllipse(QPointF(x, 26), 4.5, 4.5);
}

void Blocks(QPainter& p)
{
    const QColor colors[] = { QColor(0xef, 0x53, 0x50), QColor(0xff, 0xca, 0x28), QColor(0x42, 0xa5, 0xf5) };
    for (int i = 0; i < 3; ++i) {
        // Blocks stand 20 units apart and the middle one sits 6 lower: i = 0, 1, 2 give top-left
        // corners (3, 14), (23, 20) and (43, 14), and the last block's right edge is 62, inside
        // the 64 grid.
        const QRectF block(3 + i * 20, 14 + (i % 2) * 6, 19, 24);
        p.setPen(Outline(colors[i].darker(150), 2));
        p.setBrush(Glossy(colors[i].lighter(140), colors[i], block));
        p.drawRoundedRect(block, 4, 4);
        // A word on each block: one to three white strokes.
        QPainterPath word;
        // Block i carries i + 1 strokes, 5 units apart, starting 7 below its top.
        for (int line = 0; line <= i; ++line) {
            const qreal y = block.top() + 7 + line * 5;
            word.moveTo(block.left() + 5, y);
            word.lineTo(block.right() - 5, y);
        }
        Strokes(p, word, Qt::white, 2.5);
    }
    p.setPen(Outline(QColor(0x43, 0xa0, 0x47), 3.5));
    p.drawLine(QPointF(8, 52), QPointF(54, 52));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    QPainterPath head;
    head.moveTo(58, 52);
    head.lineTo(49, 46);
    head.lineTo(49, 58);
    head.closeSubpath();
    p.drawPath(head);
}

void Notebook(QPainter& p)
{
    const QRectF cover(10, 4, 44, 56);
    p.setPen(Outline(QColor(0xad, 0x14, 0x57)));
    p.setBrush(Glossy(QColor(0xf4, 0x8f, 0xb1), QColor(0xd8, 0x1b, 0x60), cover));
    p.drawRoundedRect(cover, 6, 6);
    p.setPen(Outline(QColor(0x88, 0x0e, 0x4f), 3));
    for (int y = 12; y <= 52; y += 8)
        p.drawLine(QPointF(6, y), QPointF(14, y));
    const QPainterPath star = Star(QPointF(34, 32), 15, 6.5);
    p.setPen(Outline(QColor(0xf5, 0x7f, 0x17), 1.5));
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    p.drawPath(star);
}

void Table(QPainter& p)
{
    const QRectF sheet(6, 8, 52, 48);
    p.setPen(Outline(QColor(0x0d, 0x47, 0xa1)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Glossy(QColor(0x64, 0xb5, 0xf6), QColor(0x19, 0x76, 0xd2), QRectF(6, 8, 52, 12)));
    QPainterPath head;
    // The header is inset 1.5 units inside the sheet, so the sheet's rounded border, drawn first,
    // stays visible around it.
    head.addRoundedRect(QRectF(7.5, 9.5, 49, 11), 4, 4);
    p.drawPath(head);
    p.setPen(Outline(QColor(0x90, 0xa4, 0xae), 1.5));
    for (int y = 30; y <= 48; y += 9)
        p.drawLine(QPointF(8, y), QPointF(56, y));
    p.drawLine(QPointF(26, 20), QPointF(26, 55));
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 2.5));
    for (int y = 24; y <= 42; y += 9) {
        p.drawLine(QPointF(12, y + 1), QPointF(15, y + 4));
        p.drawLine(QPointF(15, y + 4), QPointF(21, y - 2));
    }
}

void LightBulb(QPainter& p)
{
    // A halo fading from alpha 200 at (32, 24) to fully transparent at radius 30, drawn before the
    // bulb so the bulb covers its middle.
    QRadialGradient glow(QPointF(32, 24), 30);
    glow.setColorAt(0, QColor(0xff, 0xf5, 0x9d, 200));
    glow.setColorAt(1, QColor(0xff, 0xf5, 0x9d, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(32, 24), 30, 24);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(14, 4, 36, 36));
    bulb.addRect(QRectF(23, 32, 18, 12));
    // simplified merges the overlapping circle and neck into one outline, so no seam is stroked
    // where they meet.
    bulb = bulb.simplified();
    p.setPen(Outline(QColor(0xf5, 0x7f, 0x17)));
    p.setBrush(Glossy(QColor(0xff, 0xfd, 0xe7), QColor(0xff, 0xd5, 0x4f), QRectF(14, 4, 36, 40)));
    p.drawPath(bulb);
    p.setPen(Outline(QColor(0x61, 0x61, 0x61)));
    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    p.drawRoundedRect(QRectF(23, 44, 18, 12), 3, 3);
    p.drawLine(QPointF(24, 50), QPointF(40, 50));
    p.setPen(Outline(QColor(0xff, 0x6f, 0x00), 2));
    p.drawLine(QPointF(28, 34), QPointF(28, 26));
    p.drawLine(QPointF(36, 34), QPointF(36, 26));
    p.drawArc(QRectF(28, 22, 8, 8), 0, 180 * 16);
}

void Trophy(QPainter& p)
{
    p.setPen(Outline(QColor(0xbf, 0x6f, 0x00)));
    p.setBrush(Qt::NoBrush);
    // The left arc spans 90 to 270 degrees, its left half, and the right arc spans -90 to 90, its
    // right half, so each opens toward the cup.
    p.drawArc(QRectF(4, 10, 18, 20), 90 * 16, 180 * 16);
    p.drawArc(QRectF(42, 10, 18, 20), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(14, 8);
    cup.lineTo(50, 8);
    cup.cubicTo(50, 30, 42, 38, 32, 38);
    cup.cubicTo(22, 38, 14, 30, 14, 8);
    cup.closeSubpath();
    p.setBrush(Glossy(QColor(0xff, 0xf1, 0x76), QColor(0xff, 0xa0, 0x00), QRectF(14, 8, 36, 30)));
    p.drawPath(cup);
    p.drawRect(QRectF(28, 38, 8, 8));
    p.setBrush(Glossy(QColor(0x8d, 0x6e, 0x63), QColor(0x5d, 0x40, 0x37), QRectF(18, 46, 28, 12)));
    p.setPen(Outline(QColor(0x3e, 0x27, 0x23)));
    p.drawRoundedRect(QRectF(18, 46, 28, 12), 3, 3);
    p.setPen(Outline(QColor(0xe6, 0x51, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0xfd, 0xe7));
    p.drawPath(Star(QPointF(32, 21), 9, 4));
}

void Target(QPainter& p)
{
    const QColor rings[] = { QColor(0xe5, 0x39, 0x35), Qt::white, QColor(0xe5, 0x39, 0x35), Qt::white,
        QColor(0xe5, 0x39, 0x35) };
    p.setPen(Outline(QColor(0xb7, 0x1c, 0x1c), 1.5));
    for (int i = 0; i < 5; ++i) {
        // Radii 26, 20.5, 15, 9.5 and 4, drawn largest first so each smaller disc paints over the
        // one before, alternating the two colours.
        const qreal r = 26 - i * 5.5;
        p.setBrush(rings[i]);
        p.drawEllipse(QPointF(30, 34), r, r);
    }
    p.setPen(Outline(QColor(0x37, 0x47, 0x4f), 3));
    p.drawLine(QPointF(31, 33), QPointF(56, 8));
    p.setPen(Outline(QColor(0x1e, 0x88, 0xe5), 3));
    p.drawLine(QPointF(52, 6), QPointF(58, 4));
    p.drawLine(QPointF(56, 12), QPointF(60, 6));
}

void ExitDoor(QPainter& p)
{
    p.setPen(Outline(QColor(0x4e, 0x34, 0x2e)));
    p.setBrush(Glossy(QColor(0xbc, 0xaa, 0xa4), QColor(0x8d, 0x6e, 0x63), QRectF(8, 6, 30, 52)));
    p.drawRoundedRect(QRectF(8, 6, 30, 52), 3, 3);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(31, 34), 3, 3);
    p.setPen(QPen(QColor(0xe5, 0x39, 0x35), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(30, 32), QPointF(54, 32));
    p.drawLine(QPointF(46, 22), QPointF(56, 32));
    p.drawLine(QPointF(46, 42), QPointF(56, 32));
}

} // namespace

QPixmap DrawToolBarIcon(ToolIcon icon)
{
    // The switch has no default, so an enumerator missing from it paints nothing and leaves a
    // transparent icon.
    const auto paint = [icon](QPainter& p) {
        switch (icon) {
        case ToolIcon::LessonStudy:
            OpenBook(p);
            break;
        case ToolIcon::WordStudy:
            WordCard(p);
            break;
        case ToolIcon::WordPractice:
            Pencil(p);
            break;
        case ToolIcon::Dictation:
            Headphones(p);
            break;
        case ToolIcon::SentencePractice:
            SpeechBubble(p);
            break;
        case ToolIcon::WordOrder:
            Blocks(p);
            break;
        case ToolIcon::NewWordBook:
            Notebook(p);
            break;
        case ToolIcon::WordTable:
            Table(p);
            break;
        case ToolIcon::EasyMemorising:
            LightBulb(p);
            break;
        case ToolIcon::Training:
            Trophy(p);
            break;
        case ToolIcon::SpecialPractice:
            Target(p);
            break;
        case ToolIcon::Exit:
            ExitDoor(p);
            break;
        }
    };
    return Draw(kToolIconSize, kToolIconSize, [&paint](QPainter& p) {
        // Scaling before paint lets each routine keep its 64-unit coordinates; pen widths scale
        // too, so a 2.5 outline comes out 1.5625 pixels wide.
        p.scale(kToolIconSize / kDesignSize, kToolIconSize / kDesignSize);
        paint(p);
    });
}

QPixmap NoWordsPicture()
{
    return Draw(128, 128, [](QPainter& p) {
        // Doubling maps the 64-unit book onto 128 pixels; the question mark is drawn in the same
        // units, centred over the spine at x 32.
        p.scale(2, 2);
        OpenBook(p);
        QPainterPath question;
        question.moveTo(25, 26);
        question.cubicTo(25, 16, 39, 16, 39, 25);
        question.cubicTo(39, 31, 32, 31, 32, 38);
        Strokes(p, question, QColor(0xff, 0x57, 0x22), 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x57, 0x22));
        p.drawEllipse(QPointF(32, 45), 2.8, 2.8);
    });
}

QPixmap TickPicture()
{
    return Draw(64, 64, [](QPainter& p) {
        // Drawn directly in pixel coordinates with no scaling, as the 64-pixel picture matches the
        // design grid.
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 34), QPointF(26, 50));
        p.drawLine(QPointF(26, 50), QPointF(56, 12));
    });
}

QPixmap CrossPicture()
{
    return Draw(64, 64, [](QPainter& p) {
        p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(52, 52));
        p.drawLine(QPointF(52, 12), QPointF(12, 52));
    });
}

} // namespace lumoro
