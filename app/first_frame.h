#pragma once
// Work that the first frame of a window does not need can wait until that frame is on screen:
// CallAfterFirstFrame runs it once, right after the window's first painting, so that the pupil
// sees the window no later for it. Work that needs the window's final size runs at its first
// exposure instead (CallAtFirstExposure): until then the size is the program's guess, which the
// window system may change (maximising, the frame).

#include <functional>

class QWidget;

namespace lumoro {

// `window` must be shown (it has its native window). `then` runs once, from the event loop,
// after the first exposure of the window has been painted; never when the window is destroyed
// first.
void CallAfterFirstFrame(QWidget& window, std::function<void()> then);

// `now` runs once, at the first exposure of `window` and before that exposure is painted, when
// the window has the size the window system gave it; at once when `window` has no native window.
void CallAtFirstExposure(QWidget& window, std::function<void()> now);

} // namespace lumoro
