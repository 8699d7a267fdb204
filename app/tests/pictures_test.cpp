// The tool bar shows the icons the build drew: exactly what the drawing code makes today, pixel
// for pixel (a stale or mis-ordered bake would show the wrong picture on a button).
#include "app/pictures.h"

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

} // namespace
} // namespace lumoro::testing
