#include "app/baked_pictures.h"
#include "app/pictures.h"

#include <QImage>

namespace lumoro {

QIcon ToolBarIcon(ToolIcon icon)
{
    const BakedPicture& baked = kBakedToolBarIcons[int(icon)];
    // The image only borrows the pixels: they live as long as the program.
    const QImage image(reinterpret_cast<const uchar*>(baked.pixels), baked.width, baked.height,
        QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace lumoro
