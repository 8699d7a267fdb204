/*
 * Works out a decode size from the size in the file's header before any pixel is read, bounding
 * both the shown size and the decoded memory, then decodes through QImageReader at that size.
 */
#include "widgets/picture_reading.h"

#include "content/content_limits.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace lumoro {

namespace {

// Pictures are decoded to 32 bits a pixel.
constexpr qint64 kMostPixels = qint64(limits::kMaxPictureMiB) * 1024 * 1024 / 4;

} // namespace

void LimitPictureMemory()
{
    QImageReader::setAllocationLimit(limits::kMaxPictureMiB);
}

QSize PictureReadSize(QSize fullSize, QSize largest)
{
    if (fullSize.isEmpty())
        return {};
    QSize size = fullSize;
    if (!largest.isEmpty() && (size.width() > largest.width() || size.height() > largest.height()))
        size = size.scaled(largest, Qt::KeepAspectRatio);
    // Both sides shrink by the square root of the excess, so the pixel count lands at the limit. A
    // picture with four times the allowed pixels gets shrink 0.5, which halves each side.
    if (const qint64 pixels = qint64(size.width()) * size.height(); pixels > kMostPixels) {
        const double shrink = std::sqrt(double(kMostPixels) / double(pixels));
        size = QSize(int(size.width() * shrink), int(size.height() * shrink));
    }
    // Truncation by the shrink or by scaled() can make a side zero, so the result is kept at least
    // 1x1.
    return size.expandedTo(QSize(1, 1));
}

QImage ReadPictureToShow(const QString& path, QSize largest)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A scaled size is taken before the file's own turn is applied.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        largest.transpose();
    const QSize full = reader.size();
    // When the header gives no size, or the size needs no change, the reader decodes at its own
    // size.
    if (const QSize size = PictureReadSize(full, largest); !size.isEmpty() && size != full)
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace lumoro
