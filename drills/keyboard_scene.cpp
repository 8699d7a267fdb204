/*
 * Drawing helpers for the keyboard game: each takes a QPainter and the data of one thing to draw,
 * and none keeps state between calls. DrawGameLandscape renders sky, sun, clouds, three rows of
 * hills and flowers into a pixmap of the given size. The other helpers draw over it each frame: a
 * balloon for a FallingSlot, a fading burst, the wrong-key mark, the sky card and the status
 * badges. The animated ones derive every position, size and alpha from an age in milliseconds set
 * against kBurstMilliseconds or kWrongKeyMilliseconds, so a caller only advances ages and
 * repaints. Several helpers leave the painter's pen, brush or font changed.
 */
#include "drills/keyboard_scene.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace lumoro {

namespace {

// Four overlapping ellipses with offsets and radii all multiplied by scale; at scale 1 they span x
// from -64 to +70 around `at`, so about 161 pixels wide at scale 1.2.
void DrawCloud(QPainter& painter, QPointF at, double scale)
{
    QPainterPath cloud;
    cloud.addEllipse(at + QPointF(0, 10) * scale, 46 * scale, 26 * scale);
    cloud.addEllipse(at + QPointF(-34, 18) * scale, 30 * scale, 20 * scale);
    cloud.addEllipse(at + QPointF(36, 18) * scale, 34 * scale, 20 * scale);
    cloud.addEllipse(at + QPointF(-6, -8) * scale, 30 * scale, 26 * scale);
    // With WindingFill the overlaps count as inside rather than as holes, and simplified() joins
    // the four shapes into one outline before the single fill.
    cloud.setFillRule(Qt::WindingFill);
    painter.fillPath(cloud.simplified(), QColor(255, 255, 255, 235));
}

void DrawSun(QPainter& painter, QPointF centre)
{
    // The glow fades from half-opaque yellow at the centre to transparent at radius 110, the same
    // radius as the ellipse it fills.
    QRadialGradient glow(centre, 110);
    glow.setColorAt(0, QColor(255, 241, 118, 200));
    glow.setColorAt(1, QColor(255, 241, 118, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 110, 110);
    painter.setPen(QPen(QColor(255, 202, 40), 6, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays at 30-degree steps, each running from 58 to 76 pixels out, so they start just
    // outside the 48-pixel disc drawn last.
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * 58, centre + direction * 76);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 213, 79));
    painter.drawEllipse(centre, 48, 48);
}

// A row of round hills along the bottom of `size`, `height` high at their tops.
QPainterPath Hills(QSize size, double height, double width, double phase)
{
    QPainterPath hills;
    const double bottom = size.height();
    hills.moveTo(0, bottom);
    // Sampled every 8 pixels, slightly past the right edge, so the outline reaches the border
    // before dropping to the bottom corner.
    for (double x = 0; x <= size.width() + 8; x += 8) {
        // wave runs from 0 to 1 with a period of `width` pixels, so each point stands between 55%
        // and 100% of `height` above the bottom: 82.5 to 150 pixels for the back row. The phase
        // keeps the three rows from lining up.
        const double wave = 0.5 + 0.5 * std::sin(x / width * 2 * std::numbers::pi + phase);
        hills.lineTo(x, bottom - height * (0.55 + 0.45 * wave));
    }
    hills.lineTo(size.width(), bottom);
    hills.closeSubpath();
    return hills;
}

} // namespace

QColor SlotColour(int slot)
{
    static const QColor colours[kSlotCount] = { QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00),
        QColor(0xf9, 0xa8, 0x25), QColor(0x43, 0xa0, 0x47), QColor(0x00, 0xac, 0xc1),
        QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa), QColor(0xd8, 0x1b, 0x60),
        QColor(0x00, 0x89, 0x7b), QColor(0x5e, 0x35, 0xb1), QColor(0xf4, 0x51, 0x1e) };
    // The double modulo maps any index, negative ones too, into 0..10: slot -1 gives ((-1 % 11) +
    // 11) % 11 = 10.
    return colours[((slot % kSlotCount) + kSlotCount) % kSlotCount];
}

