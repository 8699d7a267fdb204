#pragma once
// Pictures drawn by the build rather than at every start: the pixels of each, premultiplied
// 0xAARRGGBB words row by row, as app/tools/bake_tool_bar_icons.cpp wrote them.

#include <QtGlobal>

namespace lumoro {

struct BakedPicture
{
    int width;
    int height;
    const quint32* pixels;
};

// Indexed by ToolIcon.
extern const BakedPicture kBakedToolBarIcons[];

} // namespace lumoro
