#pragma once
// Pictures from the content (page scans, word pictures) are read here. A picture file's header
// states its size before any pixel is decoded, and that size decides what memory the picture
// takes: a scanned page may be 8000x8000, a damaged or hostile file may claim 30000x30000. So
// the size is read first and the picture decoded no larger than it is shown.

#include <QImage>
#include <QSize>
#include <QString>

namespace lumoro {

// Sets Qt's limit on the memory of one decoded picture to limits::kMaxPictureMiB, for the whole
// process (Qt's own default would refuse an 8000x8000 scan read whole). main() and the window
// tests' environment call it once before any picture is read.
void LimitPictureMemory();

// The size the picture of `fullSize` is decoded at to be shown at most `largest` (either side
// empty: no bound) within the picture memory limit: `fullSize` when it fits both, else scaled down
// keeping its aspect. Empty when `fullSize` is.
QSize PictureReadSize(QSize fullSize, QSize largest);

// The picture at `path` (turned as its file says), decoded at PictureReadSize for `largest`; a
// null image when it cannot be read or is over the memory limit all the same. Qt logs why.
QImage ReadPictureToShow(const QString& path, QSize largest);

} // namespace lumoro
