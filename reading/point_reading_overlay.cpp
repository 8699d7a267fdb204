/*
 * Paints the week's heat map on a transparent layer laid over the page picture. For each hotspot
 * of the page it asks the window's heat map what was done with that hotspot's rect in the current
 * book and page. TintOf then picks one colour from kTints. The overlay keeps only a reference to
 * the window and reads its hotspots, scale and picture rect at each paint, so the window must
 * repaint it when these change, as refreshOverlay does. After the tints it draws a key that lists
 * every entry of kTints.
 */
#include "reading/point_reading_overlay.h"

#include "reading/point_reading.h"
#include "reading/point_reading_rules.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

struct Tint
{
    Practice practice;
    QColor fill;
    QString name;
};

// The order is the priority. TintOf returns the first practice with a nonzero count, so a spot
// heard three times and recorded once is drawn in the Recorded colour.
const Tint kTints[] = {
    { Practice::Recorded, QColor(30, 136, 229, 110), u"录过音"_s },
    { Practice::Drilled, QColor(251, 140, 0, 110), u"复读过"_s },
    { Practice::Heard, QColor(67, 160, 71, 100), u"听过"_s },
};

// The strongest practice of a spot decides its colour.
const Tint* TintOf(const SpotPractice& spot)
{
    for (const Tint& tint : kTints) {
        if (spot.count(tint.practice) > 0)
            return &tint;
    }
    // No practice this week: paintEvent draws nothing for the spot and tintedCount does not count
    // it.
    return nullptr;
}

} // namespace

PracticeOverlay::PracticeOverlay(Tfrm_LessonClick& window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    setObjectName(u"heatmap"_s);
    // Mouse events pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

int PracticeOverlay::tintedCount() const
{
    int tinted = 0;
    // The count is worked out again from the heat map's current data, with the same test that
    // paintEvent uses.
    for (const PageHotspot& hotspot : m_window.hotspots()) {
        if (TintOf(m_window.m_heatMap.practice(
                m_window.CurrentBook(), m_window.CurrentPage(), hotspot.line.rect)))
            ++tinted;
    }
    return tinted;
}

void PracticeOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // This is the picture's top-left in overlay coordinates. When the overlay's geometry equals
    // pictureRect, as placePicture and refreshOverlay set it, this is (0, 0).
    const QPoint origin = m_window.pictureRect().topLeft() - pos();
    for (const PageHotspot& hotspot : m_window.hotspots()) {
        const Tint* tint = TintOf(
            m_window.m_heatMap.practice(m_window.CurrentBook(), m_window.CurrentPage(), hotspot.line.rect));
        if (tint == nullptr)
            continue;
        const QRect rect = ScaledRect(hotspot.line.rect, m_window.Scale(), origin);
        painter.setPen(QPen(tint->fill.darker(140), 2));
        painter.setBrush(tint->fill);
        // The rect grows 2 px on each side so the border lies outside the hotspot's own area.
        painter.drawRoundedRect(rect.adjusted(-2, -2, 2, 2), 6, 6);
    }

    // The key, so that a parent reads the colours without asking.
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString title = u"本周练习："_s;
    // The title gets 8 px of margin on each side. Each entry adds a 20 px swatch, a 6 px gap (26
    // in all), its name and a 12 px gap.
    int width = metrics.horizontalAdvance(title) + 16;
    for (const Tint& tint : kTints)
        width += 26 + metrics.horizontalAdvance(tint.name) + 12;
    // The key is 7 px taller than the text above and below it.
    const QRect key(origin + QPoint(10, 10), QSize(width, metrics.height() + 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(key, 8, 8);
    int x = key.left() + 8;
    const int y = key.top() + 7;
    painter.setPen(QColor(38, 50, 56));
    painter.drawText(
        QRect(x, y, metrics.horizontalAdvance(title), metrics.height()), Qt::AlignVCenter, title);
    x += metrics.horizontalAdvance(title) + 8;
    for (const Tint& tint : kTints) {
        painter.setPen(QPen(tint.fill.darker(140), 2));
        painter.setBrush(tint.fill);
        // The swatch is 20 px wide and inset 2 px from the text line's top and bottom.
        painter.drawRoundedRect(QRect(x, y + 2, 20, metrics.height() - 4), 4, 4);
        x += 26;
        painter.setPen(QColor(38, 50, 56));
        painter.drawText(
            QRect(x, y, metrics.horizontalAdvance(tint.name), metrics.height()), Qt::AlignVCenter, tint.name);
        x += metrics.horizontalAdvance(tint.name) + 12;
    }
}

} // namespace lumoro