QPixmap DrawGameLandscape(QSize size)
{
    // expandedTo keeps the pixmap at least 1 by 1, so a zero or negative size still gives a
    // paintable picture; the shapes below still use the unexpanded size.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x4f, 0xb3, 0xf6));
    sky.setColorAt(0.7, QColor(0xb3, 0xe5, 0xfc));
    sky.setColorAt(1, QColor(0xe1, 0xf5, 0xfe));
    painter.fillRect(picture.rect(), sky);

    // The sun's centre is fixed 130 pixels from the right and 118 down; it does not scale with the
    // size.
    DrawSun(painter, QPointF(size.width() - 130, 118));
    const double w = size.width();
    const double h = size.height();
    DrawCloud(painter, QPointF(w * 0.12, h * 0.16), 1.2);
    DrawCloud(painter, QPointF(w * 0.42, h * 0.09), 0.9);
    DrawCloud(painter, QPointF(w * 0.66, h * 0.27), 1.05);
    DrawCloud(painter, QPointF(w * 0.27, h * 0.40), 0.75);

    // Back to front: the tall, pale row first, then lower and darker rows painted over it.
    painter.fillPath(Hills(size, 150, 420, 0.6), QColor(0xae, 0xd5, 0x81));
    painter.fillPath(Hills(size, 96, 300, 2.1), QColor(0x8b, 0xc3, 0x4a));
    painter.fillPath(Hills(size, 46, 180, 4.0), QColor(0x68, 0x9f, 0x38));

    // Flowers in the front grass.
    const QColor petals[] = { QColor(0xff, 0xff, 0xff), QColor(0xff, 0xeb, 0x3b), QColor(0xf4, 0x8f, 0xb1) };
    // One flower every 97 pixels while its base x stays inside the width; the i % 3 and i % 4
    // terms jitter the positions and petals[i % 3] cycles three colours. Example: i = 4 sits at x
    // = 388 + 30 + 17 = 435, 14 pixels above the bottom.
    for (int i = 0; i * 97 + 30 < size.width(); ++i) {
        const QPointF flower(i * 97 + 30 + (i % 3) * 17, h - 14 - (i % 4) * 6);
        painter.setBrush(petals[i % 3]);
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = petal * 2 * std::numbers::pi / 5;
            painter.drawEllipse(flower + QPointF(std::cos(angle), std::sin(angle)) * 5, 4, 4);
        }
        painter.setBrush(QColor(0xff, 0xa0, 0x00));
        painter.drawEllipse(flower, 3.5, 3.5);
    }
    return picture;
}

