#include "app/status_panel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace lumoro {

namespace {

// Room on each side of the text inside the panel's frame.
constexpr int kTextMargin = 4;
// Eliding measures the shaped text, which can come out a pixel wider than its advance.
constexpr int kMeasureSlack = 2;

} // namespace

StatusPanel::StatusPanel(int width, QWidget* parent)
    : QLabel(parent)
    , m_width(width)
    , m_hint(width)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

int StatusPanel::textWidth() const
{
    return fontMetrics().horizontalAdvance(text()) + 2 * (frameWidth() + kTextMargin) + kMeasureSlack;
}

void StatusPanel::setWidthHint(int width)
{
    if (width == m_hint)
        return;
    m_hint = width;
    updateGeometry();
}

QSize StatusPanel::sizeHint() const
{
    return QSize(m_hint, QLabel::sizeHint().height());
}

QSize StatusPanel::minimumSizeHint() const
{
    return QSize(std::min(kNarrowest, m_width), QLabel::minimumSizeHint().height());
}

bool StatusPanel::isElided() const
{
    return textWidth() > width();
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // A text cut short starts at the left edge: centred, the shaped text can come out a pixel
    // wider than the area and lose its first character on the left.
    const int flags = shown == text() ? int(alignment()) : int(Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(area, flags, shown);
}

bool StatusPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // The whole text, only while it is cut short.
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

} // namespace lumoro
