/*
 * Makes a label that emits clicked on a left-button release inside it and switches between two
 * text colours as the pointer enters and leaves; setColours repaints at once with the hover colour
 * if the pointer is already over it.
 */
#include "vocab/study_label.h"

#include <QMouseEvent>

namespace lumoro {

StudyLabel::StudyLabel(QWidget* parent, const QString& name, QColor colour, QColor hoverColour)
    : QLabel(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    // Plain text shows a word or sentence exactly as written, even when it holds characters that
    // look like markup.
    setTextFormat(Qt::PlainText);
    setColours(colour, hoverColour);
}

void StudyLabel::setColours(QColor colour, QColor hoverColour)
{
    m_colour = colour;
    m_hoverColour = hoverColour;
    paintColour(underMouse() ? m_hoverColour : m_colour);
}

void StudyLabel::setPointSize(int points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

void StudyLabel::paintColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void StudyLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Checking the release point drops a press that is dragged off the label before the button is
    // let go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void StudyLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    paintColour(m_hoverColour);
}

void StudyLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    paintColour(m_colour);
}

} // namespace lumoro