void DrawFallingSlot(QPainter& painter, const FallingSlot& slot, const QColor& colour)
{
    // An empty slot, with a null character, draws nothing.
    if (slot.isEmpty())
        return;
    const QRectF box(slot.left, slot.top, kSlotSize, kSlotSize);
    const QPointF centre = box.center();

    // The balloon's string and knot, then the balloon.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    // The string hangs from the bottom centre of the 80-pixel box, 16 pixels down and 6 to the
    // left.
    painter.drawLine(centre + QPointF(0, kSlotSize / 2.0), centre + QPointF(-6, kSlotSize / 2.0 + 16));
    // The gradient centre sits up and left of the balloon's centre with radius 60, so the upper
    // left is lit and the lower right darker; the small white ellipse adds a shine.
    QRadialGradient body(centre - QPointF(14, 16), kSlotSize * 0.75);
    body.setColorAt(0, colour.lighter(160));
    body.setColorAt(0.55, colour);
    body.setColorAt(1, colour.darker(125));
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(body);
    painter.drawEllipse(box.adjusted(2, 2, -2, -2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(QRectF(box.left() + 16, box.top() + 11, 20, 13));

    // The character: a thick round outline under a white fill reads as a round, friendly glyph.
    QFont font = painter.font();
    font.setPixelSize(56);
    font.setWeight(QFont::Black);
    QPainterPath glyph;
    // The text is built at the origin, then shifted so that its bounding box is centred on the
    // balloon whatever the glyph's own ascent and width.
    glyph.addText(0, 0, font, QString(slot.character));
    const QRectF bounds = glyph.boundingRect();
    glyph.translate(centre - bounds.center());
    // The outline is stroked before the fill, so only the outer half of the 7-pixel dark pen shows
    // around the white glyph.
    painter.setPen(QPen(colour.darker(170), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glyph);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(glyph);
}

void DrawBurst(QPainter& painter, const GameBurst& burst)
{
    // t runs from 0 to 1 over the burst's life and is clamped, so an age past kBurstMilliseconds
    // draws a fully transparent frame instead of growing further.
    const double t = qBound(0.0, double(burst.ageMilliseconds) / kBurstMilliseconds, 1.0);
    const double fade = 1.0 - t;
    QColor colour = burst.colour;
    colour.setAlphaF(float(fade));
    // A ring that widens, and stars flying out.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 6 * fade + 1));
    // The ring grows from radius 24 to 76 while its pen thins from 7 to 1.
    painter.drawEllipse(burst.centre, 24 + 52 * t, 24 + 52 * t);
    painter.setPen(Qt::NoPen);
    constexpr int kSparks = 10;
    for (int spark = 0; spark < kSparks; ++spark) {
        // Ten sparks 36 degrees apart, turned by 0.3 radians, fly from 30 to 100 pixels out and
        // shrink from radius 11 to 4; even ones are yellow, odd ones a lighter burst colour.
        const double angle = spark * 2 * std::numbers::pi / kSparks + 0.3;
        const QPointF at = burst.centre + QPointF(std::cos(angle), std::sin(angle)) * (30 + 70 * t);
        QColor sparkColour = spark % 2 == 0 ? QColor(255, 235, 59) : burst.colour.lighter(130);
        sparkColour.setAlphaF(float(fade));
        painter.setBrush(sparkColour);
        painter.drawEllipse(at, 4 + 7 * fade, 4 + 7 * fade);
    }
}

void DrawWrongKey(QPainter& painter, const QRect& field, const GameWrongKey& key)
{
    if (key.character.isNull())
        return;
    const double t = qBound(0.0, double(key.ageMilliseconds) / kWrongKeyMilliseconds, 1.0);
    // Full strength for the first half, then it fades; a quick shake while it is new.
    const double strength = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 2;
    // A 10-pixel sine shake that dies away linearly to nothing at t = 0.4, so only the first 40%
    // of the life shakes.
    const double shake = t < 0.4 ? std::sin(t * 40) * 10 * (1 - t / 0.4) : 0;
    const QPointF centre(field.center().x() + shake, field.bottom() - 110);
    QColor red(0xd3, 0x2f, 0x2f);
    red.setAlphaF(float(strength));
    QColor white(255, 255, 255);
    white.setAlphaF(float(strength));

    painter.setPen(QPen(white, 5));
    painter.setBrush(red);
    painter.drawEllipse(centre, 46, 46);
    QFont font = painter.font();
    font.setPixelSize(52);
    font.setWeight(QFont::Black);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(key.character));
    glyph.translate(centre - glyph.boundingRect().center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    painter.drawPath(glyph);
    // A cross on a small badge at its shoulder, so that the character itself stays readable.
    const QPointF badge = centre + QPointF(36, -36);
    painter.setPen(QPen(red, 4));
    painter.setBrush(white);
    painter.drawEllipse(badge, 18, 18);
    painter.setPen(QPen(red, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(badge + QPointF(-7, -7), badge + QPointF(7, 7));
    painter.drawLine(badge + QPointF(7, -7), badge + QPointF(-7, 7));

    font.setPixelSize(24);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const QString text = QStringLiteral("没有 %1 哦").arg(key.character);
    // The label is the text width plus 16 on each side and sits 54 below the circle's centre, 8
    // pixels under its 46-pixel radius.
    const int width = QFontMetrics(font).horizontalAdvance(text) + 32;
    const QRectF label(centre.x() - width / 2.0, centre.y() + 54, width, 38);
    QColor card(255, 255, 255);
    card.setAlphaF(float(0.9 * strength));
    painter.setPen(Qt::NoPen);
    painter.setBrush(card);
    painter.drawRoundedRect(label, 19, 19);
    painter.setPen(red);
    painter.drawText(label, Qt::AlignCenter, text);
}

void DrawSkyNotice(QPainter& painter, const QRect& field, const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList lines = text.split(u'\n');
    QFont heading = painter.font();
    heading.setPixelSize(40);
    heading.setWeight(QFont::Black);
    QFont body = heading;
    body.setPixelSize(26);
    body.setWeight(QFont::Bold);
    const QFontMetrics headingMetrics(heading);
    const QFontMetrics bodyMetrics(body);
    // The card is its widest line plus 64, but no wider than the field less 80; that cap never
    // drops below 200. Only body lines wrap; the heading stays on one line.
    const int maxWidth = qMax(200, field.width() - 80);
    int width = headingMetrics.horizontalAdvance(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i)
        width = qMax(width, bodyMetrics.horizontalAdvance(lines.at(i)));
    width = qMin(maxWidth, width + 64);
    // Each body line may wrap at the card's width.
    QList<QRect> bodyBoxes;
    int height = headingMetrics.height() + 40;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Each body line's wrapped height is measured in a 1000-pixel-tall box at the text width;
        // these heights set the card's height and later each line's rectangle.
        const QRect box = bodyMetrics.boundingRect(
            QRect(0, 0, width - 64, 1000), Qt::AlignHCenter | Qt::TextWordWrap, lines.at(i));
        bodyBoxes.append(box);
        height += box.height() + 12;
    }
    QRect card(0, 0, width, height);
    card.moveCenter(QPoint(field.center().x(), 0));
    // The card's top goes SkyNoticeTop(field height) down the field, pulled up so its bottom stays
    // 20 pixels above the field's bottom, but never above 20 pixels below the field's top, which
    // wins when the card is too tall.
    card.moveTop(qMax(
        field.top() + 20, qMin(field.top() + SkyNoticeTop(field.height()), field.bottom() - 20 - height)));

    painter.setPen(QPen(QColor(0x15, 0x65, 0xc0), 5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 28, 28);
    int top = card.top() + 20;
    painter.setFont(heading);
    painter.setPen(QColor(0x0d, 0x47, 0xa1));
    painter.drawText(QRect(card.left(), top, width, headingMetrics.height()), Qt::AlignCenter, lines.first());
    top += headingMetrics.height() + 12;
    painter.setFont(body);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineHeight = bodyBoxes.at(i - 1).height();
        // Only the last body line takes the warm colour; a heading-only card has no body lines.
        painter.setPen(i == lines.size() - 1 ? QColor(0xbf, 0x36, 0x0c) : QColor(0x26, 0x32, 0x38));
        painter.drawText(QRect(card.left() + 32, top, width - 64, lineHeight),
            Qt::AlignHCenter | Qt::TextWordWrap, lines.at(i));
        top += lineHeight + 12;
    }
}

int DrawBadge(QPainter& painter, QPoint topLeft, const QString& text, const QColor& colour)
{
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The badge is the text width plus 18 on each side and 44 high with corner radius 22, a full
    // pill; the returned width lets the caller place the next badge.
    const int width = metrics.horizontalAdvance(text) + 36;
    const QRect badge(topLeft, QSize(width, 44));
    painter.setPen(QPen(colour, 3));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(badge, 22, 22);
    painter.setPen(colour.darker(130));
    painter.drawText(badge, Qt::AlignCenter, text);
    return width;
}

} // namespace lumoro
