#pragma once
// The heat map over the page: every hotspot practised this week is tinted by what was done with it
// (heard green, drilled orange, recorded blue), with a key in the picture's top-left corner. It
// lets every mouse event through to the hotspots under it.

#include <QWidget>

namespace lumoro {

class Tfrm_LessonClick;

class PracticeOverlay final : public QWidget
{
    Q_OBJECT
public:
    PracticeOverlay(Tfrm_LessonClick& window, QWidget* parent);

    // The number of hotspots of the page tinted at the last painting.
    int tintedCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tfrm_LessonClick& m_window;
};

} // namespace lumoro
