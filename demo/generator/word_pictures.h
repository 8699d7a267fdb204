#pragma once
// Pictures of words (Data/picture/<English word>.png) and of the edition chooser
// (Data/systxt/<n>.jpg), drawn from the colour emoji font. Need a QGuiApplication.

#include "demo/generator/course.h"

#include <QByteArray>
#include <QString>

namespace lumoro::demo {

// A 200 x 200 PNG with the emoji on a transparent ground (word study shows pictures narrower than
// 201 pixels at their own size).
QByteArray WordPicturePng(const QString& emoji);

// A book cover for the chooser: the edition's label, what the folder holds, a few pictures.
QByteArray ChooserCoverJpeg(const ChooserEntry& entry, const Folder& folder);

} // namespace lumoro::demo
