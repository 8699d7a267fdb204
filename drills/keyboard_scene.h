#pragma once
// The pictures of the keyboard game: the landscape the letters fall through, the letters as round
// balloons with big rounded glyphs, and the little burst of a letter knocked out. Painting only;
// what falls where is the rules' business (keyboard_game_rules.h).

#include "drills/keyboard_game_rules.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace lumoro {

// A letter knocked out: it bursts where it was, for kBurstMilliseconds.
struct GameBurst
{
    QPointF centre;
    QColor colour;
    QChar character;
    int ageMilliseconds = 0;
};
inline constexpr int kBurstMilliseconds = 480;

// A key that hit nothing: its character shown crossed out under the letters for a moment.
struct GameWrongKey
{
    QChar character; // null: none shown
    int ageMilliseconds = 0;
};
inline constexpr int kWrongKeyMilliseconds = 700;

// The colour of each slot, bright and each its own.
QColor SlotColour(int slot);

// Sky, sun, clouds and hills for a field of `size`; the hills rise from its bottom edge.
QPixmap DrawGameLandscape(QSize size);

// One falling slot as a balloon of `colour` with its character.
void DrawFallingSlot(QPainter& painter, const FallingSlot& slot, const QColor& colour);

void DrawBurst(QPainter& painter, const GameBurst& burst);

// Near the bottom of `field`, in the middle; it shakes and fades as it ages.
void DrawWrongKey(QPainter& painter, const QRect& field, const GameWrongKey& key);

// A card across the middle of `field`, its top a third of the way down (higher only when it would
// not fit): the first line of `text` as its heading, the others under it. The letters come into
// sight above it; the game takes the card away before the first of them reaches it.
void DrawSkyNotice(QPainter& painter, const QRect& field, const QString& text);
inline int SkyNoticeTop(int fieldHeight)
{
    return fieldHeight / 3;
}

// A rounded badge with `text`, its top-left corner at `topLeft`; returns its width.
int DrawBadge(QPainter& painter, QPoint topLeft, const QString& text, const QColor& colour);

} // namespace lumoro
