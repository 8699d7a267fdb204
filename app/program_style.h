#pragma once
// The program's widget style: the platform's own, except that the tool bar's overflow arrows are
// fetched from it only when first drawn. Fetching them reads the style's image files, and the
// first image read of a run loads every image-format plugin to ask what it can read: work the
// first frame does not need, as the tool bar only overflows in a narrow window.

#include <QProxyStyle>

namespace lumoro {

class ProgramStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

} // namespace lumoro
