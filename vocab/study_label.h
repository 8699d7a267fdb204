#pragma once
// The clickable texts of word study: a word, a meaning, a sentence or its translation that plays
// its sound when clicked and changes colour while the pointer is over it. Each carries the texts
// its sound is found by: the hint (a word or meaning, or a sentence's start time) and the help
// keyword (a sentence's end time).

#include <QColor>
#include <QLabel>

namespace lumoro {

class StudyLabel final : public QLabel
{
    Q_OBJECT
public:
    StudyLabel(QWidget* parent, const QString& name, QColor colour, QColor hoverColour);

    QString hint;
    QString helpKeyword;
    // A sentence or translation plays its span (hint .. help keyword); a word or meaning its text.
    bool playsSpan = false;

    void setColours(QColor colour, QColor hoverColour);
    void setPointSize(int points);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintColour(QColor colour);

    QColor m_colour;
    QColor m_hoverColour;
};

} // namespace lumoro
