#include "app/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kIconSize = 64;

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

QBrush Glossy(QColor top, QColor bottom, QRectF area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPen Outline(QColor color, qreal width = 2.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Letters(QPainter& p, const QRectF& area, const QString& text, QColor color, int pixelSize)
{
    QFont font(u"Noto Sans"_s);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(color);
    p.drawText(area, Qt::AlignCenter, text);
}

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
    for (int y = 24; y <= 42; y += 6) {
        p.drawLine(QPointF(11, y), QPointF(27, y + 1));
        p.drawLine(QPointF(37, y + 1), QPointF(53, y));
    }
    // A sound wave over the book: lessons are read aloud.
    p.setPen(Outline(QColor(0xff, 0x8a, 0x00), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(38, 0, 16, 16), -30 * 16, 120 * 16);
    p.drawArc(QRectF(34, -4, 24, 24), -20 * 16, 100 * 16);
}

void WordCard(QPainter& p)
{
    const QRectF card(6, 10, 52, 44);
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32)));
    p.setBrush(Glossy(QColor(0xb9, 0xf6, 0xca), QColor(0x4c, 0xaf, 0x50), card));
    p.drawRoundedRect(card, 9, 9);
    Letters(p, QRectF(6, 10, 30, 44), u"A"_s, QColor(0xd8, 0x1b, 0x60), 30);
    Letters(p, QRectF(28, 14, 30, 40), u"b"_s, QColor(0x15, 0x65, 0xc0), 26);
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
    bubble = bubble.united(tail);
    p.setPen(Outline(QColor(0x00, 0x69, 0x5c)));
    p.setBrush(Glossy(QColor(0xa7, 0xff, 0xeb), QColor(0x26, 0xa6, 0x9a), QRectF(4, 8, 56, 48)));
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int x : {18, 32, 46})
        p.drawEllipse(QPointF(x, 26), 4.5, 4.5);
}

void Blocks(QPainter& p)
{
    const QColor colors[] = {QColor(0xef, 0x53, 0x50), QColor(0xff, 0xca, 0x28), QColor(0x42, 0xa5, 0xf5)};
    const QString letters[] = {u"I"_s, u"am"_s, u"OK"_s};
    for (int i = 0; i < 3; ++i) {
        const QRectF block(3 + i * 20, 14 + (i % 2) * 6, 19, 24);
        p.setPen(Outline(colors[i].darker(150), 2));
        p.setBrush(Glossy(colors[i].lighter(140), colors[i], block));
        p.drawRoundedRect(block, 4, 4);
        Letters(p, block, letters[i], Qt::white, i == 0 ? 16 : 11);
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
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? 15 : 6.5;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(34 + radius * std::cos(angle), 32 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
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
    QRadialGradient glow(QPointF(32, 24), 30);
    glow.setColorAt(0, QColor(0xff, 0xf5, 0x9d, 200));
    glow.setColorAt(1, QColor(0xff, 0xf5, 0x9d, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(32, 24), 30, 24);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(14, 4, 36, 36));
    bulb.addRect(QRectF(23, 32, 18, 12));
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
    Letters(p, QRectF(14, 8, 36, 26), u"1"_s, QColor(0xe6, 0x51, 0x00), 20);
}

void Target(QPainter& p)
{
    const QColor rings[] = {QColor(0xe5, 0x39, 0x35), Qt::white, QColor(0xe5, 0x39, 0x35), Qt::white, QColor(0xe5, 0x39, 0x35)};
    p.setPen(Outline(QColor(0xb7, 0x1c, 0x1c), 1.5));
    for (int i = 0; i < 5; ++i) {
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

QIcon ToolBarIcon(ToolIcon icon)
{
    const auto paint = [icon](QPainter& p) {
        switch (icon) {
        case ToolIcon::LessonStudy: OpenBook(p); break;
        case ToolIcon::WordStudy: WordCard(p); break;
        case ToolIcon::WordPractice: Pencil(p); break;
        case ToolIcon::Dictation: Headphones(p); break;
        case ToolIcon::SentencePractice: SpeechBubble(p); break;
        case ToolIcon::WordOrder: Blocks(p); break;
        case ToolIcon::NewWordBook: Notebook(p); break;
        case ToolIcon::WordTable: Table(p); break;
        case ToolIcon::EasyMemorising: LightBulb(p); break;
        case ToolIcon::Training: Trophy(p); break;
        case ToolIcon::SpecialPractice: Target(p); break;
        case ToolIcon::Exit: ExitDoor(p); break;
        }
    };
    return QIcon(Draw(kIconSize, kIconSize, paint));
}

QIcon TreePicture(int index)
{
    return QIcon(Draw(32, 32, [index](QPainter& p) {
        p.scale(0.5, 0.5);
        switch (index) {
        case 0: {
            p.setPen(Outline(QColor(0x1a, 0x23, 0x7e), 3));
            p.setBrush(Glossy(QColor(0x7f, 0x9c, 0xf5), QColor(0x30, 0x3f, 0x9f), QRectF(12, 4, 42, 56)));
            p.drawRoundedRect(QRectF(12, 4, 42, 56), 5, 5);
            p.setBrush(QColor(0xff, 0xf8, 0xe1));
            p.drawRect(QRectF(20, 14, 26, 14));
            p.setPen(Outline(QColor(0xff, 0xd5, 0x4f), 5));
            p.drawLine(QPointF(16, 4), QPointF(16, 60));
            break;
        }
        case 1: {
            p.setPen(Outline(QColor(0xe6, 0x51, 0x00), 3));
            p.setBrush(Glossy(QColor(0xff, 0xe0, 0x82), QColor(0xff, 0xa7, 0x26), QRectF(4, 12, 56, 44)));
            QPainterPath folder;
            folder.moveTo(4, 16);
            folder.lineTo(24, 16);
            folder.lineTo(30, 22);
            folder.lineTo(60, 22);
            folder.lineTo(60, 54);
            folder.lineTo(4, 54);
            folder.closeSubpath();
            p.drawPath(folder);
            break;
        }
        default: {
            p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 3));
            p.setBrush(Qt::white);
            QPainterPath page;
            page.moveTo(12, 4);
            page.lineTo(42, 4);
            page.lineTo(54, 16);
            page.lineTo(54, 60);
            page.lineTo(12, 60);
            page.closeSubpath();
            p.drawPath(page);
            p.setPen(Outline(QColor(0x66, 0xbb, 0x6a), 3));
            for (int y = 24; y <= 48; y += 8)
                p.drawLine(QPointF(20, y), QPointF(46, y));
            break;
        }
        }
    }));
}

QPixmap NoWordsPicture()
{
    return Draw(128, 128, [](QPainter& p) {
        p.scale(2, 2);
        OpenBook(p);
        p.setPen(QPen(QColor(0xff, 0xeb, 0x3b), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        Letters(p, QRectF(20, 18, 24, 30), u"?"_s, QColor(0xff, 0x57, 0x22), 30);
    });
}

QPixmap TickPicture()
{
    return Draw(64, 64, [](QPainter& p) {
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
