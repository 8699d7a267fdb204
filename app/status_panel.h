#pragma once
// A panel of the main window's status bar: its set width at full size (wider when its text needs
// it), the width the window gives it when narrower (see status_bar_fit.h). A text that does not fit
// is shown cut short with "…", and whole as the panel's tooltip.

#include <QLabel>

namespace lumoro {

class StatusPanel final : public QLabel
{
public:
    // A panel never gets narrower than this: a few characters and the "…" still read as text.
    static constexpr int kNarrowest = 64;

    StatusPanel(int width, QWidget* parent);

    // The width at which the whole text just fits, and the panel's width at full size.
    int textWidth() const;
    int fullWidth() const { return std::max(m_width, textWidth()); }
    // The width the status bar gives the panel now.
    void setWidthHint(int width);
    // True while the text does not fit and is shown cut short.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // One line of text in the panel's frame, whether it holds text or not.
    int lineHeight() const;

    int m_width;
    int m_hint;
};

} // namespace lumoro
