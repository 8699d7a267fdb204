#pragma once
// The pictures a pupil can choose: friendly animal faces drawn by the program itself, so they look
// the same on every PC and need nothing from the disk or the network.

#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace lumoro {

inline constexpr int kAvatarCount = 8;

// The animal's name, e.g. "小猫"; an index out of range gives the first picture's.
QString AvatarName(int avatar);
void PaintAvatar(QPainter& painter, const QRectF& box, int avatar);
QPixmap AvatarPixmap(int avatar, int size);

} // namespace lumoro
