/*
 * Draws each animal face from a fixed table of colours and shape flags, using QPainter coordinates
 * given as fractions of a square, so one picture scales to any size. LookOf turns an index into a
 * table entry, which AvatarName and PaintAvatar read. AvatarPixmap paints onto a transparent
 * square pixmap. Layers are painted in order, so later shapes cover earlier ones: background disc,
 * ears, face, optional eye patches, eyes, then a beak or a nose and smile, then cheeks.
 */
#include "family/avatars.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

enum class Ears { Pointed, Round, Long, None, Tufts };

// Colours are ARGB QRgb values. The ear colour also fills the eye patches.
struct Look
{
    const char16_t* name;
    QRgb face;
    QRgb ear;
    QRgb background;
    Ears ears;
    // Shapes eyes and mouth: a beak replaces nose and smile, and together with having no ears it
    // picks the larger eyes.
    bool eyePatches; // dark rings round the eyes
    bool beak;
};

// The position in this array is the avatar index callers pass. It must hold exactly kAvatarCount
// entries: more would not compile, fewer would leave zeroed entries.
constexpr std::array<Look, kAvatarCount> kLooks { {
    { u"小猫", 0xfff2b35c, 0xffe08e2b, 0xfffff1dc, Ears::Pointed, false, false },
    { u"小熊", 0xffb07a4f, 0xff8a5a35, 0xfff3e6d8, Ears::Round, false, false },
    { u"小兔", 0xfff7f3f0, 0xfff4b6c2, 0xffe7f4ff, Ears::Long, false, false },
    { u"熊猫", 0xffffffff, 0xff2d2d2d, 0xffe4f6e4, Ears::Round, true, false },
    { u"小狐狸", 0xffef7d32, 0xffc85a1a, 0xfffff0e0, Ears::Pointed, false, false },
    { u"猫头鹰", 0xff9c7bb8, 0xff6f4f8f, 0xfff1eaf8, Ears::Tufts, false, true },
    { u"青蛙", 0xff7cc46a, 0xff5aa548, 0xffeefae8, Ears::None, false, false },
    { u"小鸡", 0xffffd93b, 0xfff0b800, 0xfffffbe0, Ears::None, false, true },
} };

const Look& LookOf(int avatar)
{
    // Any index outside 0..kAvatarCount-1 falls back to entry 0, so both -1 and 8 give the first
    // look.
    return kLooks[size_t(avatar >= 0 && avatar < kAvatarCount ? avatar : 0)];
}

} // namespace

QString AvatarName(int avatar)
{
    return QString::fromUtf16(LookOf(avatar).name);
}

void PaintAvatar(QPainter& painter, const QRectF& box, int avatar)
{
    const Look& look = LookOf(avatar);
    // The picture is a square as wide as the box's shorter side, centred in the box. For example,
    // a 200x100 box gives a 100-wide square spanning x 50 to 150.
    const qreal side = qMin(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // at and rect turn fractions of the square into points and rectangles, so all the numbers
    // below are in 0..1.
    const auto at
        = [&](qreal x, qreal y) { return QPointF(square.left() + x * side, square.top() + y * side); };
    const auto rect = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(square.left() + x * side, square.top() + y * side, w * side, h * side);
    };

    // save and restore keep the pen, brush and antialiasing changes from leaking into the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(look.background));
    painter.drawEllipse(square);

    painter.setBrush(QColor::fromRgba(look.ear));
    switch (look.ears) {
    case Ears::Pointed:
    case Ears::Tufts: {
        // Tufts have their tip at 0.16 instead of 0.1, so they come out shorter than pointed ears.
        const qreal tip = look.ears == Ears::Tufts ? 0.16 : 0.1;
        painter.drawPolygon(QPolygonF { at(0.22, 0.45), at(0.24, tip), at(0.45, 0.3) });
        painter.drawPolygon(QPolygonF { at(0.78, 0.45), at(0.76, tip), at(0.55, 0.3) });
        break;
    }
    case Ears::Round:
        painter.drawEllipse(rect(0.16, 0.14, 0.24, 0.24));
        painter.drawEllipse(rect(0.60, 0.14, 0.24, 0.24));
        break;
    case Ears::Long:
        painter.drawEllipse(rect(0.28, 0.02, 0.14, 0.42));
        painter.drawEllipse(rect(0.58, 0.02, 0.14, 0.42));
        break;
    case Ears::None:
        break;
    }

    painter.setBrush(QColor::fromRgba(look.face));
    painter.drawEllipse(rect(0.18, 0.24, 0.64, 0.6));

    if (look.eyePatches) {
        painter.setBrush(QColor::fromRgba(look.ear));
        painter.drawEllipse(rect(0.29, 0.40, 0.16, 0.18));
        painter.drawEllipse(rect(0.55, 0.40, 0.16, 0.18));
    }
    const bool bigEyes = look.beak || look.ears == Ears::None;
    // The white of each eye is 0.16 of the side for big eyes, otherwise 0.11. The pupil is 55
    // percent of that and sits slightly lower, at 0.48 against the white's 0.47.
    const qreal white = bigEyes ? 0.16 : 0.11;
    painter.setBrush(Qt::white);
    painter.drawEllipse(rect(0.37 - white / 2, 0.47 - white / 2, white, white));
    painter.drawEllipse(rect(0.63 - white / 2, 0.47 - white / 2, white, white));
    painter.setBrush(QColor(40, 40, 40));
    const qreal pupil = white * 0.55;
    painter.drawEllipse(rect(0.37 - pupil / 2, 0.48 - pupil / 2, pupil, pupil));
    painter.drawEllipse(rect(0.63 - pupil / 2, 0.48 - pupil / 2, pupil, pupil));

    if (look.beak) {
        painter.setBrush(QColor(0xff, 0x98, 0x1f));
        painter.drawPolygon(QPolygonF { at(0.44, 0.58), at(0.56, 0.58), at(0.5, 0.68) });
    } else {
        painter.setBrush(QColor(70, 45, 40));
        painter.drawEllipse(rect(0.46, 0.58, 0.08, 0.06));
        // The pen width is 2 percent of the side, but never under 1.
        QPen smile(QColor(70, 45, 40), qMax<qreal>(1.0, side * 0.02), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(smile);
        painter.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. The arc starts at 200 degrees and sweeps
        // 140 degrees to 340, passing under its centre, so it reads as a smile.
        painter.drawArc(rect(0.40, 0.58, 0.2, 0.12), 200 * 16, 140 * 16);
        // The pen is cleared again so the cheeks have no outline.
        painter.setPen(Qt::NoPen);
    }
    // The cheeks use alpha 110, so the face colour shows through.
    painter.setBrush(QColor(255, 140, 150, 110));
    painter.drawEllipse(rect(0.24, 0.58, 0.1, 0.07));
    painter.drawEllipse(rect(0.66, 0.58, 0.1, 0.07));
    painter.restore();
}

QPixmap AvatarPixmap(int avatar, int size)
{
    QPixmap pixmap(size, size);
    // The pixmap is filled transparent first, so the corners outside the round background stay
    // clear.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintAvatar(painter, QRectF(0, 0, size, size), avatar);
    return pixmap;
}

} // namespace lumoro
