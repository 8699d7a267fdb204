#pragma once
// The width of the main window's tool-bar buttons: their full 93 pixels while the row fits, and
// narrower with the window, so that every button, the exit included, stays on the bar instead of
// behind its overflow arrow.

#include <algorithm>

namespace lumoro {

inline constexpr int kToolButtonFullWidth = 93;
inline constexpr int kToolButtonHeight = 63;
// Beside its caption a button keeps its border and padding on both sides.
inline constexpr int kToolButtonCaptionMargin = 8;
// A narrow bar sets its captions smaller, down to this size, before it narrows a button below its
// caption.
inline constexpr int kSmallestCaptionPixels = 11;

// share: each button's share of the bar's width after its margins, spacing and separators;
// narrowest: the width below which the widest caption would be cut.
inline int ToolButtonWidth(int share, int narrowest)
{
    return std::clamp(share, std::min(narrowest, kToolButtonFullWidth), kToolButtonFullWidth);
}

} // namespace lumoro
