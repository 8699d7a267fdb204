#include "app/status_panel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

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
    return QSize(m_hint, lineHeight());
}

int StatusPanel::lineHeight() const
{
    // An empty label is a pixel shorter than one with text: the edition's and the lesson's panels
    // start empty, and the status bar (and the working area above it) changed height when their
    // texts arrived.
    const QMargins margins = contentsMargins();
    const int line = fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), int(alignment()), u"汉A"_s).height();
    return std::max(QLabel::sizeHint().height(), line + margins.top() + margins.bottom());
}

QSize StatusPanel::minimumSizeHint() const
{
    return QSize(std::min(kNarrowest, m_width), lineHeight());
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
