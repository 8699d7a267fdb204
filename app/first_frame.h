#pragma once
// Work that the first frame of a window does not need can wait until that frame is on screen:
// CallAfterFirstFrame runs it once, right after the window's first painting, so that the pupil
// sees the window no later for it.

#include <functional>

class QWidget;

namespace lumoro {

// `window` must be shown (it has its native window). `then` runs once, from the event loop,
// after the first exposure of the window has been painted; never when the window is destroyed
// first.
void CallAfterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace lumoro
