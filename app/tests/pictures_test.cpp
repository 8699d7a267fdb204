// The tool bar shows the icons the build drew: exactly what the drawing code makes today, pixel
// for pixel (a stale or mis-ordered bake would show the wrong picture on a button); its overflow
// arrows, fetched late, are still the style's own.
#include "app/pictures.h"
#include "app/program_style.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumoro::testing {
namespace {

TEST(PicturesTest, BakedToolBarIconsAreTheDrawnOnes)
{
    for (int i = 0; i < kToolIconCount; ++i) {
        const QImage drawn
            = DrawToolBarIcon(ToolIcon(i)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = ToolBarIcon(ToolIcon(i))
                                 .pixmap(drawn.size())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, drawn) << "icon " << i;
    }
}

TEST(PicturesTest, OverflowArrowsAreTheStylesOwn)
{
    ProgramStyle style;
    for (const QStyle::StandardPixmap which :
        { QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton }) {
        const QIcon arrow = style.standardIcon(which);
        EXPECT_FALSE(arrow.isNull());
        EXPECT_EQ(
            arrow.pixmap(16, 16).toImage(), style.baseStyle()->standardIcon(which).pixmap(16, 16).toImage());
    }
}

} // namespace
} // namespace lumoro::testing
