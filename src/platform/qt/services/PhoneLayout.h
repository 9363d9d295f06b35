#pragma once

// Where the system's own windows over the app (the picker, the share sheet) go. A phone shows
// them over the whole app; a desktop shows a dialog of its own size over the app's window.

#include <QRect>
#include <QSize>

namespace qtplatform {

// A window whose shorter side is at most this many logical pixels is a phone's (phones in either
// orientation are 320 to 430 wide; the desktop's simulated phone is 450 by 800).
constexpr int PHONE_SHORT_SIDE_MAX = 600;

bool phoneSized(const QSize& window);

// The rectangle, in screen coordinates, of a dialog that would like `preferred` over `window`:
// the window itself on a phone; otherwise `preferred`, no larger than the screen, centred on the
// window and moved wholly onto the screen.
QRect dialogPlacement(const QRect& window, const QRect& screen, const QSize& preferred);

}
